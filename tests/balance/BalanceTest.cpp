// The payout balance rules of the machine store: the balance adjustment (against a step-by-step
// reference over a large table of meters), the spin test, the headroom, the two percentage moves
// with their log lines, and the targets at or below zero that must not hang.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/StoreKeys.h"
#include "support/CaseName.h"
#include "support/LogCapture.h"

namespace {

using engine::PlayerPrefs;
using testing_support::PrintTo;

// One set of the four stored counters. The field order matters, because the tables below fill it
// by position: `{1000, 0, 300, 40}` is entrada 1000, saida 0, credito 300 and target 40.
struct Meters {
  int e, s, c, t;  // entrada, saida, credito, dificul
};

// (c + s) ÷ e × 100 in single precision, as the meters give it.
float Ratio(int held, int in) { return static_cast<float>(held) / static_cast<float>(in) * 100.0f; }

// The adjustment as its rule reads: one credit at a time.
Meters StepwiseAdjust(Meters m) {
  // The target is compared as a float, like the ratio. Targets must be above zero here: with
  // credit held, no rise of `m.e` brings the ratio down to zero or less, so the second loop would
  // not finish.
  const float target = static_cast<float>(m.t);
  float r = Ratio(m.c + m.s, m.e);
  // With `m.e` at zero the ratio is infinite when something is held and NaN when nothing is. NaN
  // fails this test and the one on `r > target`, so such meters come back unchanged.
  if (r < target) {
    do {
      ++m.s;
      r = Ratio(m.c + m.s, m.e);
    } while (!(r >= target));
  }
  // A second `if`, not an `else`: one credit added to `m.s` can jump past the target, and `m.e`
  // then has to rise to bring the ratio back.
  if (r > target) {
    do {
      ++m.e;
      r = Ratio(m.c + m.s, m.e);
    } while (!(r <= target));
  }
  return m;
}

// Gives each test an empty in-memory store, so a key that a test does not set is really absent.
// The tests write the meters as preferences, call a method of `db`, then read back the preferences
// or the captured log.
class Balance : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetEcho(false);
    PlayerPrefs::Close();
    PlayerPrefs::SetInFrame(false);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a store that
    // did not open; `TearDown` still runs.
    ASSERT_TRUE(PlayerPrefs::Open(":memory:"));
    PlayerPrefs::DeleteAll();
    logs.clear();  // the test's log starts here
  }
  void TearDown() override {
    PlayerPrefs::Close();
    engine::Debug::SetEcho(true);
  }
  static void Store(const Meters& m) {
    PlayerPrefs::SetInt(kEntrada, m.e);
    PlayerPrefs::SetInt(kSaida, m.s);
    PlayerPrefs::SetInt(kCredito, m.c);
    PlayerPrefs::SetInt(kDificul, m.t);
  }
  // A missing key and a stored zero look the same here. Tests that must tell them apart read with
  // a default of -1 or ask `HasKey`.
  static Meters Stored() {
    return {PlayerPrefs::GetInt(kEntrada, 0), PlayerPrefs::GetInt(kSaida, 0),
            PlayerPrefs::GetInt(kCredito, 0), PlayerPrefs::GetInt(kDificul, 0)};
  }
  // Only the texts; a test that cares about the level reads `logs` itself, where each entry pairs
  // the level with its text.
  std::vector<std::string> Lines() const { return logs.Texts(); }
  Database db;
  testing_support::LogCapture logs;
};

struct AdjustCase {
  const char* name;
  Meters before;
  int e, s;  // expected entrada and saida afterwards
};

class AdjustEdges : public Balance, public ::testing::WithParamInterface<AdjustCase> {};

TEST_P(AdjustEdges, BringsTheRatioToTheTarget) {
  Store(GetParam().before);
  db.AjustaLeitura();
  // The default of -1 matches no expected value, so a key that has gone missing fails even in the
  // cases that expect 0.
  EXPECT_EQ(PlayerPrefs::GetInt(kEntrada, -1), GetParam().e);
  EXPECT_EQ(PlayerPrefs::GetInt(kSaida, -1), GetParam().s);
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, -1), GetParam().before.c);
}

// Worked through: 300 of 1000 is 30%, so saida rises to 100 to reach 40%. 500 of 1000 is 50%, so
// entrada rises to 1250. In the overshoot case saida goes to 2, as 1 of 3 is only 33%; that makes
// 67%, and entrada then rises from 3 to 5, where 2 of 5 is 40%.
INSTANTIATE_TEST_SUITE_P(Balance, AdjustEdges,
                         ::testing::Values(AdjustCase{"BelowTheTargetSaidaRises", {1000, 0, 300, 40}, 1000, 100},
                                           AdjustCase{"AboveTheTargetEntradaRises", {1000, 0, 500, 40}, 1250, 0},
                                           AdjustCase{"NoMoneyInAndNoneHeldIsNotANumber", {0, 0, 0, 40}, 0, 0},
                                           AdjustCase{"HeldWithNoMoneyInIsInfinite", {0, 0, 2000, 40}, 5000, 0},
                                           AdjustCase{"OnTheTargetNothingMoves", {1000, 100, 300, 40}, 1000, 100},
                                           AdjustCase{"AnOvershootComesBack", {3, 0, 0, 40}, 5, 2}),
                         testing_support::CaseName());

TEST_F(Balance, DirectAdjustmentEqualsTheStepwiseOneOverALargeTable) {
  std::vector<Meters> table;
  const int small[] = {0, 1, 2, 3, 7, 10, 99, 100, 101, 333, 999, 1000, 1001, 4096, 12345};
  const int targets[] = {1, 7, 15, 33, 40, 41, 50, 77, 99, 100, 150};
  // Every combination of the small values gives 15 × 7 × 4 × 11 = 4620 sets, among them entrada 0
  // with and without credit held.
  for (int e : small)
    for (int c : {0, 1, 3, 50, 300, 999, 4000})
      for (int s : {0, 1, 17, 250})
        for (int t : targets) table.push_back({e, s, c, t});
  // A fixed seed keeps the drawn sets the same from run to run, so a mismatch can be reproduced.
  std::mt19937 rng(12);
  for (int i = 0; i < 1500; ++i) {
    std::uniform_int_distribution<int> meter(0, 20000), target(1, 120);
    // A braced list is evaluated left to right, which fixes which draw feeds which meter. Saida
    // stays at or below 5000 and credito at or below 10000.
    table.push_back({meter(rng), meter(rng) / 4, meter(rng) / 2, target(rng)});
  }
  // Meters in the millions, some above 2^24 where single precision steps by two and more.
  for (Meters m : {Meters{5000000, 0, 1000000, 40}, Meters{5000000, 0, 3000000, 40},
                   Meters{16777216, 0, 1, 40}, Meters{16777215, 3, 6710885, 40},
                   Meters{20000000, 1000, 5000000, 40}, Meters{25000000, 0, 10000001, 40},
                   Meters{0, 0, 30000000, 40}, Meters{9999999, 2500000, 1500000, 35},
                   Meters{3000000, 0, 2999999, 97}, Meters{40000000, 0, 1, 1}}) {
    table.push_back(m);
  }
  int mismatches = 0;
  for (const Meters& m : table) {
    Store(m);
    db.AjustaLeitura();
    const Meters want = StepwiseAdjust(m);
    const Meters got = Stored();
    // The count goes up for every mismatch, but only the first five are printed, so a broken rule
    // does not flood the output.
    if ((got.e != want.e || got.s != want.s) && ++mismatches <= 5) {
      ADD_FAILURE() << "E " << m.e << " S " << m.s << " C " << m.c << " T " << m.t << ": got E "
                    << got.e << " S " << got.s << ", stepwise E " << want.e << " S " << want.s;
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << table.size() << " meter sets";
}

TEST_F(Balance, ATargetOfZeroOrBelowSkipsTheAdjustmentAndSaysSo) {
  for (int t : {0, -5}) {
    // Cleared on each pass, so the count of one below covers this target's call alone.
    logs.clear();
    Store({1000, 10, 500, t});
    db.AjustaLeitura();
    EXPECT_EQ(Stored().e, 1000);
    EXPECT_EQ(Stored().s, 10);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].first, engine::LogType::Warning);
  }
  PlayerPrefs::DeleteKey(kDificul);  // a target never set reads 0 here
  db.AjustaLeitura();
  EXPECT_EQ(Stored().e, 1000);
}

// Inputs of one `DownDificult` call. `bonus` goes in as the argument, the other amounts through
// the store.
struct SpinTestCase {
  const char* name;
  int e, s, c, bonus;
  float inc;
  int t;  // 0: "dificul" absent (reads 40)
  bool easy;
};

class SpinTest : public Balance, public ::testing::WithParamInterface<SpinTestCase> {};

TEST_P(SpinTest, TrueWhileTheTruncatedRatioIsAtOrBelowTheTarget) {
  const SpinTestCase& c = GetParam();
  PlayerPrefs::SetInt(kEntrada, c.e);
  PlayerPrefs::SetInt(kSaida, c.s);
  PlayerPrefs::SetInt(kCredito, c.c);
  PlayerPrefs::SetFloat(kIncSlot1, c.inc);
  // The key is left out rather than stored as 0, since the absent case is what those rows test.
  // `DownDificult` then works with 40, while `AjustaLeitura` takes an absent target as 0.
  if (c.t != 0) PlayerPrefs::SetInt(kDificul, c.t);
  EXPECT_EQ(db.DownDificult(c.bonus), c.easy);
}

// The amounts add up before the division: 101 + 300 + 9.5 is 410.5 of 1000, or 41.05%, which
// truncates to 41 and passes 40. With 409 the 40.9% truncates to 40 and still counts as on the
// target.
INSTANTIATE_TEST_SUITE_P(Balance, SpinTest,
                         ::testing::Values(SpinTestCase{"NoMoneyInDividesByAThousand", 0, 0, 300, 0, 0, 40, true},
                                           SpinTestCase{"NoMoneyInAboveTheTarget", 0, 0, 500, 0, 0, 40, false},
                                           SpinTestCase{"RatioOf40Point9TruncatesTo40", 1000, 0, 409, 0, 0, 40, true},
                                           SpinTestCase{"RatioOf41", 1000, 0, 410, 0, 0, 40, false},
                                           SpinTestCase{"TheIncrementCounts", 1000, 0, 300, 0, 200, 40, false},
                                           SpinTestCase{"TheBonusCounts", 1000, 0, 300, 200, 0, 40, false},
                                           SpinTestCase{"SaidaUpToTheTarget", 1000, 100, 300, 0, 0, 40, true},
                                           SpinTestCase{"SaidaAndIncrementPastTheTarget", 1000, 101, 300, 0, 9.5f, 40,
                                                        false},
                                           SpinTestCase{"AnAbsentTargetReads40", 1000, 0, 400, 0, 0, 0, true},
                                           SpinTestCase{"AnAbsentTargetReads40AndIsPassed", 1000, 0, 410, 0, 0, 0, false},
                                           SpinTestCase{"NothingHeld", 1, 0, 0, 0, 0, 40, true}),
                         testing_support::CaseName());

struct HeadroomCase {
  const char* name;
  int e, s, c, bonus, t, m, result;
};

class Headroom : public Balance, public ::testing::WithParamInterface<HeadroomCase> {};

// The result is the reference less the percentage held, with no floor at zero.
TEST_P(Headroom, PointsLeftBeforeTheReferenceIsPassed) {
  const HeadroomCase& c = GetParam();
  PlayerPrefs::SetInt(kEntrada, c.e);
  PlayerPrefs::SetInt(kSaida, c.s);
  PlayerPrefs::SetInt(kCredito, c.c);
  PlayerPrefs::SetInt(kDificul, c.t);
  PlayerPrefs::SetInt(kMatematicaSlot, c.m);
  EXPECT_EQ(db.Sobra(c.bonus), c.result);
}

// For example, 100 + 200 + 50 of 1000 is 35%, leaving 5 of 40. With no entrada, 300 is divided by
// 1500, giving 20%: 20 points are left of 40, or 60 of the fixed 80. 90% held gives -50.
INSTANTIATE_TEST_SUITE_P(Balance, Headroom,
                         ::testing::Values(HeadroomCase{"NoMoneyInDividesBy1500", 0, 0, 300, 0, 40, 1, 20},
                                           HeadroomCase{"MathematicsTwoHasAFixedReferenceOf80", 0, 0, 300, 0, 40, 2, 60},
                                           HeadroomCase{"SaidaAndTheBonusCount", 1000, 100, 200, 50, 40, 1, 5},
                                           HeadroomCase{"PastTheReferenceIsBelowZero", 1000, 0, 900, 0, 40, 1, -50}),
                         testing_support::CaseName());

TEST_F(Balance, HeadroomLogsItsFourLinesInOrder) {
  PlayerPrefs::SetInt(kEntrada, 1000);
  PlayerPrefs::SetInt(kCredito, 250);
  PlayerPrefs::SetInt(kDificul, 40);
  // Saida is not set and counts as 0: 250 + 60 of 1000 is 31%, which leaves 9.
  EXPECT_EQ(db.Sobra(60), 9);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Quanto veio de bonus para somar: 60", "PERCE CONFI: 40",
                                      "PERCE ATUAL: 31", "PERCE SOBRA: 9"}));
}

TEST_F(Balance, MoveDownRaisesMoneyInAndLogsBeforeAndAfter) {
  Store({1000, 100, 300, 40});
  db.positiva(10);
  // The aim is 40 - 10 = 30%. 400 held needs an entrada of at least 1333.3, so the first whole
  // value is 1334, at 29.985%. The stored target stays 40, as the second block of the log shows.
  EXPECT_EQ(Stored().e, 1334);
  EXPECT_EQ(
      Lines(),
      (std::vector<std::string>{
          "==========POSITIVANDO=========", "Entrada Atual: [1000]", "Saida Atual..: [100]",
          "Credito Atual: [300]", "Perce Config.: [40]", "Perce Atual..: [40]",
          "==============================", "^^^^^^^^^^POSITIVANDO^^^^^^^^^^^",
          "Entrada Pos..: [1334]", "Saida Pos....: [100]", "Credito Pos..: [300]",
          "Perce Config.: [40]", "Perce Atual..: [29.985008]", "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"}));
}

TEST_F(Balance, MoveUpRaisesMoneyOutAndLogsBeforeAndAfter) {
  Store({1000, 0, 300, 40});
  db.negativa(5);
  // The aim is 40 + 5 = 45%, so 450 of 1000 must be out or held; with credito at 300, saida
  // becomes 150.
  EXPECT_EQ(Stored().s, 150);
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "==========NEGATIVANDO=========", "Entrada Atual: [1000]", "Saida Atual..: [0]",
                "Credito Atual: [300]", "Perce Config.: [40]", "Perce Atual..: [30.000002]",
                "==============================", "^^^^^^^^^^NEGATIVANDO^^^^^^^^^^",
                "Entrada Pos..: [1000]", "Saida Pos....: [150]", "Credito Pos..: [300]",
                "Perce Config.: [40]", "Perce Atual..: [45]", "^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"}));
}

TEST_F(Balance, MovesEqualTheirStepwiseRulesAndStoreTheMeterEvenWhenUnchanged) {
  std::mt19937 rng(5);
  for (int i = 0; i < 400; ++i) {
    std::uniform_int_distribution<int> meter(1, 30000), points(-20, 30);
    // Entrada starts at 1, so the ratio is always finite. The halved draw puts the target between
    // 30 and 55.
    const Meters m{meter(rng), meter(rng) / 3, meter(rng) / 3, 40 + points(rng) / 2};
    const int valor = points(rng);
    // Move down (only while its aim stays above 0).
    if (m.t - valor > 0) {
      // Starts from an empty store, so nothing written in an earlier pass can affect this one.
      PlayerPrefs::DeleteAll();
      Store(m);
      db.positiva(valor);
      int e = m.e;
      const float aim = static_cast<float>(m.t - valor);
      if (Ratio(m.s + m.c, e) > aim) {
        do ++e;
        while (!(Ratio(m.s + m.c, e) <= aim));
      }
      ASSERT_EQ(Stored().e, e) << "positiva " << valor << " on E " << m.e;
    }
    // Move up.
    PlayerPrefs::DeleteAll();
    Store(m);
    // With saida absent, the move counts from 0 and `HasKey` can prove that it writes the meter
    // even when the ratio already meets the aim.
    PlayerPrefs::DeleteKey(kSaida);
    db.negativa(valor);
    ASSERT_TRUE(PlayerPrefs::HasKey(kSaida));
    int s = 0;
    // Needs no guard like the one for the move down: the lowest aim is 30 - 20 = 10.
    const float aim = static_cast<float>(m.t + valor);
    if (Ratio(s + m.c, m.e) < aim) {
      do ++s;
      while (!(Ratio(s + m.c, m.e) >= aim));
    }
    ASSERT_EQ(Stored().s, s) << "negativa " << valor << " on E " << m.e;
  }
}

TEST_F(Balance, AMoveDownToZeroOrBelowIsSkippedAndSaysSo) {
  Store({1000, 100, 300, 40});
  // 40 - 40 leaves an aim of 0, which a positive ratio cannot reach by raising entrada.
  db.positiva(40);
  EXPECT_EQ(Stored().e, 1000);
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().first, engine::LogType::Warning);
  // The heading of the closing block must not appear, since no move took place.
  for (const auto& l : logs) EXPECT_NE(l.second, "^^^^^^^^^^POSITIVANDO^^^^^^^^^^^");
}

}  // namespace
