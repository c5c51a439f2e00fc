// The pay table rules and their compilation into the lookup by symbol value and reel mask.
#include "generator/PayTable.h"

#include <bit>

namespace slotmath {
namespace {

using enum LineMatch;
using enum Award;

// Turns the rule lists into a table indexed by line or column, symbol value and reel mask, so that
// evaluating a line needs one lookup and no search. The constructor, run on the first Get, finds
// the rule for each entry and has CompileLine or CompileColumn translate it into a SlotAward.
// Entries without a rule keep rule −1 and give no record.
unsigned JackpotBit(Jackpot jackpot) {
  switch (jackpot) {
    case Jackpot::FivePumpkins: return kJackpotBit1;
    case Jackpot::FourPumpkins: return kJackpotBit2;
    case Jackpot::FiveDevils: return kJackpotBit3;
    case Jackpot::None: break;
  }
  return 0;
}

// Translates the three awards that five-cell rules use; index is kept so that a record can be
// traced back to its rule in kLineRules.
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
    // Takes the full amount, not the eight-bit one: 300 for value 7 would wrap to 44.
    case Pay: a.pay = static_cast<std::uint16_t>(rule.amount); break;
    case Strawberry: a.strawberry = small; break;
    case Cauldron: a.cauldron = small; break;
    // The amount goes into both fields because the column sets the trigger and also pays: 70 for
    // value 2 gives roulette 70 and pay 70.
    case Roulette: a.roulette = small; a.pay = small; break;
    case Dice: a.dice = small; a.pay = small; break;
  }
  return a;
}

}  // namespace

std::span<const LineRule> LineRules() { return kLineRules; }

std::span<const ColumnRule> ColumnRules() { return kColumnRules; }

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

// The static local is built once and lives to the end of the program, so pointers to its entries
// stay valid.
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
          // Rule order decides between overlapping matches: for value 8, mask 0b00111 fits
          // ThreeAdjacent (500) and AnyThree (200), and stopping here keeps the 500.
          break;
        }
      }
    }
  }
  for (int i = 0; i < static_cast<int>(std::size(kColumnRules)); ++i) {
    // A column is stored under the full mask alone, and i indexes kColumnRules, not kLineRules.
    awards_[1][kColumnRules[i].symbol][kColumnMask] = CompileColumn(kColumnRules[i], i);
  }
}

}  // namespace slotmath
