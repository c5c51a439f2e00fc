// slot-sim: the slot math tool beside the game. It shares the game's outcome generator, pay
// table and machine store and offers these subcommands:
//   eval  evaluate one screen given as 15 symbol indices
//   par   the exact return of a band set from the band weights
//   run   Monte Carlo over a band set, or over the whole balanced machine
//   rng   the game's random source as raw bytes (RngCommand.h)
// Bad input gets a message on standard error and a non-zero exit code.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "BalancedRun.h"
#include "EvalCommand.h"
#include "MonteCarlo.h"
#include "ParCalculator.h"
#include "RngCommand.h"
#include "Report.h"
#include "WideSpins.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Log.h"

namespace {

// Builds the command line, parses it and hands the chosen subcommand's options to its runner,
// which fills an options struct, calls the calculation and prints the result. CLI11 writes through
// references into locals of main, so those are declared before the options and are read only after
// the parse. Range and membership checks on the options run during the parse, and the runners rely
// on them. The exit code is 0 on success, this value for rejected input and 1 when a runner
// throws.
constexpr int kBadInput = 2;

// Options shared by the subcommands.
struct Common {
  int bet = 1;
  int lines = 25;
  bool json = false;
};

// Stores references to the fields of c, so c has to outlive the parse. The defaults already in c
// stay when an option is absent.
void AddCommon(CLI::App* cmd, Common& c) {
  cmd->add_option("--bet", c.bet, "Credits per line (1-40)")->check(CLI::Range(1, 40));
  cmd->add_option("--lines", c.lines, "Lines played (1-30; the game offers 1, 5, 9, 15, 25)")
      ->check(CLI::Range(1, 30));
  cmd->add_flag("--json", c.json, "Print JSON instead of a table");
}

// Holds only the fixed band sets. Looking up another name with at() throws, so "balanced" has to
// be handled before a lookup.
const std::map<std::string, slotmath::BandSet> kBandSets = {{"easy", slotmath::BandSet::Easy},
                                                            {"hard", slotmath::BandSet::Hard}};

int RunEval(const std::string& gridText, const Common& c) {
  std::string error;
  const auto grid = slotsim::ParseGrid(gridText, error);
  if (!grid) {
    std::fprintf(stderr, "slot-sim eval: %s\n", error.c_str());
    return kBadInput;
  }
  slotsim::PrintEval(slotsim::EvaluateGrid(*grid, c.bet, c.lines), c.json);
  return 0;
}

int RunPar(const std::string& bands, const Common& c) {
  slotsim::ParOptions o{kBandSets.at(bands), c.bet, c.lines};
  // Only a note: the calculation still runs and the exit code stays 0.
  if (slotmath::IsQualifying(c.bet, c.lines)) {
    std::fprintf(stderr,
                 "slot-sim par: note: %d credits per line on 25 lines qualifies for the jackpots;"
                 " the game's redraw of jackpot combinations is not modelled\n",
                 c.bet);
  }
  slotsim::PrintPar(slotsim::ComputePar(o), c.json);
  return 0;
}

// Options of the run subcommand.
struct RunArgs {
  long long spins = 1000000;
  std::string bands = "easy";
  std::uint64_t seed = 0;
  // Set after the parse from the option's count, so that an explicit --seed 0 is told apart from
  // no seed.
  bool seedGiven = false;
  int threads = 1;
  int target = 40;
  int credit = 2000;
  int session = 200;
  bool adjust = false;
  bool quiet = false;
  std::string bonusGames = "on";
  long long releaseEvery = 0;
  std::string simd = "auto";
};

// Splits into two simulations: balanced mode returns early with its own options and report, and
// the rest runs on fixed bands. Options that balanced mode can't honour, such as --threads 4,
// bring a note and not an error.
int RunRun(const RunArgs& a, const Common& c) {
  const std::uint64_t seed = a.seedGiven ? a.seed : RandomSource::EntropySeed();
  if (a.bands == "balanced") {
    if (a.simd == "avx2") {
      std::fprintf(stderr, "slot-sim run: note: balanced mode plays the game's own scalar spin\n");
    }
    if (a.threads != 1) {
      std::fprintf(stderr,
                   "slot-sim run: note: balanced mode simulates one machine on one thread\n");
    }
    // Filled by position, so the order here has to follow the struct. The quiet flag is inverted
    // on the way, and the "on" text becomes a bool.
    slotsim::BalancedOptions o{a.spins,  c.bet,     c.lines,  seed,         a.target,      a.credit,
                               a.session, a.adjust, !a.quiet, a.bonusGames == "on", a.releaseEvery};
    slotsim::PrintBalanced(slotsim::RunBalanced(o), c.json);
    return 0;
  }
  // An explicit avx2 request fails here rather than falling back to scalar, while auto falls back
  // without a message.
  if (a.simd == "avx2" && !slotsim::WideAvailable()) {
    std::fprintf(stderr, "slot-sim run: this CPU has no AVX2; use --simd auto or off\n");
    return kBadInput;
  }
  // True for auto and avx2 alike once the CPU supports it; the wide path may not be entered
  // otherwise.
  const bool wide = a.simd != "off" && slotsim::WideAvailable();
  slotsim::RunOptions o{a.spins, kBandSets.at(a.bands), c.bet, c.lines, seed, a.threads, !a.quiet, wide};
  slotsim::PrintRun(slotsim::RunFixedBands(o), c.json);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Debug::SetEcho(false);  // the machine's own log lines stay out of the report
  CLI::App app{"slot-sim: verify the return of the Morvane slot machine"};
  app.require_subcommand(1);

  // One set per subcommand, so each --bet, --lines and --json writes to its own struct.
  Common evalCommon, parCommon, runCommon;
  std::string grid;
  CLI::App* eval = app.add_subcommand("eval", "Evaluate one screen");
  eval->add_option("--grid", grid, "15 symbol indices 0-9, reel by reel, top to bottom")
      ->required();
  AddCommon(eval, evalCommon);

  std::string parBands = "easy";
  CLI::App* par = app.add_subcommand("par", "Exact return of a band set");
  par->add_option("--bands", parBands, "easy or hard")->check(CLI::IsMember({"easy", "hard"}));
  AddCommon(par, parCommon);

  RunArgs runArgs;
  CLI::App* run = app.add_subcommand("run", "Monte Carlo simulation");
  // Both limits are long long because the range check takes one type for its two ends, and 1 << 50
  // would not fit an int.
  run->add_option("--spins", runArgs.spins, "Number of spins")->check(CLI::Range(1LL, 1LL << 50));
  run->add_option("--bands", runArgs.bands, "easy, hard or balanced (the whole machine)")
      ->check(CLI::IsMember({"easy", "hard", "balanced"}));
  // Kept because only the option itself can tell after the parse whether it was given.
  CLI::Option* seedOption =
      run->add_option("--seed", runArgs.seed, "Seed (default: from the system's entropy)");
  // hardware_concurrency() may return 0 when the count is unknown; taking at least 1 keeps the
  // range below valid. With 8 cores the limit is 32 threads, with an unknown count 4.
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  run->add_option("--threads", runArgs.threads,
                  "Worker threads (1-" + std::to_string(4 * cores) + ")")
      ->check(CLI::Range(1, 4 * cores));
  run->add_option("--target", runArgs.target, "Balanced mode: payout target in percent (1-100)")
      ->check(CLI::Range(1, 100));
  run->add_option("--credit", runArgs.credit,
                  "Balanced mode: credit bought at start and at every refill")
      ->check(CLI::Range(1, 100000000));
  run->add_option("--session", runArgs.session,
                  "Balanced mode: spins before a player cashes out (0: never)")
      ->check(CLI::Range(0, 1000000000));
  run->add_flag("--adjust", runArgs.adjust,
                "Balanced mode: run the meter adjustment of a scene start first");
  run->add_option("--bonus-games", runArgs.bonusGames,
                  "Balanced mode: play the bonus games the spins win (on, off; default on)")
      ->check(CLI::IsMember({"on", "off"}));
  run->add_option("--release-every", runArgs.releaseEvery,
                  "Balanced mode: rounds between the operator's jackpot release orders (0: none)")
      ->check(CLI::Range(0LL, 1LL << 50));
  run->add_option("--simd", runArgs.simd,
                  "Fixed bands: auto (AVX2 where the CPU has it), avx2 or off (scalar); the same"
                  " results on every path")
      ->check(CLI::IsMember({"auto", "avx2", "off"}));
  run->add_flag("--quiet", runArgs.quiet, "No progress bar");
  AddCommon(run, runCommon);
  slotsim::AddRngCommand(app);  // rng --raw: the random source for outside suites

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A help request also arrives as a ParseError. exit() prints the matching text and returns 0
    // for help; its other codes are all folded into kBadInput.
    return app.exit(e) == 0 ? 0 : kBadInput;
  }
  runArgs.seedGiven = seedOption->count() > 0;
  try {
    // An App converts to true when its subcommand was parsed, and require_subcommand(1) makes the
    // parse fail unless exactly one was named.
    if (*eval) return RunEval(grid, evalCommon);
    if (*par) return RunPar(parBands, parCommon);
    if (*run) return RunRun(runArgs, runCommon);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "slot-sim: %s\n", e.what());
    return 1;
  }
  return kBadInput;
}
