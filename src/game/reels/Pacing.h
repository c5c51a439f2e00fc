// Waits on a fixed schedule of the engine clock. A routine that repeats "do, then wait d" with
// plain waits resumes in the first frame after each due time and so slips by up to a frame per
// step; these waits count every step from the first due time instead (as the engine's repeating
// calls do), so a step every 1 s started at 10 s still falls on 34 s after 24 steps.
#pragma once
#include <functional>

#include "platform/Engine.h"
#include "platform/Routine.h"

namespace pacing {

// Slack for the clock's rounding when comparing engine times (s).
inline constexpr double kClockSlack = 1e-6;

// Resumes in the first frame whose engine time has reached `due` (s).
inline engine::WaitUntil WaitUntilTime(double due) {
  return engine::WaitUntil{[due] { return engine::Time::time() >= due - kClockSlack; }};
}

// Runs step first `first` seconds from now, then every `period` seconds, until stopped.
inline engine::Routine InvokeRepeating(std::function<void()> step, double first, double period) {
  double due = engine::Time::time() + first;
  for (;;) {
    co_await WaitUntilTime(due);
    step();
    due += period;
  }
}

}  // namespace pacing
