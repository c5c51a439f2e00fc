// The reel mask and packed award tables of the spin kernel.
#include "generator/SpinKernel.h"

namespace slotmath {

namespace {

// The award key entry of a map of cells on the reels first … last: the reels whose cell of the
// slot's line is in the map; a column slot gives `columnKey` from the left part alone.
std::uint8_t MaskEntry(int slot, unsigned map, int first, int last, unsigned columnKey) {
  if (IsColumnSlot(slot)) return static_cast<std::uint8_t>(first == 0 ? columnKey : 0);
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
  for (int slot = 0; slot < kSlots; ++slot) {
    for (unsigned map = 0; map < 512; ++map) {
      maskLeft_[slot][map] = MaskEntry(slot, map, 0, 2, kFullColumnKey);
    }
    for (unsigned map = 0; map < 64; ++map) {
      maskRight_[slot][map] = MaskEntry(slot, map, 3, 4, kFullColumnKey);
    }
  }
  const PayTable& pay = PayTable::Get();
  for (int v = 0; v <= kSymbols; ++v) {
    for (unsigned mask = 0; mask < 32; ++mask) packed_[v][mask] = Packed(pay.Award(false, v, mask));
    packed_[v][kFullColumnKey] = Packed(pay.Award(true, v, kColumnMask));
  }
  rouletteAmount_ = pay.Column(kRoulette, kRoulette, kRoulette).roulette;
  diceAmount_ = pay.Column(kDice, kDice, kDice).dice;
}

}  // namespace slotmath
