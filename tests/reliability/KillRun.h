// The machine under kills: the real program `morvane`, headless on one store file, playing a random
// input script (credit entries, autoplay, spins at the maximum bet, the bonus games by their test
// keys and taps, double-ups, pay-outs, with jackpot release orders written into the store before
// some runs) and killed with SIGKILL at a random instant of each run. After every kill the store
// file is checked as an operator would check it: PRAGMA integrity_check is "ok", no file was moved
// aside as damaged, the meter sums ("entrada" + "old_entrada", "saida" + "old_saida", "aposta",
// "premio") never went down, and the credit is what the money history says it must be.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace reliability {

struct KillRunOptions {
  std::string program;   // the built morvane
  std::string folder;    // where the store file, settings, scripts and logs go
  int kills = 20;        // runs to kill
  std::uint64_t seed = 1;
  double runSeconds = 300;  // virtual seconds of each run's script (a run ends after them)
};

// What the kills left.
struct KillRunReport {
  int killed = 0;                     // runs ended by SIGKILL
  int finished = 0;                   // runs that ended by themselves before their kill instant
  int releasesOrdered = 0;            // runs started with a jackpot release order in the store
  int balanceChecks = 0;              // kills after which the money history was checked
  int jackpotReleases = 0;            // jackpot releases logged by the runs
  int bonusPayments = 0;              // bonus game results logged by the runs
  int payOuts = 0;                    // pay-outs in the money history at the end
  int entries = 0;                    // credit entries in the money history at the end
  std::vector<std::string> failures;  // every broken rule, with the run it broke in
};

// Runs options.kills killed runs (and as many more as end by themselves first) and checks the
// store after each.
KillRunReport RunKills(const KillRunOptions& options);

}  // namespace reliability
