// Retained drawing of sprite renderers and text elements, and what the presentation components
// add to object dumps.
#include <vector>

#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/InputField.h"
#include "platform/InputScript.h"
#include "platform/Json.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextElement.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

using widget_test::MakeSprite;

class Renderers : public widget_test::WidgetTest {
 protected:
  // Returns null when no command of the kind exists. The pointer leads into the engine's draw
  // list, so the tests fetch it again after each Step instead of keeping it across frames.
  static const DrawCommand* Only(DrawCommand::Kind kind) {
    const DrawCommand* found = nullptr;
    for (auto& c : Engine::drawList().commands())
      if (c.kind == kind) {
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(found, nullptr) << "more than one command of this kind";
        found = &c;
      }
    return found;
  }
};

TEST_F(Renderers, ASpriteIsDrawnCentredAtItsNaturalSizeUnderTheWorldTransform) {
  SpriteRenderer* r = nullptr;
  Load("w", [&](Scene& s) {
    GameObject* reels = s.CreateObject("slots");
    reels->transform.localPosition = {400, 300};
    reels->transform.localScale = {2, 2};
    GameObject* cell = s.CreateObject("slot_0", reels);
    // The parent's scale applies to this offset before its position is added: 400 - 100 * 2 = 200
    // and 300 + 20 * 2 = 340.
    cell->transform.localPosition = {-100, 20};
    r = cell->AddComponent<SpriteRenderer>(MakeSprite("sym3", 4, 100, 80));
    r->color = Color::Hex(0xff8000);
  });
  Engine::Step();
  const DrawCommand* c = Only(DrawCommand::Kind::Texture);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->texture, 4);
  // The rectangle is in local space and centred on the origin, so a 100 x 80 sprite starts at
  // (-50, -40). Scale and position are left to the transform.
  EXPECT_EQ(c->rect, (Rect{-50, -40, 100, 80}));
  EXPECT_EQ(c->transform.Apply({0, 0}), (Vec2{200, 340})) << "centre at the world position";
  EXPECT_EQ(c->transform.Apply({50, 40}), (Vec2{300, 420})) << "corner scaled with the parent";
  EXPECT_EQ(c->color, Color::Hex(0xff8000));

  // An explicit size takes the place of the sprite's natural 100 x 80.
  r->size = {10, 10};
  r->flipX = true;
  Engine::Step();
  c = Only(DrawCommand::Kind::Texture);
  EXPECT_EQ(c->rect, (Rect{-5, -5, 10, 10}));
  // The flip turns local x 5 into -5, and the parent's scale doubles it: 200 - 10 = 190. The y is
  // not mirrored: 340 + 10 = 350.
  EXPECT_EQ(c->transform.Apply({5, 5}), (Vec2{190, 350})) << "mirrored about the vertical axis";

  r->visible = false;
  Engine::Step();
  EXPECT_EQ(Only(DrawCommand::Kind::Texture), nullptr);
  EXPECT_EQ(r->sprite->name, "sym3") << "hiding keeps the sprite";
}

TEST_F(Renderers, SortingLayerThenOrderDecideWhatIsDrawnOnTop) {
  struct Entry {
    const char* name;
    int layer, order;
  };
  // Textures are numbered 1 to 4 in table order. Layer 0 comes first with cell (order 0) and
  // background (400), then layer 1 with cover (-5) and marker (3), so 4, 2, 1, 3. The 400 does not
  // lift the background above layer 1.
  const Entry entries[] = {{"cover", 1, -5}, {"background", 0, 400}, {"marker", 1, 3}, {"cell", 0, 0}};
  Load("w", [&](Scene& s) {
    TextureId id = 1;
    for (const Entry& e : entries) {
      auto* r = s.CreateObject(e.name)->AddComponent<SpriteRenderer>(MakeSprite(e.name, id++));
      r->sortingLayer = e.layer;
      r->sortingOrder = e.order;
    }
  });
  Engine::Step();
  std::vector<TextureId> order;
  for (const DrawCommand* c : Engine::drawList().Sorted()) order.push_back(c->texture);
  EXPECT_EQ(order, (std::vector<TextureId>{4, 2, 1, 3}));
}

TEST_F(Renderers, ATextIsDrawnInItsBoxWithItsMarkupSizeColourAndAlignment) {
  Text* t = nullptr;
  Load("w", [&](Scene& s) {
    GameObject* o = s.CreateObject("TextCredito");
    o->transform.localPosition = {120, 560};
    t = o->AddComponent<Text>("<color=#03778E>1.000</color> creditos");
    t->size = {200, 40};
    t->fontSize = 26;
    t->alignment = TextAlign::MiddleRight;
    t->color = Color::Hex(0xffff00);
    t->layer = 7;
  });
  Engine::Step();
  const DrawCommand* c = Only(DrawCommand::Kind::Text);
  ASSERT_NE(c, nullptr);
  // The markup reaches the draw command unchanged; it is not stripped at this stage.
  EXPECT_EQ(c->text, "<color=#03778E>1.000</color> creditos");
  EXPECT_EQ(c->rect, (Rect{-100, -20, 200, 40}));
  EXPECT_EQ(c->transform.Apply({0, 0}), (Vec2{120, 560}));
  EXPECT_FLOAT_EQ(c->fontSize, 26);
  EXPECT_EQ(c->align, TextAlign::MiddleRight);
  EXPECT_EQ(c->color, Color::Hex(0xffff00));
  EXPECT_EQ(c->layer, 7);
  // An empty text adds no command at all, rather than one with nothing in it.
  t->text.clear();
  Engine::Step();
  EXPECT_EQ(Only(DrawCommand::Kind::Text), nullptr);
}

TEST_F(Renderers, DumpsShowWhatEachComponentPresents) {
  Load("w", [&](Scene& s) {
    s.CreateObject("telabot")->AddComponent<SpriteRenderer>(MakeSprite("telabot"));
    auto* hidden = s.CreateObject("rolo_0")->AddComponent<SpriteRenderer>(MakeSprite("ti_3"));
    hidden->visible = false;
    s.CreateObject("TextPago")->AddComponent<Text>("PAGO: <color=red>50</color>");
    s.CreateObject("Jogar")->AddComponent<Button>()->interactable = false;
    auto* slider = s.CreateObject("sldPer")->AddComponent<Slider>();
    // The range is widened before the value is set, since a slider keeps its value within its
    // range.
    slider->maxValue = 10;
    slider->SetValueWithoutNotify(2.5f);
    auto* pass = s.CreateObject("senha")->AddComponent<InputField>();
    pass->contentType = InputField::ContentType::Password;
    pass->SetTextWithoutNotify("1234");
    auto* anim = s.CreateObject("dobra")->AddComponent<Animator>();
    // No state is ever played here, yet the dump below reports this one as the current state.
    anim->AddState({"nothing", {}});
    auto clip = std::make_shared<AudioClip>();
    clip->name = "sndPremio";
    s.CreateObject("sndPremio")->AddComponent<AudioSource>(clip);
  });
  Engine::Step();
  auto dump = ParseJson(DumpObjectsText());
  ASSERT_TRUE(dump.has_value());
  std::map<std::string, Json> byName;
  // Looking objects up by name keeps the checks independent of the dump's order. It needs distinct
  // names, as a repeated one would overwrite the earlier entry.
  for (const Json& o : *dump) byName[JsonString(o, "name")] = o;
  EXPECT_EQ(JsonString(byName["telabot"], "sprite"), "telabot");
  // The third argument is the fallback for a missing key. A visible sprite has no "visible" entry,
  // while the hidden one below reports "false".
  EXPECT_EQ(JsonString(byName["telabot"], "visible", "<absent>"), "<absent>");
  EXPECT_EQ(JsonString(byName["rolo_0"], "visible"), "false");
  // Dumps drop the colour tags that the draw command keeps.
  EXPECT_EQ(JsonString(byName["TextPago"], "text"), "PAGO: 50");
  EXPECT_EQ(JsonString(byName["Jogar"], "interactable"), "false");
  EXPECT_EQ(JsonString(byName["sldPer"], "value"), "2.5");
  // The mask applies to text set from code as well: "1234" shows as four stars.
  EXPECT_EQ(JsonString(byName["senha"], "text"), "****");
  EXPECT_EQ(JsonString(byName["dobra"], "state"), "nothing");
  EXPECT_EQ(JsonString(byName["sndPremio"], "clip"), "sndPremio");
}

}  // namespace
