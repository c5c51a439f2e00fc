// Statistics of a Monte Carlo run.
#include "RunStats.h"

#include <algorithm>

namespace slotsim {

// Merges counters from several workers and turns the totals into rates with 95 % intervals. The
// counters are plain integer sums, so the merge order doesn't matter. Each interval is centred on
// its point estimate, and with fewer than two spins both ends are that estimate.
void RunCounts::Add(const RunCounts& o) {
  spins += o.spins;
  paid += o.paid;
  paidSquares += o.paidSquares;
  hits += o.hits;
  pays += o.pays;
  strawberry += o.strawberry;
  cauldron += o.cauldron;
  roulette += o.roulette;
  dice += o.dice;
  fivePumpkins += o.fivePumpkins;
  fourPumpkins += o.fourPumpkins;
  fiveDevils += o.fiveDevils;
  redrawn += o.redrawn;
}

double Rtp(const RunCounts& c, int totalBet) {
  if (c.spins == 0 || totalBet <= 0) return 0;
  return static_cast<double>(c.paid) / (static_cast<double>(c.spins) * totalBet);
}

Interval RtpInterval(const RunCounts& c, int totalBet) {
  const double mean = Rtp(c, totalBet);
  if (c.spins < 2) return {mean, mean};
  const double n = static_cast<double>(c.spins);
  const double bet = totalBet;
  const double meanSquare = static_cast<double>(c.paidSquares) / (bet * bet) / n;
  // Sample variance of the return per spin. At bet 1, pays of 0 and 2 give mean 1, mean square 2
  // and variance (2 − 1) · 2 / 1 = 2. When spins pay alike, rounding can leave a tiny negative
  // value, which std::max keeps out of the square root.
  const double variance = std::max(0.0, (meanSquare - mean * mean) * n / (n - 1));
  const double half = 1.959963984540054 * std::sqrt(variance / n);
  return {mean - half, mean + half};
}

double Rate(long long events, long long spins) {
  return spins > 0 ? static_cast<double>(events) / static_cast<double>(spins) : 0;
}

Interval RateInterval(long long events, long long spins) {
  const double p = Rate(events, spins);
  if (spins < 2) return {p, p};
  const double half = 1.959963984540054 * std::sqrt(p * (1 - p) / static_cast<double>(spins));
  return {p - half, p + half};
}

}  // namespace slotsim
