// Draw tables of the spin kernel and the application of line effects to the spin totals.
#include "generator/SpinKernel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// Writes the map of the cells of each symbol value 1 … 10 (bit p−1 = position p holds it).
void MapCells(PackedGrid grid, std::uint32_t* cells) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_set_epi64x(static_cast<long long>(grid.hi),
                                       static_cast<long long>(grid.lo));
  for (int v = 1; v <= kSymbols; ++v) {
    const __m128i eq = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(v)));
    cells[v] = static_cast<std::uint32_t>(_mm_movemask_epi8(eq)) >> 1;
  }
#else
  for (int p = 1; p < 16; ++p) {
    const unsigned v = static_cast<unsigned>(((p < 8 ? grid.lo : grid.hi) >> (8 * (p & 7))) & 255u);
    cells[v] |= 1u << (p - 1);
  }
#endif
}

}  // namespace

void SpinKernel::FindHits(PackedGrid grid, std::uint32_t played, Hits& hits) const {
  MapCells(grid, hits.cells);
  std::uint32_t all = 0;
  std::uint32_t bits[4] = {};
  for (int v = 1; v <= kSymbols; ++v) {
    const std::uint32_t found = SlotsWithThree(hits.cells[v]) & played;
    all |= found;
    for (int j = 0; j < 4; ++j) bits[j] |= (v >> j & 1) ? found : 0u;
  }
  hits.slots = all;
  for (int j = 0; j < 4; ++j) hits.valueBits[j] = bits[j];
}

const SpinKernel& SpinKernel::Get() {
  static const SpinKernel kernel;
  return kernel;
}

namespace {

// The count table entry of a map of cells on the reels first … last (bit 0 = the first reel's
// row 0): per five-cell slot the count of its cells in the map, per column slot whether the whole
// reel is in it.
std::uint64_t CountEntry(unsigned map, int first, int last) {
  std::uint32_t low = 0, high = 0;
  for (int slot = 0; slot < SpinKernel::kSlots; ++slot) {
    if (slot >= 20 && slot < 25) {
      const int reel = slot - 20;
      if (reel >= first && reel <= last && ((map >> (3 * (reel - first))) & 7u) == 7u) {
        low |= 1u << slot;
      }
      continue;
    }
    const auto& positions = kFiveCell[slot < 20 ? slot : slot - 5].positions;
    unsigned count = 0;
    for (int r = first; r <= last; ++r) count += (map >> (positions[r] - 1 - 3 * first)) & 1u;
    low |= (count & 1u) << slot;
    high |= ((count >> 1) & 1u) << slot;
  }
  return static_cast<std::uint64_t>(high) << 32 | low;
}

// The reel mask entry of a map of cells on the reels first … last: the reels whose cell of the
// slot's line is in the map; a column slot gives kColumnMask from the left part alone.
std::uint8_t MaskEntry(int slot, unsigned map, int first, int last) {
  if (SpinKernel::IsColumnSlot(slot)) return first == 0 ? kColumnMask : 0;
  const auto& positions = kFiveCell[slot < 20 ? slot : slot - 5].positions;
  unsigned mask = 0;
  for (int r = first; r <= last; ++r) mask |= ((map >> (positions[r] - 1 - 3 * first)) & 1u) << r;
  return static_cast<std::uint8_t>(mask);
}

}  // namespace

SpinKernel::SpinKernel() {
  for (unsigned map = 0; map < left_.size(); ++map) left_[map] = CountEntry(map, 0, 2);
  for (unsigned map = 0; map < right_.size(); ++map) right_[map] = CountEntry(map, 3, 4);
  for (int slot = 0; slot < kSlots; ++slot) {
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
