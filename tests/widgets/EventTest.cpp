// Events: listener order and arguments, removal (also during a call), listeners added during a
// call, and a failing listener.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using Events = testing_support::EngineTest;

TEST_F(Events, ListenersRunInTheOrderAddedWithTheArguments) {
  Event<int, std::string> onAward;
  std::vector<std::string> calls;
  // The tag is copied into each listener because the parameter is gone by the time an event calls
  // it, while the list is shared by reference. Tag 'a' with 2 and "x" records "a2x".
  auto record = [&](char who) {
    return [&calls, who](int n, std::string s) { calls.push_back(who + std::to_string(n) + s); };
  };
  onAward.AddListener(record('a'));
  int id = onAward.AddListener(record('b'));
  onAward.AddListener(record('c'));
  onAward.Invoke(2, "x");
  onAward.RemoveListener(id);
  onAward.RemoveListener(999);  // unknown: nothing
  onAward.Invoke(3, "y");
  EXPECT_EQ(calls, (std::vector<std::string>{"a2x", "b2x", "c2x", "a3y", "c3y"}));
  EXPECT_EQ(onAward.listenerCount(), 2);
  onAward.RemoveAllListeners();
  onAward.Invoke(4, "z");
  EXPECT_EQ(calls.size(), 5u);
  // A null listener gets id 0 and is not counted.
  EXPECT_EQ(onAward.AddListener(nullptr), 0);
  EXPECT_EQ(onAward.listenerCount(), 0);
}

TEST_F(Events, ChangesDuringACallApplyToListenersNotYetCalled) {
  Event<> onClick;
  std::vector<std::string> calls;
  int second = 0;
  onClick.AddListener([&] {
    calls.push_back("first");
    // The id is captured by reference: it is still 0 when this listener is added and gets its
    // value below, before the first call.
    onClick.RemoveListener(second);
    onClick.AddListener([&] { calls.push_back("added"); });
  });
  second = onClick.AddListener([&] { calls.push_back("second"); });
  onClick.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  onClick.Invoke();
  // The second call runs "first" and the listener added during the first call. The one added
  // during this call has to wait.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "added"}));
}

TEST_F(Events, AFailingListenerIsLoggedAndTheOthersStillRun) {
  Event<> onPlay;
  int after = 0;
  onPlay.AddListener([] { throw std::runtime_error("sem som"); });
  onPlay.AddListener([&] { ++after; });
  // The throwing listener comes first, so the counter reaches 1 only if the call goes on past it.
  EXPECT_NO_THROW(onPlay.Invoke());
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(Logged("An event listener failed: sem som"));
}

}  // namespace
