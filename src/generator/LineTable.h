// The line table of the evaluation, the slot order of its lines, and the jackpot placement
// table. Positions number the working grid 1 to 15: the cell of reel r and row k (0 top) is
// position 1 + 3·r + k. Lines 1 to 20 and 26 to 30 are five-cell lines (one cell per reel, in reel
// order); lines 21 to 25 are the reel columns (rows 0, 1, 2 of reels 0 to 4).
#pragma once
#include <array>
#include <cstddef>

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

// The placement lines of jackpot releases: six rows of five positions (reels 0 … 4). Releases
// pick rows 0 … 4 only.
inline constexpr int kPlacementRows = 6;
inline constexpr int kPickedPlacementRows = 5;

// The five-cell lines 1 … 20 then 26 … 30.
inline constexpr std::array<FiveCellLine, kFiveCellLines> kFiveCell = {{
    {1, {2, 5, 8, 11, 14}},  {2, {1, 4, 7, 10, 13}},  {3, {3, 6, 9, 12, 15}},
    {4, {1, 5, 9, 11, 13}},  {5, {3, 5, 7, 11, 15}},  {6, {1, 4, 8, 12, 15}},
    {7, {3, 6, 8, 10, 13}},  {8, {2, 6, 9, 12, 14}},  {9, {2, 4, 7, 10, 14}},
    {10, {2, 4, 8, 12, 14}}, {11, {2, 6, 8, 10, 14}}, {12, {3, 5, 7, 10, 13}},
    {13, {1, 5, 9, 12, 15}}, {14, {1, 4, 7, 11, 15}}, {15, {3, 6, 9, 11, 13}},
    {16, {1, 4, 7, 10, 14}}, {17, {3, 6, 9, 12, 14}}, {18, {2, 4, 7, 10, 13}},
    {19, {2, 6, 9, 12, 15}}, {20, {3, 5, 8, 11, 13}}, {26, {1, 5, 8, 12, 14}},
    {27, {2, 5, 9, 11, 14}}, {28, {2, 5, 7, 11, 14}}, {29, {2, 4, 8, 11, 14}},
    {30, {1, 5, 8, 11, 15}},
}};

// The columns 21 … 25 (reel 0 … 4).
inline constexpr std::array<ColumnLine, 5> kColumns = {{
    {21, {1, 2, 3}},
    {22, {4, 5, 6}},
    {23, {7, 8, 9}},
    {24, {10, 11, 12}},
    {25, {13, 14, 15}},
}};

// The placement rows; the same cells as lines 1, 5, 7, 10, 15 and 20.
inline constexpr std::array<std::array<int, 5>, kPlacementRows> kPlacement = {{
    {2, 5, 8, 11, 14},
    {3, 5, 7, 11, 15},
    {3, 6, 8, 10, 13},
    {2, 4, 8, 12, 14},
    {3, 6, 9, 11, 13},
    {3, 5, 8, 11, 13},
}};

// Slots: the bits of the lines in evaluation order. Lines 1 … 20 are slots 0 … 19, the columns
// 21 … 25 slots 20 … 24, lines 26 … 30 slots 25 … 29; the line number of slot i is i + 1.
inline constexpr int kSlots = 30;

// True for the slots of the reel columns.
constexpr bool IsColumnSlot(int slot) { return slot >= 20 && slot < 25; }

// Positions of the cells of a slot's line on reels 0 … 4 (a column: its rows 0, 1, 2 and 0, 0).
constexpr std::array<int, 5> SlotPositions(int slot) {
  if (IsColumnSlot(slot)) {
    const auto& c = kColumns[static_cast<std::size_t>(slot - 20)].positions;
    return {c[0], c[1], c[2], c[0], c[0]};
  }
  return kFiveCell[static_cast<std::size_t>(slot < 20 ? slot : slot - 5)].positions;
}

// Accessors of the three tables.
constexpr const std::array<FiveCellLine, kFiveCellLines>& FiveCellLines() { return kFiveCell; }
constexpr const std::array<ColumnLine, 5>& ColumnLines() { return kColumns; }
constexpr const std::array<std::array<int, 5>, kPlacementRows>& PlacementTable() {
  return kPlacement;
}

}  // namespace slotmath
