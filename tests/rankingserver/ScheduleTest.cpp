// The tournament's schedule, the calendar ranges of the rankings, the pool's draw and the room's
// reward, without a server.
#include <gtest/gtest.h>

#include "server/ranking/PoolDraw.h"
#include "server/ranking/RankingSchedule.h"
#include "support/CaseName.h"

namespace ranking_test {
namespace {

using namespace morvane_server;
using testing_support::PrintTo;

// A moment t under a given count-down, followed by what the schedule must say about it. lastEnd is
// the latest count-down end not after t: the period's own end while waiting, otherwise the end of
// the period before.
struct PeriodCase {
  const char* name;
  Seconds countdown;
  Seconds t;
  Seconds start, end, next, lastEnd;
  bool waiting;
};

// 720 s count-down: periods start at each quarter hour, end at :12, :27, ...
constexpr Seconds kQuarter = 1'766'649'600;  // 2025-12-25 08:00:00 UTC
// Periods follow each other from 1970 without gaps, each countdown + 180 s long. With 60 s the
// length is 240: t = 1000 falls in the period from 4 * 240 = 960, which ends at 1020, and the one
// before ended at 960 - 180 = 780. For t = -1 the start must round down to -240; a division that
// cuts towards zero would give 0, which is after t.
const PeriodCase kPeriods[] = {
    {"FirstSecondOfCountdown", 720, kQuarter, kQuarter, kQuarter + 720, kQuarter + 900, kQuarter - 180, false},
    {"LastSecondOfCountdown", 720, kQuarter + 719, kQuarter, kQuarter + 720, kQuarter + 900, kQuarter - 180, false},
    {"EndOfCountdownIsWaiting", 720, kQuarter + 720, kQuarter, kQuarter + 720, kQuarter + 900, kQuarter + 720, true},
    {"LastSecondOfWaiting", 720, kQuarter + 899, kQuarter, kQuarter + 720, kQuarter + 900, kQuarter + 720, true},
    {"NextPeriod", 720, kQuarter + 900, kQuarter + 900, kQuarter + 1620, kQuarter + 1800, kQuarter + 720, false},
    {"ShortestCountdown", 60, 1000, 960, 1020, 1200, 780, false},
    {"BeforeNineteenSeventy", 60, -1, -240, -180, 0, -180, true},
};

class SchedulePeriods : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(SchedulePeriods, HoldTheMoment) {
  const auto& c = GetParam();
  const RankingSchedule schedule(c.countdown);
  const RankingPeriod p = schedule.At(c.t);
  EXPECT_EQ(p.start, c.start);
  EXPECT_EQ(p.end, c.end);
  EXPECT_EQ(p.next, c.next);
  EXPECT_EQ(p.Waiting(c.t), c.waiting);
  EXPECT_EQ(schedule.LastEnd(c.t), c.lastEnd);
  // Whatever the row says, a period holds its start but not its next: the second at next already
  // belongs to the following one.
  EXPECT_LE(p.start, c.t);
  EXPECT_LT(c.t, p.next);
}

INSTANTIATE_TEST_SUITE_P(Ranking, SchedulePeriods, ::testing::ValuesIn(kPeriods), testing_support::CaseName());

TEST(RankingSchedule, RefusesCountdownsOutsideItsRange) {
  EXPECT_THROW(RankingSchedule(59), std::invalid_argument);
  EXPECT_THROW(RankingSchedule(86401), std::invalid_argument);
  // The limits belong to the range, so 60 is accepted while 59 is not.
  EXPECT_NO_THROW(RankingSchedule(60));
}

TEST(RankingCalendar, TextsAndRangesInUtc) {
  EXPECT_EQ(DateTimeText(kQuarter + 720 + 5), "2025-12-25 08:12:05");
  EXPECT_EQ(DateTimeText(0), "1970-01-01 00:00:00");
  // 2000 is a leap year although it ends a century, which makes this a good check of the calendar
  // arithmetic.
  EXPECT_EQ(DateTimeText(951'782'400), "2000-02-29 00:00:00");
  EXPECT_EQ(DayStart(kQuarter + 3600), kQuarter - 8 * 3600);
  // 2025-12-25 is a Thursday: its week began on Monday 2025-12-22.
  EXPECT_EQ(WeekStart(kQuarter), kQuarter - 8 * 3600 - 3 * 86400);
  // Monday at midnight is its own week start. A calculation that is off by one at the boundary
  // would step back a whole week here.
  EXPECT_EQ(WeekStart(kQuarter - 8 * 3600 - 3 * 86400), kQuarter - 8 * 3600 - 3 * 86400);
  EXPECT_EQ(DateTimeText(MonthStart(kQuarter)), "2025-12-01 00:00:00");
  // The month after December must also raise the year.
  EXPECT_EQ(DateTimeText(NextMonthStart(kQuarter)), "2026-01-01 00:00:00");
}

struct RewardCase {
  const char* name;
  std::int64_t pool, stake, reward;
};

// Pool and stake are divided by 20 first, so a pool of 6000 is a total of 300 and a stake of 1000
// is 50. Each further division drops its remainder: 250/100 counts as 2 and 5000/300 as 16, giving
// 82 where exact arithmetic would give about 91. Reordering the steps would change the rewards.
const RewardCase kRewards[] = {
    {"SmallShareOfAHundred", 2000, 1000, 50},   // 50 + (50/100) * (5000/100) = 50 + 0
    {"ThreeHundred", 6000, 1000, 82},          // 50 + (250/100) * (5000/300) = 50 + 2 * 16
    {"TotalOfTenPaysNothing", 200, 200, 0},
    {"EveryStakeOneWinner", 20000, 20000, 1000 + 0},
    {"TwentyPlayers", 20000, 1000, 50 + 9 * 5},  // total 1000, own 50: 50 + (950/100) * (5000/1000)
};

class RoomRewards : public ::testing::TestWithParam<RewardCase> {};

TEST_P(RoomRewards, AsTheDeviceComputesThem) {
  EXPECT_EQ(RoomReward(GetParam().pool, GetParam().stake), GetParam().reward);
}

INSTANTIATE_TEST_SUITE_P(Ranking, RoomRewards, ::testing::ValuesIn(kRewards), testing_support::CaseName());

TEST(PoolDraw, PicksTheLoggedIndexOfTheSortedStakers) {
  Settlement s;
  s.periodEnd = kQuarter + 720;
  // The entries are out of order on purpose. Index 2 of the sorted stakers is ZED1234, but without
  // sorting it would be MMM1234, so the winner shows that sorting comes before the pick.
  const std::vector<PoolEntry> pool{{"ZED1234", 2000, 0, 0}, {"NOSTAKE", 0, 3, 0}, {"ABC1234", 1000, 0, 0},
                                    {"MMM1234", 1000, 2, 0}};
  std::uint32_t asked = 0;
  DrawPool(s, pool, [&](std::uint32_t n) {
    asked = n;
    return 2u;
  });
  EXPECT_EQ(asked, 3u) << "only identifiers with a stake are candidates";
  EXPECT_EQ(s.candidates, (std::vector<std::string>{"ABC1234", "MMM1234", "ZED1234"}));
  EXPECT_EQ(s.winner, "ZED1234");
  EXPECT_EQ(s.winnerStake, 2000);
  EXPECT_EQ(s.pool, 4000);
  // The total is 4000/20 = 200 and the winner's own part 2000/20 = 100, so the reward is 100 +
  // (100/100) * (5000/200) = 125.
  EXPECT_EQ(s.reward, RoomReward(4000, 2000));
  // The log line holds the sorted candidates, the count asked for and the number drawn, so anyone
  // can work out the winner again from it.
  EXPECT_EQ(DrawLogLine(s),
            "sorteio do período 2025-12-25 08:12:00: 3 candidatos [ABC1234, MMM1234, ZED1234], "
            "randombytes_uniform(3) = 2, vencedor ZED1234, total 4000");
}

TEST(PoolDraw, WithoutStakesNobodyIsDrawn) {
  Settlement s;
  bool asked = false;
  DrawPool(s, {{"NOSTAKE", 0, 3, 0}}, [&](std::uint32_t) {
    asked = true;
    return 0u;
  });
  // With no candidates the picker must not be called at all, since there is no index it could
  // return. A drawnIndex of -1 keeps this apart from a draw that picked index 0.
  EXPECT_FALSE(asked);
  EXPECT_EQ(s.drawnIndex, -1);
  EXPECT_EQ(s.winner, "");
  EXPECT_NE(DrawLogLine(s).find("sem sorteio"), std::string::npos);
}

TEST(PoolDraw, SodiumPickerStaysInRangeAndReachesEveryCandidate) {
  const auto pick = SodiumPicker();
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 500; ++i) {
    const auto k = pick(5);
    // ASSERT rather than EXPECT, because k is the index into seen on the next line and an index
    // out of range must stop the test first.
    ASSERT_LT(k, 5u);
    ++seen[k];
  }
  // With an even draw, the chance of missing one given candidate 500 times is 0.8 to the power of
  // 500, about 10 to the -48, so this does not fail by bad luck.
  for (int k = 0; k < 5; ++k) EXPECT_GT(seen[k], 0) << "candidate " << k << " never drawn in 500 draws";
}

}  // namespace
}  // namespace ranking_test
