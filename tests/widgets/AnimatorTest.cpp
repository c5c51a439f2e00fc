// The sprite animator: frames on the engine clock at frameRate x speed, looping and held clips,
// normalized time, parameter-driven transitions (int, bool, trigger), exit times, transition
// durations and Play.
#include <functional>
#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/SpriteRenderer.h"
#include "widgets/WidgetFixture.h"

using namespace engine;
using Mode = AnimatorCondition::Mode;

namespace {

// Fixture for the animator tests: one object at a time, rebuilt by Make, with the clock driven by
// hand through RunTo and Record. The engine advances 40 frames a second, so a step is 0.025 s and
// a clip frame at 10 per second lasts four steps.
class Animators : public widget_test::WidgetTest {
 protected:
  // Both point into the scene loaded by the last Make and are replaced by the next one, so a test
  // that rebuilds must read them again.
  Animator* animator = nullptr;
  SpriteRenderer* renderer = nullptr;
  // The same four sprites serve every clip; a test tells where a clip stands by the sprite's name.
  std::vector<SpritePtr> frames;

  void SetUp() override {
    WidgetTest::SetUp();
    for (const char* n : {"f0", "f1", "f2", "f3"}) frames.push_back(widget_test::MakeSprite(n));
  }
  // A fresh object "morango_0" with a renderer and an animator set up by configure.
  void Make(const std::function<void(Animator&)>& configure) {
    Load("w", [&](Scene& s) {
      GameObject* o = s.CreateObject("morango_0");
      renderer = o->AddComponent<SpriteRenderer>();
      animator = o->AddComponent<Animator>();
      configure(*animator);
    });
  }
  // States "idle" (default, one frame) and "open" (the four frames at 10 per second, held).
  void MakeIdleAndOpen(std::vector<AnimatorTransition> transitions) {
    // Transitions are added in the order given, which matters because an animator tries the ones
    // leaving a state in turn. The single frame of "idle" is also the first of "open", so Shown()
    // cannot tell "idle" from a freshly entered "open"; compare currentStateName() for that.
    Make([&](Animator& a) {
      a.AddState({"idle", {frames[0]}});
      a.AddState({"open", frames, 10, false});
      for (auto& t : transitions) a.AddTransition(t);
    });
  }
  // Runs frames until the engine clock has reached t.
  static void RunTo(double t) {
    while (Time::time() < t - 1e-9) Engine::Step();
  }
  // Reads the renderer rather than the animator, so a state change that never reached the picture
  // would be noticed.
  std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "<none>"; }
  // The frames shown over the next n engine frames.
  std::vector<std::string> Record(int n) {
    // Each entry is taken after its step, so the list starts with the state after the first new
    // frame, not with what was showing before the call.
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      Engine::Step();
      out.push_back(Shown());
    }
    return out;
  }
};

TEST_F(Animators, FramesAdvanceAtFrameRateTimesSpeedOnTheEngineClock) {
  // 10 frames per second at speed 2 against 40 engine frames per second: two engine frames each.
  Make([&](Animator& a) {
    a.AddState({"spin", frames, 10, true});
    a.speed = 2;
  });
  EXPECT_EQ(Record(12), (std::vector<std::string>{"f0", "f0", "f1", "f1", "f2", "f2", "f3", "f3",
                                                  "f0", "f0", "f1", "f1"}));
  RunTo(0.55);  // 1.1 s of clip time: eleven frames, two full runs and three quarters
  // Clip frame 11 of a four-frame loop is 11 mod 4 = 3. Normalized time counts whole runs too: 1.1
  // s over the 0.4 s clip is 2.75.
  EXPECT_EQ(Shown(), "f3");
  EXPECT_NEAR(animator->normalizedTime(), 2.75, 1e-4);
}

TEST_F(Animators, AHeldClipStopsOnItsLastFrameWhileNormalizedTimeGrowsPastOne) {
  // Four frames at 20 per second make a 0.2 s clip, so at 0.5 s the normalized time is 0.5 / 0.2 =
  // 2.5 although the picture has stood still since the last frame came up.
  Make([&](Animator& a) { a.AddState({"open", frames, 20, false}); });
  EXPECT_EQ(Record(7), (std::vector<std::string>{"f0", "f0", "f1", "f1", "f2", "f2", "f3"}));
  RunTo(0.5);
  EXPECT_EQ(Shown(), "f3");
  EXPECT_NEAR(animator->normalizedTime(), 2.5, 1e-4);
}

TEST_F(Animators, SpeedChangesTakeEffectFromTheFrameTheyAreMadeIn) {
  Make([&](Animator& a) { a.AddState({"spin", frames, 10, true}); });
  RunTo(0.2);
  EXPECT_EQ(Shown(), "f2");
  // Speed applies only to time still to come. The 0.2 s already run are kept, not rescaled by the
  // new speed.
  animator->speed = 3;
  RunTo(0.3);  // 0.2 + 3 x 0.1 = 0.5 s of clip time
  // Clip time 0.5 s is frame 5, and 5 mod 4 = 1.
  EXPECT_EQ(Shown(), "f1");
  // Speed 0 freezes the clip where it is: 0.5 s over 0.4 s stays at 1.25 however long the engine
  // runs.
  animator->speed = 0;
  RunTo(1.0);
  EXPECT_EQ(Shown(), "f1");
  EXPECT_NEAR(animator->normalizedTime(), 1.25, 1e-4);
}

TEST_F(Animators, ConditionsOnParametersSelectTheTransition) {
  struct Case {
    const char* what;
    AnimatorCondition condition;
    std::function<void(Animator&)> set;
    bool opens;
  };
  const Case cases[] = {
      {"equals, met", {"state", Mode::Equals, 1}, [](Animator& a) { a.SetInteger("state", 1); }, true},
      {"equals, other value", {"state", Mode::Equals, 1}, [](Animator& a) { a.SetInteger("state", 2); }, false},
      {"greater, met", {"state", Mode::Greater, 0}, [](Animator& a) { a.SetInteger("state", 1); }, true},
      {"greater, equal", {"state", Mode::Greater, 1}, [](Animator& a) { a.SetInteger("state", 1); }, false},
      {"less, met", {"state", Mode::Less, 0}, [](Animator& a) { a.SetInteger("state", -1); }, true},
      {"less, not met", {"state", Mode::Less, 0}, [](Animator& a) { a.SetInteger("state", 0); }, false},
      {"not equal", {"state", Mode::NotEqual, 0}, [](Animator& a) { a.SetInteger("state", 3); }, true},
      {"bool set", {"animar", Mode::If}, [](Animator& a) { a.SetBool("animar", true); }, true},
      {"bool clear", {"animar", Mode::If}, [](Animator& a) { a.SetBool("animar", false); }, false},
      {"if not, set", {"animar", Mode::IfNot}, [](Animator& a) { a.SetBool("animar", true); }, false},
      {"unset parameter reads 0", {"state", Mode::Equals, 0}, [](Animator&) {}, true},
  };
  // Each case gets a new animator, so a parameter set by one case cannot satisfy the next; the
  // last case relies on this, as its parameter must never have been set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeIdleAndOpen({{"idle", "open", {c.condition}}});
    // Set before the first step, so that single step both starts the machine and evaluates the
    // condition.
    c.set(*animator);
    Engine::Step();
    EXPECT_EQ(animator->currentStateName(), c.opens ? "open" : "idle");
  }
}

TEST_F(Animators, AllConditionsOfATransitionMustHold) {
  MakeIdleAndOpen({{"idle", "open", {{"state", Mode::Equals, 1}, {"animar", Mode::If}}}});
  animator->SetInteger("state", 1);
  Engine::Step();
  // "animar" has not been set and reads as false, so the met integer condition alone is not
  // enough.
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetBool("animar", true);
  Engine::Step();
  EXPECT_EQ(animator->currentStateName(), "open");
}

TEST_F(Animators, ATriggerIsUsedUpByTheTransitionThatTakesIt) {
  // No conditions, only the exit time flag: without it this transition would leave "open" at the
  // first chance.
  AnimatorTransition back{"open", "idle", {}, true};  // back to idle when the clip has run
  MakeIdleAndOpen({{"idle", "open", {{"go", Mode::If}}}, back});
  Engine::Step();
  animator->SetTrigger("go");
  Engine::Step();
  EXPECT_EQ(animator->currentStateName(), "open");
  // A trigger reads as a bool while it is pending, so false here shows that the transition
  // consumed it.
  EXPECT_FALSE(animator->GetBool("go"));
  double opened = Time::time();
  RunTo(opened + 0.4);
  EXPECT_EQ(animator->currentStateName(), "idle");
  // A trigger still set would reopen the state right after 0.4 s and again after the next 0.4 s
  // run, so the state would be "open" at this moment.
  RunTo(opened + 1.0);
  EXPECT_EQ(animator->currentStateName(), "idle") << "the used trigger does not fire again";
}

TEST_F(Animators, AnExitTimeHoldsTheTransitionUntilTheClipHasRun) {
  // The exit time is in normalized units: 1.0 is one full run, here 0.4 s. Nothing leads into
  // "open", so the test enters it with Play.
  MakeIdleAndOpen({{"open", "idle", {}, true, 1.0f}});
  Engine::Step();
  animator->Play("open");
  double start = Time::time();
  // One step before the end: 0.375 / 0.4 is about 0.94, still short of the exit time.
  RunTo(start + 0.375);
  EXPECT_EQ(animator->currentStateName(), "open");
  EXPECT_EQ(Shown(), "f3");
  RunTo(start + 0.4);
  EXPECT_EQ(animator->currentStateName(), "idle");
  // The sprite of "idle" appears in the same frame as the state change.
  EXPECT_EQ(Shown(), "f0");
}

TEST_F(Animators, AnyStateTransitionsDoNotRestartTheirTargetUnlessAllowed) {
  for (bool toSelf : {false, true}) {
    SCOPED_TRACE(toSelf ? "may restart itself" : "plays on");
    // An empty source name makes the transition apply from whatever state is current, including
    // its own target.
    AnimatorTransition any{"", "open", {{"state", Mode::Equals, 1}}};
    any.canTransitionToSelf = toSelf;
    MakeIdleAndOpen({any});
    // The parameter stays at 1, so the condition holds on every frame. With self-transitions
    // allowed the clip restarts each time and its normalized time stays 0; otherwise it runs on
    // past its 0.4 s length.
    animator->SetInteger("state", 1);
    RunTo(Time::time() + 0.6);
    EXPECT_EQ(animator->currentStateName(), "open");
    if (toSelf) EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    else EXPECT_GT(animator->normalizedTime(), 1.0f);
  }
}

TEST_F(Animators, IsInTransitionLastsForTheTransitionsDuration) {
  AnimatorTransition slow{"idle", "open", {{"state", Mode::Equals, 1}}};
  // 0.1 s is four engine steps: still in transition after three (0.075 s), finished at the fourth.
  slow.duration = 0.1f;
  MakeIdleAndOpen({slow, {"open", "idle", {{"state", Mode::Equals, 2}}}});
  Engine::Step();
  EXPECT_FALSE(animator->IsInTransition());
  animator->SetInteger("state", 1);
  Engine::Step();
  double fired = Time::time();
  EXPECT_TRUE(animator->IsInTransition());
  animator->SetInteger("state", 2);  // no other transition is taken during one
  RunTo(fired + 0.075);
  EXPECT_TRUE(animator->IsInTransition());
  // The target counts as the current state from the frame the transition fires, not from the end
  // of its duration.
  EXPECT_EQ(animator->currentStateName(), "open");
  RunTo(fired + 0.1);
  EXPECT_FALSE(animator->IsInTransition());
  // The condition set during the transition was not lost: the parameter still reads 2, so the way
  // back is taken as soon as transitions are evaluated again.
  Engine::Step();
  EXPECT_EQ(animator->currentStateName(), "idle");
  EXPECT_FALSE(animator->IsInTransition()) << "a transition of duration 0 is never in transition";
}

TEST_F(Animators, PlayEntersAStateAtOnceAndKeepsOneAlreadyPlaying) {
  MakeIdleAndOpen({});
  Engine::Step();
  animator->Play("open");
  EXPECT_EQ(animator->currentStateName(), "open");
  EXPECT_EQ(Shown(), "f0") << "the first frame shows without waiting for the next frame";
  RunTo(Time::time() + 0.2);
  animator->Play("open");
  // 0.2 s at 10 frames per second is the third frame; a restart would have shown f0.
  EXPECT_EQ(Shown(), "f2") << "playing the current state goes on";
  // The start is given in normalized time: 0.5 of the 0.4 s clip is 0.2 s, again the third frame.
  animator->Play("open", 0.5f);
  EXPECT_EQ(Shown(), "f2");
  EXPECT_NEAR(animator->normalizedTime(), 0.5, 1e-6);
  animator->Play("dobraButton");
  animator->Play("dobraButton");  // asked every frame by some callers: logged once
  // A request for a state that does not exist leaves the current one in place.
  EXPECT_EQ(animator->currentStateName(), "open");
  int warnings = 0;
  for (auto& l : logs) warnings += l.second.find("has no state 'dobraButton'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  std::map<std::string, std::string> dump;
  animator->Describe(dump);
  EXPECT_EQ(dump["state"], "open");
}

TEST_F(Animators, ATransitionToAnUnknownStateIsLoggedOnceAndSkipped) {
  // The transition to "nothing" has no conditions and comes first, so it is due on every frame. It
  // must be passed over rather than end the search, or "open" could never be reached.
  MakeIdleAndOpen({{"idle", "nothing", {}}, {"idle", "open", {{"state", Mode::Equals, 1}}}});
  for (int i = 0; i < 3; ++i) Engine::Step();
  EXPECT_EQ(animator->currentStateName(), "idle");
  animator->SetInteger("state", 1);
  Engine::Step();
  EXPECT_EQ(animator->currentStateName(), "open") << "the next transition is still taken";
  // Three idle frames and the one that opened the state all met the bad transition, yet one
  // warning is expected.
  int warnings = 0;
  for (auto& l : logs) warnings += l.second.find("unknown state 'nothing'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
