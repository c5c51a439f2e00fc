// The payline table of the game screen against the drawn table of lines, and the line symbols
// that the evaluation fills from the outcome (lines 1 to 20 only, whatever the line count).
#include <gtest/gtest.h>

#include "game/lines/LineTable.h"

using namespace paylines;

namespace {

// The rows each line crosses on reels 0 to 4, as the game screen draws them.
const int kDrawnTable[25][5] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {1, 0, 1, 2, 1},
    {1, 2, 1, 0, 1}, {2, 1, 0, 0, 0}, {0, 1, 2, 2, 2}, {0, 0, 0, 1, 2}, {2, 2, 2, 1, 0},
    {0, 0, 0, 0, 1}, {2, 2, 2, 2, 1}, {1, 0, 0, 0, 0}, {1, 2, 2, 2, 2}, {2, 1, 1, 1, 0},
    {0, 1, 2, 0, 0}, {0, 1, 2, 0, 0}, {0, 1, 2, 0, 0}, {0, 1, 2, 0, 0}, {0, 1, 2, 0, 0},
};

TEST(LineTable, MatchesTheDrawnLinesRowForRow) {
  const LineGrid& t = SlotLinhas();
  for (int l = 0; l < kLines; ++l)
    for (int r = 0; r < 5; ++r) EXPECT_EQ(t[l][r], kDrawnTable[l][r]) << "line " << l + 1 << " reel " << r;
}

// An outcome whose cell of reel r and row k shows 10 * r + k, so each plna value tells its cell.
TileGrid TaggedTiles() {
  TileGrid tiles{};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k) tiles[r][k] = 10 * r + k;
  return tiles;
}

struct PlnaCase {
  int lineBet;
  int filled;
};

TEST(LineSymbols, AreFilledForTheFirstLinesPlayedButNeverBeyondLine20) {
  for (PlnaCase c : {PlnaCase{1, 1}, PlnaCase{5, 5}, PlnaCase{9, 9}, PlnaCase{15, 15}, PlnaCase{25, 20},
                     PlnaCase{0, 1}}) {
    LineGrid plna;
    for (auto& row : plna) row.fill(-1);
    EXPECT_EQ(FillPlna(plna, TaggedTiles(), c.lineBet), c.filled) << "lineBet " << c.lineBet;
    for (int l = 0; l < kLines; ++l)
      for (int r = 0; r < 5; ++r) {
        const int expected = l < c.filled ? 10 * r + kDrawnTable[l][r] : -1;
        EXPECT_EQ(plna[l][r], expected) << "lineBet " << c.lineBet << " line " << l + 1 << " reel " << r;
      }
  }
}

TEST(LineSymbols, ColumnsAreRecognised) {
  for (int l = 0; l < kLines; ++l) EXPECT_EQ(IsColumn(l), l >= 20) << l;
  EXPECT_FALSE(IsColumn(25));
  EXPECT_FALSE(IsColumn(-1));
}

}  // namespace
