// Date and time texts: the plain "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-dd" forms, the round-trip
// form with 100-nanosecond fraction and UTC offset ("2024-05-01T18:30:00.0000000-03:00"), a
// general ISO 8601 reader for server replies, and day arithmetic. Parsers return nullopt on any
// malformed or impossible text (month 13, 30 February, 24:00) and never throw.
#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 100-nanosecond ticks, the resolution of round-trip date texts.
using DateTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A point on the calendar at tick resolution (UTC, or a wall-clock reading on the same scale).
using DateTimePoint = std::chrono::sys_time<DateTicks>;

// A date and time of day as written in a text, with the zone it was written in.
struct DateTime {
  // The clock reading as written: date and time of day, counted as if it were UTC.
  DateTimePoint wall{};
  // The reading's UTC offset (wall minus UTC); nullopt when the text named no zone.
  std::optional<std::chrono::minutes> offset;
  // The zone was written as "Z" (UTC) rather than as an offset.
  bool zulu = false;

  // The moment in UTC; a reading without zone is taken to be at assumedOffset from UTC.
  DateTimePoint Utc(std::chrono::minutes assumedOffset = std::chrono::minutes{0}) const {
    return wall - offset.value_or(assumedOffset);
  }
};

// The moment utc as read on a clock at offset from UTC.
DateTime MakeDateTime(DateTimePoint utc, std::chrono::minutes offset);

// This machine's UTC offset (local minus UTC) at the moment at, from its time-zone settings.
std::chrono::minutes LocalUtcOffset(std::chrono::sys_seconds at);

// The moment utc on this machine's local clock (offset from LocalUtcOffset).
DateTime ToLocal(DateTimePoint utc);

// Reads exactly "yyyy-MM-dd HH:mm:ss" (24-hour clock) as a wall-clock reading.
std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text);
// Writes a reading as "yyyy-MM-dd HH:mm:ss" (fractions of a second are dropped).
std::string FormatDateTime(std::chrono::sys_seconds wall);

// Reads exactly "yyyy-MM-dd".
std::optional<std::chrono::sys_days> ParseDate(std::string_view text);
// Writes a day as "yyyy-MM-dd".
std::string FormatDate(std::chrono::sys_days day);

// Reads an ISO 8601 date and time: "yyyy-MM-dd", optionally followed by "T" or a space and
// "HH:mm", ":ss" and a fraction after "." or "," (up to 7 digits kept), and optionally a zone
// "Z", "+HH:mm", "+HHmm" or "+HH" (or "-"). Surrounding spaces are ignored.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

// Reads the round-trip form: like ParseIsoDateTime but the "T" and the seconds are required
// ("2024-05-01T18:30:00.0000000-03:00", "...Z", or no zone).
std::optional<DateTime> ParseRoundTrip(std::string_view text);
// Writes the round-trip form: seven fraction digits, then "Z" for a zulu time, "+HH:mm"/"-HH:mm"
// for an offset, nothing for a reading without zone.
std::string FormatRoundTrip(const DateTime& time);

// Whole days from `from` to `to` (negative when to is earlier).
int DaysBetween(std::chrono::sys_days from, std::chrono::sys_days to);

// The calendar day of a reading (rounded down for times before 1970).
std::chrono::sys_days DayOf(DateTimePoint wall);

}  // namespace engine
