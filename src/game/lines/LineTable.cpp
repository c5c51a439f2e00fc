// The payline table, built from the evaluation's line table.
#include "game/lines/LineTable.h"

#include <algorithm>

#include "generator/LineTable.h"

namespace paylines {

LineGrid MakeSlotLinhas() {
  LineGrid table{};
  // Lines 1 to 20: the evaluation's five-cell lines of those numbers; row = (position - 1) mod 3.
  for (const slotmath::FiveCellLine& line : slotmath::FiveCellLines()) {
    if (line.number < 1 || line.number > kFiveCellLines) continue;
    for (int reel = 0; reel < reel_layout::kReels; ++reel)
      table[line.number - 1][reel] = (line.positions[reel] - 1) % reel_layout::kRows;
  }
  // Lines 21 to 25: the column's rows 0, 1, 2, then row 0 twice.
  for (const slotmath::ColumnLine& column : slotmath::ColumnLines()) {
    auto& row = table[column.number - 1];
    for (int k = 0; k < reel_layout::kRows; ++k) row[k] = (column.positions[k] - 1) % reel_layout::kRows;
    row[3] = row[4] = row[0];
  }
  return table;
}

const LineGrid& SlotLinhas() {
  static const LineGrid table = MakeSlotLinhas();
  return table;
}

int FillPlna(LineGrid& plna, const TileGrid& tiles, int lineBet, const LineGrid& slotLinhas) {
  const int count = std::clamp(lineBet, 1, kFiveCellLines);
  for (int l = 0; l < count; ++l)
    for (int j = 0; j < reel_layout::kReels; ++j) {
      const int row = std::clamp(slotLinhas[l][j], 0, reel_layout::kRows - 1);
      plna[l][j] = tiles[j][row];
    }
  return count;
}

}  // namespace paylines
