// Tables of the spin kernel and the application of line effects to the spin totals.
#include "generator/SpinKernel.h"

namespace slotmath {

CellMaps MapCells(const int* tabela) {
  CellMaps maps;
  for (int p = 1; p <= kReels * kRows; ++p) {
    const unsigned i = CellMaps::Index(tabela[p]);
    maps.of[i == 0 ? kSymbols + 1 : i] |= 1u << (p - 1);
  }
  return maps;
}

namespace {

// Positions of the cells of a slot's line on reels 0 … 4 (a column: its rows 0, 1, 2 and 0, 0).
std::array<int, 5> SlotPositions(int slot) {
  if (SpinKernel::IsColumnSlot(slot)) {
    const auto& c = kColumns[slot - 20].positions;
    return {c[0], c[1], c[2], c[0], c[0]};
  }
  return kFiveCell[slot < 20 ? slot : slot - 5].positions;
}

// Counts of the cells of a map on the reels first … last (bit 0 = row 0 of the first reel) on
// each five-cell slot's line (bit0, bit1), with the cells on reel 2 (reel2). For a column slot the
// part holding its reel counts 3 when the reel is full (else 0) and the other part counts a fixed
// 1 (reels 3–4) or 2 (reels 0–2), so the sum reaches three and four exactly when the reel is full.
struct PartCounts {
  std::uint32_t bit0 = 0, bit1 = 0, reel2 = 0;
};
PartCounts CountPart(unsigned map, int first, int last) {
  PartCounts c;
  for (int slot = 0; slot < SpinKernel::kSlots; ++slot) {
    unsigned count = 0;
    if (SpinKernel::IsColumnSlot(slot)) {
      const int reel = slot - 20;
      const bool here = reel >= first && reel <= last;
      const bool full = here && ((map >> (3 * (reel - first))) & 7u) == 7u;
      if (first == 0) {
        count = here ? (full ? 3 : 0) : 2;  // reels 0–2 part
      } else {
        count = here ? (full ? 3 : 0) : 1;  // reels 3–4 part
      }
    } else {
      const auto positions = SlotPositions(slot);
      for (int r = first; r <= last; ++r) {
        const unsigned in = (map >> (positions[r] - 1 - 3 * first)) & 1u;
        count += in;
        if (r == 2) c.reel2 |= in << slot;
      }
    }
    c.bit0 |= (count & 1u) << slot;
    c.bit1 |= ((count >> 1) & 1u) << slot;
  }
  return c;
}

// The reel mask entry of a map of cells on the reels first … last: the reels whose cell of the
// slot's line is in the map; a column slot gives kColumnMask from the left part alone.
std::uint8_t MaskEntry(int slot, unsigned map, int first, int last) {
  if (SpinKernel::IsColumnSlot(slot)) return first == 0 ? kColumnMask : 0;
  const auto positions = SlotPositions(slot);
  unsigned mask = 0;
  for (int r = first; r <= last; ++r) mask |= ((map >> (positions[r] - 1 - 3 * first)) & 1u) << r;
  return static_cast<std::uint8_t>(mask);
}

}  // namespace

std::uint64_t SpinKernel::Packed(const SlotAward& a) {
  auto field = [](unsigned value, int shift) { return static_cast<std::uint64_t>(value) << shift; };
  return field(a.pay, kPayShift) | field(a.strawberry, kStrawberryShift) |
         field(a.cauldron, kCauldronShift) | field(a.record() ? 1 : 0, kRecordsShift) |
         field((a.jackpot & kJackpotBit1) ? 1 : 0, kFivePumpkinsShift) |
         field((a.jackpot & kJackpotBit2) ? 1 : 0, kFourPumpkinsShift) |
         field((a.jackpot & kJackpotBit3) ? 1 : 0, kFiveDevilsShift) |
         field(a.roulette ? 1 : 0, kRouletteShift) | field(a.dice ? 1 : 0, kDiceShift);
}

const SpinKernel& SpinKernel::Get() {
  static const SpinKernel kernel;
  return kernel;
}

SpinKernel::SpinKernel() {
  for (unsigned map = 0; map < left_.size(); ++map) {
    const PartCounts c = CountPart(map, 0, 2);
    left_[map] = {c.bit0, c.bit1, c.reel2, 0};
  }
  for (unsigned map = 0; map < right_.size(); ++map) {
    const PartCounts c = CountPart(map, 3, 4);
    right_[map] = {c.bit0, c.bit1};
  }
  for (int slot = 0; slot < kSlots; ++slot) {
    for (unsigned map = 0; map < 512; ++map) maskLeft_[slot][map] = MaskEntry(slot, map, 0, 2);
    for (unsigned map = 0; map < 64; ++map) maskRight_[slot][map] = MaskEntry(slot, map, 3, 4);
  }
  const PayTable& pay = PayTable::Get();
  for (int column = 0; column < 2; ++column) {
    for (int v = 0; v <= kSymbols; ++v) {
      for (unsigned mask = 0; mask < 32; ++mask) {
        packed_[column][v][mask] = Packed(pay.Award(column != 0, v, mask));
      }
    }
  }
  rouletteAmount_ = pay.Column(kRoulette, kRoulette, kRoulette).roulette;
  diceAmount_ = pay.Column(kDice, kDice, kDice).dice;
  for (BandSet set : {BandSet::Hard, BandSet::Easy}) {
    const auto& bands = Bands(set);
    Reels& reels = reels_[Index(set)];
    for (int r = 0; r < kReels; ++r) {
      for (int k = 0; k < kRows; ++k) {
        reels.bounds[r * kRows + k] = static_cast<std::uint32_t>(bands[r].drawBound);
      }
      for (int v = 0; v < kMaxDraw; ++v) {
        reels.value[r][v] = static_cast<std::uint8_t>(BandValue(v, bands[r].thresholds));
      }
    }
  }
}

}  // namespace slotmath
