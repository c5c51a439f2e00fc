// The award key and packed award tables of the spin kernel.
#include "generator/SpinKernel.h"

namespace slotmath {

// Prepares the tables with which a spin adds up its awards as single 64-bit words. Packed gives
// each amount and each count its own bit field, and the constructor packs every award of the pay
// table for Unpack to split the sum later. Each field must be wide enough for the total over a
// spin's lines, or a carry would corrupt the field above it.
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
    slotKeys_[static_cast<std::size_t>(slot)] =
        IsColumnSlot(slot) ? kFullColumnKey << 16 : LineCells(slot);
  }
  const PayTable& pay = PayTable::Get();
  for (int v = 0; v <= kSymbols; ++v) {
    for (unsigned mask = 0; mask < 32; ++mask) {
      const SlotAward& a = pay.Award(false, v, mask);
      packed_[v][mask] = Packed(a);
      // Points into the pay table's static storage; null tells AddHit to report nothing.
      records_[v][mask] = a.record() ? &a : nullptr;
    }
    const SlotAward& column = pay.Award(true, v, kColumnMask);
    packed_[v][kFullColumnKey] = Packed(column);
    records_[v][kFullColumnKey] = column.record() ? &column : nullptr;
  }
  // Packed words only count roulette and dice columns, so Unpack needs their amounts from here.
  rouletteAmount_ = pay.Column(kRoulette, kRoulette, kRoulette).roulette;
  diceAmount_ = pay.Column(kDice, kDice, kDice).dice;
}

}  // namespace slotmath
