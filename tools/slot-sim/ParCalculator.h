// The exact return of the line and column pays of one band set: every cell is drawn on its own
// from its reel's band, so a line's pay distribution follows from the band weights. The expected
// return is an exact fraction; the per-spin probabilities (any win, any pay, each bonus trigger,
// each jackpot combination) come from sums over the cell sets of each symbol value (double
// precision, no sampling). The redraw of jackpot combinations on qualifying bets is not modelled.
#pragma once
#include <string>
#include <vector>

#include "generator/BandTables.h"

namespace slotsim {

// What the calculation is for.
struct ParOptions {
  slotmath::BandSet bands = slotmath::BandSet::Easy;
  int bet = 1;    // credits per line
  int lines = 25; // lines played (1 … 30)
};

// One rule of the pay table and its share of the return.
struct RuleShare {
  bool column = false;     // a reel column rule (else a five-cell line rule)
  int symbol = 0;          // symbol index 0 … 9
  std::string match;       // "five", "any four", … or "full reel"
  std::string award;       // "pays", "strawberry pick", …
  int amount = 0;          // multiplier of the bet per line
  double perLine = 0;      // probability on one played line (columns: mean over played columns)
  double perSpin = 0;      // expected number of such wins per spin
  double rtp = 0;          // share of the return (fraction of the total bet)
};

// The result.
struct ParResult {
  ParOptions options;
  double rtp = 0;                   // expected line and column pay ÷ total bet
  std::string rtpExact;             // the same as an exact fraction "n/d"
  double expectedPayPerSpin = 0;    // credits
  double hitFrequency = 0;          // P(a spin has at least one line win, bonus triggers included)
  double payFrequency = 0;          // P(a spin pays credits)
  double strawberry = 0, cauldron = 0, roulette = 0, dice = 0;  // P(trigger) per spin
  double fivePumpkins = 0, fourPumpkins = 0, fiveDevils = 0;    // P(combination) per spin
  bool qualifying = false;          // the bet qualifies: the game would redraw jackpots
  std::vector<RuleShare> shares;    // rules that can occur, in table order
};

// Computes the exact return of a band set at a bet and line count.
ParResult ComputePar(const ParOptions& options);

}  // namespace slotsim
