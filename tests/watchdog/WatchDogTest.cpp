// The value watchdog in a headless scene: symbol caps, the duplicate-cap report, the random
// replacement, the payout-rate test, the pending-prize restore and the error listener.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string>
#include <vector>

#include "infrastructure/WatchDog.h"
#include "platform/Config.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "store/StoreKeys.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::PrintTo;
using engine::PlayerPrefs;
using Grid = std::array<std::array<int, 3>, 5>;  // [reel][row]

// Shared by all the suites below. Grids are passed as std::array because it can be copied and
// compared whole, while the watchdog itself works on a plain int[5][3].
class WatchDogTest : public testing_support::EngineTest {
 protected:
  // A game scene with one watchdog holding these caps (awake once the scene is built).
  WatchDog* SceneWithWatchDog(std::vector<WatchDog::ValueLimit> limits) {
    // The component belongs to the scene's object, so this pointer is valid only until that object
    // is destroyed.
    WatchDog* dog = nullptr;
    Load("Morvane", [&](engine::Scene& scene) {
      engine::GameObject* o = scene.CreateObject("WatchDog");
      dog = o->AddComponent<WatchDog>();
      // The caps are set inside the builder, before the component awakes, so that
      // valueLimitsDictionary is already filled from them when a test gets the pointer.
      dog->valueLimits = std::move(limits);
    });
    return dog;
  }
  static void Cap(WatchDog& dog, Grid& g) {
    // LimitValues changes its argument in place, so the grid is copied into a plain array and the
    // result copied back for the comparison.
    int cells[5][3];
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k) cells[r][k] = g[r][k];
    dog.LimitValues(cells);
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k) g[r][k] = cells[r][k];
  }
};

struct CapCase {
  const char* name;
  // Pairs of a symbol value and the number of times it may appear; {7, 1} lets one 7 stay.
  std::vector<WatchDog::ValueLimit> limits;
  Grid grid, expected;
};

// WatchDogTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Caps : public WatchDogTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(Caps, TheFirstOccurrencesStayAndLaterOnesBecomeTheMinorValue) {
  WatchDog* dog = SceneWithWatchDog(GetParam().limits);
  Grid g = GetParam().grid;
  Cap(*dog, g);
  EXPECT_EQ(g, GetParam().expected);
}

// Each inner group is a reel, not a row. The three sevens stand in the middle row of reels 0, 2
// and 4.
const Grid kSevensInTheMiddle = {{{1, 7, 2}, {4, 5, 6}, {8, 7, 9}, {0, 2, 4}, {5, 7, 6}}};
const Grid kAllThrees = {{{3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}, {3, 3, 3}}};

// The replacement value is 3, which is why a cap of 0 on 3 itself changes nothing. In
// ValuesCountedApart the sevens on reels 0 and 2 use up the cap of 2 and the one on reel 4 becomes
// 3, while the 2 on reel 0 uses up its cap of 1 and the one on reel 3 becomes 3. Each value has
// its own count.
INSTANTIATE_TEST_SUITE_P(
    WatchDog, Caps,
    ::testing::Values(
        CapCase{"OneSeven", {{7, 1}}, kSevensInTheMiddle,
                {{{1, 7, 2}, {4, 5, 6}, {8, 3, 9}, {0, 2, 4}, {5, 3, 6}}}},
        CapCase{"ThreesPassUnchanged", {{3, 0}, {7, 0}}, kAllThrees, kAllThrees},
        CapCase{"ZeroRemovesTheValue", {{7, 0}}, kSevensInTheMiddle,
                {{{1, 3, 2}, {4, 5, 6}, {8, 3, 9}, {0, 2, 4}, {5, 3, 6}}}},
        CapCase{"ValuesCountedApart", {{7, 2}, {2, 1}}, kSevensInTheMiddle,
                {{{1, 7, 2}, {4, 5, 6}, {8, 7, 9}, {0, 3, 4}, {5, 3, 6}}}},
        CapCase{"VisitedReelByReel", {{6, 1}, {4, 1}}, kSevensInTheMiddle,
                {{{1, 7, 2}, {4, 5, 6}, {8, 7, 9}, {0, 2, 3}, {5, 7, 3}}}},
        CapCase{"NoCapsNoChange", {}, kSevensInTheMiddle, kSevensInTheMiddle}),
    testing_support::CaseName());

TEST_F(WatchDogTest, AValueListedTwiceIsReportedAndItsFirstCapWins) {
  WatchDog* dog = SceneWithWatchDog({{7, 1}, {7, 3}});
  EXPECT_EQ(dog->valueLimitsDictionary.at(7), 1);
  // Exactly one error is expected: the repeated entry is reported once, and nothing else in
  // building the scene may log an error.
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [](const auto& l) { return l.first == engine::LogType::Error; }),
            1);
  Grid g = kSevensInTheMiddle;
  Cap(*dog, g);
  // The grid starts with three sevens. One left means the cap of 1 was applied; the later cap of 3
  // would have kept them all.
  int sevens = 0;
  for (const auto& reel : g) sevens += static_cast<int>(std::count(reel.begin(), reel.end(), 7));
  EXPECT_EQ(sevens, 1);
}

TEST_F(WatchDogTest, ChangeAnyToMinorValueReplacesExactlyOneOtherCell) {
  WatchDog* dog = SceneWithWatchDog({});
  // Only two cells differ from 3, the 9 and the 8, so the result can be checked although the
  // choice between them is random.
  int cells[5][3] = {{3, 3, 3}, {3, 9, 3}, {3, 3, 3}, {3, 3, 8}, {3, 3, 3}};
  dog->ChangeAnyToMinorValue(cells);
  // Counts which of the two cells survived the first call. Either may go, so the test asks for the
  // count and not for the cell.
  const int left = (cells[1][1] != 3) + (cells[3][2] != 3);
  EXPECT_EQ(left, 1);
  // One candidate is left now, and the call has to find it whatever is drawn.
  dog->ChangeAnyToMinorValue(cells);
  dog->ChangeAnyToMinorValue(cells);  // all threes now: unchanged, and it returns
  for (const auto& reel : cells)
    for (int v : reel) EXPECT_EQ(v, 3);
}

struct RateCase {
  const char* name;
  int entrada, saida, credito, prize;
  bool above;
};

class RateTest : public WatchDogTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, TrueOnlyStrictlyAboveTheCeiling) {
  WatchDog* dog = SceneWithWatchDog({});
  // The meters are written after the watchdog has awoken, so the test passes only if the method
  // reads them when it is called.
  PlayerPrefs::SetInt(kEntrada, GetParam().entrada);
  PlayerPrefs::SetInt(kSaida, GetParam().saida);
  PlayerPrefs::SetInt(kCredito, GetParam().credito);
  EXPECT_EQ(dog->MaxRateWasExtrapolated(GetParam().prize), GetParam().above);
}

// With 1000, 300 and 400 stored, a prize of 100 gives false and 101 gives true, which fixes the
// limit to the credit. With zero or negative money in, even a prize of 100000 gives false.
INSTANTIATE_TEST_SUITE_P(WatchDog, RateTest,
                         ::testing::Values(RateCase{"PrizeUpToTheCeiling", 1000, 300, 400, 100, false},
                                           RateCase{"PrizeOneCreditAboveTheCeiling", 1000, 300, 400, 101, true},
                                           RateCase{"NoMoneyInNeverPassesIt", 0, 300, 400, 100000, false},
                                           RateCase{"NegativeMoneyInNeverPassesIt", -5, 300, 400, 100000, false}),
                         testing_support::CaseName());

TEST_F(WatchDogTest, RestorePremioCreditsThePendingPrizeAndBooksItLikeACollection) {
  // RestorePremio is static and works on the stored values alone, so no scene is loaded here.
  PlayerPrefs::SetInt(kPremioPendente, 500);
  PlayerPrefs::SetInt(kCredito, 1000);
  PlayerPrefs::SetInt(kPremio, 777);  // meter 3 is not the pending prize: it only grows by it
  PlayerPrefs::SetInt(kPremiado, 2000);
  WatchDog::RestorePremio();
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 1500);
  // The default of -1 tells a stored 0 from a missing key: the pending prize must be written back
  // as 0.
  EXPECT_EQ(PlayerPrefs::GetInt(kPremioPendente, -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremio, 0), 1277);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremiado, 0), 2500);
  WatchDog::RestorePremio();  // nothing pending: nothing changes
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremiado, 0), 2500);
  PlayerPrefs::DeleteKey(kCredito);  // absent credit reads 0 here
  PlayerPrefs::SetInt(kPremioPendente, 40);
  WatchDog::RestorePremio();
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, -1), 40);
}

// A restore under the maximum credit: the credit, the pending prize and the prize total before
// and after. Meter 3 ("premio") always grows with the prize total.
struct RestoreCase {
  const char* name;
  int maxCredit;
  int credito, pendente;
  // premiadoGrowth is the part of the prize that moved; the test expects both prize meters to grow
  // by it.
  int creditoAfter, pendenteAfter, premiadoGrowth;
  bool held;  // the log tells that a prize waits
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

class RestoreUnderTheMaximum : public WatchDogTest, public ::testing::WithParamInterface<RestoreCase> {
 protected:
  void TearDown() override {
    // The maximum credit is set in the shared configuration, so it is put back here; otherwise it
    // would carry over into later tests.
    engine::Config::Reset();
    WatchDogTest::TearDown();
  }
};

TEST_P(RestoreUnderTheMaximum, MovesOnlyWhatFitsAndBooksOnlyWhatMoved) {
  const RestoreCase& c = GetParam();
  // Has to be set before RestorePremio runs, since the maximum decides how much of the prize can
  // move.
  engine::Config::Mutable().maxCredit = c.maxCredit;
  PlayerPrefs::SetInt(kCredito, c.credito);
  PlayerPrefs::SetInt(kPremioPendente, c.pendente);
  // The two meters start at different values, so that swapping them in the code would show.
  PlayerPrefs::SetInt(kPremio, 300);
  PlayerPrefs::SetInt(kPremiado, 200);
  WatchDog::RestorePremio();
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), c.creditoAfter);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremioPendente, 0), c.pendenteAfter);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremiado, 0), 200 + c.premiadoGrowth);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremio, 0), 300 + c.premiadoGrowth);
  // Summed as long long because the row near the int limit adds up to 2,147,484,000, more than an
  // int holds.
  EXPECT_EQ(static_cast<long long>(c.creditoAfter) + c.pendenteAfter,
            static_cast<long long>(c.credito) + c.pendente) << "nothing lost, nothing made";
  EXPECT_EQ(Logged("retido"), c.held);
}

// A prize that could fit later waits whole: 999,600 + 500 would pass the maximum of 1,000,000, so
// nothing moves. A prize above the maximum could never fit whole, so it is split: 200,000 leaves
// room for 800,000, the credit reaches 1,000,000 and 700,000 of the 1,500,000 stay pending. The
// last row puts the maximum at INT_MAX, where adding first and comparing afterwards would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    WatchDog, RestoreUnderTheMaximum,
    ::testing::Values(
        RestoreCase{"Fits", 1'000'000, 1000, 500, 1500, 0, 500, false},
        RestoreCase{"ReachesTheMaximumExactly", 1'000'000, 999'500, 500, 1'000'000, 0, 500, false},
        RestoreCase{"WouldPassItAndWaitsWhole", 1'000'000, 999'600, 500, 999'600, 500, 0, true},
        RestoreCase{"CreditAlreadyAboveIt", 1'000'000, 1'200'000, 500, 1'200'000, 500, 0, true},
        RestoreCase{"LargerThanTheMaximumFillsTheCredit", 1'000'000, 200'000, 1'500'000, 1'000'000, 700'000,
                    800'000, true},
        RestoreCase{"LargerThanTheMaximumWithNoRoom", 1'000'000, 1'000'000, 1'500'000, 1'000'000, 1'500'000, 0,
                    true},
        RestoreCase{"NearTheIntLimitItNeverWraps", INT_MAX, 2'147'483'000, 1000, 2'147'483'000, 1000, 0, true}),
    testing_support::CaseName());

TEST_F(WatchDogTest, ARestoredPrizeSaturatesAFullPrizeTotalWithAnError) {
  PlayerPrefs::SetInt(kCredito, 1000);
  PlayerPrefs::SetInt(kPremioPendente, 500);
  // Only 100 below the limit, so adding the prize of 500 cannot fit. The credit still receives the
  // full 500; only the total is held back, and the log names it.
  PlayerPrefs::SetInt(kPremiado, INT_MAX - 100);
  WatchDog::RestorePremio();
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 1500);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremiado, 0), INT_MAX) << "kept at the limit, not wrapped";
  EXPECT_TRUE(Logged("\"premiado\" would leave the int range"));
}

TEST_F(WatchDogTest, AnUnhandledErrorWhilePlayIsNotAllowedRestoresThePrize) {
  WatchDog* dog = SceneWithWatchDog({});
  PlayerPrefs::SetInt(kCredito, 100);
  PlayerPrefs::SetInt(kPremioPendente, 30);
  // The listener must tell log types apart. Neither this message nor the warning after it may move
  // the pending 30.
  engine::Debug::LogError("an error message is not an unhandled error");
  engine::Debug::LogWarning("neither is a warning");
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 100);
  dog->canPlay = true;
  // The same kind of log entry that restores the prize below has no effect here, because canPlay
  // is true.
  engine::Debug::LogException("while play is allowed");
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 100);
  dog->canPlay = false;
  engine::Debug::LogException("boom");
  // The 30 pending credits are added to the 100 already there.
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito, 0), 130);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremioPendente, -1), 0);

  engine::GameObject::Destroy(dog->gameObject());
  engine::Engine::Step();  // destroyed at the end of the frame: the listener goes with it
  // The earlier restore left 0 pending, so a new prize is stored; without it, a listener that was
  // still attached would go unnoticed. The dog pointer must not be used from here on.
  PlayerPrefs::SetInt(kPremioPendente, 30);
  engine::Debug::LogException("after the scene");
  EXPECT_EQ(PlayerPrefs::GetInt(kPremioPendente, 0), 30);
}

TEST_F(WatchDogTest, InstanceFindsTheSceneWatchDogAndForgetsItWhenItGoes) {
  WatchDog* dog = SceneWithWatchDog({});
  EXPECT_EQ(WatchDog::Instance(), dog);
  engine::GameObject::Destroy(dog->gameObject());
  // Destroy takes effect at the end of the frame, so one frame has to run before Instance can be
  // expected to return null.
  engine::Engine::Step();
  EXPECT_EQ(WatchDog::Instance(), nullptr);
}

}  // namespace
