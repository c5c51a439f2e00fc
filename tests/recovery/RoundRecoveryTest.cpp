// Rounds cut short, through the real game and bonus scenes headless on the real store: the state a
// cut leaves is the store after the last whole frame, and a restart is what the program does at
// start (the restore of the pending prize, then the game scene built afresh). The round must end
// once, on its stored outcome, and the money must account for it exactly once.
#include <functional>
#include <string>

#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "game/RoundRecovery.h"
#include "recovery/RecoveryFixture.h"
#include "store/GameHistory.h"
#include "store/MoneyAudit.h"

namespace recovery_test {
namespace {

using engine::PlayerPrefs;
using store::GameHistory;
using store::GameRound;
using store::RoundStage;

constexpr int kCredit = 100000;

class RoundRecoveryTest : public RecoveryTest {
 protected:
  int Resumes() const {
    int n = 0;
    for (const std::string& t : logs.Texts()) n += t.find("JOGO RECUPERADO") != std::string::npos;
    return n;
  }
  ScriptMorango* Morango() {
    engine::GameObject* o = engine::GameObject::Find(ScriptMorango::kObjeto);
    return o ? o->GetComponent<ScriptMorango>() : nullptr;
  }
  // Opens the strawberry at board index n once no reveal runs.
  bool Pick(int n) {
    if (!Until([&] { return Morango() && !Morango()->abrindo; })) return false;
    ScriptMorango* s = Morango();
    if (s->aberto[n]) return true;
    s->morIndex = n;
    s->AbreMorango();
    Step();
    return true;
  }
  // Collects what the round left and waits until it is in the credit.
  void Collect() {
    ASSERT_TRUE(Until([&] { return !main->bonusShow && !main->TemBonus && !main->jogando; }, 60));
    if (main->pgAgendado) {
      main->Joga();
      ASSERT_TRUE(Until([&] { return !main->pgAgendado; }));
    }
  }
  static void ExpectAuditHolds() {
    const store::MoneyAuditResult audit = store::MoneyAudit::Check();
    EXPECT_TRUE(audit.holds) << store::MoneyAudit::Describe(audit, "no teste");
  }
};

struct SpinCase {
  const char* name;
  std::function<bool(const GeneratorNew2&)> want;
};

class SpinCutShort : public RoundRecoveryTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinCutShort, EndsOnceOnItsStoredOutcome) {
  MainScript& m = Open(kCredit);
  ASSERT_TRUE(SeedWhere(GetParam().want));
  const int bet = m.TotalBet();
  m.Joga();
  Step();  // the frame that takes the bet: the cut comes right after it
  const GameRound cut = Newest();
  ASSERT_EQ(cut.stage, RoundStage::BetTaken);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet) << "the bet and the outcome share a frame";
  EXPECT_EQ(PlayerPrefs::GetInt("apostado", 0), bet);
  for (int r = 0; r < MainScript::kReels; ++r)
    for (int k = 0; k < MainScript::kRows; ++k) ASSERT_EQ(cut.symbols[r * 3 + k], m.slotTileValues[r][k]);

  MainScript& again = Restart();
  EXPECT_EQ(Resumes(), 1);
  EXPECT_EQ(TextOf(RoundRecovery::kAvisoName), RoundRecovery::kAviso);
  for (int r = 0; r < MainScript::kReels; ++r)
    for (int k = 0; k < MainScript::kRows; ++k)
      EXPECT_EQ(again.slotTileValues[r][k], cut.symbols[r * 3 + k]) << "reel " << r << " row " << k;
  ASSERT_TRUE(RoundOver());
  EXPECT_EQ(again.premio, cut.linePrize) << "the stored outcome's prize is pending";
  EXPECT_EQ(PlayerPrefs::GetInt("apostado", 0), bet) << "no second bet";

  Restart();  // a second cut finds nothing left to resume
  Step();
  EXPECT_EQ(Resumes(), 1);
  EXPECT_FALSE(GameHistory::InProgress());
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + cut.linePrize);
  EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), cut.linePrize);
  EXPECT_EQ(Newest().id, cut.id) << "the same round, not a new one";
  ExpectAuditHolds();
}

INSTANTIATE_TEST_SUITE_P(
    Spins, SpinCutShort,
    ::testing::Values(
        SpinCase{"AWinningSpin",
                 [](const GeneratorNew2& g) {
                   return g.nBonus > 0 && g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd == 0 && !g.saiuac1 && !g.saiuac2 &&
                          !g.saiuac3;
                 }},
        SpinCase{"ALosingSpin", [](const GeneratorNew2& g) {
                   return g.nBonus == 0 && g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd == 0 && !g.saiuac1 && !g.saiuac2 &&
                          !g.saiuac3;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoundRecoveryTest, AGameSceneLoadedAgainInTheSameRunLeavesTheRoundAlone) {
  MainScript& m = Open(kCredit);
  m.Joga();
  Step();
  ASSERT_EQ(Newest().stage, RoundStage::BetTaken);
  Variaveis::Reset();
  engine::SceneManager::LoadSceneNow("Morvane");  // no start-up in between
  Step();
  EXPECT_EQ(Resumes(), 0);
  EXPECT_EQ(Newest().stage, RoundStage::BetTaken) << "left for the next start";
  Restart();
  EXPECT_EQ(Resumes(), 1) << "the next start resumes it";
}

// A round whose only bonus is the strawberry pick, its bonus opened and its board shuffled.
class StrawberryCutShort : public RoundRecoveryTest {
 protected:
  int bet = 0;
  void OpenStrawberry() {
    Open(kCredit);
    ASSERT_TRUE(SeedWhere([](const GeneratorNew2& g) {
      return g.ctrba > 0 && g.ctrbb + g.ctrbc + g.ctrbd == 0 && !g.saiuac1 && !g.saiuac2 && !g.saiuac3;
    }));
    bet = main->TotalBet();
    main->Joga();
    ASSERT_TRUE(Until([&] { return Morango() != nullptr; }, 30));
    Step();
    ASSERT_EQ(Newest().bonusGames.size(), 1u);
    ASSERT_EQ(Newest().bonusGames[0].state.size(), 12u) << "the shuffled board is recorded";
  }
  // Picks in board order until the count-up starts; stops right after its first step's frame.
  void PlayUntilTheCountUp() {
    for (int n = 0; n < 12 && !Logged("Morango: pagando"); ++n) {
      ASSERT_TRUE(Pick(n));
      ASSERT_TRUE(Until([&] { return Logged("Morango: pagando") || !Morango()->abrindo; }));
    }
    ASSERT_TRUE(Logged("Morango: pagando"));
  }
};

TEST_F(StrawberryCutShort, InItsCountUpPaysExactlyTheRemainder) {
  OpenStrawberry();
  PlayUntilTheCountUp();
  const GameRound cut = Newest();
  const store::BonusPlay& play = cut.bonusGames.at(0);
  ASSERT_TRUE(play.open);
  ASSERT_GT(play.paid, 0);
  ASSERT_LT(play.paid, play.won) << "the cut falls inside the count-up";
  EXPECT_EQ(PlayerPrefs::GetInt("premio_pendente", 0), play.prizeBefore + play.paid)
      << "the counted part is in the pending prize of the same frame";

  MainScript& again = Restart();
  EXPECT_EQ(Resumes(), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.paid)
      << "the restore credited what was counted";
  ASSERT_TRUE(Until([&] { return Morango() != nullptr; }));
  Step();
  EXPECT_EQ(std::vector<int>(Morango()->moraPrizes.begin(), Morango()->moraPrizes.end()), play.state)
      << "the same board, not a fresh shuffle";
  Collect();
  EXPECT_EQ(again.pago, play.won - play.paid) << "only the remainder";
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + play.prizeBefore + play.won);
  EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), play.prizeBefore + play.won);
  const GameRound done = Newest();
  EXPECT_EQ(done.id, cut.id);
  EXPECT_EQ(done.stage, RoundStage::Booked);
  EXPECT_EQ(done.bonusGames.at(0).paid, play.won);
  EXPECT_EQ(done.prize, play.prizeBefore + play.won);
  ExpectAuditHolds();
  Restart();
  Step();
  EXPECT_EQ(Resumes(), 1) << "once";
}

TEST_F(StrawberryCutShort, AfterAPickOpensAtThatPickAndPlaysOn) {
  OpenStrawberry();
  ASSERT_TRUE(Pick(5));
  ASSERT_TRUE(Until([&] { return !Morango()->abrindo || Logged("Morango: pagando"); }));
  if (Logged("Morango: pagando")) GTEST_SKIP() << "the first pick never ends the game";
  const GameRound cut = Newest();
  const store::BonusPlay play = cut.bonusGames.at(0);
  ASSERT_EQ(play.picks, std::vector<int>{5});
  ASSERT_GT(play.won, 0);
  ASSERT_EQ(play.paid, 0);

  Restart();
  ASSERT_TRUE(Until([&] { return Morango() != nullptr; }));
  Step();
  ScriptMorango* s = Morango();
  EXPECT_EQ(std::vector<int>(s->moraPrizes.begin(), s->moraPrizes.end()), play.state);
  EXPECT_TRUE(s->aberto[5]);
  EXPECT_EQ(s->moraPremio, play.won) << "what the first pick won stays won";
  for (int n = 0; n < 12 && !Logged("Morango: pagando"); ++n) {
    if (n == 5) continue;
    ASSERT_TRUE(Pick(n));
    ASSERT_TRUE(Until([&] { return Logged("Morango: pagando") || !Morango()->abrindo; }));
  }
  Collect();
  const GameRound done = Newest();
  EXPECT_EQ(done.stage, RoundStage::Booked);
  EXPECT_EQ(done.bonusGames.at(0).picks.front(), 5);
  EXPECT_EQ(done.bonusGames.at(0).paid, done.bonusGames.at(0).won);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + done.bonusGames.at(0).prizeBefore + done.bonusGames.at(0).won);
  ExpectAuditHolds();
}

TEST_F(RoundRecoveryTest, ADoubleUpCutShortNeitherLosesNorDoublesTheRiskedPrize) {
  Open(kCredit);
  ASSERT_TRUE(SeedWhere([](const GeneratorNew2& g) {
    return g.nBonus > 0 && g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd == 0 && !g.saiuac1 && !g.saiuac2 && !g.saiuac3;
  }));
  const int bet = main->TotalBet();
  main->Joga();
  ASSERT_TRUE(RoundOver());
  ASSERT_TRUE(Until([&] { return main->canDouble; }));
  const int risked = main->premio;
  main->DobrarNew();
  const auto dobraScript = [] {
    engine::GameObject* o = engine::GameObject::Find("Dobra");
    return o ? o->GetComponent<ScriptDobra>() : nullptr;
  };
  ASSERT_TRUE(Until([&] { return dobraScript() != nullptr; }));
  Step();
  ScriptDobra* dobra = dobraScript();
  dobra->morIndex = 0;
  dobra->StartRoutine(dobra->AbreMorango(), "AbreMorango");
  Step();  // the pick's frame: the cut comes right after it
  ASSERT_EQ(Newest().doubleUps.size(), 1u);
  const int pending = PlayerPrefs::GetInt("premio_pendente", 0);
  EXPECT_TRUE(pending == risked || pending == 0) << "a win not yet shown keeps the risk; a loss is resolved";

  Restart();
  Step();
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + pending);
  EXPECT_EQ(Resumes(), 0) << "a double-up is not played again";
  EXPECT_FALSE(GameHistory::InProgress());
  ExpectAuditHolds();
}

// A round cut short around its pool step (after the presentation of its wins): the pool its
// jackpot flag names is awarded once and a round that won less than its bet feeds a pool once,
// whether the cut came in the frame of the evaluation, before the step, or in the frame of the
// step itself.
struct PoolCase {
  const char* name;
  bool jackpot;       // the round wins the four-pumpkin pool (released by the order "destrava" 2)
  bool afterTheStep;  // the cut follows the frame of the pool step, else the frame of the evaluation
};

class PoolStepCutShort : public RoundRecoveryTest, public ::testing::WithParamInterface<PoolCase> {
 protected:
  static constexpr int kAward = 800;  // pool 1 of 8.49 units pays its 8 whole units × 100
  void SetUp() override {
    RoundRecoveryTest::SetUp();
    PlayerPrefs::SetString("Acum1", "8.49");
    PlayerPrefs::SetString("Acum1Ini", "5");
    PlayerPrefs::SetInt("destrava", 2);
  }
  // A round with line wins and no bonus game: with the pool, or one that won less than its bet.
  bool SeedRound(bool jackpot) {
    const bool found = SeedWhere([&](const GeneratorNew2& g) {
      const bool plain = g.nBonus > 0 && g.ctrba + g.ctrbb + g.ctrbc + g.ctrbd == 0 && !g.saiuac1 && !g.saiuac3;
      return plain && (jackpot ? g.saiuac2 : !g.saiuac2 && g.nBonus < g.aposta * g.linhas);
    });
    main->gen->bPagouAcumulado = false;  // the search's release does not count
    return found;
  }
  static std::string Pool(int n) { return PlayerPrefs::GetString("Acum" + std::to_string(n), ""); }
};

TEST_P(PoolStepCutShort, TheAwardAndTheContributionAreAppliedOnce) {
  const PoolCase c = GetParam();
  MainScript& m = Open(kCredit);
  ASSERT_TRUE(SeedRound(c.jackpot)) << "no seed gives that round";
  const int bet = m.TotalBet();
  const float poolBefore = m.acumMed;  // the first contribution of a run goes to pool 2
  m.Joga();
  ASSERT_TRUE(Until([] { return GameHistory::InProgress() && Newest().stage == RoundStage::Evaluated; }, 10));
  if (c.afterTheStep) ASSERT_TRUE(Until([] { return Newest().contributionApplied; }, 10));
  const GameRound cut = Newest();
  ASSERT_EQ(cut.jackpots[1], c.jackpot);
  ASSERT_EQ(cut.jackpotsApplied, c.afterTheStep);
  ASSERT_EQ(cut.contributionApplied, c.afterTheStep);
  EXPECT_EQ(Logged("acumulado pago apos a apresentacao"), c.jackpot) << logs.Dump();
  EXPECT_EQ(Logged("contribuicao aos acumulados apos a apresentacao"), !c.jackpot) << logs.Dump();
  const std::int64_t award = c.jackpot ? kAward : 0;
  const std::int64_t prize = cut.linePrize + award;

  MainScript& again = Restart();
  EXPECT_EQ(Resumes(), c.afterTheStep ? 0 : 1) << "only a round owing its pool step is resumed";
  Collect();
  EXPECT_FALSE(GameHistory::InProgress());
  const GameRound done = Newest();
  EXPECT_EQ(done.id, cut.id);
  EXPECT_EQ(done.stage, RoundStage::Booked);
  EXPECT_TRUE(done.jackpotsApplied && done.contributionApplied);
  EXPECT_EQ(done.jackpotPrize, award);
  EXPECT_EQ(done.prize, prize);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + prize);
  EXPECT_EQ(PlayerPrefs::GetInt("premiado", 0), prize) << "the prize and the award once";
  EXPECT_EQ(PlayerPrefs::GetInt("destrava", -1), c.jackpot ? 0 : 2) << "the release order is used up by the award";
  EXPECT_EQ(Pool(1), c.jackpot ? "5" : "8.49");
  // A round that won less than its bet feeds pool 2 once: 5 % of the shortfall, in money units.
  const float fed = prize < bet ? static_cast<float>(bet - prize) / 1000.0f / 100.0f * 5.0f : 0.0f;
  EXPECT_FLOAT_EQ(again.acumMed, poolBefore + fed);
  EXPECT_EQ(PlayerPrefs::GetString("Acumefect", ""), prize < bet ? "5" : c.jackpot ? "0" : "")
      << "the contribution's share of the bet, once (an award empties it)";
  ExpectAuditHolds();

  const std::string pools = Pool(1) + " " + Pool(2) + " " + Pool(3);
  MainScript& third = Restart();  // a further cut changes nothing
  Step();
  EXPECT_EQ(Resumes(), c.afterTheStep ? 0 : 1);
  EXPECT_EQ(Pool(1) + " " + Pool(2) + " " + Pool(3), pools);
  EXPECT_EQ(third.premio, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("credito", 0), kCredit - bet + prize);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, PoolStepCutShort,
    ::testing::Values(PoolCase{"AJackpotCutBetweenItsEvaluationAndItsAward", true, false},
                      PoolCase{"AJackpotCutRightAfterItsAward", true, true},
                      PoolCase{"ALosingRoundCutBeforeItsContribution", false, false},
                      PoolCase{"ALosingRoundCutRightAfterItsContribution", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace recovery_test
