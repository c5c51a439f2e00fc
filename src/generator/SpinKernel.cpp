// Draw tables of the spin kernel and the application of line effects to the spin totals.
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

const SpinKernel& SpinKernel::Get() {
  static const SpinKernel kernel;
  return kernel;
}

SpinKernel::SpinKernel() {
  for (BandSet set : {BandSet::Hard, BandSet::Easy}) {
    const auto& bands = Bands(set);
    for (int r = 0; r < kReels; ++r) {
      ReelDraw& d = draws_[Index(set)][r];
      d.bound = bands[r].drawBound;
      for (int v = 0; v < kMaxDraw; ++v) {
        d.value[v] = static_cast<std::uint8_t>(BandValue(v, bands[r].thresholds));
      }
    }
  }
}

}  // namespace slotmath
