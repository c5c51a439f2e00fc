// The tournament's periods and the calendar ranges of the rankings.
#include "server/ranking/RankingSchedule.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace morvane_server {
namespace {

using namespace std::chrono;

// Floor division: periods and days before 1970 stay in step.
Seconds FloorDiv(Seconds a, Seconds b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Rounds down, so one second before 1970 falls on 1969-12-31 and not on 1970-01-01.
sys_days DayOf(Seconds t) { return sys_days(days(FloorDiv(t, 86400))); }

Seconds SecondsOf(sys_days d) { return d.time_since_epoch().count() * Seconds{86400}; }

}  // namespace

// The bounds also guarantee a positive length(), which At divides by.
RankingSchedule::RankingSchedule(Seconds countdown) : countdown_(countdown) {
  if (countdown < kShortestCountdown || countdown > kLongestCountdown)
    throw std::invalid_argument("contagem do torneio fora de 60 a 86400 s");
}

RankingPeriod RankingSchedule::At(Seconds t) const {
  // With a count-down of 420 the length is 600: t = 1500 gives start 1200, end 1620 and next 1800.
  const Seconds start = FloorDiv(t, length()) * length();
  return RankingPeriod{start, start + countdown_, start + length()};
}

Seconds RankingSchedule::LastEnd(Seconds t) const {
  const RankingPeriod p = At(t);
  // With the same count-down, 1700 is in the waiting phase and gives 1620; 1500 is still counting
  // down and gives 1020, the end one whole period earlier.
  return p.Waiting(t) ? p.end : p.end - length();
}

std::string DateTimeText(Seconds t) {
  const year_month_day ymd(DayOf(t));
  // Never negative, even before 1970, because DayOf rounds down.
  const Seconds inDay = t - SecondsOf(DayOf(t));
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long long>(inDay / 3600), static_cast<long long>(inDay / 60 % 60),
                static_cast<long long>(inDay % 60));
  return text;
}

std::optional<Seconds> ParseDateTimeText(std::string_view text) {
  constexpr std::string_view kForm = "0000-00-00 00:00:00";
  if (text.size() != kForm.size()) return std::nullopt;
  // A 0 in the form stands for any digit and every other character must match itself, so number()
  // below reads digits only.
  for (std::size_t i = 0; i < text.size(); ++i)
    if (kForm[i] == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != kForm[i]) return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const year_month_day ymd(year(number(0, 4)), month(static_cast<unsigned>(number(5, 2))),
                           day(static_cast<unsigned>(number(8, 2))));
  const int h = number(11, 2), mi = number(14, 2), sec = number(17, 2);
  // ok() refuses dates such as February 30; hour 24 and second 60 are refused as well.
  if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
  return SecondsOf(sys_days(ymd)) + h * 3600 + mi * 60 + sec;
}

Seconds DayStart(Seconds t) { return SecondsOf(DayOf(t)); }

Seconds WeekStart(Seconds t) {
  const sys_days day = DayOf(t);
  const weekday wd(day);
  // Weekday subtraction wraps within 0 to 6 days: Monday goes back 0 days and Sunday 6.
  return SecondsOf(day - (wd - Monday));
}

Seconds MonthStart(Seconds t) {
  const year_month_day ymd(DayOf(t));
  return SecondsOf(sys_days(ymd.year() / ymd.month() / 1));
}

Seconds NextMonthStart(Seconds t) {
  const year_month_day ymd(DayOf(t));
  // Adding a month to a year and month carries the year, so December leads to January of the next
  // one.
  return SecondsOf(sys_days((ymd.year() / ymd.month() + months(1)) / 1));
}

}  // namespace morvane_server
