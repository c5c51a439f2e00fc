// The tournament's periods: a count-down of a set length followed by a fixed waiting phase, back to
// back from 1970-01-01 00:00:00 UTC. The waiting phase is 180 s because a device whose count-down
// ran out waits 3 min 10 s before it asks again, and a device told an end in the past waits until
// 3 minutes after it: both must find the next count-down when they ask. Times are UTC seconds.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "server/storage/StoreRecords.h"

namespace morvane_server {

// Length of the waiting phase after each count-down, in seconds.
inline constexpr Seconds kWaitingSeconds = 180;
// Shortest and longest count-down the settings accept, in seconds.
inline constexpr Seconds kShortestCountdown = 60;
inline constexpr Seconds kLongestCountdown = 86400;

// One period: count-down [start, end), waiting [end, next).
struct RankingPeriod {
  Seconds start = 0;
  Seconds end = 0;   // end of the count-down: the period's key everywhere
  Seconds next = 0;  // start of the next period

  // True from the end of the count-down until the next period starts.
  bool Waiting(Seconds t) const { return t >= end; }
};

class RankingSchedule {
 public:
  // Count-down length in seconds (kShortestCountdown to kLongestCountdown).
  explicit RankingSchedule(Seconds countdown);

  // The period that holds the moment t (in its count-down or its waiting phase).
  RankingPeriod At(Seconds t) const;
  // The end of the last count-down that is over at t (end <= t).
  Seconds LastEnd(Seconds t) const;
  Seconds countdown() const { return countdown_; }
  // Count-down plus waiting phase.
  Seconds length() const { return countdown_ + kWaitingSeconds; }

 private:
  Seconds countdown_;
};

// "YYYY-MM-DD HH:MM:SS" of a UTC moment, the form "gettime" answers.
std::string DateTimeText(Seconds t);
// The moment of such a text; nullopt when the text is not in that form or not a date.
std::optional<Seconds> ParseDateTimeText(std::string_view text);
// Starts of the UTC day, ISO week (Monday) and month that hold t.
Seconds DayStart(Seconds t);
Seconds WeekStart(Seconds t);
Seconds MonthStart(Seconds t);
// Start of the month after the one that holds t.
Seconds NextMonthStart(Seconds t);

}  // namespace morvane_server
