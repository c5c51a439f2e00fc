// Our rating window (see RatingPanel.h).
#include "platform/RatingPanel.h"

#include "platform/Button.h"
#include "platform/Draw.h"
#include "platform/Rating.h"
#include "platform/TextElement.h"

namespace engine {
namespace {

constexpr Vec2 kCentre{400, 300};
// In screen coordinates and centred on kCentre (180 + 440/2 = 400, 190 + 220/2 = 300); the buttons
// are placed relative to kCentre, so the two must move together.
constexpr Rect kBox{180, 190, 440, 220};
const Color kBoxColor = Color::Hex(0x2a1247, 0.97f);
const Color kEdgeColor = Color::Hex(0xe0a93a);
const Color kStarColor = Color::Hex(0xffd27a);

Text* AddText(GameObject* object, const std::string& words, float size, Color color, Vec2 box) {
  auto* text = object->AddComponent<Text>();
  text->text = words;
  text->fontSize = size;
  text->color = color;
  text->size = box;
  // One layer above the buttons and the box of "later", which Draw fills at kLayer + 1.
  text->layer = RatingPanel::kLayer + 2;
  return text;
}

// The button gets no picture: what the player sees is the text added to the returned object and,
// for "later", the box from Draw.
GameObject* AddButton(GameObject* panel, const std::string& name, Vec2 pos, Vec2 size, std::function<void()> onClick) {
  GameObject* object = GameObject::Create(name, panel);
  object->transform.localPosition = pos;
  auto* button = object->AddComponent<Button>(size);
  button->layer = RatingPanel::kLayer + 1;
  button->onClick.AddListener(std::move(onClick));
  return object;
}

}  // namespace

std::string RatingPanel::StarButton(int stars) { return "RateStar" + std::to_string(stars); }

RatingPanel* RatingPanel::Open() {
  GameObject* root = GameObject::Create(kObjectName);
  root->transform.localPosition = kCentre;
  auto* panel = root->AddComponent<RatingPanel>();
  // Centred on the root, it covers the whole 800 x 600 screen, one layer below the answer buttons
  // so that they can still take their taps.
  auto* guard = root->AddComponent<Button>(Vec2{800, 600});  // catches every tap behind the panel
  guard->layer = kLayer;
  GameObject* title = GameObject::Create("RateTitle", root);
  title->transform.localPosition = {0, -70};
  AddText(title, "Gostou do Morvane? Avalie o jogo!", 21, Color::Hex(0xf4f0ff), {420, 40});
  for (int stars = 1; stars <= 5; ++stars) {
    // Offsets run -120, -60, 0, 60, 120, so star 4 sits at screen x 460; 54 wide at steps of 60
    // leaves gaps of 6.
    GameObject* star = AddButton(root, StarButton(stars), {-120.0f + 60.0f * (stars - 1), 0}, {54, 54},
                                 [panel, stars] { panel->Choose(stars); });
    AddText(star, "★", 44, kStarColor, {54, 54});
  }
  GameObject* later = AddButton(root, kLaterButton, {0, 75}, {160, 40}, [panel] { panel->Choose(Rating::kLater); });
  AddText(later, "MAIS TARDE", 20, Color::Hex(0xb8b0c8), {160, 40});
  return panel;
}

// The answer is stored before the panel's object, parent of the buttons that call this, is
// destroyed.
void RatingPanel::Choose(int stars) {
  Rating::Answer(stars);
  GameObject::Destroy(gameObject());
}

void RatingPanel::Draw(DrawList& list) {
  list.FillRect(kLayer, {0, 0, 800, 600}, Color{0, 0, 0, 0.55f});
  // The edge is a rectangle 3 units larger on each side; it shares its layer with the box, so it
  // is filled first.
  list.FillRect(kLayer, {kBox.x - 3, kBox.y - 3, kBox.w + 6, kBox.h + 6}, kEdgeColor);
  list.FillRect(kLayer, kBox, kBoxColor);
  // Repeats the place and size of the "later" button from Open: its centre is y 300 + 75 = 375, so
  // the box starts at 355. Change both together.
  const Rect later{kCentre.x - 80, kCentre.y + 55, 160, 40};
  list.FillRect(kLayer + 1, later, Color::Hex(0x4a2a70));
}

}  // namespace engine
