// The tables of the hit finder.
#include "generator/HitFinder.h"

namespace slotmath {

namespace {

// The reel masks on which a five-cell line of a value of the kind may pay, as a set (bit m for
// mask m).
constexpr std::uint32_t CandidateMasks(HitFinder::HitKind kind) {
  std::uint32_t set = 0;
  for (unsigned mask = 0; mask < 32; ++mask) {
    const int count = std::popcount(mask);
    bool candidate = false;
    switch (kind) {
      case HitFinder::HitKind::AnyThree: candidate = count >= 3; break;
      case HitFinder::HitKind::ThreeWithReel2:
        candidate = count >= 4 || (count == 3 && (mask & 0b00100u));
        break;
      case HitFinder::HitKind::FourOrMore: candidate = count >= 4; break;
    }
    if (candidate) set |= 1u << mask;
  }
  return set;
}

}  // namespace

HitFinder::HitFinder() {
  std::array<std::uint32_t, kSlots> cells{};
  for (int slot = 0; slot < kSlots; ++slot) cells[slot] = LineCells(slot);
  std::array<std::uint32_t, kKinds> candidates{};
  for (int kind = 0; kind < kKinds; ++kind) {
    candidates[kind] = CandidateMasks(static_cast<HitKind>(kind));
  }
  // A value's five-cell line is looked up when its reel mask is a candidate of the value's kind;
  // a column when its three cells are all the value's.
  for (std::uint32_t map = 0; map < table_[0].size(); ++map) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const std::uint32_t in = map & cells[slot];
      const std::uint32_t bit = 1u << slot;
      for (int kind = 0; kind < kKinds; ++kind) {
        const bool found =
            IsColumnSlot(slot) ? in == cells[slot] : ((candidates[kind] >> ReelMask(in)) & 1u) != 0;
        if (found) table_[kind][map] |= bit;
      }
    }
  }
}

}  // namespace slotmath
