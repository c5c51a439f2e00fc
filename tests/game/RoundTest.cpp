// The round of the game scene through the real scene builder: refused spins, the quick stop, the
// collection that takes the place of a spin, the bet and line buttons, the line symbols, the order
// of bonus games, the maximum bet, the test keys and a bonus scene that is not available.
#include <algorithm>

#include "BonusStandIn.h"
#include "GameFixture.h"
#include "platform/Input.h"
#include "support/TestKeysSetting.h"

namespace game_test {
namespace {

using engine::Key;

class RoundTest : public GameTest {};

TEST_F(RoundTest, SpinBelowTotalBetIsRefusedAndEndsAutoplay) {
  MainScript& m = Open(59);
  Tap("LinhasMenos");  // 25 -> 15 lines: 4 x 15 = 60 credits
  ASSERT_EQ(m.TotalBet(), 60);
  int refused = 0;
  m.onNotEnoughtCredits.AddListener([&] { ++refused; });
  Tap("jAutoClick");
  Seconds(3);
  EXPECT_EQ(refused, 1);
  EXPECT_FALSE(m.jogaAuto);
  EXPECT_FALSE(m.jogando);
  EXPECT_EQ(m.credito, 59);
  EXPECT_EQ(Money::Read().credito, 59);
  EXPECT_EQ(Money::Read().apostado, 0);
}

TEST_F(RoundTest, QuickStopStopsAllReelsAndEvaluatesOnce) {
  MainScript& m = Open(2000);
  int stops = 0;
  m.onStopRolls.AddListener([&] { ++stops; });
  Tap("Jogar");
  ASSERT_TRUE(m.jogando);
  ASSERT_TRUE(m.Rodando());
  Seconds(0.5);
  ASSERT_TRUE(m.Rodando()) << "reels 0 to 4 stop from 0.37 s on; reel 4 still spins at 0.5 s";
  Tap("Jogar");  // quick stop
  EXPECT_FALSE(m.Rodando());
  EXPECT_TRUE(m.skip);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(Money::Read().apostado, 100) << "the second request did not spin";
  Seconds(0.45);
  EXPECT_TRUE(m.newRound) << "the evaluation waits 0.5 s after the quick stop";
  Seconds(0.1);
  EXPECT_FALSE(m.newRound) << "evaluated 0.5 s after the quick stop";
  ASSERT_TRUE(RoundOver());
  Seconds(0.5);  // the stepwise stop routine runs to its end (1.15 s)
  EXPECT_EQ(stops, 2) << "the stop routine raises onStopRolls a second time";
  EXPECT_TRUE(Logged("Roll animation is not running"));
  EXPECT_EQ(m.premio, m.outcome.nBonus) << "the line total was added once";
}

TEST_F(RoundTest, SpinRequestCollectsAWaitingPrizeInsteadOfSpinning) {
  MainScript& m = Open(1000);
  m.SetPremio(250);
  m.SetPremio();
  ASSERT_TRUE(m.pgAgendado);
  Tap("Jogar");
  EXPECT_FALSE(m.jogando);
  Seconds(0.6);
  EXPECT_EQ(m.credito, 1250);
  EXPECT_EQ(Money::Read().apostado, 0);
  EXPECT_FALSE(m.pgAgendado);
  Tap("Jogar");
  EXPECT_TRUE(m.jogando) << "the next request spins";
  EXPECT_EQ(Money::Read().apostado, 100);
}

TEST_F(RoundTest, BetAndLineButtonsStepAndWrap) {
  struct Case {
    const char* button;
    int apBet, lineBet;          // before
    int wantApBet, wantLineBet;  // after
  };
  const Case cases[] = {
      {"Aposta", 40, 25, 1, 25},       {"Aposta", 4, 25, 5, 25},      {"ApostaMenos", 1, 25, 1, 25},
      {"ApostaMenos", 4, 25, 3, 25},   {"Linhas", 4, 25, 4, 25},      {"Linhas", 4, 1, 4, 5},
      {"Linhas", 4, 9, 4, 15},         {"Linhas", 4, 15, 4, 25},      {"LinhasMenos", 4, 1, 4, 1},
      {"LinhasMenos", 4, 25, 4, 15},   {"LinhasMenos", 4, 5, 4, 1},
  };
  MainScript& m = Open(2000);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.apBet) + " x " + std::to_string(c.lineBet));
    m.apBet = c.apBet;
    m.lineBet = c.lineBet;
    Tap(c.button);
    EXPECT_EQ(m.apBet, c.wantApBet);
    EXPECT_EQ(m.lineBet, c.wantLineBet);
    if (std::string(c.button).starts_with("Linhas")) {
      EXPECT_EQ(TextOf("TextLinha"), std::to_string(c.wantLineBet));
      const int lit = static_cast<int>(std::count(m.linhas.begin(), m.linhas.end(), true));
      EXPECT_EQ(lit, c.wantLineBet) << "markers 1 to lineBet are lit";
    }
  }
}

TEST_F(RoundTest, BetButtonsAreIgnoredDuringARoundAndWhileTheDoubleUpIsOffered) {
  MainScript& m = Open(2000);
  Tap("Jogar");
  Tap("Aposta");
  Tap("LinhasMenos");
  EXPECT_EQ(m.apBet, 4);
  EXPECT_EQ(m.lineBet, 25);
  ASSERT_TRUE(RoundOver());
  m.canDouble = true;
  Tap("ApostaMenos");
  EXPECT_EQ(m.apBet, 4);
  Tap("ApmClick");  // maximum bet while the double-up is offered
  Seconds(0.5);
  EXPECT_EQ(m.apBet, 4);
  EXPECT_FALSE(m.jogando);
}

TEST_F(RoundTest, MaximumBetSetsFortyTimesTwentyFiveAndSpins) {
  MainScript& m = Open(5000);
  m.apBet = 3;
  m.lineBet = 5;
  Tap("ApmClick");
  EXPECT_EQ(m.apBet, 40);
  EXPECT_EQ(m.lineBet, 25);
  EXPECT_FALSE(m.jogando);
  Seconds(0.3);
  EXPECT_TRUE(m.jogando) << "spins 0.25 s later";
  EXPECT_EQ(Money::Read().apostado, 1000);
}

TEST_F(RoundTest, LineSymbolsAreFilledForTheFirstTwentyLinesOnly) {
  MainScript& m = Open(2000);
  for (auto& line : m.plna) line.fill(-1);
  Tap("Jogar");
  ASSERT_TRUE(RoundOver());
  for (int l = 0; l < 25; ++l)
    for (int j = 0; j < 5; ++j) {
      SCOPED_TRACE("line " + std::to_string(l + 1) + " reel " + std::to_string(j));
      if (l < 20)
        EXPECT_EQ(m.plna[l][j], m.slotTileValues[j][m.slotLinhas[l][j]]);
      else
        EXPECT_EQ(m.plna[l][j], -1);
    }
}

TEST_F(RoundTest, TwoBonusesOfOneRoundOpenOneAfterTheOther) {
  BonusStandIn::opened.clear();
  BonusStandIn::Register("morango", 40, &MainScript::ExitMorango);
  BonusStandIn::Register("dados", 60, &MainScript::ExitDados);
  MainScript& m = Open(2000);
  m.bonusToCall = {2, 0, 0, 150};
  m.StartRoutine(m.CheckBonus(), "CheckBonus");
  EXPECT_TRUE(m.TemBonus);
  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("morango"); }, 2));
  EXPECT_FALSE(engine::SceneManager::IsLoaded("dados"));
  EXPECT_EQ(Variaveis::curScene, Variaveis::morangoScene);
  ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("dados"); }, 3));
  EXPECT_EQ(Variaveis::curScene, Variaveis::dadoScene);
  ASSERT_TRUE(Until([&] { return !m.TemBonus; }, 3));
  EXPECT_EQ(BonusStandIn::opened, (std::vector<std::string>{"morango", "dados"}));
  EXPECT_EQ(m.premio, 100);
  EXPECT_TRUE(m.pgAgendado);
  Tap("Jogar");  // collects the results of both
  Seconds(0.6);
  EXPECT_EQ(m.credito, 2100);
  ExpectBalanced(2000, 0, 0);
}

TEST_F(RoundTest, TestKeysOpenTheirBonusGameOnTheIdleScreenWhenTheSettingIsOn) {
  struct Case {
    Key key;
    const char* scene;
    int curScene;
  };
  const Case cases[] = {{Key::A, "roleta", Variaveis::roletaScene},
                        {Key::Space, "roleta", Variaveis::roletaScene},
                        {Key::D, "morango", Variaveis::morangoScene},
                        {Key::G, "dados", Variaveis::dadoScene}};
  BonusStandIn::Register("roleta", 0, &MainScript::ExitRoleta, 0.2);
  BonusStandIn::Register("morango", 0, &MainScript::ExitMorango, 0.2);
  BonusStandIn::Register("dados", 0, &MainScript::ExitDados, 0.2);
  const testing_support::TestKeysSetting testKeys;
  MainScript& m = Open(2000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::Input::PressKey(c.key);
    Frames(2);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(c.scene));
    EXPECT_EQ(Variaveis::curScene, c.curScene);
    ASSERT_TRUE(Until([&] { return !engine::SceneManager::IsLoaded(c.scene) && !m.bonusShow; }, 2));
  }
}

TEST_F(RoundTest, AttractModeShowsTheLinesAndThePayTableUntilCreditIsEntered) {
  BonusStandIn::Register("tabela", 0, &MainScript::ExitTabela, 3.0);
  MainScript& m = Open(0);
  auto lit = [&] {
    std::vector<int> on;
    for (int i = 0; i < 25; ++i)
      if (m.linhas[i]) on.push_back(i + 1);
    return on;
  };
  Seconds(11.0 - engine::Time::time() + 0.01);
  EXPECT_TRUE(m.demoMode);
  EXPECT_EQ(lit(), std::vector<int>{2}) << "line 2 at 11 s";
  Seconds(34.0 - engine::Time::time() + 0.01);
  EXPECT_EQ(lit(), std::vector<int>{25}) << "line 25 at 34 s";
  Seconds(1.0);
  EXPECT_EQ(lit(), std::vector<int>{1}) << "line 1 at 35 s";
  EXPECT_TRUE(engine::SceneManager::IsLoaded("tabela"));
  EXPECT_EQ(Variaveis::curScene, Variaveis::tabelaScene);
  EXPECT_EQ(engine::GameObject::Find("mainCanvas"), nullptr) << "hidden under the pay table";
  ASSERT_TRUE(Until([] { return engine::GameObject::Find("mainCanvas") != nullptr; }, 5))
      << "back after the pay table";
  EXPECT_FALSE(engine::SceneManager::IsLoaded("tabela"));
  Tap("PoeCredito");
  EXPECT_FALSE(m.demoMode);
  EXPECT_EQ(lit(), std::vector<int>{});
}

TEST_F(RoundTest, AttractModeDoesNotStartWhileMoneyIsOnItsWay) {
  // The credit monitor's turn falls in a moment when the credit is 0 but money is on its way: the
  // entry's 33-tick countdown, or the half second before the bonus won with the last 100 credits
  // (and no line prize) opens. Nothing would stop an attract mode started then.
  struct Case {
    const char* name;
    std::function<void(MainScript&)> moneyOnItsWay;
    int credit;  // once the money is in
  };
  const Case cases[] = {
      {"entry counting down", [](MainScript& m) { m.PoeCredito(500); }, 500},
      {"bonus due",
       [](MainScript& m) {
         m.bonusToCall = {0, 0, 0, 1};
         m.StartRoutine(m.CheckBonus(), "CheckBonus");  // waits 0.5 s in the game screen
       },
       300},
  };
  BonusStandIn::Register("dados", 300, &MainScript::ExitDados, 3.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainScript& m = Open(0);
    c.moneyOnItsWay(m);
    ASSERT_EQ(m.credito, 0);
    ASSERT_EQ(Variaveis::curScene, Variaveis::mainScene);
    m.MonitCred();
    EXPECT_FALSE(m.demoMode);
    ASSERT_TRUE(Until([&] { return !m.TemBonus && m.eFix <= 0; }, 5));
    if (m.pgAgendado) Tap("Jogar");  // collects the bonus result
    Seconds(0.6);
    EXPECT_EQ(m.credito, c.credit);
    Seconds(40);
    EXPECT_FALSE(m.demoMode);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("tabela")) << "no pay table over a machine with credit";
  }
}

// A bonus whose scene this build does not have ends at once without a result: the round goes on
// with its prize waiting and the next bonus of the round. Run in a fresh process, where only the
// two game scenes are registered.
void PlayRoundWithMissingBonusScenes() {
  MainScript* m = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
  m->SetPremio(120);
  m->bonusToCall = {0, 3, 70, 0};  // cauldron and roulette, neither registered here
  m->StartRoutine(m->CheckBonus(), "CheckBonus");
  const bool ended = engine::Engine::RunUntil([&] { return !m->TemBonus; }, 5);
  const bool ok = ended && !m->bonusShow && m->bonusToCall == std::array<int, 4>{0, 0, 0, 0} &&
                  Variaveis::curScene == Variaveis::mainScene && m->pgAgendado && m->premio == 120 &&
                  engine::PlayerPrefs::GetInt("premio_pendente") == 120;
  if (!ok) std::exit(1);
  m->Jogar();  // collects the prize
  engine::Engine::RunFor(0.6);
  std::exit(m->credito == 2120 && engine::PlayerPrefs::GetInt("premio_pendente") == 0 ? 0 : 2);
}

TEST_F(RoundTest, MissingBonusSceneKeepsThePrizeAndClearsTheBonus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Open(2000);
        PlayRoundWithMissingBonusScenes();
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace game_test
