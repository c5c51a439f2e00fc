// One round of the whole machine, from the game's own decision code, on the preference store that
// the caller opened: the bet, the outcome generator's spin (spin test, increment
// accumulator, ordered jackpot release, chance jackpots drawn again), the jackpot award of a
// release and the contribution of a losing round to the pools, the bonus games the spin won with
// the draws their scenes make and the headroom caps of the machine store, and the collection of
// the prize into the credit. The double-up is declined.
//
// It does what the round controller does, in its order: the pending prize of a spin is its line
// win, plus a released pool; a round whose prize is below the bet feeds the next pool in turn;
// then the strawberry pick, the cauldron (and its pumpkin round), the roulette and the dice are
// played, each on the prize the ones before it left; the next spin collects. The pools are kept
// here in single precision as the controller keeps them (the store's copies and the contribution
// totals are bookkeeping no decision reads, and are not written). So are meters 2 and 3 (bets and
// prizes): the caller counts them in 64 bits (RoundMoney), where the store's int would saturate in
// a long run.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "store/Database.h"

namespace slotsim {

// Where the credits of a round's prize came from.
enum class Source { Lines, Columns, Strawberry, Cauldron, Roulette, Dice, Jackpots };
inline constexpr int kSources = 7;
// Names of the sources in reports ("lines", "columns", …).
const char* SourceName(Source s);

// The money of one round (credits).
struct RoundMoney {
  int bet = 0;                              // total bet
  std::array<long long, kSources> won{};    // prize by source
  long long Prize() const;                  // the whole prize collected
};

class MachineRound {
 public:
  // Bet per line and lines of every round; bonus games played or not (off: the line and column
  // pays only, as a machine without its bonus scenes); the seed of the bonus games' draws.
  MachineRound(int bet, int lines, bool bonusGames, std::uint64_t bonusSeed);

  // Reads the pools, their ceilings and the contribution percentage (a scene start's snapshot).
  void Start();
  // The outcome generator (seeded by the caller).
  GeneratorNew2& generator() { return gen_; }
  // The machine store the round asks (spin test, headroom, release order).
  Database& store() { return db_; }

  // Plays a round with the credit in the store (the caller makes sure it covers the bet).
  RoundMoney Play();

  // The three pools (money units) and the pool that takes the next contribution.
  float acumMin = 0, acumMed = 0, acumMax = 0;
  int acuVez = 0;

 private:
  // The line win split into the five-cell lines and the reel columns.
  void SplitLineWin(RoundMoney& m) const;
  // A released pool paid into the prize, the pool back to its initial value, the order cleared.
  void AwardJackpots(int& premio, RoundMoney& m);
  void AwardPool(int pool, int& premio, RoundMoney& m);
  // The contribution of a round whose prize is below the bet.
  void Feed(int n);
  // The bonus games of the spin, in the controller's order, on the pending prize.
  void PlayBonusGames(int& premio, RoundMoney& m);
  int Cauldron(int ctrbb);

  int bet_, lines_;
  bool bonusGames_;
  Database db_;
  GeneratorNew2 gen_;
  RandomSource bonusRng_;
  std::function<int(int)> sobra_;  // the store's headroom, without its log lines
  double ceiling_[3] = {};
  float acupor_ = 0;
};

}  // namespace slotsim
