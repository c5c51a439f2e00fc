// A scene component's listeners on the run-wide event timer: added in one go, removed when the
// component goes (the timer outlives every scene, so a listener left behind would call a destroyed
// component).
#pragma once
#include <functional>
#include <vector>

#include "platform/Event.h"

class MorvaneTimer;

namespace tournament {

class TimerSubscription {
 public:
  TimerSubscription() = default;
  ~TimerSubscription() { Clear(); }
  TimerSubscription(const TimerSubscription&) = delete;
  TimerSubscription& operator=(const TimerSubscription&) = delete;

  // Listens to one of the timer's events (an event of the instance `timer`).
  void Add(MorvaneTimer* timer, engine::Event<>& event, std::function<void()> listener);
  // Removes every listener, when the timer still lives.
  void Clear();

 private:
  struct Entry {
    engine::Event<>* event;
    int id;
  };
  MorvaneTimer* timer_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace tournament
