// The weighted reel bands of the outcome generator: for each of the two band sets (easy, hard)
// and each reel, the draw bound and the ten thresholds of the band draw, the fixed order of
// symbol values the thresholds select, and the derived weights. Symbol values run 1 to 10.
#pragma once
#include <array>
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

// The five reel bands of a band set.
const std::array<ReelBand, kReels>& Bands(BandSet set);

// The band draw: symbol value for draw v under the thresholds, or 0 when v is not below the
// last threshold (nothing is written then).
int BandValue(int v, const std::array<int, kSymbols>& thresholds);

// Weights of a reel band: entry value−1 is the number of draws 0 … drawBound−1 giving that value.
std::array<int, kSymbols> BandWeights(const ReelBand& band);

}  // namespace slotmath
