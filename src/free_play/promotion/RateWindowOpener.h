// Asks for the rating window at a moment when it cannot cover the reward calendar: once the
// calendar's window has started, at once when that window is not shown, otherwise when it closes;
// exactly once either way. A calendar that never starts (a stored claim time that does not read)
// never lets it ask. It lives in the window's scene (its listeners go with the scene).
#pragma once
#include "platform/Object.h"

class RewardCalendarWindow;

class RateWindowOpener : public engine::Component {
 public:
  // The calendar's window (set by the scene; default the first one in the loaded scenes).
  RewardCalendarWindow* window = nullptr;
  // Times it has asked for the rating window (0 or 1).
  int requests = 0;

  // Listens to the calendar window's start.
  void Awake() override;

 private:
  void OnInitialized(bool shown);
  void Ask();
  int initializedListener_ = 0;
  int closeListener_ = 0;
};
