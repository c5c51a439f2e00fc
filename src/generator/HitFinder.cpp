// The count tables of the hit finder.
#include "generator/HitFinder.h"

namespace slotmath {
namespace {

// Whether the cell of reel r (0 … 4) of a slot's line is in a map part that starts at reel
// `first` (bit 0 = row 0 of that reel).
unsigned CellIn(int slot, int r, unsigned map, int first) {
  return (map >> (SlotPositions(slot)[static_cast<std::size_t>(r)] - 1 - 3 * first)) & 1u;
}

// True when all three cells of reel r are in a map part that starts at reel `first`.
bool ReelFull(int r, unsigned map, int first) { return ((map >> (3 * (r - first))) & 7u) == 7u; }

// A left entry from the count of each slot's line on reels 0–2 (the reel-2 cell counted
// `reel2Weight` times) and the lowest count of its first mask. A column slot of reels 0–2 is set
// in every mask when its reel is full (the right table sets it in both of its masks); one of
// reels 3–4 is set in the masks that are combined with the right masks only.
HitFinder::LeftMasks LeftEntry(unsigned map, unsigned reel2Weight, unsigned lowest) {
  HitFinder::LeftMasks e;
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::uint32_t bit = 1u << slot;
    if (IsColumnSlot(slot)) {
      const int reel = slot - 20;
      if (reel <= 2) {
        if (ReelFull(reel, map, 0)) e.atLeast[0] |= bit, e.atLeast[1] |= bit, e.atLeast[2] |= bit;
      } else {
        e.atLeast[0] |= bit, e.atLeast[1] |= bit;
      }
      continue;
    }
    const unsigned count =
        CellIn(slot, 0, map, 0) + CellIn(slot, 1, map, 0) + reel2Weight * CellIn(slot, 2, map, 0);
    for (unsigned k = 0; k < 3; ++k) {
      if (count >= lowest + k) e.atLeast[k] |= bit;
    }
  }
  return e;
}

// A right entry from the count of each slot's line on reels 3–4; a column slot of reels 0–2 is
// set in both masks, one of reels 3–4 when its reel is full.
HitFinder::RightMasks RightEntry(unsigned rightMap) {
  HitFinder::RightMasks e;
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::uint32_t bit = 1u << slot;
    if (IsColumnSlot(slot)) {
      const int reel = slot - 20;
      if (reel <= 2 || ReelFull(reel, rightMap, 3)) e.atLeast1 |= bit, e.atLeast2 |= bit;
      continue;
    }
    const unsigned count = CellIn(slot, 3, rightMap, 3) + CellIn(slot, 4, rightMap, 3);
    if (count >= 1) e.atLeast1 |= bit;
    if (count >= 2) e.atLeast2 |= bit;
  }
  return e;
}

}  // namespace

HitFinder::HitFinder() {
  for (unsigned map = 0; map < plain_.size(); ++map) {
    plain_[map] = LeftEntry(map, 1, 1);
    weighted_[map] = LeftEntry(map, 2, 2);
  }
  for (unsigned map = 0; map < right_.size(); ++map) right_[map] = RightEntry(map);
  for (unsigned map = 0; map < 32768; ++map) {
    const LeftMasks& p = plain_[map & 511], &w = weighted_[map & 511];
    const RightMasks& b = right_[map >> 9];
    direct_[0][map] = p.atLeast[2] | (p.atLeast[1] & b.atLeast1) | (p.atLeast[0] & b.atLeast2);
    direct_[1][map] = w.atLeast[2] | (w.atLeast[1] & b.atLeast1) | (w.atLeast[0] & b.atLeast2);
    direct_[2][map] = (p.atLeast[2] & b.atLeast1) | (p.atLeast[1] & b.atLeast2);
  }
}

}  // namespace slotmath
