// Exact return of a band set: expected pays by symbol and reel mask from the band weights, and the
// per-spin probabilities from sums over the cell sets of each symbol value.
#include "ParCalculator.h"

#include <array>
#include <bit>
#include <cstdint>

#include "generator/LineTable.h"
#include "generator/PayTable.h"
#include "generator/SpinKernel.h"

namespace slotsim {
namespace {

using slotmath::kReels;
using slotmath::kSymbols;
using slotmath::PayTable;
using slotmath::SlotAward;
using slotmath::SpinKernel;

using i128 = __int128;
// The grid has three rows on each of five reels. Cell c lies on reel c / 3, and a set of cells is
// a 15-bit mask with position p at bit p − 1.
constexpr int kCells = 15;
constexpr std::uint32_t kAllCells = (1u << kCells) - 1;

// Euclid's algorithm. Gcd(0, d) gives d, which is what turns a zero sum into 0/1 in Reduce.
i128 Gcd(i128 a, i128 b) {
  if (a < 0) a = -a;
  while (b != 0) {
    const i128 t = a % b;
    a = b;
    b = t;
  }
  return a;
}

// A non-negative fraction with 128-bit terms, kept reduced.
struct Fraction {
  i128 num = 0;
  i128 den = 1;
  // Brings both terms to the least common denominator, dividing by g before multiplying to keep
  // the intermediate products small. For 1/4 + 1/6, g is 2, l is 12 and the numerator becomes 1·3
  // + 1·2, giving 5/12. d must be positive.
  void Add(i128 n, i128 d) {
    const i128 g = Gcd(den, d);
    const i128 l = den / g * d;
    num = num * (l / den) + n * (l / d);
    den = l;
    Reduce();
  }
  // k must be positive: a zero would leave the fraction without a valid denominator.
  void DivideBy(i128 k) {
    den *= k;
    Reduce();
  }
  void Reduce() {
    const i128 g = Gcd(num, den);
    if (g > 1) {
      num /= g;
      den /= g;
    }
  }
  double Value() const { return static_cast<double>(num) / static_cast<double>(den); }
  std::string Text() const { return ToString(num) + "/" + ToString(den); }
  // Digits come out lowest first, so each is put in front of the others. v must not be negative,
  // since the loop runs only while v is above zero.
  static std::string ToString(i128 v) {
    if (v == 0) return "0";
    std::string s;
    while (v > 0) {
      s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
      v /= 10;
    }
    return s;
  }
};

// A played line or column: its cells' positions (reel order; a column's three rows).
struct PlayedSlot {
  bool column = false;
  int reel = 0;  // columns only
  std::array<int, 5> positions{};
};

std::vector<PlayedSlot> SlotsOf(int lines) {
  std::vector<PlayedSlot> out;
  const std::uint32_t bits = SpinKernel::PlayedSlots(lines);
  for (int slot = 0; slot < SpinKernel::kSlots; ++slot) {
    if (!((bits >> slot) & 1u)) continue;
    PlayedSlot s;
    if (SpinKernel::IsColumnSlot(slot)) {
      s.column = true;
      // Slots 20 to 24 are the reel columns. Five-cell slots above them skip these five numbers in
      // their own table, so slot 25 reads kFiveCell[20].
      s.reel = slot - 20;
      const auto& c = slotmath::kColumns[s.reel].positions;
      // The two zeros are padding. AwardOn reads just three positions of a column, so they are
      // never used as cells.
      s.positions = {c[0], c[1], c[2], 0, 0};
    } else {
      s.positions = slotmath::kFiveCell[slot < 20 ? slot : slot - 5].positions;
    }
    out.push_back(s);
  }
  return out;
}

// Band weights: [reel][value − 1], and the draw bounds.
struct Weights {
  std::array<std::array<int, kSymbols>, kReels> w{};
  std::array<int, kReels> bound{};
};

Weights WeightsOf(slotmath::BandSet set) {
  Weights out;
  const auto& bands = slotmath::Bands(set);
  for (int r = 0; r < kReels; ++r) {
    out.w[r] = slotmath::BandWeights(bands[r]);
    out.bound[r] = bands[r].drawBound;
  }
  return out;
}

// Effect of symbol value v on a played slot whose cells holding v are the set `cells`.
const SlotAward& AwardOn(const PlayedSlot& s, int v, std::uint32_t cells) {
  const PayTable& pay = PayTable::Get();
  if (s.column) {
    bool full = true;
    for (int k = 0; k < 3; ++k) full = full && ((cells >> (s.positions[k] - 1)) & 1u);
    return pay.Award(true, full ? v : 0, slotmath::kColumnMask);
  }
  unsigned mask = 0;
  for (int r = 0; r < kReels; ++r) mask |= ((cells >> (s.positions[r] - 1)) & 1u) << r;
  return pay.Award(false, v, mask);
}

// Exact expected pay multipliers and the per-rule probabilities.
void ExpectedPays(const Weights& wt, const std::vector<PlayedSlot>& slots, ParResult& out) {
  const auto lineRules = slotmath::LineRules();
  const auto columnRules = slotmath::ColumnRules();
  std::vector<i128> lineRuleNum(lineRules.size(), 0);
  // Every line takes one cell from each reel, so all lines share this denominator and their
  // numerators can be added as plain integers.
  i128 d5 = 1;
  for (int r = 0; r < kReels; ++r) d5 *= wt.bound[r];
  Fraction expected;
  int fiveCell = 0;
  std::vector<double> columnPerSpin(columnRules.size(), 0);
  for (const PlayedSlot& s : slots) {
    if (s.column) {
      // A column's three cells come from the same band, so its denominator is that reel's bound
      // cubed. The cast makes the whole product 128 bits wide.
      const i128 d = static_cast<i128>(wt.bound[s.reel]) * wt.bound[s.reel] * wt.bound[s.reel];
      for (int v = 1; v <= kSymbols; ++v) {
        const SlotAward& a = PayTable::Get().Award(true, v, slotmath::kColumnMask);
        const i128 w = wt.w[s.reel][v - 1];
        if (a.pay) expected.Add(w * w * w * a.pay, d);
        if (a.rule >= 0)
          columnPerSpin[a.rule] += static_cast<double>(w * w * w) / static_cast<double>(d);
      }
      continue;
    }
    ++fiveCell;
    i128 lineNum = 0;
    for (int v = 1; v <= kSymbols; ++v) {
      for (unsigned mask = 0; mask < 32; ++mask) {
        const SlotAward& a = PayTable::Get().Award(false, v, mask);
        // Leaves before a.rule is used as an index below.
        if (!a.record()) continue;
        i128 ways = 1;
        for (int r = 0; r < kReels; ++r) {
          const int w = wt.w[r][v - 1];
          // Reels outside the mask count the draws that are not v, so the masks exclude each other
          // and five of a kind is not counted again as four. With bound 10 and weight 2 on each
          // reel, mask 00111 has 2·2·2·8·8 = 512 of 100000 ways.
          ways *= ((mask >> r) & 1u) ? w : wt.bound[r] - w;
        }
        lineNum += ways * a.pay;
        lineRuleNum[a.rule] += ways;
      }
    }
    expected.Add(lineNum, d5);
  }
  const int columns = static_cast<int>(slots.size()) - fiveCell;
  out.expectedPayPerSpin = expected.Value() * out.options.bet;
  // The bet cancels out of pay divided by total bet, so the multiplier sum need only be divided by
  // the line count, which must not be zero.
  Fraction rtp = expected;
  rtp.DivideBy(out.options.lines);
  out.rtp = rtp.Value();
  out.rtpExact = rtp.Text();
  for (size_t i = 0; i < lineRules.size(); ++i) {
    const auto& rule = lineRules[i];
    RuleShare share{false,
                    rule.symbol - 1,
                    std::string(slotmath::MatchName(rule.match)),
                    std::string(slotmath::AwardName(rule.award)),
                    rule.amount,
                    0,
                    0,
                    0};
    // Summed over all played lines, this is an expected number of wins and not a probability; it
    // may exceed 1.
    share.perSpin = static_cast<double>(lineRuleNum[i]) / static_cast<double>(d5);
    share.perLine = fiveCell > 0 ? share.perSpin / fiveCell : 0;
    const bool pays = rule.award == slotmath::Award::Pay;
    // Bonus awards have no credit value here, so their share is 0. A paying rule with perSpin 0.05
    // and amount 10 on 25 lines adds 0.05·10 / 25 = 0.02.
    share.rtp = pays ? share.perSpin * rule.amount / out.options.lines : 0;
    if (fiveCell > 0) out.shares.push_back(share);
  }
  for (size_t i = 0; i < columnRules.size() && columns > 0; ++i) {
    const auto& rule = columnRules[i];
    RuleShare share{true,
                    rule.symbol - 1,
                    "full reel",
                    std::string(slotmath::AwardName(rule.award)),
                    rule.amount,
                    columnPerSpin[i] / columns,
                    columnPerSpin[i],
                    0};
    const bool pays =
        rule.award != slotmath::Award::Strawberry && rule.award != slotmath::Award::Cauldron;
    share.rtp = pays ? share.perSpin * rule.amount / out.options.lines : 0;
    out.shares.push_back(share);
  }
}

// Probability of each cell set of value v (bit p−1 = position p holds v), the other cells not.
std::vector<double> SetProbabilities(const Weights& wt, int v, bool withComplement) {
  std::vector<double> p(1u << kCells, 0.0);
  p[0] = 1.0;
  for (int c = 0; c < kCells; ++c) {
    const int r = c / 3;
    const double q = static_cast<double>(wt.w[r][v - 1]) / wt.bound[r];
    const std::uint32_t half = 1u << c;
    for (std::uint32_t a = 0; a < half; ++a) {
      // Must come before p[a] is scaled, or the new entry would carry the factor 1 − q as well.
      p[a | half] = p[a] * q;
      if (withComplement) p[a] *= 1.0 - q;
    }
  }
  return p;
}

// What the cell set `cells` of value v brings about on the played slots.
struct SetEffects {
  bool record = false, pays = false, strawberry = false, cauldron = false, roulette = false,
       dice = false;
  unsigned jackpot = 0;
};

// Flags are combined with or, so a set that wins on several slots still counts once per spin.
SetEffects EffectsOf(const std::vector<PlayedSlot>& slots, int v, std::uint32_t cells) {
  SetEffects e;
  for (const PlayedSlot& s : slots) {
    const SlotAward& a = AwardOn(s, v, cells);
    e.record = e.record || a.record();
    e.pays = e.pays || a.pay > 0;
    e.strawberry = e.strawberry || a.strawberry > 0;
    e.cauldron = e.cauldron || a.cauldron > 0;
    e.roulette = e.roulette || a.roulette > 0;
    e.dice = e.dice || a.dice > 0;
    e.jackpot |= a.jackpot;
  }
  return e;
}

// Per-spin probabilities of the single-symbol events, and of no win and no pay at all: the cells
// are given out to the values one value at a time (sums over the subsets of the cells not yet
// given), keeping only the ways in which no value wins (pays).
void SpinProbabilities(const Weights& wt, const std::vector<PlayedSlot>& slots, ParResult& out) {
  const std::size_t n = 1u << kCells;
  std::vector<double> noWin(n, 0.0), noPay(n, 0.0);
  noWin[0] = noPay[0] = 1.0;
  for (int v = 1; v <= kSymbols; ++v) {
    // The exact table serves the events of this value alone. The weight table serves the sharing
    // out of cells, where the remaining cells get their factors from other values.
    const std::vector<double> exact = SetProbabilities(wt, v, true);
    const std::vector<double> weight = SetProbabilities(wt, v, false);
    std::vector<char> wins(n), pays(n);
    for (std::uint32_t a = 0; a < n; ++a) {
      const SetEffects e = EffectsOf(slots, v, a);
      wins[a] = e.record;
      pays[a] = e.pays;
      const double p = exact[a];
      // The sets of one value exclude each other, so their probabilities add up. Adding across
      // values as well gives a probability as long as a single value can cause the event.
      if (e.strawberry) out.strawberry += p;
      if (e.cauldron) out.cauldron += p;
      if (e.roulette) out.roulette += p;
      if (e.dice) out.dice += p;
      if (e.jackpot & slotmath::kJackpotBit1) out.fivePumpkins += p;
      if (e.jackpot & slotmath::kJackpotBit2) out.fourPumpkins += p;
      if (e.jackpot & slotmath::kJackpotBit3) out.fiveDevils += p;
    }
    std::vector<double> nextWin(n, 0.0), nextPay(n, 0.0);
    const bool last = v == kSymbols;
    // After the last value only the full grid is read, so the other sets are skipped.
    for (std::uint32_t m = last ? kAllCells : 0; m < n; ++m) {
      double sw = 0, sp = 0;
      // Walks the subsets of m downwards: m = 101 gives 101, 100, 001, 000. The test for zero has
      // to follow the work, because the empty set counts too and the next step from 0 would return
      // to m.
      for (std::uint32_t a = m;; a = (a - 1) & m) {
        // A slot's award for a value depends only on that value's own cells, so the no-win ways of
        // the earlier values on m ^ a can be multiplied by this value's weight on a.
        if (!wins[a]) sw += noWin[m ^ a] * weight[a];
        if (!pays[a]) sp += noPay[m ^ a] * weight[a];
        if (a == 0) break;
      }
      nextWin[m] = sw;
      nextPay[m] = sp;
    }
    noWin.swap(nextWin);
    noPay.swap(nextPay);
  }
  out.hitFrequency = 1.0 - noWin[kAllCells];
  out.payFrequency = 1.0 - noPay[kAllCells];
}

}  // namespace

// The options are stored first because ExpectedPays reads the bet and line count from the result.
ParResult ComputePar(const ParOptions& options) {
  ParResult out;
  out.options = options;
  out.qualifying = slotmath::IsQualifying(options.bet, options.lines);
  const Weights wt = WeightsOf(options.bands);
  const std::vector<PlayedSlot> slots = SlotsOf(options.lines);
  ExpectedPays(wt, slots, out);
  SpinProbabilities(wt, slots, out);
  return out;
}

}  // namespace slotsim
