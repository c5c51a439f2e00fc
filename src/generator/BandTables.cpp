// Names and weights of the band sets.
#include "generator/BandTables.h"

namespace slotmath {

std::string_view BandSetName(BandSet set) { return set == BandSet::Easy ? "easy" : "hard"; }

std::array<int, kSymbols> BandWeights(const ReelBand& band) {
  std::array<int, kSymbols> weights{};
  for (int v = 0; v < band.drawBound; ++v) {
    const int value = BandValue(v, band.thresholds);
    if (value > 0) ++weights[value - 1];
  }
  return weights;
}

}  // namespace slotmath
