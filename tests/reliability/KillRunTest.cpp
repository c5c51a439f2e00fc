// The real program killed at random instants (KillRun.h): twenty kills in CI (MORVANE_KILLS sets the
// count; scripts/kill-run runs 500), each followed by the store checks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "reliability/KillRun.h"
#include "support/TempFolder.h"

namespace reliability {
namespace {

// Runs the kill loop once in a temporary folder and turns its report into test results: broken
// rules become one failure message, and the counters show whether the runs tested anything. An
// unset or empty variable takes the default.
int EnvInt(const char* name, int def) {
  const char* env = std::getenv(name);
  return env && *env ? std::atoi(env) : def;
}

TEST(KillRun, KillsAtRandomInstantsLeaveTheStoreWholeAndTheMoneyAccountedFor) {
  testing_support::TempFolder folder;
  KillRunOptions options;
  options.program = MORVANE_PATH;
  options.folder = folder.path().string();
  options.kills = EnvInt("MORVANE_KILLS", 20);
  options.seed = static_cast<std::uint64_t>(EnvInt("MORVANE_KILL_SEED", 2026));
  const KillRunReport report = RunKills(options);
  std::string failures;
  for (const auto& f : report.failures) failures += "\n  " + f;
  EXPECT_TRUE(report.failures.empty()) << report.failures.size() << " broken rules:" << failures;
  // RunKills gives up after 4 * kills + 8 runs (88 for 20 kills), so too few kills shows here.
  EXPECT_EQ(report.killed, options.kills) << report.finished << " runs ended before their instant";
  // The credit comparison is skipped when the history has no starting row, so without this line a
  // run with no comparison would pass.
  EXPECT_GT(report.balanceChecks, 0) << "the money history was never there to check";
  std::printf("kills %d, runs that ended by themselves %d, release orders %d (jackpots released %d), bonus results %d,"
              " credit entries %d, pay-outs %d, balance checks %d\n",
              report.killed, report.finished, report.releasesOrdered, report.jackpotReleases, report.bonusPayments,
              report.entries, report.payOuts, report.balanceChecks);
}

}  // namespace
}  // namespace reliability
