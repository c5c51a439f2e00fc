// The line table of the evaluation and the jackpot placement table. Positions number the working
// grid 1 to 15: the cell of reel r and row k (0 top) is position 1 + 3·r + k. Lines 1 to 20 and
// 26 to 30 are five-cell lines (one cell per reel, in reel order); lines 21 to 25 are the reel
// columns (rows 0, 1, 2 of reels 0 to 4).
#pragma once
#include <array>

namespace slotmath {

// Number of lines the evaluation knows (the game plays at most 25).
inline constexpr int kMaxLines = 30;
// Number of five-cell lines among them.
inline constexpr int kFiveCellLines = 25;
// Line numbers of the five reel columns.
inline constexpr int kFirstColumnLine = 21;
inline constexpr int kLastColumnLine = 25;

// Position of the cell of reel r (0 … 4) and row k (0 … 2).
constexpr int Position(int reel, int row) { return 1 + 3 * reel + row; }

// A five-cell line: its number (1 … 30) and the positions of its cells on reels 0 … 4.
struct FiveCellLine {
  int number;
  std::array<int, 5> positions;
};

// A reel column: its number (21 … 25) and the positions of its rows 0, 1, 2.
struct ColumnLine {
  int number;
  std::array<int, 3> positions;
};

// The five-cell lines 1 … 20 then 26 … 30.
const std::array<FiveCellLine, kFiveCellLines>& FiveCellLines();
// The columns 21 … 25 (reel 0 … 4).
const std::array<ColumnLine, 5>& ColumnLines();

// The placement lines of jackpot releases: six rows of five positions (reels 0 … 4). Releases
// pick rows 0 … 4 only.
inline constexpr int kPlacementRows = 6;
inline constexpr int kPickedPlacementRows = 5;
const std::array<std::array<int, 5>, kPlacementRows>& PlacementTable();

}  // namespace slotmath
