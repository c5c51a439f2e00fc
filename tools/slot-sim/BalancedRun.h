// The whole machine math over many spins: the game's generator and machine store on an in-memory
// preference store, with the meters, the spin test choosing the band set on every spin and the
// increment accumulator. Players come in sessions: a player buys a credit (money in), bets every
// spin, collects every line win, buys the same credit again whenever it runs short, and after a
// number of spins cashes the credit out (money out) and the next player comes. Bonus games are not
// played (only line and column pays count) and the pools are not fed.
#pragma once
#include <cstdint>

#include "RunStats.h"

namespace slotsim {

// What to simulate.
struct BalancedOptions {
  long long spins = 1000000;
  int bet = 1;
  int lines = 25;
  std::uint64_t seed = 0;
  int target = 40;      // payout target "dificul", percent
  int credit = 2000;    // credit bought at the start and at every refill (credits)
  int session = 200;    // spins before the player cashes out (0: never)
  bool adjust = false;  // run the balance adjustment of the meters first, as a scene start does
  bool progress = true;
};

// What came out.
struct BalancedResult {
  BalancedOptions options;
  RunCounts counts;
  double seconds = 0;
  long long easySpins = 0;       // spins on the easy band set
  long long refills = 0;         // times the credit was bought again
  long long sessions = 0;        // players that cashed out
  long long moneyIn = 0;         // final "entrada" (credits)
  long long moneyOut = 0;        // final "saida" (credits)
  int finalCredit = 0;
  float accumulator = 0;         // final "IncSlot1"
  double payoutRatio = 0;        // (credit + money out) ÷ money in × 100 at the end
  double ratioWithAccumulator = 0;  // the same counting the accumulator, as the spin test does
  double meanRatioLastHalf = 0;  // mean payout ratio over the checkpoints of the second half
  double maxDeviationLastHalf = 0;  // largest |ratio − target| over those checkpoints
};

// Runs the machine (one machine: one thread). Leaves the preference store closed.
BalancedResult RunBalanced(const BalancedOptions& options);

}  // namespace slotsim
