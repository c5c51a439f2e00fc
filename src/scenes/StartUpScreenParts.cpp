// The pieces of the start-up screens (see StartUpScreenParts.h).
#include "scenes/StartUpScreenParts.h"

#include <utility>

#include "platform/Button.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"

namespace scenes::startup {

namespace {

// With 1000 orders to a layer, as the header counts them, TextLayer gives 1500 for kOnScreen and
// 3500 for kOnPanel.
constexpr int kOrdersPerLayer = engine::SpriteRenderer::kOrdersPerLayer;
// Draw layer of texts and fields, and stacking order of buttons and fields, at this depth.
int TextLayer(Depth depth) { return depth.sortingLayer * kOrdersPerLayer + kOrdersPerLayer / 2; }

}  // namespace

engine::SpriteRenderer* Picture(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                                engine::Vec2 pos, const char* path, Depth depth, engine::Vec2 size) {
  engine::GameObject* o = ScreenObject(scene, parent, name, pos);
  // Order 0 keeps a plain picture under a button's picture (order 10) when both have the same
  // depth.
  return ScreenImage(o, engine::Resources::LoadSprite(path), depth.sortingLayer, 0, size);
}

engine::Button* PictureButton(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              engine::Vec2 pos, const char* path, engine::Vec2 size, Depth depth,
                              std::function<void()> onClick) {
  engine::GameObject* o = ScreenObject(scene, parent, name, pos);
  ScreenImage(o, engine::Resources::LoadSprite(path), depth.sortingLayer, 10, size);
  auto* button = o->AddComponent<engine::Button>(size);
  // Taps are ranked on the same scale as texts, so a button on a panel (3500) stays above the
  // panel's tap guard while one on the screen (1500) falls below it.
  button->layer = TextLayer(depth);
  button->onClick.AddListener(std::move(onClick));
  return button;
}

engine::Text* Words(engine::Scene& scene, engine::GameObject* parent, const std::string& name, engine::Vec2 pos,
                    const std::string& text, float size, engine::Color color, float width, Depth depth) {
  // The box is 1.6 times the font size high: a text of size 20 gets 32 pixels.
  return ScreenText(scene, parent, name, pos, text, {size, color, {width, size * 1.6f}, TextLayer(depth)});
}

engine::InputField* Field(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                          engine::Vec2 pos, engine::Vec2 size, engine::InputField::ContentType type, int limit,
                          Depth depth) {
  engine::GameObject* o = ScreenObject(scene, parent, name, pos);
  auto* label = o->AddComponent<engine::Text>();
  // The text box is 16 pixels narrower than the field, so the text keeps clear of the edges.
  label->size = {size.x - 16, size.y};
  label->fontSize = size.y * 0.55f;
  label->color = kWhite;
  label->alignment = engine::TextAlign::MiddleLeft;
  // One order above the field itself, or the field's background box could cover the text.
  label->layer = TextLayer(depth) + 1;
  auto* field = o->AddComponent<engine::InputField>();
  field->size = size;
  field->contentType = type;
  field->characterLimit = limit;
  field->layer = TextLayer(depth);
  field->backgroundColor = engine::Color::Hex(0x0b0414, 0.85f);
  field->focusColor = kGold;
  field->textComponent = label;
  return field;
}

engine::GameObject* Overlay(engine::Scene& scene, const std::string& name, engine::Vec2 pos, bool shown) {
  engine::GameObject* o = ScreenObject(scene, nullptr, name, pos);
  // The guard sits at 3 * 1000 = 3000. Pieces added to the panel must use kOnPanel; with kOnScreen
  // they would end up under the guard and get no taps.
  BlockTapsBelow(o, kOnPanel.sortingLayer * kOrdersPerLayer);  // above the screen's, below its own
  if (!shown) o->SetActive(false);
  return o;
}

}  // namespace scenes::startup
