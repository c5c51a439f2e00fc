// The random source: range, reproducibility, absence of bias, the paired draw and the jump.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "infrastructure/base/RandomSource.h"

namespace {

TEST(RandomSource, SameSeedSameSequenceOtherSeedOtherSequence) {
  RandomSource a(42), b(42), c(43);
  int same = 0, differ = 0;
  for (int i = 0; i < 1000; ++i) {
    const int x = a.Next(1000);
    // The comparison adds 1 for a match and 0 otherwise, so same must reach the full 1000: one
    // draw out of step fails the test.
    same += x == b.Next(1000);
    differ += x != c.Next(1000);
  }
  EXPECT_EQ(same, 1000);
  // Two unrelated draws below 1000 agree about once in 1000, so roughly 999 differences are
  // expected and 950 leaves a wide margin.
  EXPECT_GT(differ, 950);
  EXPECT_NE(RandomSource::EntropySeed(), RandomSource::EntropySeed());
}

TEST(RandomSource, StaysInRangeAndReturnsZeroForEmptyRanges) {
  RandomSource r(7);
  for (int n : {1, 2, 3, 10, 84, 85, 86, 100, 1 << 30, INT_MAX}) {
    for (int i = 0; i < 2000; ++i) {
      const int x = r.Next(n);
      ASSERT_GE(x, 0);
      ASSERT_LT(x, n);
    }
  }
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(-5), 0);
}

TEST(RandomSource, SmallRangesAreUniform) {
  RandomSource r(99);
  constexpr int kN = 86, kDraws = 86 * 10000;
  std::vector<int> counts(kN, 0);
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<size_t>(r.Next(kN))];
  double chi2 = 0;
  // Each of the 86 values is expected 10000 times, and chi2 sums the squared deviations in units
  // of that count.
  const double expected = static_cast<double>(kDraws) / kN;
  for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
  EXPECT_LT(chi2, 140.0);  // 85 degrees of freedom: p ≈ 0.0002
}

TEST(RandomSource, LargeRangesShowNoModuloOrMultiplyBias) {
  // 2^32 ÷ n = 8/3: a plain modulo puts 3/4 of the draws below 2^30 (2/3 expected), a multiply
  // without rejection puts 1/4 of them on values ≡ 2 (mod 3) (1/3 expected).
  RandomSource r(5);
  constexpr int n = 1610612736;  // 1.5 · 2^30
  constexpr int kDraws = 300000;
  int below = 0, third = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int x = r.Next(n);
    below += x < (1 << 30);
    third += x % 3 == 2;
  }
  // The standard error at 300000 draws is about 0.0009, so 0.006 tolerates chance, while either
  // bias described above would shift its share by 0.083.
  EXPECT_NEAR(static_cast<double>(below) / kDraws, 2.0 / 3.0, 0.006);
  EXPECT_NEAR(static_cast<double>(third) / kDraws, 1.0 / 3.0, 0.006);
}

TEST(RandomSource, PairedDrawsEqualOneByOneDraws) {
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    RandomSource a(seed), b(seed);
    for (int round = 0; round < 20; ++round) {
      for (int k = 0; k < round % 3; ++k) ASSERT_EQ(a.Next(100), b.Next(100));  // a pending half
      std::uint32_t bounds[15];
      for (int i = 0; i < 15; ++i) {
        // Every third seed uses the large bounds, where rejected draws make the two paths consume
        // uneven amounts of the stream; the other seeds use small bounds from 84 to 86.
        bounds[i] = seed % 3 == 0 ? 1610612736u + static_cast<std::uint32_t>(i)  // often rejected
                                  : static_cast<std::uint32_t>(84 + i % 3);
      }
      int out[15];
      a.NextMany(bounds, out);
      // Neither generator is reseeded between rounds, so NextMany must also leave the stream where
      // 15 single draws leave it, or a later round fails.
      for (int i = 0; i < 15; ++i) ASSERT_EQ(out[i], b.Next(static_cast<int>(bounds[i])));
    }
  }
}

TEST(RandomSource, JumpGivesAnotherReproducibleStream) {
  RandomSource a(11), b(11), c(11);
  b.Jump();
  c.Jump();
  int equal = 0;
  for (int i = 0; i < 1000; ++i) {
    const int y = b.Next(1 << 20);
    ASSERT_EQ(y, c.Next(1 << 20));
    equal += a.Next(1 << 20) == y;
  }
  // Unrelated streams agree on a value below 2^20 about once in a million draws, so even a few
  // matches in 1000 would point to overlap.
  EXPECT_LT(equal, 5);
}

}  // namespace
