// The cell maps of a working grid.
#include "generator/CellMaps.h"

namespace slotmath {

CellMaps MapCells(const int* tabela) {
  CellMaps maps;
  for (int p = 1; p <= kReels * kRows; ++p) {
    const unsigned i = CellMaps::Index(tabela[p]);
    maps.of[i == 0 ? kSymbols + 1 : i] |= 1u << CellBitOfPosition(p);
  }
  return maps;
}

}  // namespace slotmath
