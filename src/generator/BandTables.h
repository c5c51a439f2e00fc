// The weighted reel bands of the outcome generator: for each of the two band sets (easy, hard)
// and each reel, the draw bound and the ten thresholds of the band draw, the fixed order of
// symbol values the thresholds select, the derived weights, and the draw as lookup tables. The
// data is constant at compile time. Symbol values run 1 to 10.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace slotmath {

// Number of reels and rows of the screen.
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
// Number of symbol values (1 … 10).
inline constexpr int kSymbols = 10;

// Symbol values with a role of their own.
inline constexpr int kPumpkin = 7;     // four or five on a line: jackpot combinations
inline constexpr int kDevil = 8;       // five on a line: jackpot combination
inline constexpr int kStrawberry = 5;  // strawberry-pick trigger
inline constexpr int kCauldron = 10;   // cauldron trigger
inline constexpr int kRoulette = 2;    // a full reel triggers the roulette
inline constexpr int kDice = 3;        // a full reel triggers the dice

// The two band sets; the spin test picks Easy when the machine is at or below its target.
enum class BandSet { Hard = 0, Easy = 1 };

// Name of a band set ("easy", "hard").
std::string_view BandSetName(BandSet set);

// Symbol values selected by the thresholds t1 … t10, in threshold order.
inline constexpr std::array<int, kSymbols> kThresholdValues = {7, 10, 1, 2, 3, 6, 4, 9, 8, 5};

// One reel's band: draws are 0 … drawBound−1; a draw v gives the value of the first threshold
// that v is below.
struct ReelBand {
  int drawBound;
  std::array<int, kSymbols> thresholds;
};

// Easy set (used while the machine pays at or below its target). Reel 3's ninth threshold is 80.
inline constexpr std::array<ReelBand, kReels> kEasyBands = {{
    {84, {2, 9, 18, 29, 42, 57, 74, 77, 80, 85}},
    {85, {3, 10, 19, 30, 43, 58, 75, 78, 81, 86}},
    {86, {4, 11, 20, 31, 44, 59, 76, 79, 82, 87}},
    {85, {3, 10, 19, 30, 43, 58, 75, 78, 80, 86}},
    {84, {2, 9, 18, 29, 42, 57, 74, 77, 80, 85}},
}};

// Hard set (used while the machine pays above its target).
inline constexpr std::array<ReelBand, kReels> kHardBands = {{
    {84, {2, 8, 13, 21, 33, 52, 78, 80, 82, 85}},
    {85, {3, 9, 14, 22, 34, 53, 79, 81, 83, 86}},
    {86, {4, 10, 15, 23, 35, 54, 80, 82, 84, 87}},
    {85, {3, 9, 14, 22, 34, 53, 79, 81, 83, 86}},
    {84, {2, 8, 13, 21, 33, 52, 78, 80, 82, 85}},
}};

// The five reel bands of a band set.
constexpr const std::array<ReelBand, kReels>& Bands(BandSet set) {
  return set == BandSet::Easy ? kEasyBands : kHardBands;
}

// The band draw: symbol value for draw v under the thresholds, or 0 when v is not below the
// last threshold (nothing is written then).
constexpr int BandValue(int v, const std::array<int, kSymbols>& thresholds) {
  for (int i = 0; i < kSymbols; ++i) {
    if (v < thresholds[i]) return kThresholdValues[i];
  }
  return 0;
}

// The band draw of a set as lookup tables, for the spin kernel: the draw bound of every cell in
// draw order (reel 0 rows 0 … 2, then reel 1, …) and the value of every draw of each reel. Built
// at compile time, so the kernel's draw of a set has its bounds as constants.
struct BandLookup {
  static constexpr int kCells = kReels * kRows;
  static constexpr int kMaxDraw = 128;  // every draw bound is at most this
  std::array<std::uint32_t, kCells> bounds{};
  std::array<std::array<std::uint8_t, kMaxDraw>, kReels> value{};  // 0 beyond the bound
};

// The lookup tables of a band set.
constexpr BandLookup MakeBandLookup(BandSet set) {
  BandLookup t;
  for (int r = 0; r < kReels; ++r) {
    const ReelBand& band = Bands(set)[static_cast<std::size_t>(r)];
    for (int k = 0; k < kRows; ++k) {
      t.bounds[static_cast<std::size_t>(r * kRows + k)] =
          static_cast<std::uint32_t>(band.drawBound);
    }
    for (int v = 0; v < band.drawBound; ++v) {
      t.value[static_cast<std::size_t>(r)][static_cast<std::size_t>(v)] =
          static_cast<std::uint8_t>(BandValue(v, band.thresholds));
    }
  }
  return t;
}

// The lookup tables of each band set.
template <BandSet S>
inline constexpr BandLookup kBandLookup = MakeBandLookup(S);

static_assert([] {
  for (BandSet set : {BandSet::Easy, BandSet::Hard}) {
    for (const ReelBand& band : Bands(set)) {
      if (band.drawBound < 2 || band.drawBound > BandLookup::kMaxDraw) return false;
    }
  }
  return true;
}(), "every draw bound is in 2 … BandLookup::kMaxDraw");

// Weights of a reel band: entry value−1 is the number of draws 0 … drawBound−1 giving that value.
std::array<int, kSymbols> BandWeights(const ReelBand& band);

}  // namespace slotmath
