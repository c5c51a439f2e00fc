// The cells of each symbol value on the screen as bit maps (bit p−1 for position p), the form
// in which the spin kernel counts a value's cells on all lines at once. Built from the working
// grid (int entries) or, in the kernel's draw, from the fifteen cells packed in two words, where
// one SSE2 compare and byte mask per value replaces fifteen read-modify-writes of the maps
// (those wait on each other when values repeat); other targets take the plain loop.
#pragma once
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "generator/BandTables.h"

namespace slotmath {

// The cells of each symbol value in a working grid: of[v] has bit p−1 set when position p holds
// value v (1 … 10); of[0] stays empty and values outside 1 … 10 go to of[11]. Only bits 0 … 14
// are ever set.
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

// Fifteen drawn values packed one byte per cell (cell i in byte i of the pair; byte 15 stays 0).
// The kernel builds the words in registers: fifteen byte stores read back by one wide load
// would stall that load until the stores retire.
struct PackedCells {
  std::uint64_t word[2] = {};
  // Sets cell i to v; cells are set in order 0 … 14, and setting cell 0 or 8 starts its word
  // afresh (so a second pass over all cells gives the same words).
  void Set(int i, std::uint8_t v) {
    const int shift = 8 * (i % 8);
    std::uint64_t& w = word[i / 8];
    w = (shift == 0 ? 0 : w) | static_cast<std::uint64_t>(v) << shift;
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
  for (int i = 0; i < kReels * kRows; ++i) maps.of[(cells.word[i / 8] >> (8 * (i % 8))) & 0xFF] |= 1u << i;
#endif
}

}  // namespace slotmath
