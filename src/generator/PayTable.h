// The pay table of the evaluation, as data (the pay-table screen lists the same rules) and as a
// compiled lookup by symbol value and reel mask for the spin kernel.
//
// A five-cell line pays by the symbol value s that fills three or more of its cells and by the
// set S of reels (bit r of the mask for reel r) whose cell holds s; the first rule of s that
// matches S applies. A reel column pays when its three cells hold one value. Amounts multiply
// the bet per line. There is no wild and no scatter.
#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

#include "generator/BandTables.h"

namespace slotmath {

// Which reels of a five-cell line must hold the symbol (S is the set of those reels).
enum class LineMatch {
  Five,                // all five cells
  AnyFour,             // |S| = 4
  AnyThree,            // |S| = 3, any reels
  ThreeAdjacent,       // S = {0,1,2}, {1,2,3} or {2,3,4}
  OuterThree,          // S = {0,1,2} or {2,3,4}
  MiddleThree,         // S = {1,2,3}
  FourAdjacent,        // S = {0,1,2,3} or {1,2,3,4}
  ContainsOuterThree,  // S contains {0,1,2} or {2,3,4}
};

// What a rule does, with `amount` as the multiplier of the bet per line.
enum class Award {
  Pay,         // credits := credits + amount × bet
  Strawberry,  // ctrba := ctrba + amount × bet (no credits)
  Cauldron,    // ctrbb := ctrbb + amount × bet (no credits)
  Roulette,    // ctrbc := amount × bet (set, not added) and pays amount × bet
  Dice,        // ctrbd := amount × bet (set, not added) and pays amount × bet
};

// Jackpot flag a rule sets on a qualifying spin.
enum class Jackpot { None, FivePumpkins, FourPumpkins, FiveDevils };

// Bits of the jackpot flags: saiuac1 (five pumpkins), saiuac2 (four pumpkins), saiuac3 (devils).
inline constexpr unsigned kJackpotBit1 = 1, kJackpotBit2 = 2, kJackpotBit3 = 4;

// One rule of a five-cell line.
struct LineRule {
  int symbol;  // symbol value 1 … 10
  LineMatch match;
  Award award;
  int amount;  // multiplier of the bet per line
  int level;   // award level of the record (caseId): −1 bonus only, 0, 2, 3, 4
  Jackpot jackpot;
};

// The rule of a reel column of one symbol value.
struct ColumnRule {
  int symbol;
  Award award;
  int amount;
  int level;
};

// Five-cell rules in table order (within a symbol, the first match applies), and the column
// rules, one per symbol value 1 … 10.
inline constexpr LineRule kLineRules[] = {
    {1, LineMatch::Five, Award::Pay, 200, 3, Jackpot::None},
    {1, LineMatch::AnyFour, Award::Pay, 50, 2, Jackpot::None},
    {1, LineMatch::AnyThree, Award::Pay, 10, 3, Jackpot::None},
    {2, LineMatch::Five, Award::Pay, 150, 3, Jackpot::None},
    {2, LineMatch::AnyFour, Award::Pay, 100, 3, Jackpot::None},
    {2, LineMatch::ThreeAdjacent, Award::Pay, 7, 0, Jackpot::None},
    {3, LineMatch::Five, Award::Pay, 75, 2, Jackpot::None},
    {3, LineMatch::AnyFour, Award::Pay, 30, 2, Jackpot::None},
    {3, LineMatch::OuterThree, Award::Pay, 5, 0, Jackpot::None},
    {3, LineMatch::MiddleThree, Award::Pay, 2, 0, Jackpot::None},
    {4, LineMatch::Five, Award::Pay, 30, 2, Jackpot::None},
    {4, LineMatch::AnyFour, Award::Pay, 2, 0, Jackpot::None},
    {5, LineMatch::Five, Award::Pay, 2000, 3, Jackpot::None},
    {5, LineMatch::AnyFour, Award::Strawberry, 2, -1, Jackpot::None},
    {5, LineMatch::ThreeAdjacent, Award::Strawberry, 1, -1, Jackpot::None},
    {6, LineMatch::Five, Award::Pay, 30, 2, Jackpot::None},
    {6, LineMatch::AnyFour, Award::Pay, 7, 0, Jackpot::None},
    {6, LineMatch::OuterThree, Award::Pay, 5, 0, Jackpot::None},
    {6, LineMatch::MiddleThree, Award::Pay, 2, 0, Jackpot::None},
    {7, LineMatch::Five, Award::Pay, 10000, 4, Jackpot::FivePumpkins},
    {7, LineMatch::AnyFour, Award::Pay, 2000, 4, Jackpot::FourPumpkins},
    {7, LineMatch::AnyThree, Award::Pay, 200, 3, Jackpot::None},
    {8, LineMatch::Five, Award::Pay, 2000, 4, Jackpot::FiveDevils},
    {8, LineMatch::AnyFour, Award::Pay, 1000, 3, Jackpot::None},
    {8, LineMatch::ThreeAdjacent, Award::Pay, 500, 3, Jackpot::None},
    {8, LineMatch::AnyThree, Award::Pay, 200, 3, Jackpot::None},
    {9, LineMatch::Five, Award::Pay, 2000, 3, Jackpot::None},
    {9, LineMatch::AnyFour, Award::Pay, 500, 3, Jackpot::None},
    {9, LineMatch::OuterThree, Award::Pay, 250, 3, Jackpot::None},
    {10, LineMatch::Five, Award::Cauldron, 3, -1, Jackpot::None},
    {10, LineMatch::FourAdjacent, Award::Cauldron, 2, -1, Jackpot::None},
    {10, LineMatch::ContainsOuterThree, Award::Cauldron, 1, -1, Jackpot::None},
};

inline constexpr ColumnRule kColumnRules[] = {
    {1, Award::Pay, 100, 0},      {2, Award::Roulette, 70, -1},  {3, Award::Dice, 50, -1},
    {4, Award::Pay, 20, 0},       {5, Award::Strawberry, 1, -1}, {6, Award::Pay, 20, 0},
    {7, Award::Pay, 300, 3},      {8, Award::Pay, 250, 3},       {9, Award::Pay, 200, 3},
    {10, Award::Cauldron, 1, -1},
};

// Five-cell rules in table order.
std::span<const LineRule> LineRules();
// Column rules, one per symbol value 1 … 10.
std::span<const ColumnRule> ColumnRules();

// True when the reel mask (bit r = reel r holds the symbol) satisfies the match.
constexpr bool Matches(LineMatch match, unsigned mask) {
  mask &= 31u;
  const int n = std::popcount(mask);
  switch (match) {
    case LineMatch::Five:
      return n == 5;
    case LineMatch::AnyFour:
      return n == 4;
    case LineMatch::AnyThree:
      return n == 3;
    case LineMatch::ThreeAdjacent:
      return mask == 0b00111u || mask == 0b01110u || mask == 0b11100u;
    case LineMatch::OuterThree:
      return mask == 0b00111u || mask == 0b11100u;
    case LineMatch::MiddleThree:
      return mask == 0b01110u;
    case LineMatch::FourAdjacent:
      return mask == 0b01111 || mask == 0b11110;
    case LineMatch::ContainsOuterThree:
      return (mask & 0b00111u) == 0b00111u || (mask & 0b11100u) == 0b11100u;
  }
  return false;
}

// Short English description of a match ("five", "any four", …) and of an award.
std::string_view MatchName(LineMatch match);
std::string_view AwardName(Award award);

// Compiled effect of a five-cell line or a reel column won by one symbol value.
struct SlotAward {
  std::uint16_t pay = 0;        // credits per credit of bet per line
  std::int8_t level = 0;        // award level of the record
  std::int8_t rule = -1;        // index into LineRules() or ColumnRules(); −1: no record
  std::uint8_t strawberry = 0;  // ctrba steps (× bet)
  std::uint8_t cauldron = 0;    // ctrbb steps (× bet)
  std::uint8_t jackpot = 0;     // kJackpotBit… set on a qualifying spin
  std::uint8_t roulette = 0;    // ctrbc amount (× bet) when set, 0 otherwise
  std::uint8_t dice = 0;        // ctrbd amount (× bet) when set, 0 otherwise
  // True when the line or column gives a record.
  bool record() const { return rule >= 0; }
};

// Reel mask that stands for a full column in the award lookup.
inline constexpr unsigned kColumnMask = 31;

// The symbol value on three or more of a line's cells and the reel mask of its cells.
struct LineHit {
  int symbol = 0;  // 0 when no value fills three cells
  unsigned mask = 0;
};

// Masks 0 … 31 with three or more bits, as a bit set.
inline constexpr std::uint32_t kThreeOrMore = [] {
  std::uint32_t bits = 0;
  for (unsigned m = 0; m < 32; ++m) {
    int n = 0;
    for (unsigned b = m; b; b >>= 1) n += static_cast<int>(b & 1);
    if (n >= 3) bits |= 1u << m;
  }
  return bits;
}();

// Reel mask of the cells of a line that hold s.
inline unsigned CellMask(int c0, int c1, int c2, int c3, int c4, int s) {
  return static_cast<unsigned>(c0 == s) | static_cast<unsigned>(c1 == s) << 1 |
         static_cast<unsigned>(c2 == s) << 2 | static_cast<unsigned>(c3 == s) << 3 |
         static_cast<unsigned>(c4 == s) << 4;
}

// Finds the value on three or more cells. If it is not on reel 2 it fills three of reels
// 0, 1, 3, 4 and so is on reel 0 or reel 1: three candidates suffice.
inline LineHit FindLineHit(int c0, int c1, int c2, int c3, int c4) {
  unsigned m = CellMask(c0, c1, c2, c3, c4, c2);
  if ((kThreeOrMore >> m) & 1) return {c2, m};
  m = CellMask(c0, c1, c2, c3, c4, c0);
  if ((kThreeOrMore >> m) & 1) return {c0, m};
  m = CellMask(c0, c1, c2, c3, c4, c1);
  if ((kThreeOrMore >> m) & 1) return {c1, m};
  return {};
}

class PayTable {
 public:
  // The compiled table (built once from the rules).
  static const PayTable& Get();

  // Effect of a five-cell line whose cells hold symbol values c0 … c4 (values outside 1 … 10
  // never pay).
  const SlotAward& Line(int c0, int c1, int c2, int c3, int c4) const {
    const LineHit hit = FindLineHit(c0, c1, c2, c3, c4);
    return Award(false, hit.symbol, hit.mask);
  }
  // Effect of a column holding c0, c1, c2.
  const SlotAward& Column(int c0, int c1, int c2) const {
    const int s = (c0 == c1 && c1 == c2) ? c0 : 0;
    return Award(true, s, kColumnMask);
  }
  // Effect of symbol value s (0 or out of range: none) on the reels of the mask, for a column
  // (mask kColumnMask) or a five-cell line.
  const SlotAward& Award(bool column, int s, unsigned mask) const {
    return awards_[column][static_cast<unsigned>(s) <= kSymbols ? s : 0][mask & 31u];
  }

 private:
  PayTable();
  // [five-cell line, column][symbol value][reel mask]
  std::array<std::array<std::array<SlotAward, 32>, kSymbols + 1>, 2> awards_{};
};

}  // namespace slotmath
