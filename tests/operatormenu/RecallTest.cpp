// The game recall "jogadas" over rounds played on the real game scene: the round in front shows
// the symbols the reels showed, with the theme's pictures, its bet and credit; Y and N move between
// rounds, B returns to the readings screen.
#include <gtest/gtest.h>

#include <string>

#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "operator_menu/MenuFormats.h"
#include "operator_menu/MenuScreens.h"
#include "operator_menu/ScriptJogadas.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "store/GameHistory.h"
#include "store/Variaveis.h"

namespace operatormenu_test {
namespace {

using engine::Key;
namespace om = operator_menu;

// Seed of the outcome generator for the rounds played here.
constexpr std::uint64_t kSeed = 1;

class Recall : public OperatorMenuTest {
 protected:
  // Plays one round and waits until the game screen is idle again; returns its symbols.
  paylines::TileGrid Play(MainScript* main) {
    main->Jogar();
    EXPECT_TRUE(Until([main] { return main->jogando || main->Rodando(); }, 2))
        << "the round starts: credit " << main->GetCredito() << " prize " << main->premio << " canInteract "
        << main->canInteract << " curScene " << Variaveis::curScene << " scenes " << engine::SceneManager::LoadedScenes().size();
    EXPECT_TRUE(Until([main] { return main->OperatorMenuAllowed() && !main->jogando; }, 30))
        << "the round ends: jogando " << main->jogando << " rodando " << main->Rodando() << " bonus " << main->BonusDue()
        << " interact " << main->canInteract << " curScene " << Variaveis::curScene << " prize " << main->premio;
    paylines::TileGrid shown = main->slotTileValues;
    if (main->premio > 0) {  // the next request collects the prize; wait for it
      main->Jogar();
      Seconds(1);
    }
    return shown;
  }
  static om::ScriptJogadas& Screen() { return *Object("Jogadas")->GetComponent<om::ScriptJogadas>(); }
};

TEST_F(Recall, ShowsTheRoundsPlayedNewestFirstWithTheirSymbols) {
  MainScript* main = LoadGame();
  ASSERT_NE(main, nullptr);
  // A fixed seed: two plain rounds, no bonus game that would wait for the player.
  main->gameObject()->GetComponent<GeneratorNew2>()->rand.Seed(kSeed);
  ASSERT_TRUE(store::GameHistory::Open());
  const paylines::TileGrid first = Play(main);
  ASSERT_TRUE(Until([main] { return main->OperatorMenuAllowed(); }, 10));
  const paylines::TileGrid second = Play(main);
  ASSERT_TRUE(Until([main] { return main->OperatorMenuAllowed(); }, 10));

  ASSERT_NE(first, second) << "two different rounds to tell apart";
  OpenReadings();
  Press(Key::J);
  UntilOpen(om::kSceneJogadas);
  EXPECT_EQ(Variaveis::curScene, om::kJogadasScene);
  om::ScriptJogadas& s = Screen();
  ASSERT_GE(s.rodadas.size(), 2u);
  const auto sheet = engine::Resources::LoadSheet("Game/slots");
  auto expectShows = [&](const paylines::TileGrid& played, const char* which) {
    for (int reel = 0; reel < 5; ++reel)
      for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(s.rodadas[s.indice].symbols[reel * 3 + row], played[reel][row]) << which << " " << reel << "," << row;
        EXPECT_EQ(s.celulas[reel * 3 + row]->sprite, sheet[played[reel][row] * 5 + row]) << which;
      }
  };
  expectShows(second, "newest round");
  EXPECT_EQ(TextOf("JogadaRodada").rfind("JOGADA 1 DE ", 0), 0u);
  EXPECT_EQ(TextOf("JogadaAposta"), "APOSTA: " + std::to_string(main->GetApBet()) + " × " +
                                      std::to_string(main->GetLineBet()) + " LINHAS = " +
                                      om::Moeda(main->TotalBet()));
  Press(Key::N);
  expectShows(first, "older round");
  Press(Key::N);
  Press(Key::Y);
  Press(Key::Y);
  expectShows(second, "back to the newest");
  Press(Key::B);
  UntilClosed(om::kSceneJogadas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
}

TEST_F(Recall, AfterOneHundredFiftyRoundsTheLastHundredAreShown) {
  ASSERT_TRUE(store::GameHistory::Open());
  for (int i = 1; i <= 150; ++i) {
    store::GameRound r;
    r.betPerLine = 1 + i % 40;
    r.lines = 25;
    r.symbols.fill(i % 10);
    r.stage = store::RoundStage::Booked;
    ASSERT_TRUE(store::GameHistory::Begin(r));
  }
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(om::kSceneJogadas));
  Step();
  om::ScriptJogadas& s = Screen();
  ASSERT_EQ(s.rodadas.size(), 100u);
  EXPECT_EQ(TextOf("JogadaRodada"), "JOGADA 1 DE 100 (A MAIS RECENTE)");
  EXPECT_EQ(s.rodadas.front().betPerLine, 1 + 150 % 40) << "the newest round first";
  EXPECT_EQ(s.rodadas.back().betPerLine, 1 + 51 % 40) << "round 51 the oldest kept";
  for (int i = 0; i < 99; ++i) Press(Key::N);
  EXPECT_EQ(s.indice, 99);
  EXPECT_EQ(TextOf("JogadaRodada"), "JOGADA 100 DE 100");
  EXPECT_EQ(s.celulas[0]->sprite, engine::Resources::LoadSheet("Game/slots")[(51 % 10) * 5]);
}

TEST_F(Recall, WithoutRecordedRoundsItSaysSo) {
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow(om::kSceneJogadas));
  Step();
  EXPECT_EQ(TextOf("JogadaRodada"), "NENHUMA JOGADA GRAVADA");
  for (auto* cell : Screen().celulas) EXPECT_EQ(cell->sprite, nullptr);
  Press(Key::N);
  EXPECT_EQ(Screen().indice, 0);
}

}  // namespace
}  // namespace operatormenu_test
