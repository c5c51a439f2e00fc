// The real program killed with SIGKILL at random moments while it takes credit entries, plays
// rounds and pays out (a scripted cabinet player on the keyboard cabinet "GameClassico"), again and
// again on one store file. After every kill the file, read directly as an operator would, must be
// whole and its money history must agree with its credit and totals: no history row without its
// meter change, no meter change without its row, and every round's bet recorded with its round;
// and each next start must find the self-audit holding. A few dozen kills run in CI;
// MORVANE_HISTORY_KILLS asks for more.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/Prefs.h"
#include "support/TempFolder.h"

namespace history_test {
namespace {

// One number of a query on the store file (fallback when there is no row or it is NULL).
long long Number(sqlite3* db, const std::string& sql, long long fallback = 0) {
  sqlite3_stmt* st = nullptr;
  long long n = fallback;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
      sqlite3_column_type(st, 0) != SQLITE_NULL)
    n = sqlite3_column_int64(st, 0);
  sqlite3_finalize(st);
  return n;
}

std::string Text(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* st = nullptr;
  std::string t;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
    if (const unsigned char* s = sqlite3_column_text(st, 0)) t = reinterpret_cast<const char*>(s);
  sqlite3_finalize(st);
  return t;
}

long long Pref(sqlite3* db, const std::string& key, long long fallback) {
  return Number(db, "select value from prefs where key = '" + key + "'", fallback);
}

// What the store file says after a kill.
struct Books {
  std::string integrity;
  long long credit = 0, expected = 0;  // the stored credit, and what the history says it must be
  long long bets = 0, recordedBets = 0;  // the bet total, and the bets of the recorded rounds
  bool allRoundsKept = false;            // no round trimmed yet (the bet sums can be compared)
  long long entries = 0, payouts = 0, rounds = 0;  // rows of each; rounds recorded (kept or not)
};

// The audit done the operator's way, in SQL: from the newest starting row (start grant or audit
// start) on, credit = its credit + money in − money out − bets since + prizes since.
Books Read(const std::string& path) {
  sqlite3* db = nullptr;
  Books b;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return b;
  b.integrity = Text(db, "pragma integrity_check");
  const std::string start =
      "(select coalesce(max(id), 0) from money_history where kind in ('start grant', 'audit start'))";
  const long long startCredit = Number(db, "select credit_after from money_history where id = " + start, 2000);
  const long long in =
      Number(db, "select sum(amount) from money_history where id > " + start +
                     " and kind in ('keyboard entry', 'touch entry', 'server money-in', 'reward', 'purchase')");
  const long long out = Number(db, "select sum(amount) from money_history where id > " + start +
                                       " and kind in ('pay-out screen', 'pay-out by server')");
  const std::string startCode = Text(db, "select code from money_history where id = " + start);
  long long a0 = 0, p0 = 0;
  std::sscanf(startCode.c_str(), "apostado %lld premiado %lld", &a0, &p0);
  b.bets = Pref(db, "apostado", 0);
  b.credit = Pref(db, "credito", 2000);
  b.expected = startCredit + in - out - (b.bets - a0) + (Pref(db, "premiado", 0) - p0);
  b.recordedBets = Number(db, "select sum(bet_per_line * lines) from game_history");
  b.allRoundsKept = Number(db, "select min(id) from game_history", 1) == 1;
  b.entries = Number(db, "select count(*) from money_history where kind = 'keyboard entry'");
  b.payouts = Number(db, "select count(*) from money_history where kind = 'pay-out screen'");
  b.rounds = Number(db, "select max(id) from game_history");
  sqlite3_close(db);
  return b;
}

// A cabinet player: every 20 s credit keys 5 and 2, spins (a press also stops the reels and
// collects) with the bonus games' keys in between, then the pay-out key three times and Return to confirm; the kill point's marker
// (an object that does not exist, so the script reports it in the log) at killAt seconds.
std::string Script(double killAt) {
  std::string s;
  for (int c = 0; c < 30; ++c) {
    const double t = c * 20.0;
    s += "at " + std::to_string(t + 0.2) + " key Alpha5\nat " + std::to_string(t + 0.3) + " key Alpha2\n";
    for (double k = 2; k < 16; k += 0.75) {
      // B and N play a bonus game on the way (one resumed after a kill waits for them).
      s += "at " + std::to_string(t + k) + " key Return\n";
      s += "at " + std::to_string(t + k + 0.25) + " key B\nat " + std::to_string(t + k + 0.5) + " key N\n";
    }
    for (double k : {17.0, 17.1, 17.2}) s += "at " + std::to_string(t + k) + " key P\n";
    s += "at " + std::to_string(t + 17.5) + " key Return\n";
  }
  return s + "at " + std::to_string(killAt) + " tap KillPoint\n";
}

// Runs the program on the store with the script; kills it (SIGKILL) as soon as its log shows the
// kill point, or lets it end when killAt is past the run. Returns the log.
std::string RunAndKill(const std::string& store, const std::string& script, bool kill) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(MORVANE_PATH, MORVANE_PATH, "--headless", "--prefs", store.c_str(), "--scene", "GameClassico",
          "--input-script", script.c_str(), "--run-for", kill ? "650" : "2", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string log;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) {
    log.append(buffer, static_cast<size_t>(n));
    if (kill && log.find("'KillPoint'") != std::string::npos) {
      ::kill(pid, SIGKILL);
      break;
    }
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return log;
}

TEST(HistoryKill, NoRowWithoutItsMeterChangeAndTheAuditHoldsAfterEveryRestart) {
  const char* more = std::getenv("MORVANE_HISTORY_KILLS");
  const int kills = more && std::atoi(more) > 0 ? std::atoi(more) : 24;
  testing_support::TempFolder dir("morvane-history-kill");
  const std::string store = dir / "prefs.db";
  const std::string script = dir / "player.txt";
  engine::PlayerPrefs::Open(store);
  engine::PlayerPrefs::SetInt("dificul", 85);  // a payout target that gives prizes to collect
  engine::PlayerPrefs::Close();
  std::mt19937 random(2026);
  for (int k = 0; k < kills; ++k) {
    const double killAt = std::uniform_real_distribution<double>(0.5, 600.0)(random);
    SCOPED_TRACE("kill " + std::to_string(k) + " at " + std::to_string(killAt) + " s");
    std::ofstream(script) << Script(killAt);
    const std::string log = RunAndKill(store, script, true);
    ASSERT_NE(log.find("'KillPoint'"), std::string::npos) << "the run ended before its kill:\n" << log;
    EXPECT_EQ(log.find("AUDITORIA DOS MEDIDORES"), std::string::npos) << log;
    const Books b = Read(store);
    ASSERT_EQ(b.integrity, "ok");
    ASSERT_EQ(b.credit, b.expected) << "the credit and the money history disagree";
    if (b.allRoundsKept) ASSERT_EQ(b.bets, b.recordedBets) << "a bet without its round, or the reverse";
  }
  std::ofstream(script) << "at 0.5 key Alpha1\n";
  const std::string last = RunAndKill(store, script, false);
  EXPECT_EQ(last.find("AUDITORIA DOS MEDIDORES"), std::string::npos) << last;
  const Books b = Read(store);
  EXPECT_EQ(b.credit, b.expected);
  EXPECT_GT(b.entries, kills) << "the credit entries were exercised";
  EXPECT_GT(b.payouts, 0) << "the pay-outs were exercised";
  EXPECT_GT(b.rounds, kills) << "the rounds were exercised";
  std::printf("kills: %d; rows: %lld entries, %lld pay-outs; rounds recorded: %lld\n", kills, b.entries, b.payouts,
              b.rounds);
}

}  // namespace
}  // namespace history_test
