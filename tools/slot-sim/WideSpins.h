// The wide-vector path of the fixed-band Monte Carlo (AVX2, chosen at run time): the same spins
// as the scalar worker, drawn from the same stream of 32-bit words in the same order, so a seed
// gives the same counts on both paths. The words come from eight generators at once
// (LaneWords); eight grids at a time, two a register, the words become draws by Lemire's
// multiply, the draws symbol values by counting thresholds, and the values cell maps; each
// grid's hit slots come from the kernel's hit finder and its awards from the kernel's packed
// table, summed without a branch per hit for most grids; the counts of eight grids are taken at
// once. A grid with a word that Lemire's draw might reject is drawn again word by word with the
// exact draw, as the random source does, and a grid thrown away for a jackpot combination is
// followed by the next grid of the stream, as in the game's ordinary spin.
#pragma once
#include <cstdint>

#include "MonteCarlo.h"
#include "Progress.h"
#include "RunStats.h"
#include "infrastructure/base/RandomSource.h"

namespace slotsim {

// The stream of 32-bit words a worker draws from, handed out a block at a time.
class WordSource {
 public:
  virtual ~WordSource() = default;
  // Writes the next n words of the stream to out.
  virtual void Fill(std::uint32_t* out, int n) = 0;
};

// The words of a random source, in the order of its Next32.
class RandomWords final : public WordSource {
 public:
  explicit RandomWords(const RandomSource& rng) : rng_(rng) {}
  void Fill(std::uint32_t* out, int n) override;

 private:
  RandomSource rng_;
};

// The same words made by eight xoshiro256** generators at once (AVX2, two registers of four
// lanes, whose steps overlap; only where WideAvailable()): the stream is cut in blocks of
// kBlock outputs, a round makes eight consecutive blocks, one per lane, and then each lane jumps
// over the seven blocks the others made (a fixed linear map of the state, built once).
class LaneWords final : public WordSource {
 public:
  static constexpr int kBlock = 1024;  // outputs of a lane in a round
  static constexpr int kLanes = 8;

  explicit LaneWords(const RandomSource& rng);
  void Fill(std::uint32_t* out, int n) override;

 private:
  void Round();

  alignas(32) std::uint64_t state_[4][kLanes];        // word i of each lane's state
  alignas(32) std::uint64_t round_[kLanes * kBlock];  // outputs, hi word first in memory
  int pos_ = 2 * kLanes * kBlock;                     // next word of the round
  bool spareLeft_ = false;                            // the source's spare word comes first
  std::uint32_t spare_ = 0;
};

// True when this CPU (and its operating system) runs AVX2 code.
bool WideAvailable();

// Builds the tables the workers of the wide path share, so that none waits for another to
// build them (only where WideAvailable()).
void PrepareWide();

// Plays `spins` spins of the options' bands, bet and lines from the words of `source` on the
// wide path and counts them like the scalar worker does. Only call it when WideAvailable().
RunCounts PlayWide(const RunOptions& o, WordSource& source, long long spins, Progress& progress);

}  // namespace slotsim
