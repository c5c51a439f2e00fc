// The pay table through the generator's evaluation: every rule of the five-cell lines on line 1,
// the sets that pay nothing, the reel columns, the jackpot flags and the line groups played.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "GridHelpers.h"
#include "generator/GeneratorNew2.h"

namespace {

using gen_test::Evaluate;
using gen_test::SetLine1;

constexpr int kBet = 3;  // a bet per line that shows every multiplication

// A multiplier of 0 does not mean that nothing happened: three 5s or three 10s at the start pay no
// credits but leave a record with level -1 and add to a counter, whereas level 99 expects no
// record at all.
struct LineCase {
  std::array<int, 5> cells;  // symbol values on reels 0 … 4 of line 1
  int pays;                  // multiplier of the bet (0: none)
  int level;                 // award level of the record; 99: no record
  int strawberry;            // ctrba steps
  int cauldron;              // ctrbb steps
};

// "Cells_1_1_1_1_2": the symbol values of the five cells.
std::string CellsName(const std::array<int, 5>& cells) {
  // The result becomes part of a gtest test name, which allows no spaces or punctuation and must
  // be unique within the suite, so two cases with the same cells would clash.
  std::string s = "Cells";
  for (int v : cells) s += "_" + std::to_string(v);
  return s;
}

// gtest finds PrintTo by argument lookup and uses it to show the parameter in failure messages, in
// place of raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << CellsName(c.cells) << " pays " << c.pays; }

// The value on three or more of the cells.
int Majority(const std::array<int, 5>& cells) {
  // Five cells can hold at most one value three times, so the first hit is the only one: {6, 1, 6,
  // 6, 6} gives 6. With no such value the result is 0.
  for (int v : cells)
    if (std::count(cells.begin(), cells.end(), v) >= 3) return v;
  return 0;
}

class LineRules : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineRules, LineOnePaysAsTheTableSays) {
  const LineCase& c = GetParam();
  GeneratorNew2 g;
  SetLine1(g, c.cells);
  Evaluate(g, kBet, 1);
  EXPECT_EQ(g.nBonus, c.pays * kBet);
  // Counter steps scale with the bet just as prizes do: {5, 5, 1, 5, 5} has 2 steps, so ctrba is 6
  // at a bet of 3.
  EXPECT_EQ(g.ctrba, c.strawberry * kBet);
  EXPECT_EQ(g.ctrbb, c.cauldron * kBet);
  EXPECT_EQ(g.ctrbc, 0);
  EXPECT_EQ(g.ctrbd, 0);
  EXPECT_FALSE(g.saiuac1 || g.saiuac2 || g.saiuac3);  // one line never qualifies
  // The same number as kNone, which is declared further down for the table.
  if (c.level == 99) {
    EXPECT_TRUE(g.premios.empty());
  } else {
    // ASSERT rather than EXPECT, because the checks below index the first record.
    ASSERT_EQ(g.premios.size(), 1u);
    EXPECT_EQ(g.premios[0].linha, 1);
    EXPECT_EQ(g.premios[0].valor, Majority(c.cells));
    EXPECT_EQ(g.premios[0].caseId, c.level);
  }
}

constexpr int kNone = 99;

// Rows with the same count in other places show where position matters: three 3s pay 5 at either
// end but 2 in the middle, and three 9s pay 250 at either end but nothing in the middle. Three 8s
// pay even when split, 200 against 500 when centred. Keep such neighbours together when a rule
// changes.
INSTANTIATE_TEST_SUITE_P(
    PayTable, LineRules,
    ::testing::Values(
        LineCase{{1, 1, 1, 1, 1}, 200, 3, 0, 0}, LineCase{{1, 1, 1, 1, 2}, 50, 2, 0, 0},
        LineCase{{2, 1, 1, 1, 2}, 10, 3, 0, 0}, LineCase{{1, 2, 1, 2, 1}, 10, 3, 0, 0},
        LineCase{{2, 2, 2, 2, 2}, 150, 3, 0, 0}, LineCase{{2, 2, 2, 2, 1}, 100, 3, 0, 0},
        LineCase{{2, 2, 2, 1, 1}, 7, 0, 0, 0}, LineCase{{1, 2, 2, 2, 1}, 7, 0, 0, 0},
        LineCase{{2, 1, 2, 1, 2}, 0, kNone, 0, 0}, LineCase{{2, 2, 1, 2, 1}, 0, kNone, 0, 0},
        LineCase{{3, 3, 3, 3, 3}, 75, 2, 0, 0}, LineCase{{3, 3, 1, 3, 3}, 30, 2, 0, 0},
        LineCase{{3, 3, 3, 1, 1}, 5, 0, 0, 0}, LineCase{{1, 1, 3, 3, 3}, 5, 0, 0, 0},
        LineCase{{1, 3, 3, 3, 1}, 2, 0, 0, 0}, LineCase{{3, 1, 3, 1, 3}, 0, kNone, 0, 0},
        LineCase{{4, 4, 4, 4, 4}, 30, 2, 0, 0}, LineCase{{4, 4, 1, 4, 4}, 2, 0, 0, 0},
        LineCase{{4, 4, 4, 1, 1}, 0, kNone, 0, 0}, LineCase{{5, 5, 5, 5, 5}, 2000, 3, 0, 0},
        LineCase{{5, 5, 1, 5, 5}, 0, -1, 2, 0}, LineCase{{5, 5, 5, 1, 1}, 0, -1, 1, 0},
        LineCase{{1, 5, 5, 5, 1}, 0, -1, 1, 0}, LineCase{{5, 1, 5, 1, 5}, 0, kNone, 0, 0},
        LineCase{{6, 6, 6, 6, 6}, 30, 2, 0, 0}, LineCase{{6, 1, 6, 6, 6}, 7, 0, 0, 0},
        LineCase{{1, 1, 6, 6, 6}, 5, 0, 0, 0}, LineCase{{1, 6, 6, 6, 1}, 2, 0, 0, 0},
        LineCase{{6, 1, 6, 6, 1}, 0, kNone, 0, 0}, LineCase{{7, 7, 7, 7, 7}, 10000, 4, 0, 0},
        LineCase{{7, 7, 1, 7, 7}, 2000, 4, 0, 0}, LineCase{{7, 1, 7, 1, 7}, 200, 3, 0, 0},
        LineCase{{8, 8, 8, 8, 8}, 2000, 4, 0, 0}, LineCase{{8, 8, 8, 8, 1}, 1000, 3, 0, 0},
        LineCase{{1, 8, 8, 8, 1}, 500, 3, 0, 0}, LineCase{{8, 1, 8, 1, 8}, 200, 3, 0, 0},
        LineCase{{8, 8, 1, 1, 8}, 200, 3, 0, 0}, LineCase{{9, 9, 9, 9, 9}, 2000, 3, 0, 0},
        LineCase{{9, 1, 9, 9, 9}, 500, 3, 0, 0}, LineCase{{9, 9, 9, 1, 1}, 250, 3, 0, 0},
        LineCase{{1, 1, 9, 9, 9}, 250, 3, 0, 0}, LineCase{{1, 9, 9, 9, 1}, 0, kNone, 0, 0},
        LineCase{{9, 1, 9, 1, 9}, 0, kNone, 0, 0}, LineCase{{10, 10, 10, 10, 10}, 0, -1, 0, 3},
        LineCase{{10, 10, 10, 10, 1}, 0, -1, 0, 2}, LineCase{{1, 10, 10, 10, 10}, 0, -1, 0, 2},
        LineCase{{10, 10, 10, 1, 10}, 0, -1, 0, 1}, LineCase{{10, 1, 10, 10, 10}, 0, -1, 0, 1},
        LineCase{{10, 10, 10, 1, 1}, 0, -1, 0, 1}, LineCase{{10, 10, 1, 10, 10}, 0, kNone, 0, 0},
        LineCase{{1, 10, 10, 10, 1}, 0, kNone, 0, 0}, LineCase{{10, 1, 10, 1, 10}, 0, kNone, 0, 0},
        LineCase{{1, 2, 3, 4, 5}, 0, kNone, 0, 0}),
    [](const auto& info) { return CellsName(info.param.cells); });

// Column symbols act in two ways: 5 and 10 add steps to a counter and pay nothing, while 2 and 3
// pay and also set an amount equal to the prize, 70 or 50 times the bet.
struct ColumnCase {
  int symbol;
  int pays;
  int level;
  int strawberry, cauldron;  // steps added
  int roulette, dice;        // amounts set
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << "symbol " << c.symbol << " pays " << c.pays; }

class ColumnRules : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnRules, FullMiddleReelWithTwentyFiveLines) {
  const ColumnCase& c = GetParam();
  GeneratorNew2 g;
  // Cells are numbered down each reel, three per reel, so 7, 8 and 9 are the middle reel, whose
  // column is number 23.
  for (int p : {7, 8, 9}) g.tabela[p] = c.symbol;
  gen_test::FillBackground(g.tabela, {7, 8, 9}, {c.symbol});
  Evaluate(g, kBet, 25);
  EXPECT_EQ(g.nBonus, c.pays * kBet);
  EXPECT_EQ(g.ctrba, c.strawberry * kBet);
  EXPECT_EQ(g.ctrbb, c.cauldron * kBet);
  EXPECT_EQ(g.ctrbc, c.roulette * kBet);
  EXPECT_EQ(g.ctrbd, c.dice * kBet);
  // Exactly one record shows that the background and the twenty lines crossing the reel add
  // nothing.
  ASSERT_EQ(g.premios.size(), 1u);
  EXPECT_EQ(g.premios[0].linha, 23);
  EXPECT_EQ(g.premios[0].valor, c.symbol);
  EXPECT_EQ(g.premios[0].caseId, c.level);

  // The same grid is evaluated again, so this also checks that totals left from the first run are
  // reset.
  Evaluate(g, kBet, 15);  // columns are played only with more than 20 lines
  EXPECT_EQ(g.nBonus, 0);
  EXPECT_TRUE(g.premios.empty());
  EXPECT_EQ(g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PayTable, ColumnRules,
    ::testing::Values(ColumnCase{1, 100, 0, 0, 0, 0, 0}, ColumnCase{2, 70, -1, 0, 0, 70, 0},
                      ColumnCase{3, 50, -1, 0, 0, 0, 50}, ColumnCase{4, 20, 0, 0, 0, 0, 0},
                      ColumnCase{5, 0, -1, 1, 0, 0, 0}, ColumnCase{6, 20, 0, 0, 0, 0, 0},
                      ColumnCase{7, 300, 3, 0, 0, 0, 0}, ColumnCase{8, 250, 3, 0, 0, 0, 0},
                      ColumnCase{9, 200, 3, 0, 0, 0, 0}, ColumnCase{10, 0, -1, 0, 1, 0, 0}),
    [](const auto& info) { return "Symbol" + std::to_string(info.param.symbol); });

// The prize is added per column but the trigger amount is assigned: at a bet of 3, nBonus is 2 ×
// 210 = 420 while ctrbc stays 210.
TEST(PayTableColumns, TwoRouletteReelsPayTwiceButSetTheTriggerOnce) {
  GeneratorNew2 g;
  for (int p : {1, 2, 3, 7, 8, 9}) g.tabela[p] = 2;
  gen_test::FillBackground(g.tabela, {1, 2, 3, 7, 8, 9}, {2});
  Evaluate(g, kBet, 25);
  EXPECT_EQ(g.ctrbc, 70 * kBet);
  EXPECT_EQ(g.nBonus, 140 * kBet);
  ASSERT_EQ(g.premios.size(), 2u);
  EXPECT_EQ(g.premios[0].linha, 21);
  EXPECT_EQ(g.premios[1].linha, 23);
}

struct FlagCase {
  std::array<int, 5> cells;
  int aposta, linhas;
  bool saiuac1, saiuac2, saiuac3;
};

// "Cells_7_7_7_7_7_Bet2On25Lines".
std::string FlagName(const FlagCase& c) {
  // Bet and line count belong in the name because the same cells recur with different stakes, such
  // as {7, 7, 1, 7, 7} at 2 credits and at 1.
  return CellsName(c.cells) + "_Bet" + std::to_string(c.aposta) + "On" + std::to_string(c.linhas) + "Lines";
}

void PrintTo(const FlagCase& c, std::ostream* os) { *os << FlagName(c); }

class JackpotFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(JackpotFlags, OnlyAQualifyingSpinSetsAFlag) {
  const FlagCase& c = GetParam();
  GeneratorNew2 g;
  SetLine1(g, c.cells);
  Evaluate(g, c.aposta, c.linhas);
  EXPECT_EQ(g.saiuac1, c.saiuac1);
  EXPECT_EQ(g.saiuac2, c.saiuac2);
  EXPECT_EQ(g.saiuac3, c.saiuac3);
  ASSERT_FALSE(g.premios.empty());
  EXPECT_EQ(g.premios[0].caseId, 4);  // the line pays its prize either way
}

// Five 7s, four 7s and five 8s each set a flag of their own. The last three rows each take away
// one condition: a bet of 1 instead of 2, 15 lines instead of 25, and for the 8s a bet of 2 where
// 40 qualifies.
INSTANTIATE_TEST_SUITE_P(PayTable, JackpotFlags,
                         ::testing::Values(FlagCase{{7, 7, 7, 7, 7}, 2, 25, true, false, false},
                                           FlagCase{{7, 7, 1, 7, 7}, 2, 25, false, true, false},
                                           FlagCase{{8, 8, 8, 8, 8}, 40, 25, false, false, true},
                                           FlagCase{{7, 7, 1, 7, 7}, 1, 25, false, false, false},
                                           FlagCase{{7, 7, 7, 7, 7}, 2, 15, false, false, false},
                                           FlagCase{{8, 8, 8, 8, 8}, 2, 30, false, false, false}),
                         [](const auto& info) { return FlagName(info.param); });

TEST(PayTableLines, FourPumpkinsAtTwoCreditsPayTheLineAndTheFlag) {
  GeneratorNew2 g;
  SetLine1(g, {7, 7, 1, 7, 7});
  Evaluate(g, 2, 25);
  // Four 7s pay 2000 times the bet of 2; the exact total also shows that the other lines and the
  // columns pay nothing.
  EXPECT_EQ(g.nBonus, 4000);
  EXPECT_TRUE(g.saiuac2);
}

TEST(PayTableLines, AGridOfFoursPaysEveryLineAndColumn) {
  GeneratorNew2 g;
  for (int& v : g.tabela) v = 4;
  Evaluate(g, kBet, 25);
  // Twenty lines at 30 and five columns at 20 make 700 times the bet, or 2100.
  EXPECT_EQ(g.nBonus, 700 * kBet);
  ASSERT_EQ(g.premios.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(g.premios[static_cast<size_t>(i)].linha, i + 1);
    // Records 0 to 19 are five-cell lines with level 2, and the last five are columns with level
    // 0.
    EXPECT_EQ(g.premios[static_cast<size_t>(i)].caseId, i < 20 ? 2 : 0);
  }
}

struct GroupCase {
  int linhas;
  int lastLineEvaluated;  // 1-based
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << c.linhas << " lines evaluate up to line " << c.lastLineEvaluated;
}

class LineGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(LineGroups, ThePlayedGroupsAreEvaluatedInOrder) {
  GeneratorNew2 g;
  for (int& v : g.tabela) v = 1;  // every five-cell line pays, every column pays
  Evaluate(g, 1, GetParam().linhas);
  ASSERT_FALSE(g.premios.empty());
  EXPECT_EQ(g.premios.back().linha, GetParam().lastLineEvaluated);
  // Each record must follow its predecessor by one, so a skipped line, a repeated one or a swapped
  // group fails here.
  for (size_t i = 1; i < g.premios.size(); ++i) {
    EXPECT_EQ(g.premios[i].linha, g.premios[i - 1].linha + 1);
  }
}

// Most counts stand on the two sides of a group edge, such as 5 and 6 or 20 and 21, where an
// off-by-one in a threshold would show.
INSTANTIATE_TEST_SUITE_P(PayTable, LineGroups,
                         ::testing::Values(GroupCase{1, 1}, GroupCase{4, 5}, GroupCase{5, 5},
                                           GroupCase{6, 9}, GroupCase{9, 9}, GroupCase{10, 15},
                                           GroupCase{15, 15}, GroupCase{16, 20}, GroupCase{20, 20},
                                           GroupCase{21, 25}, GroupCase{25, 25}, GroupCase{26, 30},
                                           GroupCase{30, 30}),
                         [](const auto& info) {
                           return "Lines" + std::to_string(info.param.linhas) + "UpToLine" +
                                  std::to_string(info.param.lastLineEvaluated);
                         });

TEST(PayTableLines, ExtraLinesAreOnlyEvaluatedWithMoreThanTwentyFive) {
  GeneratorNew2 g;
  const auto& line26 = slotmath::kFiveCell[20];
  ASSERT_EQ(line26.number, 26);
  for (int p : line26.positions) g.tabela[p] = 9;
  const auto& p = line26.positions;
  gen_test::FillBackground(g.tabela, {p[0], p[1], p[2], p[3], p[4]}, {9});
  // The lambda captures g by reference and searches its current records, so it can be asked again
  // after each evaluation and does not mind other lines paying too.
  auto has26 = [&] {
    for (const auto& r : g.premios)
      if (r.linha == 26) return true;
    return false;
  };
  // The grid stays the same for both calls, so the change from 25 to 26 lines alone makes the
  // record appear.
  Evaluate(g, 1, 25);
  EXPECT_FALSE(has26());
  Evaluate(g, 1, 26);
  EXPECT_TRUE(has26());
}

}  // namespace
