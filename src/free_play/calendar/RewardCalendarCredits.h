// Turns a claim of the reward calendar into credits: while enabled it listens to the claims of
// calendar 0 (found in the loaded scenes, or set by the scene) and adds the claimed day's amount
// through the credit manager (CreditsManager::AddCredits), which also adds it to the money-in meter.
#pragma once
#include "platform/Object.h"

class RewardCalendar;

class RewardCalendarCredits : public engine::Component {
 public:
  // The calendar it listens to (default: the first RewardCalendar of instance 0 found when enabled).
  RewardCalendar* calendar = nullptr;

  // Subscribes to the calendar's claims.
  void OnEnable() override;
  // Removes its listener.
  void OnDisable() override;

 private:
  void OnClaim(int day);
  int listener_ = 0;
};
