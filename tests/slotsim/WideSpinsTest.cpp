// The wide (AVX2) path of `slot-sim run` against the scalar path: the same counts for a seed, a
// thread count, the band set, the bet and the lines; and, on a word stream with words that
// Lemire's draw rejects or only nearly rejects planted in it, the same counts as the game's spin
// kernel playing its ordinary spins from that stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "MonteCarlo.h"
#include "Progress.h"
#include "RunStats.h"
#include "WideSpins.h"
#include "generator/SpinKernel.h"
#include "infrastructure/base/RandomSource.h"
#include "support/CaseName.h"

namespace {

using slotmath::BandSet;
using testing_support::PrintTo;

void ExpectSameCounts(const slotsim::RunCounts& scalar, const slotsim::RunCounts& wide) {
  EXPECT_EQ(scalar.spins, wide.spins);
  EXPECT_EQ(scalar.paid, wide.paid);
  EXPECT_TRUE(scalar.paidSquares == wide.paidSquares) << "sums of squared credits differ";
  EXPECT_EQ(scalar.hits, wide.hits);
  EXPECT_EQ(scalar.pays, wide.pays);
  EXPECT_EQ(scalar.strawberry, wide.strawberry);
  EXPECT_EQ(scalar.cauldron, wide.cauldron);
  EXPECT_EQ(scalar.roulette, wide.roulette);
  EXPECT_EQ(scalar.dice, wide.dice);
  EXPECT_EQ(scalar.fivePumpkins, wide.fivePumpkins);
  EXPECT_EQ(scalar.fourPumpkins, wide.fourPumpkins);
  EXPECT_EQ(scalar.fiveDevils, wide.fiveDevils);
  EXPECT_EQ(scalar.redrawn, wide.redrawn);
}

class WideSpins : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!slotsim::WideAvailable()) GTEST_SKIP() << "this CPU has no AVX2";
  }
};

// ---- Whole runs: both paths from the same seed -----------------------------------------------

struct RunCase {
  const char* name;
  BandSet bands;
  int bet;
  int lines;
  long long spins;  // odd counts end a worker inside a batch of grids
  int threads;
  std::uint64_t seed;
};

class WideRuns : public WideSpins, public ::testing::WithParamInterface<RunCase> {};

TEST_P(WideRuns, GiveTheCountsOfTheScalarPath) {
  const RunCase& c = GetParam();
  slotsim::RunOptions o;
  o.bands = c.bands;
  o.bet = c.bet;
  o.lines = c.lines;
  o.spins = c.spins;
  o.threads = c.threads;
  o.seed = c.seed;
  o.progress = false;
  const slotsim::RunResult scalar = slotsim::RunFixedBands(o);
  o.wide = true;
  const slotsim::RunResult wide = slotsim::RunFixedBands(o);
  ExpectSameCounts(scalar.counts, wide.counts);
  EXPECT_GT(scalar.counts.paid, 0);
}

constexpr RunCase kRuns[] = {
    {"EasyOneLineSeed1", BandSet::Easy, 1, 1, 300001, 1, 1},
    {"EasyFullSeed17TwoThreads", BandSet::Easy, 1, 25, 400000, 2, 17},
    {"EasyQualifyingRedrawsThreeThreads", BandSet::Easy, 2, 25, 500003, 3, 5},
    {"HardQualifyingSeed5", BandSet::Hard, 2, 25, 600000, 1, 5},
    {"HardNineLinesSeed8FourThreads", BandSet::Hard, 3, 9, 250007, 4, 8},
    {"HardThirtyLinesSeed21", BandSet::Hard, 40, 30, 200001, 2, 21},
    {"EasyFiveLinesSeed99", BandSet::Easy, 7, 5, 123457, 1, 99},
};
INSTANTIATE_TEST_SUITE_P(SlotSim, WideRuns, ::testing::ValuesIn(kRuns),
                         testing_support::CaseName());

// ---- The words of eight generators at once -----------------------------------------------------

struct StreamCase {
  const char* name;
  std::uint64_t seed;
  int jumps;      // of the source (a worker's stream)
  int wordsUsed;  // Next32 calls before the words are taken: an odd count leaves a spare word
};

class WideStream : public WideSpins, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(WideStream, IsTheSourcesStreamOfWords) {
  RandomSource source(GetParam().seed);
  for (int i = 0; i < GetParam().jumps; ++i) source.Jump();
  for (int i = 0; i < GetParam().wordsUsed; ++i) source.Next32();
  slotsim::RandomWords one(source);
  slotsim::LaneWords lanes(source);
  // Several rounds of all lanes, taken in blocks of uneven sizes.
  constexpr int kWords = 5 * 2 * slotsim::LaneWords::kLanes * slotsim::LaneWords::kBlock;
  std::vector<std::uint32_t> expected(kWords), got(kWords);
  one.Fill(expected.data(), kWords);
  std::mt19937 sizes(GetParam().seed);
  for (int at = 0; at < kWords;) {
    const int n = std::min(kWords - at, static_cast<int>(sizes() % 5000));
    lanes.Fill(got.data() + at, n);
    at += n;
  }
  for (int i = 0; i < kWords; ++i) {
    ASSERT_EQ(got[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)])
        << "word " << i;
  }
}

constexpr StreamCase kStreams[] = {
    {"Seed1", 1, 0, 0},
    {"Seed17ThirdWorker", 17, 2, 0},
    {"Seed5WithASpareWord", 5, 0, 3},
    {"Seed9SecondWorkerAfterTwoWords", 9, 1, 2},
};
INSTANTIATE_TEST_SUITE_P(SlotSim, WideStream, ::testing::ValuesIn(kStreams),
                         testing_support::CaseName());

// ---- Rejected words ----------------------------------------------------------------------------

// The words of a random source with some replaced (position → word), read one at a time or a
// block at a time.
class PlantedWords final : public slotsim::WordSource {
 public:
  PlantedWords(std::uint64_t seed, std::map<long long, std::uint32_t> planted)
      : rng_(seed), planted_(std::move(planted)) {}

  std::uint32_t Next32() {
    const std::uint32_t w = rng_.Next32();
    const auto it = planted_.find(read_++);
    return it == planted_.end() ? w : it->second;
  }
  void Fill(std::uint32_t* out, int n) override {
    for (int i = 0; i < n; ++i) out[i] = Next32();
  }

 private:
  RandomSource rng_;
  std::map<long long, std::uint32_t> planted_;
  long long read_ = 0;
};

// The game's ordinary spin as the random source makes it: Lemire's draw, taking another word
// while one is rejected, for every cell in order (what RandomSource::DrawMany gives).
class PlantedRng {
 public:
  explicit PlantedRng(PlantedWords& words) : words_(&words) {}

  int Next(int bound) {
    const auto n = static_cast<std::uint32_t>(bound);
    std::uint64_t m = static_cast<std::uint64_t>(words_->Next32()) * n;
    while (static_cast<std::uint32_t>(m) < (0u - n) % n) {
      m = static_cast<std::uint64_t>(words_->Next32()) * n;
    }
    return static_cast<int>(m >> 32);
  }
  template <int N, class Bound, class Use>
  void DrawMany(const Bound& bound, Use&& use) {
    for (int i = 0; i < N; ++i) use(i, Next(static_cast<int>(bound(i))));
  }

 private:
  PlantedWords* words_;
};

// A word whose product with `bound` has a low half below the bound: the vector draw cannot
// take it. `rejected` asks for one the exact draw rejects (low half below 2^32 mod bound),
// else for one it keeps.
std::uint32_t NearWord(std::uint32_t bound, bool rejected) {
  const std::uint32_t threshold = (0u - bound) % bound;
  for (std::uint64_t k = 1;; ++k) {
    const std::uint64_t w = ((k << 32) + bound - 1) / bound;  // ⌈k · 2^32 / bound⌉
    const auto low = static_cast<std::uint32_t>(w * bound);
    if (low < bound && (low < threshold) == rejected) return static_cast<std::uint32_t>(w);
  }
}

struct PlantCase {
  const char* name;
  BandSet bands;
  int bet;
  std::uint64_t seed;
};

class WidePlanted : public WideSpins, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(WidePlanted, DrawsGridsWithNearlyRejectedWordsAsTheRandomSource) {
  const PlantCase& c = GetParam();
  // Bounds 84 and 86 reject some words (2^32 mod bound = 4, 16); 85 rejects only one.
  std::map<long long, std::uint32_t> planted;
  std::mt19937_64 where(c.seed);
  constexpr long long kSpins = 40000;
  for (int i = 0; i < 300; ++i) {
    const std::uint32_t bound = i % 3 == 0 ? 86 : 84;
    planted[static_cast<long long>(where() % (kSpins * 15))] = NearWord(bound, i % 2 == 0);
  }
  for (long long p = 1000; p < 1006; ++p) planted[p] = NearWord(84, true);  // a run of them
  // The scalar reference: the kernel's ordinary spin on those words.
  PlantedWords scalarWords(c.seed, planted);
  PlantedRng rng(scalarWords);
  const slotmath::SpinKernel& kernel = slotmath::SpinKernel::Get();
  slotmath::NoRecords sink;
  int tabela[16] = {};
  int fech[4] = {};
  slotsim::RunCounts scalar;
  for (long long i = 0; i < kSpins; ++i) {
    scalar.Count(kernel.PlayOrdinary(rng, c.bands, c.bet, 25, tabela, fech, sink,
                                     [&](const char*) { ++scalar.redrawn; }));
  }
  PlantedWords wideWords(c.seed, planted);
  slotsim::RunOptions o;
  o.bands = c.bands;
  o.bet = c.bet;
  slotsim::Progress progress(kSpins, false);
  ExpectSameCounts(scalar, slotsim::PlayWide(o, wideWords, kSpins, progress));
}

constexpr PlantCase kPlanted[] = {
    {"EasyOnePerLine", BandSet::Easy, 1, 3},
    {"HardQualifying", BandSet::Hard, 2, 4},
    {"EasyQualifying", BandSet::Easy, 5, 6},
};
INSTANTIATE_TEST_SUITE_P(SlotSim, WidePlanted, ::testing::ValuesIn(kPlanted),
                         testing_support::CaseName());

TEST(WideSpinsWords, NearWordsAreWhatTheyClaim) {
  for (std::uint32_t bound : {84u, 85u, 86u}) {
    const std::uint32_t threshold = (0u - bound) % bound;
    const auto low = [bound](std::uint32_t w) {
      return static_cast<std::uint32_t>(std::uint64_t{w} * bound);
    };
    EXPECT_LT(low(NearWord(bound, true)), threshold) << bound;
    EXPECT_GE(low(NearWord(bound, false)), threshold) << bound;
    EXPECT_LT(low(NearWord(bound, false)), bound) << bound;
  }
}

}  // namespace
