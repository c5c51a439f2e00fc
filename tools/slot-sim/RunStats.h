// Counters of a Monte Carlo run and the statistics drawn from them: return to player, hit and pay
// frequencies, trigger and combination rates, with 95 % confidence intervals.
#pragma once
#include <cmath>
#include <cstdint>

#include "generator/SpinKernel.h"

namespace slotsim {

// Counts over the spins of a run (or of one worker).
struct RunCounts {
  long long spins = 0;
  long long paid = 0;                 // credits won on lines
  unsigned __int128 paidSquares = 0;  // Σ (credits of a spin)²
  long long hits = 0;                 // spins with a line win (bonus triggers included)
  long long pays = 0;                 // spins that pay credits
  long long strawberry = 0, cauldron = 0, roulette = 0, dice = 0;  // spins that trigger
  long long fivePumpkins = 0, fourPumpkins = 0, fiveDevils = 0;  // spins that show the combination
  long long redrawn = 0;  // grids thrown away for a qualifying jackpot combination

  // Counts one spin's results.
  void Count(const slotmath::SpinTotals& t) {
    ++spins;
    paid += t.nBonus;
    paidSquares += static_cast<unsigned __int128>(static_cast<unsigned long long>(t.nBonus) *
                                                  static_cast<unsigned long long>(t.nBonus));
    hits += t.records > 0;
    pays += t.nBonus > 0;
    strawberry += t.ctrba > 0;
    cauldron += t.ctrbb > 0;
    roulette += t.ctrbc > 0;
    dice += t.ctrbd > 0;
    fivePumpkins += (t.combos & slotmath::kJackpotBit1) != 0;
    fourPumpkins += (t.combos & slotmath::kJackpotBit2) != 0;
    fiveDevils += (t.combos & slotmath::kJackpotBit3) != 0;
  }
  // Adds another worker's counts.
  void Add(const RunCounts& o);
};

// A 95 % confidence interval.
struct Interval {
  double lo = 0;
  double hi = 0;
};

// Return to player (credits won ÷ credits bet at `totalBet` per spin) and its 95 % interval.
double Rtp(const RunCounts& c, int totalBet);
Interval RtpInterval(const RunCounts& c, int totalBet);
// Share of the spins that counted `events`, and its 95 % interval (normal approximation).
double Rate(long long events, long long spins);
Interval RateInterval(long long events, long long spins);

}  // namespace slotsim
