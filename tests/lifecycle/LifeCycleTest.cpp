// LifeCycle on the headless backend: window focus and minimise events, as a window system reports
// them, become OnExit and OnEnter; the first frame enters, quitting exits (once), a second
// LifeCycle in a later scene removes itself, and the exception screen's continue button quits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "infrastructure/ExceptionScene.h"
#include "lifecycle/LifecycleFixture.h"
#include "platform/Button.h"
#include "platform/InputScript.h"
#include "platform/Scene.h"
#include "platform/WindowEvents.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;  // a case prints as its name
using engine::WindowEvent;
using lifecycle_testing::LogsTest;

class LifeCycleTest : public LogsTest {
 protected:
  void SetUp() override {
    LogsTest::SetUp();
    LifeCycle* life = LifeCycle::Instance();
    ASSERT_NE(life, nullptr);
    life->OnEnter.AddListener([this] { raised += "E"; });
    life->OnExit.AddListener([this] { raised += "X"; });
  }
  // Each event as the window system's report of one frame.
  static void Report(const std::vector<WindowEvent>& events) {
    for (WindowEvent e : events) {
      engine::Engine::backend().QueueWindowEvent(e);
      Step();
    }
  }

  std::string raised;  // "E" per OnEnter, "X" per OnExit, in order
};

struct WindowCase {
  const char* name;
  std::vector<WindowEvent> events;  // one a frame, after the first frame
  const char* raised;               // the events LifeCycle raised, the first frame's OnEnter included
};

using F = WindowEvent;
const WindowCase kWindowCases[] = {
    {"FocusLostAndBack", {F::FocusLost, F::FocusGained}, "EXE"},
    {"MinimisedAndRestored", {F::Minimized, F::Restored}, "EXE"},
    {"MinimisedAsAWindowSystemReportsIt", {F::FocusLost, F::Minimized, F::Restored, F::FocusGained}, "EXE"},
    {"FocusBackWhileStillMinimised", {F::Minimized, F::FocusLost, F::FocusGained, F::Restored}, "EXE"},
    {"RestoredWithoutFocusStaysAway", {F::FocusLost, F::Minimized, F::Restored}, "EX"},
    {"MinimisedTwiceExitsOnce", {F::Minimized, F::Minimized, F::Restored}, "EXE"},
    {"RestoredWhenNeverMinimised", {F::Restored, F::FocusGained}, "E"},
    {"TwoPauses", {F::FocusLost, F::FocusGained, F::Minimized, F::Restored}, "EXEXE"},
};

class WindowEventsTest : public LifeCycleTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowEventsTest, PauseAndResumeFollowFocusAndMinimise) {
  Step();  // the first frame
  Report(GetParam().events);
  EXPECT_EQ(raised, GetParam().raised);
  EXPECT_EQ(LifeCycle::Instance()->paused(), raised.back() == 'X');
}

INSTANTIATE_TEST_SUITE_P(LifeCycle, WindowEventsTest, ::testing::ValuesIn(kWindowCases),
                         testing_support::CaseName());

TEST_F(LifeCycleTest, NothingIsRaisedBeforeTheFirstFrame) {
  EXPECT_EQ(raised, "");
  Step();
  EXPECT_EQ(raised, "E");
  Step();
  EXPECT_EQ(raised, "E") << "only the first frame enters";
}

TEST_F(LifeCycleTest, QuittingExits) {
  Step();
  engine::Application::Quit();
  Step();
  EXPECT_EQ(raised, "EX");
  engine::Engine::Shutdown();  // the engine's own end sends no second quit
  EXPECT_EQ(raised, "EX");
}

TEST_F(LifeCycleTest, QuittingWhilePausedDoesNotExitTwice) {
  Step();
  Report({F::FocusLost});
  engine::Application::Quit();
  Step();
  EXPECT_EQ(raised, "EX");
}

TEST_F(LifeCycleTest, RaiseCallsTheHandlersAtOnceAndRemovedOnesNoMore) {
  LifeCycle& life = *LifeCycle::Instance();
  int extra = 0;
  const int id = life.OnExit.AddListener([&extra] { ++extra; });
  life.RaiseOnExit();
  EXPECT_EQ(raised, "X");
  EXPECT_EQ(extra, 1);
  life.OnExit.RemoveListener(id);
  life.RaiseOnExit();
  life.RaiseOnEnter();
  EXPECT_EQ(raised, "XXE");
  EXPECT_EQ(extra, 1);
}

TEST_F(LifeCycleTest, ASecondLifeCycleInALaterSceneRemovesItselfAndTheFirstGoesOn) {
  LifeCycle* first = LifeCycle::Instance();
  Step();
  Load("Later", [](engine::Scene& s) { s.CreateObject("LifeCycle")->AddComponent<LifeCycle>(); });
  Step();  // the copy's object goes at the end of its first frame
  EXPECT_EQ(LifeCycle::Instance(), first);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<LifeCycle>().size(), 1u);
  Load("EvenLater", [](engine::Scene&) {});
  Report({F::FocusLost, F::FocusGained});
  EXPECT_EQ(raised, "EXE") << "the first one kept its handlers across both loads";
}

TEST_F(LifeCycleTest, TheExceptionScreensContinueButtonQuits) {
  Load("Exception", [](engine::Scene& s) {
    engine::GameObject* button = s.CreateObject("Continue");
    auto* exception = button->AddComponent<ExceptionScene>();
    button->AddComponent<engine::Button>()->onClick.AddListener([exception] { exception->ContinueButtonClick(); });
  });
  Step();
  engine::InputScript::Perform({0, 0, "tap", "Continue", ""});
  EXPECT_TRUE(engine::Application::isQuitting());
  Step();  // the frame in which the app quits
  EXPECT_EQ(raised, "EX");
  const double quitAt = engine::Time::time();
  EXPECT_EQ(engine::Engine::Run(60), 0);
  EXPECT_EQ(engine::Time::time(), quitAt) << "no frame runs after the quit";
}

}  // namespace
