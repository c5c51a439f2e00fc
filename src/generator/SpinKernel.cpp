// Tables of the spin kernel and the application of line effects to the spin totals.
#include "generator/SpinKernel.h"

namespace slotmath {

void ApplyTally(const SpinTally& tally, int aposta, bool qualifying, SpinTotals& totals) {
  totals.nBonus += aposta * tally.pay;
  totals.ctrba += aposta * tally.strawberry;
  totals.ctrbb += aposta * tally.cauldron;
  if (tally.roulette) totals.ctrbc = aposta * tally.roulette;
  if (tally.dice) totals.ctrbd = aposta * tally.dice;
  if (qualifying) {
    totals.saiuac1 = totals.saiuac1 || (tally.jackpots & kJackpotBit1);
    totals.saiuac2 = totals.saiuac2 || (tally.jackpots & kJackpotBit2);
    totals.saiuac3 = totals.saiuac3 || (tally.jackpots & kJackpotBit3);
  }
}

const char* AvoidedJackpotLog(const SpinTotals& totals) {
  if (totals.saiuac1) return "Acumulado 5 aboboras evitado";
  if (totals.saiuac2) return "Acumulado 4 aboboras evitado";
  if (totals.saiuac3) return "Acumulado 5 capetas evitado";
  return nullptr;
}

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

// Slots whose lines hold three or more cells of the map (bit p−1 = position p), and the columns
// whose three cells are all in it.
std::uint32_t SlotsWithThree(std::uint32_t map) {
  std::uint32_t slots = 0;
  for (int slot = 0; slot < SpinKernel::kSlots; ++slot) {
    const auto positions = SlotPositions(slot);
    int count = 0;
    const int cells = SpinKernel::IsColumnSlot(slot) ? 3 : 5;
    for (int i = 0; i < cells; ++i) count += static_cast<int>((map >> (positions[i] - 1)) & 1u);
    if (count >= 3) slots |= 1u << slot;
  }
  return slots;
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

const SpinKernel& SpinKernel::Get() {
  static const SpinKernel kernel;
  return kernel;
}

SpinKernel::SpinKernel() {
  for (std::uint32_t map = 0; map < three_.size(); ++map) three_[map] = SlotsWithThree(map);
  for (int slot = 0; slot < kSlots; ++slot) {
    const auto positions = SlotPositions(slot);
    candidates_[slot] = {positions[2], positions[0], positions[1]};
    for (unsigned map = 0; map < 512; ++map) maskLeft_[slot][map] = MaskEntry(slot, map, 0, 2);
    for (unsigned map = 0; map < 64; ++map) maskRight_[slot][map] = MaskEntry(slot, map, 3, 4);
  }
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
