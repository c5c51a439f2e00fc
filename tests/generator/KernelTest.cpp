// The spin kernel against the line-by-line evaluation (Calcpre1 / calcpre3 in the order of
// Calcula_premios), and the band tables: weights, the band draw and Faixa.
#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "generator/BandTables.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "generator/SpinKernel.h"

namespace {

using slotmath::BandSet;

// Calcula_premios written out with the generator's one-line operations.
void EvaluateLineByLine(GeneratorNew2& g) {
  // Calcpre1 and calcpre3 are run many times on the same generator, so the totals and flags start
  // from zero here; premios is not emptied, which leaves that to the caller.
  g.nBonus = g.ctrba = g.ctrbb = g.ctrbc = g.ctrbd = 0;
  g.saiuac1 = g.saiuac2 = g.saiuac3 = false;
  auto line = [&](int i) {
    const auto& l = slotmath::kFiveCell[static_cast<size_t>(i)];
    g.Calcpre1(l.number, l.positions[0], l.positions[1], l.positions[2], l.positions[3],
               l.positions[4]);
  };
  line(0);
  if (g.linhas >= 2)
    for (int i = 1; i < 5; ++i) line(i);
  if (g.linhas >= 6)
    for (int i = 5; i < 9; ++i) line(i);
  if (g.linhas >= 10)
    for (int i = 9; i < 15; ++i) line(i);
  if (g.linhas >= 16)
    for (int i = 15; i < 20; ++i) line(i);
  // The columns must run before the lines numbered from 26, because Results compares the records
  // in the order they were written.
  if (g.linhas >= 21) {
    for (const auto& c : slotmath::kColumns) {
      g.calcpre3(c.number, c.positions[0], c.positions[1], c.positions[2]);
    }
  }
  if (g.linhas >= 26)
    for (int i = 20; i < 25; ++i) line(i);
}

auto Results(const GeneratorNew2& g) {
  // Records are copied into tuples so that one comparison covers number, value, level and order
  // together with the totals.
  std::vector<std::tuple<int, int, int>> records;
  for (const auto& p : g.premios) records.emplace_back(p.linha, p.valor, p.caseId);
  return std::make_tuple(g.nBonus, g.ctrba, g.ctrbb, g.ctrbc, g.ctrbd, g.saiuac1, g.saiuac2,
                         g.saiuac3, records);
}

// Grids of three kinds: drawn from a band set, crowded with a few values (many wins), and with
// values outside 1 … 10 mixed in (never paying).
void MakeGrid(RandomSource& rng, int kind, int* tabela) {
  // Scratch space that Fill needs; only tabela goes back to the caller.
  int fech[4];
  slotmath::CellMaps maps;
  switch (kind % 4) {
    case 0:
      slotmath::SpinKernel::Get().Fill(rng, BandSet::Easy, tabela, fech, maps);
      break;
    case 1:
      slotmath::SpinKernel::Get().Fill(rng, BandSet::Hard, tabela, fech, maps);
      break;
    case 2:
      // The factor 3 leaves gaps between the values, so equal cells are frequent: draws 0 and 1
      // give 2, draws 2 and 1 give 8, and draws 3 and 1 give 11, one past the last symbol.
      for (int p = 1; p <= 15; ++p) tabela[p] = 1 + 3 * rng.Next(4) + rng.Next(2);
      break;
    default:
      // A draw of 0 becomes -1 and a draw of 13 becomes 12, so both sides of the valid range turn
      // up.
      for (int p = 1; p <= 15; ++p) tabela[p] = rng.Next(14) - 1;
      break;
  }
}

TEST(SpinKernel, EvaluationEqualsTheLineByLineEvaluation) {
  RandomSource rng(2024);
  GeneratorNew2 fast, slow;
  int mismatches = 0;
  for (int i = 0; i < 40000; ++i) {
    MakeGrid(rng, i, fast.tabela);
    // Both generators must hold the same grid, and below the same bet and line count, or a
    // difference would say nothing about the evaluation.
    std::copy(std::begin(fast.tabela), std::end(fast.tabela), std::begin(slow.tabela));
    fast.aposta = slow.aposta = 1 + rng.Next(40);
    fast.linhas = slow.linhas = 1 + rng.Next(30);
    fast.premios.clear();
    slow.premios.clear();
    fast.Calcula_premios();
    EvaluateLineByLine(slow);
    // The count goes up for each differing grid, but only the first three are described; the total
    // is checked after the loop.
    if (Results(fast) != Results(slow) && ++mismatches <= 3) {
      ADD_FAILURE() << "grid " << i << " with " << fast.linhas << " lines at " << fast.aposta
                    << ": nBonus " << fast.nBonus << " vs " << slow.nBonus;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(SpinKernel, CountsRecordsAndCombinationsOfNonQualifyingSpins) {
  int tabela[16] = {};
  for (int& v : tabela) v = 7;  // pumpkins everywhere: five on every line
  slotmath::NoRecords none;
  // NoRecords stands in for a record list, yet the result still counts the records: 20 lines and 5
  // columns make 25.
  const auto t = slotmath::SpinKernel::Get().Evaluate(tabela, 1, 25, none);
  EXPECT_EQ(t.records, 25);
  // The combination is reported even though the bet does not qualify, so combos and the saiuac
  // flags must be kept apart.
  EXPECT_EQ(t.combos, slotmath::kJackpotBit1);
  EXPECT_FALSE(t.saiuac1);  // 1 credit per line: no pool
  // Twenty lines pay 10000 each and five columns 300 each, 201500 at one credit.
  EXPECT_EQ(t.nBonus, 20 * 10000 + 5 * 300);
}

TEST(SpinKernel, RedrawsQualifyingJackpotsAndReportsEachGridThrownAway) {
  // A source whose first grid is all pumpkins cannot be made, so count over many spins: every
  // returned grid is free of qualifying combinations, and the thrown-away ones were reported.
  RandomSource rng(77);
  int tabela[16] = {};
  int fech[4] = {};
  slotmath::NoRecords none;
  int avoided = 0;
  for (int i = 0; i < 200000; ++i) {
    const auto t = slotmath::SpinKernel::Get().PlayOrdinary(rng, BandSet::Easy, 2, 25, tabela, fech,
                                                            none, [&](const char*) { ++avoided; });
    // ASSERT ends the test at the first bad grid instead of repeating the failure for the
    // remaining spins.
    ASSERT_FALSE(t.saiuac1 || t.saiuac2 || t.saiuac3);
    ASSERT_EQ(t.combos, 0u);
  }
  // Without at least one reported redraw the loop would pass while proving nothing about
  // redrawing.
  EXPECT_GT(avoided, 0);
}

TEST(BandTables, WeightsAreTheDocumentedOnes) {
  using W = std::array<int, 10>;
  // Entry i is the weight of symbol value i + 1, one row per reel.
  const std::array<W, 5> easy = {
      W{9, 11, 13, 17, 4, 15, 2, 3, 3, 7}, W{9, 11, 13, 17, 4, 15, 3, 3, 3, 7},
      W{9, 11, 13, 17, 4, 15, 4, 3, 3, 7}, W{9, 11, 13, 17, 5, 15, 3, 2, 3, 7},
      W{9, 11, 13, 17, 4, 15, 2, 3, 3, 7}};
  const std::array<W, 5> hard = {
      W{5, 8, 12, 26, 2, 19, 2, 2, 2, 6}, W{5, 8, 12, 26, 2, 19, 3, 2, 2, 6},
      W{5, 8, 12, 26, 2, 19, 4, 2, 2, 6}, W{5, 8, 12, 26, 2, 19, 3, 2, 2, 6},
      W{5, 8, 12, 26, 2, 19, 2, 2, 2, 6}};
  // Each bound is the sum of its reel's weights, 84 for the first row of either set, so changing a
  // weight means changing the bound too.
  const std::array<int, 5> bounds = {84, 85, 86, 85, 84};
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(slotmath::BandWeights(slotmath::Bands(BandSet::Easy)[r]), easy[r])
        << "easy reel " << r;
    EXPECT_EQ(slotmath::BandWeights(slotmath::Bands(BandSet::Hard)[r]), hard[r])
        << "hard reel " << r;
    EXPECT_EQ(slotmath::Bands(BandSet::Easy)[r].drawBound, bounds[r]);
    EXPECT_EQ(slotmath::Bands(BandSet::Hard)[r].drawBound, bounds[r]);
  }
}

TEST(BandTables, FaixaWritesTheValueOfTheFirstThresholdAboveTheDraw) {
  const auto& t = slotmath::Bands(BandSet::Easy)[0].thresholds;  // 2 9 18 29 42 57 74 77 80 85
  struct Case {
    int draw, value;
  };
  // The draws sit on both sides of the thresholds: 1 is still below 2 and gives 7, while 2 is not
  // and moves on to 10. Draw 84 is below the last threshold, 85, though this reel's own bound of
  // 84 stops at draw 83.
  for (const Case c : {Case{0, 7}, Case{1, 7}, Case{2, 10}, Case{8, 10}, Case{9, 1}, Case{57, 4},
                       Case{73, 4}, Case{74, 9}, Case{77, 8}, Case{80, 5}, Case{84, 5}}) {
    GeneratorNew2 g;
    g.fech[2] = c.draw;
    // Faixa(2, 6, ...) reads fech[2] and writes tabela[2 + 6]; -7 is no symbol, so a missing write
    // would show.
    g.tabela[2 + 6] = -7;
    g.Faixa(2, 6, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
    EXPECT_EQ(g.tabela[8], c.value) << "draw " << c.draw;
  }
  GeneratorNew2 g;
  g.fech[1] = 85;  // not below the last threshold: nothing is written
  g.tabela[1] = -7;
  g.Faixa(1, 0, t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9]);
  EXPECT_EQ(g.tabela[1], -7);
}

TEST(BandTables, EveryDrawOfEveryReelGivesASymbol) {
  for (BandSet set : {BandSet::Easy, BandSet::Hard}) {
    for (const auto& band : slotmath::Bands(set)) {
      // drawBound is exclusive: a bound of 84 covers draws 0 to 83.
      for (int v = 0; v < band.drawBound; ++v)
        EXPECT_GE(slotmath::BandValue(v, band.thresholds), 1);
    }
  }
}

}  // namespace
