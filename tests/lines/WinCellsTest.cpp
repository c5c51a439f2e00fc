// Which cells of a winning line light up, on a real scene of fifteen cells: matching symbols on
// every reel of the line (also after a break), whole reels for the column lines, the highlight as
// a still frame and the win animation on exactly those cells.
#include <gtest/gtest.h>

#include "game/lines/WinCells.h"
#include "reels/ReelFixtures.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace paylines;
using reel_test::PicName;
using reel_test::Shown;

namespace {

class WinningCells_ : public testing_support::EngineTest {
 protected:
  ReelSet reels;
  void SetUp() override {
    EngineTest::SetUp();
    Load("reels", [](Scene& s) { reel_test::BuildReels(s); });
    ASSERT_TRUE(reels.InitSlot());
    reel_test::ApplyTheme(reels);
    Engine::Step();
  }
  // Shows the outcome and fills plna for 25 lines, as the evaluation does.
  LineGrid Show(const TileGrid& tiles) {
    for (int r = 0; r < 5; ++r) reels.SetSlot(r, tiles[r][0], tiles[r][1], tiles[r][2]);
    LineGrid plna{};
    FillPlna(plna, tiles, 25);
    return plna;
  }
};

TEST_F(WinningCells_, ALineWithABreakStillTakesTheMatchingSymbolAfterIt) {
  // Line 4 crosses rows 0, 1, 2, 1, 0. Reels 0, 1, 2 and 4 show symbol 3 on it; reel 3 shows 5.
  const TileGrid tiles{{{3, 0, 0}, {0, 3, 0}, {0, 0, 3}, {0, 5, 0}, {3, 0, 0}}};
  const LineGrid plna = Show(tiles);
  EXPECT_EQ(WinningCells(plna, 3, 3), (std::vector<Cell>{{0, 0}, {1, 1}, {2, 2}, {4, 0}}));
  HighLightSlot(reels, plna, 3, 3);
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k) {
      const bool lit = (r == 0 && k == 0) || (r == 1 && k == 1) || (r == 2 && k == 2) || (r == 4 && k == 0);
      const char* part = lit ? "a" : (k == 0 ? "top" : k == 1 ? "mid" : "bot");
      EXPECT_EQ(Shown(reels.slots[r][k]), PicName(tiles[r][k], part)) << "reel " << r << " row " << k;
    }
}

TEST_F(WinningCells_, AColumnLineTakesItsWholeReelWhateverItShows) {
  const TileGrid tiles{{{1, 1, 1}, {2, 2, 2}, {4, 7, 9}, {3, 3, 3}, {5, 5, 5}}};
  const LineGrid plna = Show(tiles);
  EXPECT_EQ(WinningCells(plna, 22, 1), (std::vector<Cell>{{2, 0}, {2, 1}, {2, 2}}));
  AnimateWinCells(reels, plna, 22, 1);
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reels.slots[r][k]->IsAnimating(), r == 2) << "reel " << r << " row " << k;
  EXPECT_EQ(Shown(reels.slots[2][1]), PicName(7, "a"));
  Engine::RunFor(0.225);
  EXPECT_EQ(Shown(reels.slots[2][1]), PicName(7, "b"));
}

TEST_F(WinningCells_, OnlyTheCellsOfTheLineWithTheWinningSymbolAnimate) {
  // Line 9 crosses rows 1, 0, 0, 0, 1; symbol 8 sits on it on reels 1, 2, 3 and off it elsewhere.
  const TileGrid tiles{{{8, 2, 8}, {8, 0, 8}, {8, 8, 8}, {8, 1, 1}, {8, 6, 8}}};
  const LineGrid plna = Show(tiles);
  AnimateWinCells(reels, plna, 8, 8);
  int animating = 0;
  for (auto& reel : reels.slots)
    for (Slot* s : reel) animating += s->IsAnimating();
  EXPECT_EQ(animating, 3);
  EXPECT_TRUE(reels.slots[1][0]->IsAnimating());
  EXPECT_TRUE(reels.slots[2][0]->IsAnimating());
  EXPECT_TRUE(reels.slots[3][0]->IsAnimating());
}

TEST_F(WinningCells_, ABadLineIndexSelectsNothing) {
  const LineGrid plna{};
  EXPECT_TRUE(WinningCells(plna, 25, 0).empty());
  EXPECT_TRUE(WinningCells(plna, -1, 0).empty());
  HighLightSlot(reels, plna, 99, 0);  // harmless
}

}  // namespace
