// The double-up draw: three picks in ten win, over many fixed seeds, and the win boundary.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "bonus/dobra/DobraSorteio.h"

namespace {

// The seeds run 1, 2, 3 … 20000, one for each pick, so every run sees the same draws and the
// tolerances below cannot fail by chance.
TEST(DobraSorteio, ThreeInTenWinOverManyFixedSeeds) {
  constexpr int kPicks = 20000;
  std::uint64_t next = 1;
  DobraSorteio sorteio([&next] { return next++; });
  std::array<int, DobraSorteio::kFaces> faces{};
  int wins = 0;
  for (int i = 0; i < kPicks; ++i) {
    const int r = sorteio.Sorteia();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, DobraSorteio::kFaces);
    ++faces[r];
    wins += DobraSorteio::Ganha(r);
  }
  // 3 sigma of a binomial of 20000 × 0.3 is about 194.
  EXPECT_NEAR(wins, kPicks * 3 / 10, 200);
  // One face has a sigma of about 42, the root of 20000 × 0.1 × 0.9, so 200 leaves more than four
  // sigma.
  for (int f = 0; f < DobraSorteio::kFaces; ++f) EXPECT_NEAR(faces[f], kPicks / 10, 200) << "face " << f;
}

TEST(DobraSorteio, OnlySevenEightAndNineWin) {
  for (int r = 0; r < DobraSorteio::kFaces; ++r) EXPECT_EQ(DobraSorteio::Ganha(r), r >= 7) << r;
}

TEST(DobraSorteio, EachPickTakesAFreshSourceFromItsSeed) {
  int calls = 0;
  DobraSorteio sorteio([&calls] {
    ++calls;
    return std::uint64_t{42};
  });
  const int first = sorteio.Sorteia();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorteio.Sorteia(), first);
  // One call for the first pick and twenty in the loop; a source kept between picks would not ask
  // again.
  EXPECT_EQ(calls, 21);
}

TEST(DobraSorteio, ClockSeededPicksVary) {
  DobraSorteio sorteio;
  std::array<int, DobraSorteio::kFaces> faces{};
  for (int i = 0; i < 500; ++i) ++faces[sorteio.Sorteia()];
  int seen = 0;
  for (int f : faces) seen += f > 0;
  // Clock seeds differ from run to run, so a few unseen faces are tolerated.
  EXPECT_GE(seen, 8);
}

}  // namespace
