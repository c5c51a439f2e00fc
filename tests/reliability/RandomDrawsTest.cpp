// The bounded draws of the game's random source, counted: for every range the outcome generator
// and the bonus games draw from, 10^7 draws of Next(n) must fit the uniform distribution (a
// chi-square test at p = 10^-6), as must the batched draws of a spin's fifteen cells, pairs of
// consecutive draws, and the first draw of many freshly seeded sources (the bonus games seed a new
// source for every pick).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "infrastructure/base/RandomSource.h"

namespace {

constexpr long long kDraws = 10'000'000;

// The chi-square value above which a uniform source would land with probability 10^-6
// (Wilson-Hilferty's approximation, good to a fraction of a percent from 3 degrees of freedom).
double Critical(int degrees) {
  constexpr double kZ = 4.7534;  // standard normal quantile of 1 - 10^-6
  const double k = degrees, a = 2.0 / (9.0 * k);
  return k * std::pow(1.0 - a + kZ * std::sqrt(a), 3.0);
}

// Pearson's statistic of counts against equal expected counts.
double ChiSquare(const std::vector<long long>& counts) {
  long long total = 0;
  for (long long c : counts) total += c;
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double sum = 0;
  for (long long c : counts) sum += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected);
  return sum / expected;
}

// Fails with the range's name when the counts are not uniform.
void ExpectUniform(const std::vector<long long>& counts, const std::string& name) {
  const double chi = ChiSquare(counts), limit = Critical(static_cast<int>(counts.size()) - 1);
  EXPECT_LT(chi, limit) << name << ": chi-square " << chi << " over " << counts.size() - 1
                        << " degrees of freedom";
}

struct Range {
  const char* use;
  int n;
};

// Every bound the game draws with.
const Range kRanges[] = {
    {"double-up pick (one of 10)", 10},
    {"reel band, reels 0 and 4", 84},
    {"reel band, reels 1 and 3", 85},
    {"reel band, reel 2", 86},
    {"release number and spin number", 100},
    {"jackpot placement row", 5},
    {"jackpot placement left-out reel, cauldron pick", 4},
    {"dice face above the target", 2},
    {"roulette multiplier", 9},
    {"strawberry shuffle, first place", 12},
    {"strawberry shuffle, second place", 11},
    {"cauldron pumpkin round", 70},
};

TEST(RandomDraws, EveryRangeOfTheGameIsUniform) {
  RandomSource source(0x5EED'2026);
  for (const Range& range : kRanges) {
    std::vector<long long> counts(static_cast<std::size_t>(range.n));
    for (long long i = 0; i < kDraws; ++i) {
      const int x = source.Next(range.n);
      ASSERT_GE(x, 0) << range.use;
      ASSERT_LT(x, range.n) << range.use;
      ++counts[static_cast<std::size_t>(x)];
    }
    ExpectUniform(counts, std::string(range.use) + " (Next(" + std::to_string(range.n) + "))");
  }
}

// The fifteen cells of a spin are drawn as one batch with the reels' bounds.
TEST(RandomDraws, TheBatchedCellsOfASpinAreUniformCellByCell) {
  static constexpr std::uint32_t kBounds[15] = {84, 84, 84, 85, 85, 85, 86, 86, 86, 85, 85, 85, 84, 84, 84};
  RandomSource source(77);
  std::vector<std::vector<long long>> counts;
  for (std::uint32_t b : kBounds) counts.emplace_back(b);
  int cells[15];
  for (long long spin = 0; spin < kDraws / 15; ++spin) {
    source.NextMany(kBounds, cells);
    for (int i = 0; i < 15; ++i) ++counts[static_cast<std::size_t>(i)][static_cast<std::size_t>(cells[i])];
  }
  for (int i = 0; i < 15; ++i) ExpectUniform(counts[static_cast<std::size_t>(i)], "cell " + std::to_string(i));
}

// A draw says nothing about the next one: the 100 pairs of consecutive Next(10) are uniform.
TEST(RandomDraws, ConsecutiveDrawsAreIndependent) {
  RandomSource source(123);
  std::vector<long long> pairs(100);
  int last = source.Next(10);
  for (long long i = 0; i < kDraws; ++i) {
    const int x = source.Next(10);
    ++pairs[static_cast<std::size_t>(last * 10 + x)];
    last = x;
  }
  ExpectUniform(pairs, "pairs of Next(10)");
}

// Sources made one after the other, as each pick of a bonus game makes one, give unrelated first
// draws: their seeds come from the system's entropy, not from a clock that two picks can share.
TEST(RandomDraws, FreshSourcesGiveUnrelatedFirstDraws) {
  constexpr int kSources = 200'000;
  std::vector<long long> first(10);
  std::vector<long long> pairs(100);
  int last = RandomSource().Next(10);
  for (int i = 0; i < kSources; ++i) {
    const int x = RandomSource().Next(10);
    ++first[static_cast<std::size_t>(x)];
    ++pairs[static_cast<std::size_t>(last * 10 + x)];
    last = x;
  }
  ExpectUniform(first, "first draw of fresh sources");
  ExpectUniform(pairs, "first draws of two fresh sources in a row");
}

// The statistic itself tells a biased source from a fair one (so the tests above can fail).
TEST(RandomDraws, TheChiSquareCheckCatchesABiasedRange) {
  RandomSource source(5);
  std::vector<long long> counts(86);
  for (long long i = 0; i < 1'000'000; ++i)
    ++counts[static_cast<std::size_t>(source.NextU64() % 100 % 86)];  // 0 … 13 twice as likely
  EXPECT_GT(ChiSquare(counts), Critical(85));
}

}  // namespace
