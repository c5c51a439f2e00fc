// The pay table rules and their compilation into the lookup by symbol value and reel mask.
#include "generator/PayTable.h"

#include <bit>

namespace slotmath {
namespace {

using enum LineMatch;
using enum Award;

constexpr LineRule kLineRules[] = {
    {1, Five, Pay, 200, 3, Jackpot::None},
    {1, AnyFour, Pay, 50, 2, Jackpot::None},
    {1, AnyThree, Pay, 10, 3, Jackpot::None},
    {2, Five, Pay, 150, 3, Jackpot::None},
    {2, AnyFour, Pay, 100, 3, Jackpot::None},
    {2, ThreeAdjacent, Pay, 7, 0, Jackpot::None},
    {3, Five, Pay, 75, 2, Jackpot::None},
    {3, AnyFour, Pay, 30, 2, Jackpot::None},
    {3, OuterThree, Pay, 5, 0, Jackpot::None},
    {3, MiddleThree, Pay, 2, 0, Jackpot::None},
    {4, Five, Pay, 30, 2, Jackpot::None},
    {4, AnyFour, Pay, 2, 0, Jackpot::None},
    {5, Five, Pay, 2000, 3, Jackpot::None},
    {5, AnyFour, Strawberry, 2, -1, Jackpot::None},
    {5, ThreeAdjacent, Strawberry, 1, -1, Jackpot::None},
    {6, Five, Pay, 30, 2, Jackpot::None},
    {6, AnyFour, Pay, 7, 0, Jackpot::None},
    {6, OuterThree, Pay, 5, 0, Jackpot::None},
    {6, MiddleThree, Pay, 2, 0, Jackpot::None},
    {7, Five, Pay, 10000, 4, Jackpot::FivePumpkins},
    {7, AnyFour, Pay, 2000, 4, Jackpot::FourPumpkins},
    {7, AnyThree, Pay, 200, 3, Jackpot::None},
    {8, Five, Pay, 2000, 4, Jackpot::FiveDevils},
    {8, AnyFour, Pay, 1000, 3, Jackpot::None},
    {8, ThreeAdjacent, Pay, 500, 3, Jackpot::None},
    {8, AnyThree, Pay, 200, 3, Jackpot::None},
    {9, Five, Pay, 2000, 3, Jackpot::None},
    {9, AnyFour, Pay, 500, 3, Jackpot::None},
    {9, OuterThree, Pay, 250, 3, Jackpot::None},
    {10, Five, Cauldron, 3, -1, Jackpot::None},
    {10, FourAdjacent, Cauldron, 2, -1, Jackpot::None},
    {10, ContainsOuterThree, Cauldron, 1, -1, Jackpot::None},
};

constexpr ColumnRule kColumnRules[] = {
    {1, Pay, 100, 0},       {2, Roulette, 70, -1}, {3, Dice, 50, -1},   {4, Pay, 20, 0},
    {5, Strawberry, 1, -1}, {6, Pay, 20, 0},       {7, Pay, 300, 3},    {8, Pay, 250, 3},
    {9, Pay, 200, 3},       {10, Cauldron, 1, -1},
};

constexpr unsigned kReels012 = 0b00111, kReels123 = 0b01110, kReels234 = 0b11100;

bool Contains(unsigned mask, unsigned part) { return (mask & part) == part; }

unsigned JackpotBit(Jackpot jackpot) {
  switch (jackpot) {
    case Jackpot::FivePumpkins: return kJackpotBit1;
    case Jackpot::FourPumpkins: return kJackpotBit2;
    case Jackpot::FiveDevils: return kJackpotBit3;
    case Jackpot::None: break;
  }
  return 0;
}

SlotAward CompileLine(const LineRule& rule, int index) {
  SlotAward a;
  a.level = static_cast<std::int8_t>(rule.level);
  a.rule = static_cast<std::int8_t>(index);
  a.jackpot = static_cast<std::uint8_t>(JackpotBit(rule.jackpot));
  if (rule.award == Pay) a.pay = static_cast<std::uint16_t>(rule.amount);
  if (rule.award == Strawberry) a.strawberry = static_cast<std::uint8_t>(rule.amount);
  if (rule.award == Cauldron) a.cauldron = static_cast<std::uint8_t>(rule.amount);
  return a;
}

SlotAward CompileColumn(const ColumnRule& rule, int index) {
  SlotAward a;
  a.level = static_cast<std::int8_t>(rule.level);
  a.rule = static_cast<std::int8_t>(index);
  const auto small = static_cast<std::uint8_t>(rule.amount);
  switch (rule.award) {
    case Pay: a.pay = static_cast<std::uint16_t>(rule.amount); break;
    case Strawberry: a.strawberry = small; break;
    case Cauldron: a.cauldron = small; break;
    case Roulette: a.roulette = small; a.pay = small; break;
    case Dice: a.dice = small; a.pay = small; break;
  }
  return a;
}

}  // namespace

std::span<const LineRule> LineRules() { return kLineRules; }

std::span<const ColumnRule> ColumnRules() { return kColumnRules; }

bool Matches(LineMatch match, unsigned mask) {
  mask &= 31u;
  const int n = std::popcount(mask);
  switch (match) {
    case Five: return n == 5;
    case AnyFour: return n == 4;
    case AnyThree: return n == 3;
    case ThreeAdjacent: return mask == kReels012 || mask == kReels123 || mask == kReels234;
    case OuterThree: return mask == kReels012 || mask == kReels234;
    case MiddleThree: return mask == kReels123;
    case FourAdjacent: return mask == 0b01111 || mask == 0b11110;
    case ContainsOuterThree: return Contains(mask, kReels012) || Contains(mask, kReels234);
  }
  return false;
}

std::string_view MatchName(LineMatch match) {
  switch (match) {
    case Five: return "five";
    case AnyFour: return "any four";
    case AnyThree: return "any three";
    case ThreeAdjacent: return "three adjacent";
    case OuterThree: return "three on reels 1-3 or 3-5";
    case MiddleThree: return "three on reels 2-4";
    case FourAdjacent: return "four adjacent";
    case ContainsOuterThree: return "three adjacent from reel 1 or to reel 5";
  }
  return "";
}

std::string_view AwardName(Award award) {
  switch (award) {
    case Pay: return "pays";
    case Strawberry: return "strawberry pick";
    case Cauldron: return "cauldron";
    case Roulette: return "roulette";
    case Dice: return "dice";
  }
  return "";
}

const PayTable& PayTable::Get() {
  static const PayTable table;
  return table;
}

PayTable::PayTable() {
  for (int s = 1; s <= kSymbols; ++s) {
    for (unsigned mask = 0; mask < 32; ++mask) {
      if (!((kThreeOrMore >> mask) & 1)) continue;
      for (int i = 0; i < static_cast<int>(std::size(kLineRules)); ++i) {
        const LineRule& rule = kLineRules[i];
        if (rule.symbol == s && Matches(rule.match, mask)) {
          awards_[0][s][mask] = CompileLine(rule, i);
          break;
        }
      }
    }
  }
  for (int i = 0; i < static_cast<int>(std::size(kColumnRules)); ++i) {
    awards_[1][kColumnRules[i].symbol][kColumnMask] = CompileColumn(kColumnRules[i], i);
  }
}

}  // namespace slotmath
