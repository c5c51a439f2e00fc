// The jackpot room over loopback: entry and stakes, the pool's refresh, presence flags, the draw of
// the winner at the period's end (once, among the stakers, logged with its inputs) and the next
// period's empty pool.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "rankingserver/RankingFixture.h"

namespace ranking_test {
namespace {

// The first second at which stakes are refused: a stake at kEnd - 1 still counts, one at kEnd gets
// 409.
const Seconds kEnd = kPeriodStart + kCountdown;

// Uses EXPECT, not ASSERT, because it has to return a value; on a bad status the test goes on and
// compares the error text.
std::string Body(const Answer& a) {
  EXPECT_EQ(a.status, 200) << a.body;
  return a.body;
}

// The room's pool as the console shows it.
std::vector<PoolEntry> PoolOf(RankingServer& server) { return server.ranking().Overview().pool; }

// The amounts add up as ROOMAAA 0, ROOMBBB 1000 + 1000 and ROOMCCC 1000, hence the 3000 below. An
// update with score 0 enters a room without staking, and leaves an existing stake alone.
TEST(JackpotRoom, EntryAndStakesFillThePool) {
  RankingServer server;
  EXPECT_EQ(Body(server.Action("index.php/", "allIds")), "");
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), "0");
  EXPECT_EQ(Body(server.Stake("ROOMAAA", "updateScore", "0")), "OK");
  EXPECT_EQ(Body(server.Stake("ROOMBBB", "updateScore", "0")), "OK");
  EXPECT_EQ(Body(server.Action("index.php/", "singleScore", {{"id", "ROOMAAA"}})), "0");
  EXPECT_EQ(Body(server.Stake("ROOMBBB")), "OK") << "first stake";
  EXPECT_EQ(Body(server.Stake("ROOMBBB", "updateScore")), "OK") << "further stake";
  EXPECT_EQ(Body(server.Stake("ROOMCCC")), "OK") << "a first stake without entry";
  EXPECT_EQ(Body(server.Stake("ROOMBBB", "updateScore", "0")), "OK") << "a reset keeps the stake";
  EXPECT_EQ(Body(server.Action("index.php/", "allIds")), "ROOMAAA\nROOMBBB\nROOMCCC") << "in the order they entered";
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), "3000");
  EXPECT_EQ(Body(server.Action("index.php/", "singleScore", {{"id", "ROOMBBB"}})), "2000");
  // An id that never entered gets the same "0" as one that entered without staking, not an error.
  EXPECT_EQ(Body(server.Action("index.php/", "singleScore", {{"id", "UNKNOWN"}})), "0");
}

// Looks for lost updates. Eight threads send 25 rounds of two stakes: SHARED1 collects 8 * 25 *
// 1000 = 200000 from all threads, and the OWN rooms together collect as much again, for a pool of
// 400000.
TEST(JackpotRoom, StakesSentAtOnceAllCountExactly) {
  RankingServer server;
  constexpr int kThreads = 8, kEach = 25;
  std::vector<std::thread> senders;
  std::atomic<int> refused{0};
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        // Both actions alternate on the same id, so a repeated insertPlayer must add to the stake
        // just as updateScore does.
        if (server.Stake("SHARED1", i % 2 ? "updateScore" : "insertPlayer").body != "OK") ++refused;
        if (server.Stake("OWN" + std::to_string(t)).body != "OK") ++refused;
      }
    });
  for (auto& sender : senders) sender.join();
  EXPECT_EQ(refused.load(), 0);
  EXPECT_EQ(Body(server.Action("index.php/", "singleScore", {{"id", "SHARED1"}})), std::to_string(kThreads * kEach * 1000));
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), std::to_string(2 * kThreads * kEach * 1000));
  const RankingOverview overview = server.ranking().Overview();
  EXPECT_EQ(overview.poolTotal, 2 * kThreads * kEach * 1000);
  // The total of the stake log is compared with the pool, so a stake that reached only one of the
  // two would show.
  EXPECT_EQ(overview.stakeLogTotal, overview.poolTotal) << "every stake has its row";
  // No request is sent after the clock moves: reading the overview is enough to settle the ended
  // period and produce the draw.
  server.now = kEnd;
  const auto draws = server.ranking().Overview().draws;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].pool, 2 * kThreads * kEach * 1000) << "the drawn pool is every stake sent";
}

// Stakes race against the end of the period. Only two answers are allowed, 200 for a stake that
// counts and 409 for one that came too late; the drawn pool must then equal the accepted ones
// exactly.
TEST(JackpotRoom, StakesSentAcrossTheEndAreEachInTheDrawOrRefused) {
  RankingServer server;
  server.now = kEnd - 1;
  constexpr int kThreads = 6, kEach = 30;
  std::atomic<int> accepted{0}, other{0};
  std::vector<std::thread> senders;
  for (int t = 0; t < kThreads; ++t)
    senders.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        const int status = server.Stake("EDGE" + std::to_string(t), "updateScore").status;
        if (status == 200) ++accepted;
        else if (status != 409) ++other;
      }
    });
  // Sent before the clock moves, so the pool holds at least 10000 even if no sender thread has had
  // its turn yet.
  for (int i = 0; i < 10; ++i) ASSERT_EQ(Body(server.Stake("EDGEMAIN", "updateScore")), "OK");
  server.now = kEnd;
  const auto draws = server.ranking().Overview().draws;  // settles the period while stakes still arrive
  // The draw was copied before this join, while the counters are read after it. A stake accepted
  // after the draw would therefore raise the expected sum above the drawn pool and fail the
  // comparison.
  for (auto& sender : senders) sender.join();
  EXPECT_EQ(other.load(), 0);
  ASSERT_EQ(draws.size(), 1u);
  // The 10 are the EDGEMAIN stakes, which the threads' counter leaves out. With 25 accepted from
  // the threads, the pool must be 35000.
  const std::int64_t staked = (accepted.load() + 10) * 1000;
  EXPECT_EQ(draws[0].pool, staked) << "every stake answered OK is in the drawn pool";
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), std::to_string(staked)) << "nothing added after the draw";
}

// Whether another connection could start writing the store file at this moment.
bool StoreFileIsFree(const std::string& path) {
  sqlite3* db = nullptr;
  const bool opened = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
  // The probe must fail at once when the file is locked. It runs on the thread that holds the
  // lock, so waiting for the release could not succeed.
  sqlite3_busy_timeout(db, 0);
  // BEGIN IMMEDIATE asks for the write lock straight away, whereas a plain BEGIN would succeed and
  // leave the conflict for the first write.
  const bool free = opened && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Gives the lock back, otherwise the probe itself would block the service.
  if (free) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return free;
}

// The time of a request is read while its transaction holds the store file: a stake that read it
// earlier could wait behind the request (or admin command) that settles its period and then be
// added to a pool already drawn.
TEST(JackpotRoom, EveryRequestReadsTheTimeWhileItHoldsTheStore) {
  // Declared before the stores, so it is destroyed after them, once they have let go of the file.
  testing_support::TempFolder dir("morvane-ranking-clock");
  const std::string file = dir / "store.db";
  SqliteStore operators(file);
  RankingStore tables(file);
  int reads = 0, readsWithFreeFile = 0;
  // A clock that checks the lock each time it is read. It answers one second before the end so
  // that the stake below is still accepted.
  const Clock probe = [&] {
    ++reads;
    readsWithFreeFile += StoreFileIsFree(file);
    return kEnd - 1;
  };
  RankingService service(tables, operators, RankingSchedule(kCountdown), probe, [](const std::string&) {},
                         SodiumPicker());
  // Control check: without proof that the probe can report a free file, the zero expected at the
  // end would mean nothing.
  ASSERT_TRUE(StoreFileIsFree(file)) << "the probe sees a free file";
  EXPECT_EQ(service.Stake("ROOMAAA", "1000", false).status, 200);
  EXPECT_EQ(service.InsertScore("AAA", "IDAAA", "5").status, 200);
  EXPECT_EQ(service.PlayerFlag("ROOMAAA", "0").status, 200);
  EXPECT_EQ(service.Winner().status, 200);
  // Four requests and four reads, so each request works with one time and can't see two sides of a
  // period's end.
  EXPECT_EQ(reads, 4);
  EXPECT_EQ(readsWithFreeFile, 0) << "the time was read outside the transaction";
}

TEST(JackpotRoom, PresenceFlagsFollowEntryStakeAndLeaving) {
  RankingServer server;
  ASSERT_EQ(Body(server.Stake("ROOMAAA", "updateScore", "0")), "OK");
  EXPECT_EQ(PoolOf(server).at(0).flag, -1) << "no flag yet";
  struct Step {
    const char* flag;
    int shown;
  };
  // Returns to 0 after both 3 and 2, which shows that the latest flag replaces the earlier one
  // whatever its value.
  for (const Step& step : {Step{"3", 3}, Step{"0", 0}, Step{"2", 2}, Step{"0", 0}}) {
    // Moves the clock for each flag, so that flaggedAt must come from this request and not from an
    // earlier one.
    server.now += 1;
    EXPECT_EQ(Body(server.Action("index.php/", "playerFlag", {{"id", "ROOMAAA"}, {"flag", step.flag}})), "OK");
    const auto pool = PoolOf(server);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].flag, step.shown) << "after flag " << step.flag;
    EXPECT_EQ(pool[0].flaggedAt, server.now.load());
  }
}

TEST(JackpotRoom, StakesCloseAtTheEndOfTheCountdown) {
  RankingServer server;
  ASSERT_EQ(Body(server.Stake("ROOMAAA")), "OK");
  server.now = kEnd;
  // The third pair shows that entering with score 0 is closed too, not just staking.
  for (const auto& [action, score] : {std::pair{"insertPlayer", "1000"}, {"updateScore", "1000"}, {"updateScore", "0"}}) {
    const Answer a = server.Stake("ROOMAAA", action, score);
    EXPECT_EQ(a.status, 409) << action << " " << score;
    EXPECT_NE(a.body.find("apostas fechadas"), std::string::npos) << a.body;
  }
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), "1000") << "the pool of the period that just ended";
}

// The candidates are ordered by id, not by entry: ROOMZZZ came first but has index 2. ROOMNOS has
// no stake and is left out, so the picker is asked for a number below 3. The total is 2000 + 1000
// + 1000 = 4000.
TEST(JackpotRoom, TheWinnerIsDrawnOnceAmongTheStakersAndLogged) {
  RankingServer server;
  ASSERT_EQ(Body(server.Stake("ROOMZZZ")), "OK");
  ASSERT_EQ(Body(server.Stake("ROOMZZZ", "updateScore")), "OK");
  ASSERT_EQ(Body(server.Stake("ROOMNOS", "updateScore", "0")), "OK");  // entered, never staked
  ASSERT_EQ(Body(server.Stake("ROOMAAA")), "OK");
  ASSERT_EQ(Body(server.Stake("ROOMMMM")), "OK");
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "") << "no period ended yet";
  server.pick = 2;
  server.now = kEnd + 1;
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "ROOMZZZ") << "index 2 of AAA, MMM, ZZZ";
  EXPECT_EQ(server.draws(), (std::vector<std::uint32_t>{3}));
  // A second draw would now name ROOMAAA, so the same winner in the answers below proves that the
  // stored result is used.
  server.pick = 0;
  server.now = kEnd + 100;
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "ROOMZZZ") << "drawn once";
  server.Restart();
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "ROOMZZZ") << "kept across a restart";
  EXPECT_EQ(server.draws().size(), 1u);
  const auto lines = server.logLines();
  const std::string expected =
      "sorteio do período 2023-11-20 00:46:00: 3 candidatos [ROOMAAA, ROOMMMM, ROOMZZZ], "
      "randombytes_uniform(3) = 2, vencedor ROOMZZZ, total 4000";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), expected), 1) << "the draw's log line, once";
  const auto draws = server.ranking().Overview().draws;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].winner, "ROOMZZZ");
  EXPECT_EQ(draws[0].winnerStake, 2000);
  EXPECT_EQ(draws[0].reward, RoomReward(4000, 2000));
  EXPECT_EQ(draws[0].candidates, (std::vector<std::string>{"ROOMAAA", "ROOMMMM", "ROOMZZZ"}));
}

TEST(JackpotRoom, TheRealDrawNamesAStaker) {
  RankingServer server;
  const std::vector<std::string> stakers{"ROOM001", "ROOM002", "ROOM003", "ROOM004"};
  for (const auto& id : stakers) ASSERT_EQ(Body(server.Stake(id)), "OK");
  server.now = kEnd;
  const std::string winner = Body(server.Action("index.php/", "winner"));
  EXPECT_NE(std::find(stakers.begin(), stakers.end(), winner), stakers.end()) << winner;
}

TEST(JackpotRoom, APeriodWithoutStakesHasNoWinnerAndTheNextPoolStartsEmpty) {
  RankingServer server;
  ASSERT_EQ(Body(server.Stake("ROOMAAA", "updateScore", "0")), "OK");
  server.now = kEnd + 10;
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "");
  // With no candidates the picker is not called at all.
  EXPECT_TRUE(server.draws().empty());
  // The waiting phase lasts 180 s after the count-down, so this is the first second of the next
  // period.
  server.now = kEnd + 180;
  EXPECT_EQ(Body(server.Action("index.php/", "allIds")), "");
  EXPECT_EQ(Body(server.Action("index.php/", "allScores")), "0");
  ASSERT_EQ(Body(server.Stake("ROOMNEW")), "OK");
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "") << "still the winner of the last period that ended";
  server.now = kEnd + 180 + kCountdown;
  server.pick = 0;
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "ROOMNEW");
}

TEST(JackpotRoom, PeriodsSettleInOrderEvenWhenNobodyAskedInBetween) {
  RankingServer server;
  const Seconds length = kCountdown + 180;
  for (int k = 0; k < 3; ++k) {
    server.now = kPeriodStart + k * length + 1;
    ASSERT_EQ(Body(server.Stake("ROOM00" + std::to_string(k))), "OK");
  }
  server.pick = 0;
  // The start of the sixth period. Periods 0 to 2 had stakes and 3 and 4 had none, so the winner
  // asked for belongs to period 4 and is empty, while only three draws are listed.
  server.now = kPeriodStart + 5 * length;
  EXPECT_EQ(Body(server.Action("index.php/", "winner")), "") << "the last period that ended had no stake";
  const auto draws = server.ranking().Overview().draws;
  ASSERT_EQ(draws.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    // Draws are listed newest first: period 0 is at index 2 and period 2 at index 0.
    EXPECT_EQ(draws[static_cast<std::size_t>(2 - k)].winner, "ROOM00" + std::to_string(k));
    EXPECT_EQ(draws[static_cast<std::size_t>(2 - k)].periodEnd, kEnd + k * length);
  }
}

}  // namespace
}  // namespace ranking_test
