// The payline table of the game screen: for each of the 25 lines and each reel, the row the line
// crosses (0 top, 1 middle, 2 bottom). Lines 1 to 20 are the evaluation's five-cell lines, taken
// from the generator's table so the two can never differ; lines 21 to 25 are the reel columns,
// listed as rows 0, 1, 2, 0, 0 (the trailing zeros repeat row 0). Also the line symbols `plna`
// that the evaluation fills from the outcome.
#pragma once
#include <array>

#include "game/reels/ReelLayout.h"

namespace paylines {

// Number of lines and of five-cell lines that have a symbol per reel.
inline constexpr int kLines = reel_layout::kLines;
inline constexpr int kFiveCellLines = 20;
// Index of the first column line (line 21).
inline constexpr int kFirstColumn = 20;

// A value per line index (0 ... 24) and reel (0 ... 4): slotLinhas (rows) and plna (symbols).
using LineGrid = std::array<std::array<int, reel_layout::kReels>, kLines>;
// The outcome's symbol by reel (0 ... 4) and row (0 ... 2): slotTileValues.
using TileGrid = std::array<std::array<int, reel_layout::kRows>, reel_layout::kReels>;
// Which lines are lit, by line index.
using LineFlags = std::array<bool, kLines>;

// Builds slotLinhas from the evaluation's line table.
LineGrid MakeSlotLinhas();
// The table, built once.
const LineGrid& SlotLinhas();
// True for the column lines 21 to 25 (index 20 ... 24).
constexpr bool IsColumn(int linha) { return linha >= kFirstColumn && linha < kLines; }

// The evaluation's line symbols: for each of the first min(lineBet, 20) lines (at least one) and
// each reel j, plna[l][j] := tiles[j][slotLinhas[l][j]]. The other rows of plna are left as they
// are. Returns the number of lines filled.
int FillPlna(LineGrid& plna, const TileGrid& tiles, int lineBet, const LineGrid& slotLinhas = SlotLinhas());

}  // namespace paylines
