// Monte Carlo over a fixed band set: every spin drawn and evaluated by the game's spin kernel
// (with the redraw of jackpot combinations on qualifying bets), split over worker threads with
// non-overlapping random streams, on the scalar or the wide-vector path (WideSpins.h).
#pragma once
#include <cstdint>

#include "RunStats.h"
#include "generator/BandTables.h"

namespace slotsim {

// What to simulate.
struct RunOptions {
  long long spins = 1000000;
  slotmath::BandSet bands = slotmath::BandSet::Easy;
  int bet = 1;
  int lines = 25;
  std::uint64_t seed = 0;
  int threads = 1;
  bool progress = true;  // progress bar on standard error for long runs
  bool wide = false;     // the AVX2 path (only where WideAvailable()); the same counts
};

// What came out.
struct RunResult {
  RunOptions options;
  RunCounts counts;
  double seconds = 0;  // wall time of the spins
};

// Runs the spins. Worker i draws from the stream of `seed` jumped i times, so a seed and a
// thread count give the same result on every run, on either path.
RunResult RunFixedBands(const RunOptions& options);

}  // namespace slotsim
