// Which cells of a winning line are highlighted and animated. For a column line (index 20 ... 24)
// all three cells of its reel, whatever they show; for a five-cell line the cell of each reel on the
// line whose symbol in plna equals the winning symbol, on every reel (so matching symbols after a
// break in the line are taken as well).
#pragma once
#include <array>
#include <vector>

#include "game/lines/LineTable.h"
#include "game/reels/ReelSet.h"

namespace paylines {

// A cell: reel 0 ... 4 and row 0 ... 2.
struct Cell {
  int reel;
  int row;
  bool operator==(const Cell&) const = default;
};

// The winning cells of line index linha for winning symbol figura (none for a bad index).
std::vector<Cell> WinningCells(const LineGrid& plna, int linha, int figura,
                               const LineGrid& slotLinhas = SlotLinhas());

// HighLightSlot: WinHighlightProcess on each winning cell (cells missing from the grid skipped).
void HighLightSlot(ReelSet& reels, const LineGrid& plna, int linha, int figura,
                   const LineGrid& slotLinhas = SlotLinhas());

// The cell half of ShowAnimSlotWin: StartWinAnimation on each winning cell. The caller then offers
// the double-up (canDouble := true unless autoplay is on).
void AnimateWinCells(ReelSet& reels, const LineGrid& plna, int linha, int figura,
                     const LineGrid& slotLinhas = SlotLinhas());

}  // namespace paylines
