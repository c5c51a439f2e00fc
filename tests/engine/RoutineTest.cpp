// Routines on the virtual clock: timed waits, stopping, children, owners destroyed, by name.
#include <chrono>

#include "platform/Object.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Exercises routines, coroutines owned by a component, on the engine's virtual clock. The routines
// of Waiter leave their progress in the shared vector stamps, either as the engine time or as a
// marker number, and the tests start them on the fixture's Waiter, run frames, and then read
// stamps or Routines::Count. A new scene with one Waiter is loaded before each test, so stamps
// starts empty.
class Waiter : public Component {
 public:
  std::vector<double> stamps;
  Routine WaitThenStamp(double seconds) {
    co_await WaitForSeconds{seconds};
    stamps.push_back(Time::time());
  }
  // Has no end of its own: it runs until it is stopped or its owner is destroyed. It stamps before
  // its first wait.
  Routine Ticker(double period) {
    for (;;) {
      stamps.push_back(Time::time());
      co_await WaitForSeconds{period};
    }
  }
  // The marker -1 cannot be mistaken for an engine time, so the order of child and parent shows in
  // stamps.
  Routine Child() {
    co_await WaitForSeconds{1.0};
    stamps.push_back(-1);
  }
  Routine Parent() {
    co_await Child();
    stamps.push_back(Time::time());
  }
  Routine StopsItself() {
    stamps.push_back(1);
    // The routine is still executing when it is stopped here, so its frame has to stay valid up to
    // the co_await below.
    StopAllRoutines();
    co_await WaitForNextFrame{};
    stamps.push_back(2);  // never reached
  }
};

class Routines_ : public testing_support::EngineTest {
 protected:
  Waiter* w = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Load("s", [this](Scene& s) { w = s.CreateObject("w")->AddComponent<Waiter>(); });
  }
};

TEST_F(Routines_, AFiveMinuteWaitRunsOnTheVirtualClock) {
  auto start = std::chrono::steady_clock::now();
  w->StartRoutine(w->WaitThenStamp(300.0));
  Engine::RunFor(299.9);
  EXPECT_TRUE(w->stamps.empty());
  Engine::RunFor(0.2);
  ASSERT_EQ(w->stamps.size(), 1u);
  // A wait can only end on a frame, so at 40 frames per second the stamp may come up to 0.025 s
  // late; 1e-9 absorbs rounding.
  EXPECT_NEAR(w->stamps[0], 300.0, 1.0 / 40 + 1e-9);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Routines_, TwoStartsOfTheSameRoutineRunSideBySide) {
  w->StartRoutine(w->WaitThenStamp(0.5), "stamp");
  w->StartRoutine(w->WaitThenStamp(0.5), "stamp");
  EXPECT_EQ(Routines::Count(w), 2);
  Engine::RunFor(1.0);
  EXPECT_EQ(w->stamps.size(), 2u);
}

TEST_F(Routines_, StoppingByHandleByNameAndAll) {
  auto h = w->StartRoutine(w->Ticker(0.1), "a");
  w->StartRoutine(w->Ticker(0.1), "b");
  w->StartRoutine(w->Ticker(0.1), "b");
  EXPECT_EQ(Routines::Count(w), 3);
  w->StopRoutine(h);
  EXPECT_FALSE(Routines::IsRunning(h));
  EXPECT_EQ(Routines::Count(w), 2);
  w->StopRoutine("b");
  EXPECT_EQ(Routines::Count(w), 0);
  // The tickers may have stamped before they were stopped, so the test compares with this count
  // and not with zero.
  size_t before = w->stamps.size();
  Engine::RunFor(1.0);
  EXPECT_EQ(w->stamps.size(), before);
  w->StartRoutine(w->Ticker(0.1));
  w->StopAllRoutines();
  EXPECT_EQ(Routines::Count(w), 0);
}

TEST_F(Routines_, ARoutineCanStopItselfSafely) {
  w->StartRoutine(w->StopsItself());
  Engine::RunFor(0.5);
  EXPECT_EQ(w->stamps, std::vector<double>{1});
}

TEST_F(Routines_, WaitingForAChildRoutine) {
  w->StartRoutine(w->Parent());
  Engine::RunFor(2.0);
  ASSERT_EQ(w->stamps.size(), 2u);
  EXPECT_EQ(w->stamps[0], -1);
  EXPECT_GE(w->stamps[1], 1.0);
}

TEST_F(Routines_, DestroyingTheOwnerEndsItsRoutines) {
  w->StartRoutine(w->Ticker(0.1));
  Engine::Step();
  // The component may be gone after the next frame, so the count below is taken without naming an
  // owner.
  GameObject::Destroy(w->gameObject());
  Engine::Step();
  EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(Routines_, ByNameAndUnknownName) {
  w->DefineRoutine("tick", [this] { return w->Ticker(1.0); });
  EXPECT_TRUE(Routines::IsRunning(w->StartRoutine(std::string_view("tick"))));
  EXPECT_FALSE(Routines::IsRunning(w->StartRoutine(std::string_view("nope"))));
  EXPECT_TRUE(Logged("nope"));
}

TEST_F(Routines_, WaitUntilAConditionHolds) {
  bool ready = false;
  // The coroutine reaches its captures through the closure object, so the lambda is kept in a
  // local that outlives the routine; calling a temporary lambda would leave them dangling.
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] { return ready; }};
    w->stamps.push_back(Time::time());
  };
  w->StartRoutine(r());
  Engine::RunFor(1.0);
  EXPECT_TRUE(w->stamps.empty());
  ready = true;
  Engine::Step();
  EXPECT_EQ(w->stamps.size(), 1u);
}

TEST_F(Routines_, AnExceptionEndsOnlyThatRoutine) {
  auto bad = []() -> Routine {
    // This wait puts the throw in a later resume of the routine, not in its first run.
    co_await WaitForNextFrame{};
    throw std::runtime_error("routine failed");
  };
  w->StartRoutine(bad(), "bad");
  w->StartRoutine(w->Ticker(0.1), "good");
  Engine::RunFor(0.5);
  EXPECT_TRUE(Logged("routine failed"));
  EXPECT_EQ(Routines::Count(w), 1);
}

}  // namespace
