// Buttons: taps reach the topmost button only; hidden, disabled and non-interactable buttons;
// the tap area under the object's world transform; clicks from input scripts; the picture tint.
#include <functional>

#include "platform/Button.h"
#include "platform/InputScript.h"
#include "platform/SpriteRenderer.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

// Fixture with two overlapping buttons, each counting its clicks, so a test can see which one took
// a tap and that the other did not.
class Buttons : public widget_test::WidgetTest {
 protected:
  Button* top = nullptr;
  Button* bottom = nullptr;
  int topClicks = 0, bottomClicks = 0;

  void SetUp() override {
    WidgetTest::SetUp();
    Rebuild();
  }
  // Two 100 x 40 buttons: "bottom" (layer 1) over x 285..385 and "top" (layer 2) over
  // x 365..465, both over y 280..320; a fresh scene and counters each time.
  void Rebuild() {
    // The counters are cleared along with the scene because the new buttons get fresh listeners;
    // top and bottom point into the new scene from here on.
    topClicks = bottomClicks = 0;
    Load("w", [&](Scene& s) {
      bottom = Make(s, "bottom", {335, 300}, 1);
      top = Make(s, "top", {415, 300}, 2);
    });
    bottom->onClick.AddListener([this] { ++bottomClicks; });
    top->onClick.AddListener([this] { ++topClicks; });
    Engine::Step();
  }
  // The position is the centre of the tap area: x 335 with a width of 100 covers 285 to 385.
  static Button* Make(Scene& s, const char* name, Vec2 at, int layer) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    auto* b = o->AddComponent<Button>(Vec2{100, 40});
    b->layer = layer;
    return b;
  }
};

// The buttons overlap between x 365 and 385.
constexpr Vec2 kOverlap{375, 300};

TEST_F(Buttons, TapInTheOverlapReachesOnlyTheTopmostButton) {
  Tap(kOverlap);
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(bottomClicks, 0);
  Tap({300, 300});  // bottom alone
  EXPECT_EQ(bottomClicks, 1);
  Tap({430, 325});  // below both (they end at y 320)
  EXPECT_EQ(topClicks, 1);
  EXPECT_EQ(bottomClicks, 1);
}

TEST_F(Buttons, RaisingTheLowerButtonsLayerPutsItOnTop) {
  // Changing the layer of an existing button is enough: no rebuild is needed for the new order to
  // decide the tap.
  bottom->layer = 3;
  Tap(kOverlap);
  EXPECT_EQ(bottomClicks, 1);
  EXPECT_EQ(topClicks, 0);
}

// Hidden and non-interactable differ on purpose: a hidden button is passed over in the search for
// the topmost one, while a non-interactable one is still found and swallows the tap.
TEST_F(Buttons, ATopButtonThatCannotTakeTheTapLetsItThroughOnlyWhenHidden) {
  struct Case {
    const char* what;
    std::function<void(Button*)> change;
    int topClicks, bottomClicks;
  };
  const Case cases[] = {
      {"object inactive", [](Button* b) { b->gameObject()->SetActive(false); }, 0, 1},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }, 0, 1},
      {"parent panel hidden",
       [](Button* b) {
         // Only the parent is switched off; the button's own active flag stays set, so the state
         // has to be checked up the hierarchy.
         GameObject* panel = GameObject::Create("panel");
         b->gameObject()->SetParent(panel);
         panel->SetActive(false);
       },
       0, 1},
      {"not interactable: covers the lower button but does nothing",
       [](Button* b) { b->interactable = false; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The changes are not undone, so each case needs new buttons. The counts in Case are the
    // expected ones and hide nothing: the bare names are the fixture's counters.
    Rebuild();
    c.change(top);
    Tap(kOverlap);
    EXPECT_EQ(topClicks, c.topClicks);
    EXPECT_EQ(bottomClicks, c.bottomClicks);
  }
}

TEST_F(Buttons, PressOnOneButtonAndReleaseOnAnotherClicksNeither) {
  // x 300 lies on "bottom" alone and x 450 on "top" alone; a click needs press and release on the
  // same button.
  Press(Vec2{300, 300});
  Release({450, 300});
  EXPECT_EQ(topClicks + bottomClicks, 0);
}

TEST_F(Buttons, ClickFromCodeAndFromInputScriptsHonoursTheButtonsState) {
  EXPECT_TRUE(top->Click());
  InputScript::Perform({1, 0, "tap", "top", ""});
  // One click from code and one from the script, which finds the button by its object's name.
  EXPECT_EQ(topClicks, 2);
  top->interactable = false;
  EXPECT_FALSE(top->Click());
  InputScript::Perform({2, 0, "tap", "top", ""});
  // Made interactable again so that the inactive object is the only reason left for the refusal
  // below.
  top->interactable = true;
  top->gameObject()->SetActive(false);
  EXPECT_FALSE(top->Click());
  EXPECT_EQ(topClicks, 2);
}

// Has the engine set up but none of the two buttons, as these tests build their own.
class ButtonArea : public widget_test::WidgetTest {};

TEST_F(ButtonArea, FollowsTheWorldPositionScaleAndRotationOfItsObject) {
  Button* b = nullptr;
  Load("w", [&](Scene& s) {
    GameObject* panel = s.CreateObject("panel");
    panel->transform.localPosition = {400, 300};
    panel->transform.localScale = {2, 2};
    GameObject* o = s.CreateObject("b", panel);
    // The parent's scale applies to the offset as well as the size: 400 + 2 x 10 = 420. The area
    // is x 370 to 470 and y 280 to 320, and the points below lie one unit inside or outside its
    // edges, apart from the centre.
    o->transform.localPosition = {10, 0};  // world centre (420, 300)
    b = o->AddComponent<Button>(Vec2{50, 20});  // world 100 x 40
  });
  struct Case {
    Vec2 p;
    bool hit;
  };
  for (Case c : {Case{{420, 300}, true}, Case{{469, 319}, true}, Case{{471, 300}, false},
                 Case{{420, 321}, false}, Case{{371, 281}, true}, Case{{369, 300}, false}}) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(b->HitTest(c.p), c.hit);
  }
  // The area becomes x 400 to 440 and y 250 to 350. Both points give the opposite answer without
  // the rotation: y 345 was outside before and x 445 inside.
  b->gameObject()->transform.localRotation = 90;  // now 40 wide and 100 tall
  EXPECT_TRUE(b->HitTest({420, 345}));
  EXPECT_FALSE(b->HitTest({445, 300}));
}

TEST_F(ButtonArea, PictureIsTintedWhileNotInteractableAndNativeSizeSetsTheArea) {
  Button* b = Build([](Scene& s) {
    GameObject* o = s.CreateObject("b");
    o->AddComponent<Button>();
    return o;
  })->GetComponent<Button>();
  // The last argument asks for the native size, so the tap area becomes the sprite's 120 x 48; the
  // button was created without a size.
  b->SetSprite(widget_test::MakeSprite("joga", 3, 120, 48), true);
  ASSERT_NE(b->image(), nullptr);
  EXPECT_EQ(b->image()->sprite->name, "joga");
  EXPECT_EQ(b->size, (Vec2{120, 48}));
  b->interactable = false;
  // The tint is brought up to date during a frame, so the step is needed between changing the flag
  // and reading the picture.
  Engine::Step();
  EXPECT_EQ(b->image()->tint, b->disabledColor);
  ASSERT_FALSE(Engine::drawList().commands().empty());
  // Checks the colour in the draw command too, so the tint is known to reach what is drawn and not
  // just the renderer's field.
  EXPECT_EQ(Engine::drawList().commands().back().color, b->disabledColor);
  b->interactable = true;
  Engine::Step();
  EXPECT_EQ(b->image()->tint, b->normalColor);
}

}  // namespace
