// Selection of the winning cells of a line, and their highlight and animation.
#include "game/lines/WinCells.h"

#include "game/reels/Slot.h"

namespace paylines {

std::vector<Cell> WinningCells(const LineGrid& plna, int linha, int figura, const LineGrid& slotLinhas) {
  std::vector<Cell> cells;
  if (linha < 0 || linha >= kLines) return cells;
  if (IsColumn(linha)) {
    // The column's table row lists rows 0, 1, 2 first: the whole reel, whatever it shows.
    for (int k = 0; k < reel_layout::kRows; ++k) cells.push_back({linha - kFirstColumn, slotLinhas[linha][k]});
    return cells;
  }
  for (int reel = 0; reel < reel_layout::kReels; ++reel)
    if (plna[linha][reel] == figura) cells.push_back({reel, slotLinhas[linha][reel]});
  return cells;
}

namespace {

// Applies f to the Slot of every winning cell that the grid has.
template <class F>
void ForWinningSlots(ReelSet& reels, const LineGrid& plna, int linha, int figura, const LineGrid& slotLinhas,
                     F f) {
  for (const Cell& c : WinningCells(plna, linha, figura, slotLinhas)) {
    if (c.row < 0 || c.row >= reel_layout::kRows) continue;
    if (Slot* slot = reels.slots[c.reel][c.row]) f(*slot);
  }
}

}  // namespace

void HighLightSlot(ReelSet& reels, const LineGrid& plna, int linha, int figura, const LineGrid& slotLinhas) {
  ForWinningSlots(reels, plna, linha, figura, slotLinhas, [](Slot& s) { s.WinHighlightProcess(); });
}

void AnimateWinCells(ReelSet& reels, const LineGrid& plna, int linha, int figura, const LineGrid& slotLinhas) {
  ForWinningSlots(reels, plna, linha, figura, slotLinhas, [](Slot& s) { s.StartWinAnimation(); });
}

}  // namespace paylines
