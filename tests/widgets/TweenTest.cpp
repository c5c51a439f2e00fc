// Tweens: the move reaches its target exactly at the given engine time, eases in and out, calls
// back once, and a new move replaces a running one.
#include <vector>

#include "platform/Tween.h"
#include "widgets/WidgetFixture.h"

using namespace engine;

namespace {

class Tweens : public widget_test::WidgetTest {
 protected:
  GameObject* panel = nullptr;
  int done = 0;

  void SetUp() override {
    WidgetTest::SetUp();
    panel = Build([](Scene& s) {
      GameObject* o = s.CreateObject("loginFrame");
      o->transform.localPosition = {0, 600};
      return o;
    });
    Engine::Step();
  }
  // Runs whole frames until the engine time reaches t. The small allowance keeps rounding in the
  // summed frame times from costing one frame too many, which would spoil the checks at exact
  // times.
  static void RunTo(double t) {
    while (Time::time() < t - 1e-9) Engine::Step();
  }
  Vec2 At() const { return panel->transform.localPosition; }
};

TEST_F(Tweens, TheMoveArrivesExactlyAtTheGivenTimeAndCallsBackOnce) {
  double start = Time::time();
  Tween::MoveTo(panel, {0, -10}, 1.0f, [this] { ++done; });
  RunTo(start + 0.5);
  // The way from 600 to -10 is 610 long, so its middle is 600 - 305 = 295.
  EXPECT_NEAR(At().y, 295, 1e-3) << "eased in and out: half way at half time";
  RunTo(start + 0.975);
  EXPECT_GT(At().y, -10);
  EXPECT_EQ(done, 0);
  RunTo(start + 1.0);
  EXPECT_EQ(At(), (Vec2{0, -10}));
  EXPECT_EQ(done, 1);
  // One more second shows that the callback is not repeated and the panel stays put.
  RunTo(start + 2.0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(At(), (Vec2{0, -10}));
}

TEST_F(Tweens, EasingStartsAndEndsSlowerThanAConstantSpeed) {
  struct Case {
    Tween::Ease ease;
    double quarter;  // share of the distance after a quarter of the time
  };
  // Over 400 units the linear move is at 100 and then 300, the eased one at 25 and then 375. The
  // curve is symmetric, so one share serves both checks.
  for (Case c : {Case{Tween::Ease::Linear, 0.25}, Case{Tween::Ease::InOut, 0.0625}}) {
    panel->transform.localPosition = {0, 0};
    double start = Time::time();
    Tween::MoveTo(panel, {400, 0}, 1.0f, {}, c.ease);
    RunTo(start + 0.25);
    EXPECT_NEAR(At().x, 400 * c.quarter, 1e-3);
    RunTo(start + 0.75);
    EXPECT_NEAR(At().x, 400 * (1 - c.quarter), 1e-3);
    // Lets the move finish before the next case puts the panel back at the origin.
    RunTo(start + 1);
  }
}

TEST_F(Tweens, ANewMoveReplacesTheRunningOneFromWhereTheObjectIs) {
  int first = 0, second = 0;
  double start = Time::time();
  Tween::MoveTo(panel, {0, 0}, 1.0f, [&] { ++first; }, Tween::Ease::Linear);
  RunTo(start + 0.5);  // at (0, 300)
  // The new target keeps y at 300, so only x should change: from 0 to 100, with 50 at half time.
  Tween* t = Tween::MoveTo(panel, {100, 300}, 0.5f, [&] { ++second; }, Tween::Ease::Linear);
  double again = Time::time();
  RunTo(again + 0.25);
  EXPECT_NEAR(At().x, 50, 1e-3);
  EXPECT_NEAR(At().y, 300, 1e-3);
  RunTo(start + 3);
  // The replaced move would have ended by now, so its callback was dropped and not merely delayed.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(panel->GetComponents<Tween>().size(), 1u) << "one tween component per object";
  EXPECT_FALSE(t->isRunning());
}

TEST_F(Tweens, ACallbackMayStartTheNextMove) {
  std::vector<Vec2> arrivals;
  Tween::MoveTo(panel, {0, 0}, 0.5f, [&] {
    // The position is read inside the callback, which shows that the object is already on its
    // target when the callback runs.
    arrivals.push_back(At());
    Tween::MoveTo(panel, {0, 600}, 0.5f, [&] { arrivals.push_back(At()); });
  });
  // Two moves of 0.5 each, with some time to spare.
  Engine::RunFor(1.2);
  EXPECT_EQ(arrivals, (std::vector<Vec2>{{0, 0}, {0, 600}}));
}

TEST_F(Tweens, ZeroTimeJumpsAtOnceAndANullObjectIsAnError) {
  Tween::MoveTo(panel, {5, 6}, 0, [this] { ++done; });
  // No frame has run since the call, so both the jump and the callback happened inside MoveTo.
  EXPECT_EQ(At(), (Vec2{5, 6}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::MoveTo(nullptr, {1, 1}, 1), nullptr);
  EXPECT_TRUE(Logged("Tween::MoveTo needs an object"));
}

TEST_F(Tweens, AChildMovesInItsParentsSpace) {
  GameObject* child = GameObject::Create("fade", panel);
  panel->transform.localScale = {2, 2};
  double start = Time::time();
  Tween::MoveTo(child, {10, 0}, 0.5f);
  RunTo(start + 0.5);
  EXPECT_EQ(child->transform.localPosition, (Vec2{10, 0}));
  // The parent stands at (0, 600) with scale 2, so local (10, 0) becomes (0 + 10 * 2, 600).
  EXPECT_EQ(child->WorldPosition(), (Vec2{20, 600}));
}

}  // namespace
