// A soak of the ranking server: the load generator plays 50 simulated players through 5 periods
// against the real server on loopback, stepping the server's clock; every period's top list, pool
// and draw agree with what was sent, the rankings hold the sums, and each period is settled once
// with one winner and one reward, which a restart does not draw again.
#include <gtest/gtest.h>

#include <set>

#include "rankingserver/RankingFixture.h"
#include "server/ranking/RankingLoad.h"

namespace ranking_test {
namespace {

TEST(RankingSoak, FiftyPlayersThroughFivePeriodsAgreeWithWhatTheySent) {
  RankingServer server;
  RankingLoadOptions options;
  options.port = server.port();
  options.players = 50;
  options.periods = 5;
  options.threads = 4;
  options.seed = 12;
  options.timeLimitSeconds = 60;
  options.moveClockTo = [&](Seconds t) { server.now = t; };
  const RankingLoadReport report = RunRankingLoad(options);
  for (const auto& problem : report.problems) ADD_FAILURE() << problem;
  ASSERT_EQ(report.periods.size(), 5u);
  EXPECT_GT(report.requests, 50 * 5 * 8);

  server.now = server.now + 1;
  server.Restart();  // a restart must not draw any period again
  const auto draws = server.ranking().Overview(50).draws;
  ASSERT_EQ(draws.size(), 5u) << "one settlement per period";
  std::set<Seconds> ends;
  for (std::size_t k = 0; k < 5; ++k) {
    const LoadPeriod& sent = report.periods[k];
    const Settlement& drawn = draws[4 - k];  // newest first
    ends.insert(drawn.periodEnd);
    EXPECT_EQ(drawn.periodEnd, sent.end);
    EXPECT_EQ(drawn.pool, sent.pool) << "pool of period " << k;
    EXPECT_EQ(drawn.winner, sent.winner);
    EXPECT_EQ(drawn.players, 50);
    EXPECT_EQ(drawn.candidates.size(), sent.stakers.size());
    EXPECT_EQ(drawn.reward, RoomReward(sent.pool, sent.winnerStake)) << "the reward of the winner";
    ASSERT_EQ(drawn.podium.size(), 3u);
    for (std::size_t place = 0; place < 3; ++place) EXPECT_EQ(drawn.podium[place].socId, sent.topThree[place]);
  }
  EXPECT_EQ(ends.size(), 5u) << "five different periods";
  EXPECT_EQ(server.draws().size(), 5u) << "randombytes_uniform asked once per period";
}

TEST(RankingSoak, TheGeneratorStopsAtItsTimeLimit) {
  RankingServer server;
  RankingLoadOptions options;
  options.port = server.port();
  options.players = 5;
  options.periods = 3;
  options.timeLimitSeconds = 0;
  options.moveClockTo = [&](Seconds t) { server.now = t; };
  const RankingLoadReport report = RunRankingLoad(options);
  ASSERT_FALSE(report.ok());
  EXPECT_NE(report.problems.front().find("tempo esgotado"), std::string::npos) << report.problems.front();
  EXPECT_LT(report.periods.size(), 3u);
}

TEST(RankingSoak, TheGeneratorSeesAServerThatDisagrees) {
  RankingServer server;
  RankingLoadOptions options;
  options.port = server.port();
  options.players = 3;
  options.periods = 1;
  options.base = "nowhere/";
  options.moveClockTo = [&](Seconds t) { server.now = t; };
  const RankingLoadReport report = RunRankingLoad(options);
  EXPECT_FALSE(report.ok()) << "a server without ranking routes at that base passed the checks";
}

}  // namespace
}  // namespace ranking_test
