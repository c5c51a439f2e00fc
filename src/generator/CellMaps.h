// The cells of each symbol value on the screen as bit maps (bit p−1 for position p), the form
// in which the spin kernel counts a value's cells on all lines at once. Built from the working
// grid (int entries) or, in the kernel's draw, from a byte copy of the fifteen cells, where one
// SSE2 compare and byte mask per value replaces fifteen read-modify-writes of the maps (those
// stall on repeated values); other targets take the plain loop.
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

// The cell maps of fifteen drawn values 1 … 10 (cells[i] is position i + 1; cells[15] is 0).
inline void MapValues(const std::uint8_t (&cells)[16], CellMaps& maps) {
#if defined(__SSE2__)
  const __m128i grid = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells));
  maps.of[0] = maps.of[kSymbols + 1] = 0;
#pragma GCC unroll 10
  for (int v = 1; v <= kSymbols; ++v) {
    const __m128i same = _mm_cmpeq_epi8(grid, _mm_set1_epi8(static_cast<char>(v)));
    maps.of[v] = static_cast<std::uint32_t>(_mm_movemask_epi8(same));
  }
#else
  maps = CellMaps{};
  for (int i = 0; i < kReels * kRows; ++i) maps.of[cells[i]] |= 1u << i;
#endif
}

}  // namespace slotmath
