// The daily grant: once per local calendar day (midnight to midnight on the device's clock, not
// once per 24 hours) the player gets dailyCredits credits, counted as money in. The last grant's
// local time is kept in "dailyCredits" ("yyyy-MM-dd HH:mm:ss"). The day comes from the device's
// clock: a clock set forward gives a grant on every new date it shows, a clock set back none until
// the stored date has passed again.
#pragma once
#include <optional>
#include <string>

#include "platform/Event.h"
#include "platform/Object.h"

class DailyCredits : public engine::Component {
 public:
  // Preference key of the last grant and its value before the first one.
  static constexpr const char* kKey = "dailyCredits";
  static constexpr const char* kNever = "1988-12-25 00:00:00";

  // Credits of one daily grant (scene setting; the menu takes "freePlay.dailyCredits").
  int dailyCredits = 500;
  // Runs the grant when the scene starts (scene setting; default false).
  bool requestOnStart = false;
  // Raised before a grant is booked, and when the grant of today was given already.
  engine::Event<> onDailyCreditsAvailable;
  engine::Event<> onDailyCreditsDenied;

  // Runs GetDailyCredits when requestOnStart is set.
  void Start() override;
  // The daily grant: available -> onDailyCreditsAvailable, the time stored, the credits added;
  // given today already -> onDailyCreditsDenied. A stored time that does not read gives neither.
  void GetDailyCredits();
  // True when the stored grant is of an earlier calendar day than today (false when unreadable).
  bool IsDailyCreditsAvailable();
  // Stores the current local time as the last grant.
  void RegisterDailyCredits();

 private:
  // Availability, or nullopt when the stored time does not read (logged).
  std::optional<bool> Available();
};
