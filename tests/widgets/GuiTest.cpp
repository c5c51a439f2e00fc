// The immediate-mode pass: its commands land in the frame's draw list above every retained
// sprite, in call order, with the current matrix and colour, which start each frame afresh.
#include <functional>
#include <vector>

#include "platform/Gui.h"
#include "platform/SpriteRenderer.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

// Runs a function in its OnGUI.
class GuiCaller : public Component {
 public:
  // Empty until a test sets it, so a caller without a function issues no commands.
  std::function<void()> onGui;
  void OnGUI() override {
    if (onGui) onGui();
  }
};

// Both callers live in one scene, "lines" created before "texts". The frame test relies on the
// first running before the second, because the second draws with the matrix the first left behind.
class Gui : public widget_test::WidgetTest {
 protected:
  GuiCaller* first = nullptr;
  GuiCaller* second = nullptr;

  void SetUp() override {
    WidgetTest::SetUp();
    Load("w", [&](Scene& s) {
      GameObject* back = s.CreateObject("background");
      auto* r = back->AddComponent<SpriteRenderer>(widget_test::MakeSprite("telabot", 5, 800, 600));
      r->sortingLayer = 100;  // a high retained layer still draws below the pass
      first = s.CreateObject("lines")->AddComponent<GuiCaller>();
      second = s.CreateObject("texts")->AddComponent<GuiCaller>();
    });
  }
  // Filtering by layer leaves out the background sprite, and keeping the sorted order lets the
  // tests read an index as a place in the drawing order.
  static std::vector<const DrawCommand*> GuiCommands() {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand* c : Engine::drawList().Sorted())
      if (c->layer == GUI::kLayer) out.push_back(c);
    return out;
  }
};

TEST_F(Gui, CommandsTakeTheCurrentMatrixAndColourInCallOrder) {
  // Offset, uneven scale and turn are combined so that a command recorded with the identity matrix
  // would fail the checks on a, c and tx.
  const Mat2D turned = Mat2D::TRS({100, 50}, {2, 1}, 30);
  const Color tint = Color::Hex(0x03778e, 0.5f);
  auto sprite = widget_test::MakeSprite("lineTex", 9, 1, 1);
  // The function captures the test's locals by reference, which holds because it runs inside the
  // Step below. Matrix and colour are set before the first draw, so all five commands should carry
  // the matrix.
  first->onGui = [&] {
    GUI::matrix() = turned;
    GUI::color() = tint;
    GUI::DrawTexture(Rect{1, 2, 3, 4}, *sprite);
    GUI::DrawRect({0, 0, 10, 2}, Color::Hex(0xff0000));
    GUI::Label({10, 10, 200, 30}, "PAGO: 100", 18, TextAlign::MiddleRight);
    GUI::TextArea({0, 40, 100, 200}, "a long text", 14);
    GUI::DrawLine({{196, 257}, {755, 257}}, 5, Color::Hex(0x4d824d));
  };
  Engine::Step();
  auto cmds = GuiCommands();
  // Stops the test here on a wrong count, since the checks below index up to cmds[4].
  ASSERT_EQ(cmds.size(), 5u);
  using K = DrawCommand::Kind;
  std::vector<K> kinds;
  for (auto* c : cmds) kinds.push_back(c->kind);
  EXPECT_EQ(kinds, (std::vector<K>{K::Texture, K::Rect, K::Text, K::Text, K::Line}));
  for (auto* c : cmds) {
    EXPECT_FLOAT_EQ(c->transform.a, turned.a);
    EXPECT_FLOAT_EQ(c->transform.c, turned.c);
    EXPECT_FLOAT_EQ(c->transform.tx, 100);
  }
  EXPECT_EQ(cmds[0]->texture, 9);
  EXPECT_EQ(cmds[0]->rect, (Rect{1, 2, 3, 4}));
  EXPECT_EQ(cmds[0]->color, tint);
  EXPECT_EQ(cmds[1]->color, Color::Hex(0xff0000)) << "a rectangle has its own colour";
  EXPECT_EQ(cmds[2]->text, "PAGO: 100");
  EXPECT_EQ(cmds[2]->color, tint);
  EXPECT_EQ(cmds[2]->align, TextAlign::MiddleRight);
  EXPECT_FLOAT_EQ(cmds[2]->fontSize, 18);
  // Label and TextArea both produce a Text command; the wrap flag is what tells them apart.
  EXPECT_FALSE(cmds[2]->wrap);
  EXPECT_TRUE(cmds[3]->wrap);
  EXPECT_EQ(cmds[4]->points, (std::vector<Vec2>{{196, 257}, {755, 257}}));
  EXPECT_FLOAT_EQ(cmds[4]->width, 5);
  EXPECT_EQ(Engine::drawList().Sorted().back()->kind, K::Line) << "the pass draws over the sprites";
  // Texture 5 is the background on layer 100. Finding it at the front shows that the pass sorts
  // above even that layer.
  EXPECT_EQ(Engine::drawList().Sorted().front()->texture, 5);
}

TEST_F(Gui, MatrixAndColourStartEveryFrameAsIdentityAndWhite) {
  std::vector<Mat2D> seenMatrix;
  std::vector<Color> seenColor;
  first->onGui = [&] {
    // The values are read before they are changed, so the second entry shows whether the first
    // frame's changes leaked into the next one.
    seenMatrix.push_back(GUI::matrix());
    seenColor.push_back(GUI::color());
    GUI::matrix() = Mat2D::TRS({5, 5}, {1, 1}, 0);  // left changed on purpose
    GUI::color() = Color::Hex(0x000000);
  };
  second->onGui = [&] { GUI::Label({0, 0, 10, 10}, "x"); };
  Engine::Step();
  Engine::Step();
  ASSERT_EQ(seenMatrix.size(), 2u);
  EXPECT_TRUE(seenMatrix[1].IsIdentity());
  EXPECT_EQ(seenColor[1], Color{});
  auto cmds = GuiCommands();
  // Two frames each drew one label, yet one command is found: the list holds the last frame's
  // commands and does not pile them up.
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_FLOAT_EQ(cmds[0]->transform.tx, 5) << "within a frame a change stays until put back";
}

TEST_F(Gui, ANullSpriteDrawsNothing) {
  first->onGui = [] { GUI::DrawTexture(Rect{0, 0, 5, 5}, SpritePtr{}); };
  Engine::Step();
  EXPECT_TRUE(GuiCommands().empty());
}

}  // namespace
