// The first step of the spin kernel's evaluation: the played lines of a grid on which one symbol
// value holds enough cells to pay, found for all lines at once. Per value, one table entry
// indexed by the whole map of its cells (see CellMaps) gives the lines, one bit per slot, whose
// cells of that value reach the count the value needs. Three tables, one per kind of value (see
// KindOf), of 2^15 words each: 384 KB that stay in the second-level cache, which measured faster
// than splitting the map in two parts for first-level tables and combining their counts with a
// few more operations per value. Lines left out are sure to pay nothing; lines kept may still
// pay nothing (the pay lookup decides).
#pragma once
#include <array>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "generator/CellMaps.h"
#include "generator/LineTable.h"
#include "generator/PayTable.h"

namespace slotmath {

class HitFinder {
 public:
  // The slots that may pay and the value on each of them.
  struct Hits {
    std::uint32_t slots = 0;          // bits of those slots
    std::uint32_t valueBits[4] = {};  // bit j of the value that fills each of them
  };

  // Reads the value on hit slots. With SSE2 the four bit planes of the values sit in one
  // register, and one shift brings bit `slot` of each plane to its sign bit, which one mask move
  // reads (instead of shifting, masking and merging four words).
  class Values {
   public:
    explicit Values(const Hits& h)
#if defined(__SSE2__)
        : planes_(_mm_set_epi32(static_cast<int>(h.valueBits[3]), static_cast<int>(h.valueBits[2]),
                                static_cast<int>(h.valueBits[1]), static_cast<int>(h.valueBits[0])))
#else
        : hits_(h)
#endif
    {
    }
    // The value on a slot of the hits (0 … 31).
    int At(int slot) const {
#if defined(__SSE2__)
      const __m128i top = _mm_sll_epi32(planes_, _mm_cvtsi32_si128(31 - slot));
      return _mm_movemask_ps(_mm_castsi128_ps(top));
#else
      int v = 0;
      for (int j = 0; j < 4; ++j) v |= static_cast<int>((hits_.valueBits[j] >> slot) & 1u) << j;
      return v;
#endif
    }

   private:
#if defined(__SSE2__)
    __m128i planes_;
#else
    Hits hits_;
#endif
  };

  // The finder with its tables (built once by the spin kernel).
  HitFinder();

  // The slots among `played` that may pay, and their values.
  Hits Find(const CellMaps& maps, std::uint32_t played) const {
    static_assert(kSymbols == 10, "one step per symbol value");
    Hits h;
    Add<1>(maps.of[1], h);
    Add<2>(maps.of[2], h);
    Add<3>(maps.of[3], h);
    Add<4>(maps.of[4], h);
    Add<5>(maps.of[5], h);
    Add<6>(maps.of[6], h);
    Add<7>(maps.of[7], h);
    Add<8>(maps.of[8], h);
    Add<9>(maps.of[9], h);
    Add<10>(maps.of[10], h);
    h.slots &= played;
    return h;
  }

  // The table of value v's kind (1 … 10), indexed by the map of v's cells, for lookups of
  // several grids at once.
  const std::uint32_t* TableOf(int v) const {
    return table_[static_cast<std::size_t>(KindOf(v))].data();
  }

  // How the five-cell lines of a symbol value can pay: with three cells anywhere, with three
  // cells one of which is on reel 2, or only with four or more.
  enum class HitKind { AnyThree, ThreeWithReel2, FourOrMore };
  static constexpr HitKind KindOf(int v) {
    bool some = false, needsReel2 = true;
    for (unsigned mask = 0; mask < 32; ++mask) {
      if (std::popcount(mask) != 3) continue;
      for (const LineRule& rule : kLineRules) {
        if (rule.symbol == v && Matches(rule.match, mask)) {
          some = true;
          needsReel2 = needsReel2 && (mask & 0b00100u);
        }
      }
    }
    return !some ? HitKind::FourOrMore : needsReel2 ? HitKind::ThreeWithReel2 : HitKind::AnyThree;
  }

 private:
  static constexpr int kKinds = 3;

  // Adds the slots that value V may win with the cells of `map` to the hits.
  template <int V>
  void Add(std::uint32_t map, Hits& h) const {
    const std::uint32_t found = table_[static_cast<int>(KindOf(V))][map];
    h.slots |= found;
    if constexpr (V & 1) h.valueBits[0] |= found;
    if constexpr (V & 2) h.valueBits[1] |= found;
    if constexpr (V & 4) h.valueBits[2] |= found;
    if constexpr (V & 8) h.valueBits[3] |= found;
  }

  // Per kind and map: the slots on which a value of the kind may pay with the cells of the map:
  // a five-cell line with three or more of them (AnyThree), with four or more or three including
  // the reel-2 cell (ThreeWithReel2), with four or more (FourOrMore); a column whose three cells
  // are all in the map.
  std::array<std::array<std::uint32_t, 1u << kCellBits>, kKinds> table_{};
};

}  // namespace slotmath
