// The first step of the spin kernel's evaluation: the played lines of a grid on which one symbol
// value holds enough cells to pay, found for all lines at once. Per value, the map of its cells
// (see CellMaps) is split into the part on reels 0–2 and the part on reels 3–4; a table per part
// gives, one bit per slot, whether the line's cells there reach the count the value needs, so
// the test of thirty lines is a few AND/OR of 32-bit words. Lines left out are sure to pay
// nothing; lines kept may still pay nothing (the pay lookup decides).
#pragma once
#include <array>
#include <bit>
#include <cstdint>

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
    // The value on a slot of `slots`.
    int ValueAt(int slot) const {
      int v = 0;
      for (int j = 0; j < 4; ++j) v |= static_cast<int>((valueBits[j] >> slot) & 1u) << j;
      return v;
    }
  };

  // The finder with its count tables.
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

  // Entry of a left table: per slot, whether the count of the line's cells on reels 0–2 is at
  // least 1, 2, 3 (plain) or, counting the reel-2 cell twice, at least 2, 3, 4 (weighted).
  struct LeftMasks {
    std::uint32_t atLeast[3] = {};
    std::uint32_t unused = 0;  // keeps entries on 16 bytes (never across a cache line)
  };
  // Entry of the right table: per slot, whether the count on reels 3–4 is at least 1, 2.
  struct RightMasks {
    std::uint32_t atLeast1 = 0, atLeast2 = 0;
  };
 private:


  // Adds the slots that value V may win with the cells of `map` to the hits. With a (reels
  // 0–2) and b (reels 3–4) the counts: a + b ≥ 3 for AnyThree; a + b ≥ 4 for FourOrMore; for
  // ThreeWithReel2 a + b ≥ 4 or a + b = 3 with the reel-2 cell, that is a' + b ≥ 4 with a' the
  // weighted count.
  template <int V>
  void Add(std::uint32_t map, Hits& h) const {
    const std::uint32_t found = direct_[static_cast<int>(KindOf(V))][map];
    h.slots |= found;
    if constexpr (V & 1) h.valueBits[0] |= found;
    if constexpr (V & 2) h.valueBits[1] |= found;
    if constexpr (V & 4) h.valueBits[2] |= found;
    if constexpr (V & 8) h.valueBits[3] |= found;
  }
  std::array<std::array<std::uint32_t, 32768>, 3> direct_{};
  std::array<LeftMasks, 512> plain_{};     // per map of reels 0–2
  std::array<LeftMasks, 512> weighted_{};  // per map of reels 0–2
  std::array<RightMasks, 64> right_{};     // per map of reels 3–4
};

}  // namespace slotmath
