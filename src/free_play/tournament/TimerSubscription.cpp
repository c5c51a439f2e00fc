// Listeners on the event timer that go with their component.
#include "free_play/tournament/TimerSubscription.h"

#include "free_play/tournament/MorvaneTimer.h"

namespace tournament {

void TimerSubscription::Add(MorvaneTimer* timer, engine::Event<>& event, std::function<void()> listener) {
  if (timer == nullptr) return;
  timer_ = timer;
  entries_.push_back({&event, event.AddListener(std::move(listener))});
}

void TimerSubscription::Clear() {
  // The timer may already be gone (the engine shuts down after the scene); then so are its events.
  MorvaneTimer* live = timer_ && !MorvaneTimer::IsGone(timer_) ? timer_ : nullptr;
  if (live)
    for (const Entry& e : entries_) e.event->RemoveListener(e.id);
  entries_.clear();
  timer_ = nullptr;
}

}  // namespace tournament
