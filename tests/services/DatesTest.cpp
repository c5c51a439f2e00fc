// Date and time texts: the plain forms, the round-trip form with offsets and ticks, the general
// ISO reader for server replies, and day arithmetic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/Dates.h"

namespace {

using namespace std::chrono;
using engine::DateTicks;
using engine::DateTimePoint;

// Builds a day from calendar numbers with std::chrono alone, so expected values do not depend on
// the parsers under test. The tests compare parsed texts with such days plus hours, minutes and
// ticks, then format them back where a writer exists. Texts with an offset are compared as UTC
// moments through Utc(), while malformed texts must give an empty optional. Only the local zone
// test changes process state, the TZ variable, and it puts that back.
constexpr sys_days Day(int y, unsigned m, unsigned d) {
  return sys_days{year{y} / month{m} / day{d}};
}

TEST(PlainDateTime, ReadsAndWritesTheFixedForm) {
  auto t = engine::ParseDateTime("1988-12-25 00:00:00");
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, Day(1988, 12, 25));
  auto leap = engine::ParseDateTime("2024-02-29 23:59:59");
  ASSERT_TRUE(leap);
  EXPECT_EQ(*leap, Day(2024, 2, 29) + 23h + 59min + 59s);
  EXPECT_EQ(engine::FormatDateTime(*leap), "2024-02-29 23:59:59");
  // Moments before 1970 have negative counts, so the day must be rounded down; cutting toward zero
  // would give July 21.
  EXPECT_EQ(engine::FormatDateTime(Day(1969, 7, 20) + 20h + 17min), "1969-07-20 20:17:00");
}

TEST(PlainDateTime, RejectsMalformedAndImpossibleTexts) {
  // Besides impossible dates and times, the form is strict about width, separators and length:
  // "2024-1-01", a "T" and a trailing blank all fail.
  for (const char* text : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-00-10 00:00:00",
                           "2024-01-01 24:00:00", "2024-01-01 12:60:00", "2024-01-01 12:00:60",
                           "2024-1-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00 ",
                           "2024-01-01 00:00", "", "abcd-ef-gh ij:kl:mn", "2024/01/01 00:00:00"}) {
    EXPECT_FALSE(engine::ParseDateTime(text).has_value()) << text;
  }
}

TEST(PlainDate, ReadsAndWritesDays) {
  EXPECT_EQ(engine::ParseDate("2016-10-10"), Day(2016, 10, 10));
  EXPECT_EQ(engine::FormatDate(Day(2016, 10, 10)), "2016-10-10");
  for (const char* text : {"2016-10-32", "2016-10-1", "2016-10-10 00:00:00", ""})
    EXPECT_FALSE(engine::ParseDate(text).has_value()) << text;
}

TEST(RoundTrip, OffsetsAndTicksSurviveParseAndFormat) {
  struct Case {
    const char* text;
    sys_seconds utcSeconds;
    std::int64_t fractionTicks;
    // Empty means the text names no zone, which is different from an offset of 0.
    std::optional<int> offsetMinutes;
  };
  // The UTC moment is the written time minus its offset: 18:30 at -03:00 is 21:30, and 23:00 at
  // +05:30 is 17:30. A tick is 100 ns, so seven decimals are the tick count itself. Without an
  // offset Utc() takes the reading as UTC.
  for (Case c : {Case{"2024-05-01T18:30:00.0000000-03:00", Day(2024, 5, 1) + 21h + 30min, 0, -180},
                 Case{"2024-05-01T21:30:00.1234567Z", Day(2024, 5, 1) + 21h + 30min, 1234567, 0},
                 Case{"2024-05-01T23:00:00.5000000+05:30", Day(2024, 5, 1) + 17h + 30min, 5000000,
                      330},
                 Case{"1969-12-31T23:59:59.5000000Z", Day(1969, 12, 31) + 23h + 59min + 59s,
                      5000000, 0},
                 Case{"2024-05-01T18:30:00.0000000", Day(2024, 5, 1) + 18h + 30min, 0,
                      std::nullopt}}) {
    SCOPED_TRACE(c.text);
    auto t = engine::ParseRoundTrip(c.text);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Utc(), DateTimePoint{c.utcSeconds} + DateTicks{c.fractionTicks});
    // An assertion, because the check below dereferences both offsets and needs them to be present
    // together.
    ASSERT_EQ(t->offset.has_value(), c.offsetMinutes.has_value());
    if (c.offsetMinutes) {
      EXPECT_EQ(t->offset->count(), *c.offsetMinutes);
    }
    // The "Z" texts must come back with "Z", although MakeDateTime with a zero offset is written
    // "+00:00" in the next test, so the value has to keep the two apart.
    EXPECT_EQ(engine::FormatRoundTrip(*t), c.text);
  }
}

TEST(RoundTrip, WritesTheMomentOnTheGivenClock) {
  DateTimePoint utc{Day(2024, 5, 1) + 21h + 30min};
  EXPECT_EQ(engine::FormatRoundTrip(engine::MakeDateTime(utc, -3h)),
            "2024-05-01T18:30:00.0000000-03:00");
  EXPECT_EQ(engine::FormatRoundTrip(engine::MakeDateTime(utc + DateTicks{7}, 0min)),
            "2024-05-01T21:30:00.0000007+00:00");
}

TEST(RoundTrip, RejectsTextsNotInTheForm) {
  // Stricter than the ISO reader: seconds are required, a dot needs digits after it, the offset
  // needs all its digits, and +15:00 is out of range.
  for (const char* text : {"not loaded", "", "2024-05-01 18:30:00", "2024-05-01T18:30-03:00",
                           "2024-05-01", "2024-05-01T18:30:00.-03:00", "2024-05-01T18:30:00+15:00",
                           "2024-05-01T18:30:00.0000000-03:0", "2024-05-01T18:30:00.0000000-03:00x",
                           "2024-02-30T00:00:00.0000000Z"}) {
    EXPECT_FALSE(engine::ParseRoundTrip(text).has_value()) << text;
  }
}

TEST(IsoDateTime, ReadsServerAndWorldClockReplies) {
  struct Case {
    const char* text;
    sys_seconds utc;
  };
  // Accepted here are missing seconds, a blank instead of "T", blanks around the text, a date
  // alone as midnight, and offsets written +0530 or -03. For example 18:30 at +0530 is 13:00 UTC.
  for (Case c : {Case{"2024-05-01T18:30-03:00", Day(2024, 5, 1) + 21h + 30min},
                 Case{"2024-05-01 18:30:00", Day(2024, 5, 1) + 18h + 30min},
                 Case{" 2024-05-01 ", Day(2024, 5, 1)},
                 Case{"2024-05-01T18:30:00+0530", Day(2024, 5, 1) + 13h},
                 Case{"2024-05-01T18:30:00-03", Day(2024, 5, 1) + 21h + 30min}}) {
    auto t = engine::ParseIsoDateTime(c.text);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(t->Utc(), DateTimePoint{c.utc}) << c.text;
  }
  auto fine = engine::ParseIsoDateTime("2024-05-01T00:00:00.123456789Z");
  ASSERT_TRUE(fine);
  // The nine decimals are 1234567.89 ticks and are cut, not rounded, to 1234567.
  EXPECT_EQ(fine->wall, DateTimePoint{Day(2024, 5, 1)} + DateTicks{1234567});  // kept to ticks
  for (const char* text : {"tomorrow", "2024-05-01T", "2024-05-01T18", "2024-05-01T18:30Zjunk",
                           "01/05/2024 18:30:00"})
    EXPECT_FALSE(engine::ParseIsoDateTime(text).has_value()) << text;
}

TEST(IsoDateTime, ElapsedTimeAcrossOffsets) {
  auto claim = engine::ParseRoundTrip("2024-05-01T18:30:00.0000000-03:00");
  auto now = engine::ParseRoundTrip("2024-05-03T20:29:59.0000000Z");
  ASSERT_TRUE(claim && now);
  auto elapsed = now->Utc() - claim->Utc();
  // The claim is 21:30 UTC on May 1, so the difference is 46:59:59, and duration_cast drops the
  // part hour.
  EXPECT_EQ(duration_cast<hours>(elapsed).count(), 46);  // one second short of 47 hours
  // A reading without zone is placed by the assumed offset.
  auto wall = engine::ParseIsoDateTime("2024-05-01 18:30:00");
  ASSERT_TRUE(wall);
  // Local 18:30 minus the assumed -3 h is 21:30 UTC, the same moment as the claim.
  EXPECT_EQ(wall->Utc(-3h), claim->Utc());
}

TEST(Days, BetweenDatesAndDayOfAReading) {
  // February 29 lies between them in 2024, so the result is 2; the same dates in 2023 give 1, and
  // reversed order gives a negative count.
  EXPECT_EQ(engine::DaysBetween(Day(2024, 2, 28), Day(2024, 3, 1)), 2);
  EXPECT_EQ(engine::DaysBetween(Day(2023, 2, 28), Day(2023, 3, 1)), 1);
  EXPECT_EQ(engine::DaysBetween(Day(2024, 3, 1), Day(2024, 2, 28)), -2);
  EXPECT_EQ(engine::DaysBetween(Day(1988, 12, 25), Day(1989, 1, 1)), 7);
  // One hour before 1970 still belongs to December 31, so DayOf must round down, not toward zero.
  EXPECT_EQ(engine::DayOf(DateTimePoint{Day(1969, 12, 31) + 23h}), Day(1969, 12, 31));
  EXPECT_EQ(engine::DayOf(DateTimePoint{Day(2024, 5, 1)} - DateTicks{1}), Day(2024, 4, 30));
}

TEST(LocalTime, FollowsTheMachineZone) {
  const char* old = std::getenv("TZ");
  std::string saved = old ? old : "";
  // POSIX zone texts count hours west of Greenwich as positive, so the 3 here means UTC-3.
  setenv("TZ", "<-03>3", 1);  // three hours behind UTC, no daylight saving
  // Makes the C library read the changed TZ; without it the earlier zone could stay in use.
  tzset();
  DateTimePoint utc{Day(2024, 5, 1) + 21h + 30min};
  EXPECT_EQ(engine::LocalUtcOffset(floor<seconds>(utc)), -180min);
  EXPECT_EQ(engine::FormatRoundTrip(engine::ToLocal(utc)), "2024-05-01T18:30:00.0000000-03:00");
  if (old)
    setenv("TZ", saved.c_str(), 1);
  else
    unsetenv("TZ");
  // Reads the restored zone again, so later tests in this process do not keep UTC-3.
  tzset();
}

}  // namespace
