// The cells of each symbol value on the screen as bit maps, the form in which the spin kernel
// tests all lines at once. A map is row-major: the cell of reel r and row k is bit r + 5·k, so
// the cells of a line ANDed with a map fold into the line's reel mask with two shifts (see
// ReelMask). Maps are built from the working grid (int entries) or, in the kernel's draw, from
// the fifteen cells packed in two words, where one SSE2 compare and byte mask per value replaces
// fifteen read-modify-writes of the maps (those wait on each other when values repeat); other
// targets take the plain loop.
#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "generator/BandTables.h"
#include "generator/LineTable.h"

namespace slotmath {

// Bit of the cell of reel r (0 … 4) and row k (0 … 2) in a cell map.
constexpr int CellBit(int reel, int row) { return reel + kReels * row; }
// Bit of the cell at position p (1 … 15) in a cell map.
constexpr int CellBitOfPosition(int p) { return CellBit((p - 1) / kRows, (p - 1) % kRows); }
// Number of cell map bits (15).
inline constexpr int kCellBits = kReels * kRows;

// The cells of a slot's line as a map: one cell per reel for a five-cell line, the three cells
// of its reel for a column.
constexpr std::uint32_t LineCells(int slot) {
  std::uint32_t cells = 0;
  if (IsColumnSlot(slot)) {
    for (int k = 0; k < kRows; ++k) cells |= 1u << CellBit(slot - 20, k);
  } else {
    for (int p : SlotPositions(slot)) cells |= 1u << CellBitOfPosition(p);
  }
  return cells;
}

// The reel mask (bit r for reel r) of the cells of a map that lie on one five-cell line: the
// rows of the map ANDed with the line's cells are ORed together.
constexpr unsigned ReelMask(std::uint32_t cellsOnLine) {
  return (cellsOnLine | cellsOnLine >> kReels | cellsOnLine >> (2 * kReels)) & 31u;
}

// The cells of each symbol value in a working grid: of[v] has the cell bits of value v (1 … 10);
// of[0] stays empty and values outside 1 … 10 go to of[11]. Only bits 0 … 14 are ever set.
struct CellMaps {
  std::uint32_t of[kSymbols + 2] = {};
  // Index of a value in `of` (0 for values outside 1 … 10).
  static unsigned Index(int v) {
    return static_cast<unsigned>(v) <= static_cast<unsigned>(kSymbols) ? static_cast<unsigned>(v)
                                                                       : 0u;
  }
};

// The cell maps of a working grid (entries 1 … 15).
CellMaps MapCells(const int* tabela);

// Fifteen drawn values packed one byte per cell bit (byte CellBit(r, k) of the pair; byte 15
// stays 0). The kernel builds the words in registers: fifteen byte stores read back by one wide
// load would stall that load until the stores retire.
struct PackedCells {
  std::uint64_t word[2] = {};
  // Sets the cell i of the draw order (reel i / 3, row i % 3) to v. Cells are set in draw
  // order; cell 0 starts both words afresh, so a second pass over all cells gives the same words.
  void Set(int i, std::uint8_t v) {
    if (i == 0) word[0] = word[1] = 0;
    const int bit = CellBit(i / kRows, i % kRows);
    word[bit / 8] |= static_cast<std::uint64_t>(v) << (8 * (bit % 8));
  }
};

// The cell maps of fifteen drawn values 1 … 10.
inline void MapValues(const PackedCells& cells, CellMaps& maps) {
#if defined(__SSE2__)
  const __m128i grid = _mm_set_epi64x(static_cast<long long>(cells.word[1]),
                                      static_cast<long long>(cells.word[0]));
  maps.of[0] = maps.of[kSymbols + 1] = 0;
#pragma GCC unroll 10
  for (int v = 1; v <= kSymbols; ++v) {
    const __m128i same = _mm_cmpeq_epi8(grid, _mm_set1_epi8(static_cast<char>(v)));
    maps.of[v] = static_cast<std::uint32_t>(_mm_movemask_epi8(same));
  }
#else
  maps = CellMaps{};
  for (int bit = 0; bit < kCellBits; ++bit) {
    maps.of[(cells.word[bit / 8] >> (8 * (bit % 8))) & 0xFFu] |= 1u << bit;
  }
#endif
}

}  // namespace slotmath
