// The stroke primitive in a real immediate-mode pass: where the stretched and turned texture
// lands, the angle rule for strokes going up, the zero-length stroke, the defaults taken from the
// pass, the rectangle forms, and that the pass's matrix and colour come back unchanged.
#include <gtest/gtest.h>

#include "game/lines/DrawLine.h"
#include "lines/GuiCapture.h"
#include "support/EngineFixture.h"

using namespace engine;
using lines_test::Capture;
using lines_test::DrawnStroke;
using lines_test::Near;
using lines_test::SameColor;

namespace {

// Calls DrawLine inside the OnGUI pass of a host component and checks the strokes decoded from
// that frame's draw list. Each test passes its drawing code to One or Capture, which installs it,
// steps the engine and returns the strokes, so the assertions run after the pass has ended. Most
// checks use the decoded end points, width and colour; where the decoded form would hide a detail,
// the raw rectangle and transform are read instead.
class Stroke : public testing_support::EngineTest {
 protected:
  lines_test::GuiHost* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Load("gui", [&](Scene& s) { host = s.CreateObject("gui")->AddComponent<lines_test::GuiHost>(); });
  }
  // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
  // empty check then keeps strokes[0] from being read when nothing was drawn.
  DrawnStroke One(std::function<void()> gui) {
    auto strokes = Capture(host, std::move(gui));
    EXPECT_EQ(strokes.size(), 1u);
    return strokes.empty() ? DrawnStroke{} : strokes[0];
  }
};

struct StrokeCase {
  Vec2 a, b;
  float width;
  // Degrees, with y growing downwards, so a stroke going up has a negative angle: {0, 100} to
  // {100, 0} has dx 100 and dy -100, giving -45.
  float angle;
};

TEST_F(Stroke, LandsFromPointAToPointBWithItsWidthInEveryDirection) {
  const Color red = Color::Hex(0xff0000);
  // The last case lies just short of a half turn: dx is -200 and dy is 10, so the angle is 180 -
  // 2.8624 = 177.1376.
  for (StrokeCase c : {StrokeCase{{10, 20}, {110, 20}, 4, 0}, StrokeCase{{0, 0}, {100, 100}, 1, 45},
                       StrokeCase{{0, 100}, {100, 0}, 2, -45}, StrokeCase{{249, 431}, {249, 87}, 1, -90},
                       StrokeCase{{300, 50}, {100, 50}, 3, 180}, StrokeCase{{300, 50}, {100, 60}, 1, 177.1376f}}) {
    EXPECT_NEAR(DrawLine::StrokeAngle(c.a, c.b), c.angle, 1e-3);
    const DrawnStroke s = One([&] { DrawLine::Create(c.a, c.b, red, c.width); });
    EXPECT_TRUE(Near(s.a, c.a)) << s.a.x << "," << s.a.y;
    EXPECT_TRUE(Near(s.b, c.b)) << s.b.x << "," << s.b.y;
    EXPECT_NEAR(s.width, c.width, 1e-3);
    EXPECT_TRUE(SameColor(s.color, red));
    // The rectangle stays 1 x 1 at the first point; length, width and angle live in the transform
    // alone.
    EXPECT_EQ(s.rect, (Rect{c.a.x, c.a.y, 1, 1}));
  }
}

TEST_F(Stroke, AStrokeGoingUpIsTurnedByTheNegativeAngle) {
  // Up and to the right: the far end of the texture lies above its start.
  const DrawnStroke up = One([] { DrawLine::Create(Vec2{100, 200}, Vec2{200, 100}, 1.0f); });
  // One unit along x is the texture's far end, so its transformed y tells which way the stroke was
  // turned.
  const Vec2 end = up.transform.Apply({up.rect.x + 1, up.rect.y});
  EXPECT_LT(end.y, 200);
  const DrawnStroke down = One([] { DrawLine::Create(Vec2{100, 200}, Vec2{200, 300}, 1.0f); });
  EXPECT_GT(down.transform.Apply({down.rect.x + 1, down.rect.y}).y, 200);
}

TEST_F(Stroke, AZeroLengthStrokeIsDrawnUnturnedAndZeroWide) {
  // Two equal points have no direction, so the angle must be exactly 0 and not NaN.
  EXPECT_EQ(DrawLine::StrokeAngle({5, 5}, {5, 5}), 0.0f);
  const DrawnStroke s = One([] { DrawLine::Create(Vec2{5, 5}, Vec2{5, 5}, Color{}, 3.0f); });
  const Vec2 left = s.transform.Apply({5, 5}), right = s.transform.Apply({6, 5});
  EXPECT_TRUE(Near(left, right, 1e-5f));
  // Unturned: the rectangle's height stays vertical, 3 px about y 5.5.
  EXPECT_TRUE(Near(s.transform.Apply({5, 6}) - left, {0, 3}, 1e-4f));
  // The height is scaled about y 5.5, so the top edge goes from 5 to 5.5 - 0.5 * 3 = 4.
  EXPECT_TRUE(Near(left, {5, 4}, 1e-4f));
}

TEST_F(Stroke, WithoutColourOrWidthItTakesThePassColourAndOnePixel) {
  const Color green = Color::Hex(0x00ff00);
  const DrawnStroke s = One([&] {
    GUI::color() = green;
    DrawLine::Create(Vec2{0, 0}, Vec2{50, 0});
    GUI::Reset();
  });
  EXPECT_TRUE(SameColor(s.color, green));
  EXPECT_NEAR(s.width, 1.0f, 1e-5);
  const DrawnStroke w = One([&] {
    GUI::color() = green;
    // This form sets the width alone; the colour must still come from the pass.
    DrawLine::Create(Vec2{0, 0}, Vec2{50, 0}, 6.0f);
    GUI::Reset();
  });
  EXPECT_TRUE(SameColor(w.color, green));
  EXPECT_NEAR(w.width, 6.0f, 1e-5);
}

TEST_F(Stroke, RectangleFormsRunFromTheCornerAcrossTheRectangle) {
  const Color blue = Color::Hex(0x0000ff);
  // The far corner is {10 + 30, 10 + 40} = {40, 50}, the end point expected of all five strokes.
  const Rect r{10, 10, 30, 40};
  const std::vector<DrawnStroke> all = Capture(host, [&] {
    DrawLine::Create(r);
    DrawLine::Create(r, blue);
    DrawLine::Create(r, 4.0f);
    DrawLine::Create(r, blue, 4.0f);
    DrawLine::Create(Vec2{10, 10}, Vec2{40, 50}, blue);
  });
  ASSERT_EQ(all.size(), 5u);
  for (const DrawnStroke& s : all) {
    EXPECT_TRUE(Near(s.a, {10, 10}));
    EXPECT_TRUE(Near(s.b, {40, 50}));
  }
  EXPECT_NEAR(all[0].width, 1, 1e-4);
  EXPECT_NEAR(all[2].width, 4, 1e-4);
  EXPECT_NEAR(all[3].width, 4, 1e-4);
  EXPECT_TRUE(SameColor(all[1].color, blue));
  EXPECT_TRUE(SameColor(all[0].color, Color{}));  // the pass's colour at the start of a frame
  // The last stroke is given by points, so equal values here tie the rectangle form to the point
  // form.
  EXPECT_EQ(all[1].transform.a, all[4].transform.a);
}

TEST_F(Stroke, ThePassMatrixAppliesAndComesBackAsItWasWithTheColour) {
  const Mat2D shift = Mat2D::TRS({100, 0}, {1, 1}, 0);
  const Color grey = Color::Hex(0x808080);
  Mat2D after;
  Color afterColor;
  const DrawnStroke s = One([&] {
    GUI::matrix() = shift;
    GUI::color() = grey;
    DrawLine::Create(Vec2{0, 0}, Vec2{10, 0}, Color::Hex(0xff0000), 2.0f);
    // Read inside the pass and before Reset, which would otherwise hide a matrix or colour left
    // changed by Create. The stroke is red and the pass grey, so a leaked colour would show.
    after = GUI::matrix();
    afterColor = GUI::color();
    GUI::Reset();  // callers put the pass back as they found it
  });
  // The pass matrix shifts by 100, taking {0, 0} to {100, 0} and {10, 0} to {110, 0}.
  EXPECT_TRUE(Near(s.a, {100, 0}));
  EXPECT_TRUE(Near(s.b, {110, 0}));
  EXPECT_EQ(after.tx, shift.tx);
  EXPECT_EQ(after.a, shift.a);
  EXPECT_TRUE(SameColor(afterColor, grey));
}

TEST_F(Stroke, AllStrokesShareOneWhiteTexture) {
  const std::vector<DrawnStroke> all = Capture(host, [] {
    DrawLine::Create(Vec2{0, 0}, Vec2{1, 1});
    DrawLine::Create(Vec2{5, 0}, Vec2{1, 9});
  });
  ASSERT_EQ(all.size(), 2u);
  EXPECT_NE(all[0].texture, 0);
  EXPECT_EQ(all[0].texture, all[1].texture);
  // Asking again after the frame gives the same id, so the texture is not made anew per call.
  EXPECT_EQ(DrawLine::LineTex(), all[0].texture);
}

}  // namespace
