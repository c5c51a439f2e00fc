// The whole machine over many rounds: the game's generator, machine store, payout balance and
// bonus-game draws on an in-memory preference store (see MachineRound.h for one round), with the
// meters, the spin test choosing the band set on every spin, the bonus games capped by the
// headroom, the increment accumulator, the jackpot pools and the operator's release orders.
//
// The play strategy is fixed: a player buys `credit` credits (money in) at the start and again
// whenever the credit is below the total bet, bets `bet` credits on each of `lines` lines every
// round, never takes the double-up, collects every prize at the next spin, opens the strawberries
// in board order (the keyboard walk), any cauldron, any die, and stops the roulette at any time
// (the value of those three is decided when they open); after `session` rounds the player cashes
// the credit out (money out) and the next player comes. With `releaseEvery` > 0 the operator
// orders a jackpot release every that many rounds (pools 1, 2, 3 in turn), each honoured like an
// order that meets a freshly started game scene.
#pragma once
#include <array>
#include <cstdint>

#include "BatchStats.h"
#include "MachineRound.h"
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
  bool bonusGames = true;      // play the bonus games the spins win (off: lines and columns only)
  long long releaseEvery = 0;  // rounds between the operator's release orders (0: none)
};

// What came out.
struct BalancedResult {
  BalancedOptions options;
  RunCounts counts;              // the spins' own line and column pays and rates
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
  // The whole machine: credits bet and won by source, the return (prizes ÷ bets), the payout
  // ratio (its batches: credit + out gained ÷ money in gained) and the ratio the spin test steers
  // (the same counting the accumulator), each with its 95 % interval.
  long long bets = 0;
  std::array<long long, kSources> won{};
  RatioBatches returnBatches;
  std::array<RatioBatches, kSources> sourceBatches;
  RatioBatches payoutBatches;
  RatioBatches steeredBatches;
  long long releases = 0;        // jackpot releases paid
  std::array<float, 3> pools{};  // the three pools at the end (money units)
};

// Runs the machine (one machine: one thread). Leaves the preference store closed.
BalancedResult RunBalanced(const BalancedOptions& options);

}  // namespace slotsim
