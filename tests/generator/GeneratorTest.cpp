// GeneratorNew2 with the machine store on an in-memory preference store: the draw order and the
// band set of the spin test, the increment accumulator, the output conversion, the release path
// (fixed seeds), the redraw of chance jackpots, bad input, and the store lookup in a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "GridHelpers.h"
#include "generator/BandTables.h"
#include "generator/GeneratorNew2.h"
#include "generator/LineTable.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "store/Database.h"
#include "store/StoreKeys.h"
#include "support/EngineFixture.h"
#include "support/CaseName.h"

namespace {

using testing_support::PrintTo;
using engine::PlayerPrefs;
using slotmath::BandSet;

// Shared helpers for the tests on the preference store. The meter helpers write preferences that
// the spin test reads, so they have to run before the Generate call they are meant to influence.
class Generator : public gen_test::StoreFixture {
 protected:
  // Meters that make the spin test pass (easy) or fail (hard).
  static void MachineBelowTarget() {
    // The tests rely only on a credit of 100 and one of 900, against an entry of 1000, falling on
    // opposite sides of the target.
    PlayerPrefs::SetInt(kEntrada, 1000);
    PlayerPrefs::SetInt(kCredito, 100);
  }
  static void MachineAboveTarget() {
    PlayerPrefs::SetInt(kEntrada, 1000);
    PlayerPrefs::SetInt(kCredito, 900);
  }
  // Spins until a release happens; the number of spins, or −1 after maxSpins.
  static int SpinUntilRelease(GeneratorNew2& g, int aposta, int linhas, int maxSpins = 3000) {
    // The flag stays set after a release, so a generator that has already released would return 1
    // at once; pass one that has not. At one chance in 100 per spin, 3000 spins without a release
    // are practically impossible.
    for (int i = 1; i <= maxSpins; ++i) {
      g.Generate(aposta, linhas, 1000);
      if (g.bPagouAcumulado) return i;
    }
    return -1;
  }
  // The placement row (0 … 4) whose five cells all hold value v, or −1.
  static int FullPlacementRow(const GeneratorNew2& g, int v) {
    // Only the first kPickedPlacementRows rows are searched, and the first match wins. The table's
    // entries index tabela directly, without an offset.
    for (int d = 0; d < slotmath::kPickedPlacementRows; ++d) {
      const auto& row = slotmath::PlacementTable()[static_cast<size_t>(d)];
      if (std::all_of(row.begin(), row.end(), [&](int p) { return g.tabela[p] == v; })) return d;
    }
    return -1;
  }
  static int Occurrences(const GeneratorNew2& g, int v) {
    // This counts over the whole array, including cell 0, which is not part of the 15 cells copied
    // to slotVal.
    return static_cast<int>(std::count(std::begin(g.tabela), std::end(g.tabela), v));
  }
};

// The flag selects the meters to write, and expected is the band set the spin must then draw from.
struct DrawCase {
  const char* name;
  bool belowTarget;
  BandSet expected;
};

class DrawOrder : public Generator, public ::testing::WithParamInterface<DrawCase> {};

// A second RandomSource with the same seed replays the draws beside the generator. One draw more,
// one less or one with another bound would shift everything after it, so this test pins the order
// that the fixed seeds elsewhere depend on.
TEST_P(DrawOrder, InitThenReleaseNumberThenFifteenBandDraws) {
  GetParam().belowTarget ? MachineBelowTarget() : MachineAboveTarget();
  constexpr std::uint64_t kSeed = 314159;
  GeneratorNew2 g;
  g.Init(kSeed);
  RandomSource r(kSeed);
  // Init fills cells 0 to 15 with values 1 to 10, then takes one number from 0 to 99 for the
  // release.
  for (int p = 0; p < 16; ++p) ASSERT_EQ(g.tabela[p], r.Next(10) + 1);
  EXPECT_EQ(g.sorteio, r.Next(100));

  // A bet of one credit is not subject to the redraw of chance jackpots, so exactly one release
  // number and 15 band draws follow.
  g.Generate(1, 25, 1234);
  EXPECT_EQ(g.dowDificult, GetParam().expected == BandSet::Easy);
  EXPECT_EQ(g.creditos, 1234);
  // The number is drawn even though no release order stands. It is thrown away here to keep both
  // sources in step.
  r.Next(100);  // the spin's release number
  const auto& bands = slotmath::Bands(GetParam().expected);
  int draw = 0;
  // Reels are the outer loop because the draws run reel by reel. Cell 0 is skipped: reel 2, row 1
  // is cell 1 + 6 + 1 = 8.
  for (int reel = 0; reel < 5; ++reel) {
    for (int row = 0; row < 3; ++row) {
      draw = r.Next(bands[static_cast<size_t>(reel)].drawBound);
      const int value = slotmath::BandValue(draw, bands[static_cast<size_t>(reel)].thresholds);
      EXPECT_EQ(g.tabela[1 + 3 * reel + row], value) << "reel " << reel << " row " << row;
      EXPECT_EQ(g.slotVal[reel][row], value - 1);
    }
  }
  // draw is declared outside the loops so that the last raw number, from reel 4, row 2, is still
  // available here.
  EXPECT_EQ(g.fech[3], draw);  // raw draws of the last reel
}

INSTANTIATE_TEST_SUITE_P(Generator, DrawOrder,
                         ::testing::Values(DrawCase{"BelowTheTargetTheEasyBands", true, BandSet::Easy},
                                           DrawCase{"AboveTheTargetTheHardBands", false, BandSet::Hard}),
                         testing_support::CaseName());

// added is the increase expected from one spin, not the total after the test.
struct IncrementCase {
  int aposta, linhas;
  float added;
};

void PrintTo(const IncrementCase& c, std::ostream* os) {
  *os << "bet " << c.aposta << " on " << c.linhas << " lines adds " << c.added;
}

class Increment : public Generator, public ::testing::WithParamInterface<IncrementCase> {};

// Only whole hundreds count: 11 x 9 = 99 adds 0, 10 x 25 = 250 adds 2 x 10 = 20, and 40 x 25 =
// 1000 adds 100. Starting at 5 shows that the spin adds to the stored value instead of replacing
// it, and the second spin that it does so again.
TEST_P(Increment, EverySpinAddsTheWholeHundredsOfTheTotalBetTimesTen) {
  PlayerPrefs::SetFloat(kIncSlot1, 5.0f);
  GeneratorNew2 g;
  g.Init(1);
  g.Generate(GetParam().aposta, GetParam().linhas, 1000);
  // The default of -1 makes a missing key fail, since no case expects a negative value.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(kIncSlot1, -1), 5.0f + GetParam().added);
  g.Generate(GetParam().aposta, GetParam().linhas, 1000);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(kIncSlot1, -1), 5.0f + 2 * GetParam().added);
}

INSTANTIATE_TEST_SUITE_P(Generator, Increment,
                         ::testing::Values(IncrementCase{1, 25, 0}, IncrementCase{11, 9, 0},
                                           IncrementCase{4, 25, 10}, IncrementCase{10, 25, 20},
                                           IncrementCase{20, 25, 50}, IncrementCase{40, 25, 100}),
                         [](const ::testing::TestParamInfo<IncrementCase>& info) {
                           const IncrementCase& c = info.param;
                           return "Bet" + std::to_string(c.aposta) + "On" + std::to_string(c.linhas) + "Lines";
                         });

TEST_F(Generator, OutputIsZeroBasedAndMatchesTheEvaluationOfTheGrid) {
  MachineBelowTarget();
  GeneratorNew2 g;
  g.Init(8);
  int withWins = 0;
  for (int spin = 0; spin < 300; ++spin) {
    g.Generate(3, 25, 1000);
    GeneratorNew2 check;
    std::copy(std::begin(g.tabela), std::end(g.tabela), std::begin(check.tabela));
    gen_test::Evaluate(check, 3, 25);
    ASSERT_EQ(check.nBonus, g.nBonus);
    ASSERT_EQ(check.premios.size(), g.premios.size());
    for (size_t i = 0; i < g.premios.size(); ++i) {
      EXPECT_EQ(g.premios[i].linha, check.premios[i].linha - 1);
      EXPECT_EQ(g.premios[i].valor, check.premios[i].valor - 1);
      EXPECT_EQ(g.premios[i].caseId, check.premios[i].caseId);
    }
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k) ASSERT_EQ(g.slotVal[r][k], g.tabela[1 + 3 * r + k] - 1);
    withWins += !g.premios.empty();
  }
  // Without this bound the comparison of the prize lists could pass on empty lists alone.
  EXPECT_GT(withWins, 30);
}

// The three flags at the end name the pool that must be reported as won. With one credit per line
// the same combination is placed and logged, but all three stay false.
struct ReleaseCase {
  const char* name;
  int destrava;
  int symbol, count;  // symbol value and count placed
  const char* log;
  int aposta;
  bool saiuac1, saiuac2, saiuac3;
};

class Release : public Generator, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Release, OneSpinInAHundredShowsTheOrderedCombinationOnce) {
  const ReleaseCase& c = GetParam();
  // The hard bands show that a standing order is carried out even when the machine is above its
  // target.
  MachineAboveTarget();
  PlayerPrefs::SetInt(kDestrava, c.destrava);
  GeneratorNew2 g;
  g.Init(2718);
  const int spins = SpinUntilRelease(g, c.aposta, 25);
  ASSERT_GT(spins, 0);
  EXPECT_EQ(Count(c.log), 1);
  EXPECT_EQ(g.saiuac1, c.saiuac1);
  EXPECT_EQ(g.saiuac2, c.saiuac2);
  EXPECT_EQ(g.saiuac3, c.saiuac3);
  // The placed symbol is the only one on three or more cells; no bonus, only its lines pay.
  EXPECT_EQ(Occurrences(g, c.symbol), c.count);
  // With at most two cells for each other value, no other symbol can form three of a kind, so
  // every prize of this spin comes from the placed symbol.
  for (int v = 1; v <= 10; ++v) {
    if (v == c.symbol) continue;
    EXPECT_LE(Occurrences(g, v), 2) << "value " << v;
  }
  EXPECT_EQ(g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd, 0);
  ASSERT_FALSE(g.premios.empty());
  for (const auto& p : g.premios) EXPECT_EQ(p.valor, c.symbol - 1);
  if (c.count == 5) {
    EXPECT_GE(FullPlacementRow(g, c.symbol), 0);
  } else {
    // Four pumpkins: the reel-4 cell of the row is always placed, one of reels 0 … 3 is not.
    int rowsWithFour = 0;
    for (const auto& row : slotmath::PlacementTable()) {
      int placed = 0;
      for (int p : row) placed += g.tabela[p] == c.symbol;
      if (placed == 4 && g.tabela[row[4]] == c.symbol) ++rowsWithFour;
    }
    EXPECT_GE(rowsWithFour, 1);
  }
  // At most one release per generator, although the order still stands.
  for (int i = 0; i < 400; ++i) g.Generate(c.aposta, 25, 1000);
  EXPECT_EQ(Count(c.log), 1);
  EXPECT_TRUE(g.bPagouAcumulado);
  EXPECT_EQ(PlayerPrefs::GetInt(kDestrava, 0), c.destrava);  // the generator never writes it
}

INSTANTIATE_TEST_SUITE_P(
    Generator, Release,
    ::testing::Values(
        ReleaseCase{"FivePumpkins", 4, 7, 5, "Acum. 5 aboboras Liberado!", 2, true, false, false},
        ReleaseCase{"FourPumpkins", 2, 7, 4, "Acum. 4 aboboras Liberado!", 2, false, true, false},
        ReleaseCase{"FiveDevils", 3, 8, 5, "Acum. 5 capetas Liberado!", 2, false, false, true},
        ReleaseCase{"FivePumpkinsAtOneCreditWinNoPool", 4, 7, 5, "Acum. 5 aboboras Liberado!", 1, false, false, false}),
    testing_support::CaseName());

TEST_F(Generator, AReleaseAtOneCreditPaysTheLinePrizeWithoutAPool) {
  PlayerPrefs::SetInt(kDestrava, 4);
  GeneratorNew2 g;
  g.Init(2718);
  ASSERT_GT(SpinUntilRelease(g, 1, 25), 0);
  // Five pumpkins pay 10000 per credit on the line they fill. Other lines crossing them may add to
  // that, hence a lower bound and not an exact sum.
  EXPECT_GE(g.nBonus, 10000);
  EXPECT_FALSE(g.saiuac1);
}

TEST_F(Generator, OtherOrdersReleaseNothing) {
  // These values lie outside the orders 2, 3 and 4 that place a combination. Each gets a fresh
  // generator, so nothing carries over from the previous one, and 1500 spins would give about 15
  // chances to release.
  for (int order : {1, -1, 5, 0}) {
    PlayerPrefs::SetInt(kDestrava, order);
    GeneratorNew2 g;
    g.Init(99);
    EXPECT_EQ(SpinUntilRelease(g, 2, 25, 1500), -1) << "destrava " << order;
  }
  EXPECT_EQ(Count("Acum. 5 aboboras Liberado!") + Count("Acum. 4 aboboras Liberado!") +
                Count("Acum. 5 capetas Liberado!"),
            0);
}

TEST_F(Generator, AReleaseOnLineFifteenWithNineLinesIsUsedUpUnseen) {
  PlayerPrefs::SetInt(kDestrava, 4);
  // Look for a seed whose release lands on placement row 4 (the cells of line 15).
  for (std::uint64_t seed = 1; seed < 400; ++seed) {
    GeneratorNew2 g;
    g.Init(seed);
    ASSERT_GT(SpinUntilRelease(g, 2, 9), 0);
    // The row is chosen at random, so seeds that place the combination on another row are passed
    // over.
    if (FullPlacementRow(g, 7) != 4) continue;
    for (const auto& p : g.premios) {
      EXPECT_LT(p.linha, 9);  // only lines 1 … 9 are played
      EXPECT_EQ(p.valor, 6);
    }
    // Lines 1 … 9 pay by the pumpkins they cross (the background holds none).
    int expected = 0;
    // The prize is worked out independently of the evaluator, from the pumpkins on each played
    // line. If just one line crosses three of them, expected is 200 and the bet of 2 makes nBonus
    // 400.
    for (int i = 0; i < 9; ++i) {
      int n = 0;
      for (int p : slotmath::kFiveCell[static_cast<size_t>(i)].positions) n += g.tabela[p] == 7;
      expected += n == 5 ? 10000 : n == 4 ? 2000 : n == 3 ? 200 : 0;
    }
    EXPECT_EQ(g.nBonus, 2 * expected);
    EXPECT_FALSE(g.saiuac1 || g.saiuac2 || g.saiuac3);
    EXPECT_TRUE(g.bPagouAcumulado);
    return;
  }
  // Reaching the end of the seeds must fail, otherwise the test would pass without having checked
  // anything.
  FAIL() << "no seed placed the release on row 4";
}

// No release order is set, so a pool flag on any spin would be wrong. The log count at the end
// proves that combinations did come up and were replaced; without it, zero shown combinations
// could simply mean that none was drawn.
TEST_F(Generator, ChanceJackpotsOfQualifyingSpinsAreDrawnAgain) {
  MachineBelowTarget();  // easy bands: more pumpkins
  GeneratorNew2 g;
  g.Init(4242);
  int shownCombinations = 0;
  for (int spin = 0; spin < 60000; ++spin) {
    g.Generate(2, 25, 1000);
    ASSERT_FALSE(g.saiuac1 || g.saiuac2 || g.saiuac3);
    for (const auto& p : g.premios) shownCombinations += p.caseId == 4;
  }
  EXPECT_EQ(shownCombinations, 0);
  EXPECT_GT(Count("Acumulado 4 aboboras evitado") + Count("Acumulado 5 aboboras evitado") +
                Count("Acumulado 5 capetas evitado"),
            0);
}

// The counterpart of the test above, with the same meters, seed and number of spins. Only the bet
// differs, so the different outcome comes from the bet alone.
TEST_F(Generator, ChanceJackpotsOfOtherBetsStayAndPay) {
  MachineBelowTarget();
  GeneratorNew2 g;
  g.Init(4242);
  int shown = 0;
  for (int spin = 0; spin < 60000; ++spin) {
    g.Generate(1, 25, 1000);
    for (const auto& p : g.premios) shown += p.caseId == 4;
  }
  EXPECT_GT(shown, 0);
  EXPECT_EQ(Count("Acumulado 4 aboboras evitado"), 0);
}

TEST_F(Generator, ABetOrLineCountBelowOneChangesNothing) {
  GeneratorNew2 g;
  g.Init(3);
  // A valid spin comes first so that the fields and the accumulator hold real results that a
  // refused call could disturb.
  g.Generate(2, 25, 1000);
  const int before[] = {g.nBonus, g.aposta, g.linhas, g.slotVal[2][1]};
  const float inc = PlayerPrefs::GetFloat(kIncSlot1, 0);
  // The two calls break one argument each, a bet of 0 and a line count of -1, and each must log
  // exactly one error.
  g.Generate(0, 25, 1000);
  g.Generate(2, -1, 1000);
  const int after[] = {g.nBonus, g.aposta, g.linhas, g.slotVal[2][1]};
  EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after)));
  EXPECT_EQ(PlayerPrefs::GetFloat(kIncSlot1, 0), inc);
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](const auto& l) { return l.first == engine::LogType::Error; }),
            2);
}

// A generator that was never seeded and has no scene around it must still deliver symbols in the
// zero-based range 0 to 9.
TEST_F(Generator, WorksWithoutInitOrScene) {
  GeneratorNew2 g;
  g.Generate(1, 9, 500);
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(g.slotVal[r][k] >= 0 && g.slotVal[r][k] <= 9);
}

class GeneratorInScene : public testing_support::EngineTest {};

TEST_F(GeneratorInScene, TakesTheStoreOfTheDbaseObjectAtSceneStart) {
  Database* store = nullptr;
  GeneratorNew2* gen = nullptr;
  Load("Morvane", [&](engine::Scene& scene) {
    engine::GameObject* db = scene.CreateObject("Database");
    // The tag is what the test relies on for the lookup; the object's name is different.
    db->tag = "Dbase";
    store = db->AddComponent<Database>();
    gen = scene.CreateObject("Main Camera")->AddComponent<GeneratorNew2>();
  });
  // The lookup happens when the scene starts, so a frame has to run before dbase can be compared.
  engine::Engine::Step();
  ASSERT_NE(gen, nullptr);
  EXPECT_EQ(gen->dbase, store);
  gen->Init();  // Init gives the generator an accessor of its own
  // After Init the pointer need not be the scene's store any more, so only its presence is
  // checked.
  EXPECT_NE(gen->dbase, nullptr);
  gen->Generate(1, 25, 100);
  EXPECT_GE(gen->slotVal[0][0], 0);
}

}  // namespace
