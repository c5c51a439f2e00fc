// The band set data and the band draw rule.
#include "generator/BandTables.h"

namespace slotmath {
namespace {

// Easy set (used while the machine pays at or below its target). Reel 3's ninth threshold is 80.
constexpr std::array<ReelBand, kReels> kEasy = {{
    {84, {2, 9, 18, 29, 42, 57, 74, 77, 80, 85}},
    {85, {3, 10, 19, 30, 43, 58, 75, 78, 81, 86}},
    {86, {4, 11, 20, 31, 44, 59, 76, 79, 82, 87}},
    {85, {3, 10, 19, 30, 43, 58, 75, 78, 80, 86}},
    {84, {2, 9, 18, 29, 42, 57, 74, 77, 80, 85}},
}};

// Hard set (used while the machine pays above its target).
constexpr std::array<ReelBand, kReels> kHard = {{
    {84, {2, 8, 13, 21, 33, 52, 78, 80, 82, 85}},
    {85, {3, 9, 14, 22, 34, 53, 79, 81, 83, 86}},
    {86, {4, 10, 15, 23, 35, 54, 80, 82, 84, 87}},
    {85, {3, 9, 14, 22, 34, 53, 79, 81, 83, 86}},
    {84, {2, 8, 13, 21, 33, 52, 78, 80, 82, 85}},
}};

}  // namespace

std::string_view BandSetName(BandSet set) { return set == BandSet::Easy ? "easy" : "hard"; }

const std::array<ReelBand, kReels>& Bands(BandSet set) {
  return set == BandSet::Easy ? kEasy : kHard;
}

int BandValue(int v, const std::array<int, kSymbols>& thresholds) {
  for (int i = 0; i < kSymbols; ++i) {
    if (v < thresholds[i]) return kThresholdValues[i];
  }
  return 0;
}

std::array<int, kSymbols> BandWeights(const ReelBand& band) {
  std::array<int, kSymbols> weights{};
  for (int v = 0; v < band.drawBound; ++v) {
    const int value = BandValue(v, band.thresholds);
    if (value > 0) ++weights[value - 1];
  }
  return weights;
}

}  // namespace slotmath
