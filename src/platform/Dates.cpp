// Date and time texts: a small strict scanner for the fixed forms, Howard Hinnant's date library
// for calendar validation and formatting.
#include "platform/Dates.h"

#include <date/date.h>

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

using namespace std::chrono;

// Reads a text left to right; every read fails once anything does not match.
struct Scanner {
  std::string_view s;
  size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  // Gives '\0' at the end, so callers can compare the next character without a bounds check.
  char Peek() const { return AtEnd() ? '\0' : s[i]; }
  bool Lit(char ch) {
    // A mismatch consumes nothing, so this also serves to probe for optional parts such as the
    // seconds.
    if (Peek() != ch) return false;
    ++i;
    return true;
  }
  // Exactly n decimal digits.
  bool Number(int n, int& out) {
    // On failure the digits already read stay consumed and out holds a partial value, so callers
    // must give up rather than try another form.
    out = 0;
    for (int k = 0; k < n; ++k) {
      char ch = Peek();
      if (ch < '0' || ch > '9') return false;
      out = out * 10 + (ch - '0');
      ++i;
    }
    return true;
  }
};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Line ends are trimmed only here at the back, so text read with its line break still parses.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

std::optional<sys_days> ReadDate(Scanner& sc) {
  int y = 0, m = 0, d = 0;
  if (!sc.Number(4, y) || !sc.Lit('-') || !sc.Number(2, m) || !sc.Lit('-') || !sc.Number(2, d))
    return std::nullopt;
  date::year_month_day ymd{date::year{y}, date::month{static_cast<unsigned>(m)},
                           date::day{static_cast<unsigned>(d)}};
  // Number bounds only the digit count; this refuses impossible dates, so 2023-02-29 fails and
  // 2024-02-29 passes.
  if (!ymd.ok()) return std::nullopt;
  return sys_days(date::sys_days(ymd));
}

// "HH:mm" with optional ":ss" (required when withSeconds) and fraction.
std::optional<DateTicks> ReadTime(Scanner& sc, bool withSeconds) {
  int h = 0, mi = 0, se = 0;
  if (!sc.Number(2, h) || !sc.Lit(':') || !sc.Number(2, mi)) return std::nullopt;
  bool hasSeconds = sc.Lit(':');
  if (withSeconds && !hasSeconds) return std::nullopt;
  if (hasSeconds && !sc.Number(2, se)) return std::nullopt;
  if (h > 23 || mi > 59 || se > 59) return std::nullopt;
  DateTicks t = hours{h} + minutes{mi} + seconds{se};
  if (hasSeconds && (sc.Peek() == '.' || sc.Peek() == ',')) {
    ++sc.i;
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
    // 2,500,000 ticks, a quarter second. Digits past the seventh are consumed but add nothing, so
    // the value is cut off, not rounded.
    std::int64_t ticks = 0, scale = 1'000'000;
    int count = 0;
    for (; sc.Peek() >= '0' && sc.Peek() <= '9'; ++sc.i, ++count) {
      if (count < 7) ticks += (sc.Peek() - '0') * scale;
      scale /= 10;
    }
    if (count == 0) return std::nullopt;
    t += DateTicks{ticks};
  }
  return t;
}

// Optional zone; sets offset/zulu; false on a malformed zone.
bool ReadZone(Scanner& sc, DateTime& out) {
  if (sc.Lit('Z') || sc.Lit('z')) {
    out.offset = minutes{0};
    out.zulu = true;
    return true;
  }
  char sign = sc.Peek();
  // No zone is not an error: offset stays unset, and the caller's end check refuses any other
  // character found here.
  if (sign != '+' && sign != '-') return true;
  ++sc.i;
  int h = 0, m = 0;
  if (!sc.Number(2, h)) return false;
  if (!sc.AtEnd()) {
    // The colon is optional, so the result is ignored: "+0330" and "+03:30" read alike.
    sc.Lit(':');
    if (!sc.Number(2, m)) return false;
  }
  if (h > 14 || m > 59) return false;
  minutes off = hours{h} + minutes{m};
  // The sign covers the minutes too: "-03:30" gives -(180 + 30) = -210.
  out.offset = sign == '-' ? -off : off;
  return true;
}

std::optional<DateTime> ReadIso(std::string_view text, bool roundTrip) {
  Scanner sc{Trim(text)};
  auto day = ReadDate(sc);
  if (!day) return std::nullopt;
  DateTime out;
  // A date alone stands for midnight.
  out.wall = DateTimePoint{*day};
  bool hasTime = sc.Peek() == 'T' || (!roundTrip && sc.Peek() == ' ');
  if (roundTrip && !hasTime) return std::nullopt;
  if (hasTime) {
    ++sc.i;
    auto time = ReadTime(sc, roundTrip);
    if (!time) return std::nullopt;
    out.wall += *time;
    if (!ReadZone(sc, out)) return std::nullopt;
  }
  if (!sc.AtEnd()) return std::nullopt;
  return out;
}

}  // namespace

DateTime MakeDateTime(DateTimePoint utc, std::chrono::minutes offset) {
  DateTime out;
  // The inverse of Utc(). zulu stays false, so a zero offset is written as "+00:00", not "Z".
  out.wall = utc + offset;
  out.offset = offset;
  return out;
}

std::chrono::minutes LocalUtcOffset(std::chrono::sys_seconds at) {
  std::time_t t = static_cast<std::time_t>(at.time_since_epoch().count());
  std::tm local{};
  // If the system cannot convert the moment, local time is taken as UTC.
  if (!localtime_r(&t, &local)) return minutes{0};
  return duration_cast<minutes>(seconds{local.tm_gmtoff});
}

DateTime ToLocal(DateTimePoint utc) {
  // Rounds down, so a fraction of a second before 1970 does not move to the later second.
  return MakeDateTime(utc, LocalUtcOffset(floor<seconds>(utc)));
}

std::optional<std::chrono::sys_seconds> ParseDateTime(std::string_view text) {
  // Unlike ReadIso, this does not trim, so a surrounding space makes the text fail.
  Scanner sc{text};
  auto day = ReadDate(sc);
  if (!day || !sc.Lit(' ')) return std::nullopt;
  int h = 0, m = 0, s = 0;
  if (!sc.Number(2, h) || !sc.Lit(':') || !sc.Number(2, m) || !sc.Lit(':') || !sc.Number(2, s) ||
      !sc.AtEnd())
    return std::nullopt;
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_seconds{*day} + hours{h} + minutes{m} + seconds{s};
}

std::string FormatDateTime(std::chrono::sys_seconds wall) { return date::format("%F %T", wall); }

std::optional<std::chrono::sys_days> ParseDate(std::string_view text) {
  Scanner sc{text};
  auto day = ReadDate(sc);
  if (!day || !sc.AtEnd()) return std::nullopt;
  return day;
}

std::string FormatDate(std::chrono::sys_days day) { return date::format("%F", day); }

std::optional<DateTime> ParseIsoDateTime(std::string_view text) { return ReadIso(text, false); }

std::optional<DateTime> ParseRoundTrip(std::string_view text) { return ReadIso(text, true); }

std::string FormatRoundTrip(const DateTime& time) {
  // %T writes seven fraction digits because wall counts ticks of 100 nanoseconds.
  std::string out = date::format("%FT%T", time.wall);
  if (!time.offset) return out;
  if (time.zulu) return out + "Z";
  minutes off = *time.offset;
  char sign = off < minutes{0} ? '-' : '+';
  // The sign is taken off before splitting, so -210 minutes gives 210 / 60 = 3 and 210 % 60 = 30,
  // written "-03:30".
  int total = static_cast<int>(off < minutes{0} ? -off.count() : off.count());
  char buf[32];
  std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, total / 60, total % 60);
  return out + buf;
}

int DaysBetween(std::chrono::sys_days from, std::chrono::sys_days to) {
  return static_cast<int>((to - from).count());
}

std::chrono::sys_days DayOf(DateTimePoint wall) { return floor<days>(wall); }

}  // namespace engine
