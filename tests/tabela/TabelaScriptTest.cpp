// The pay-table screen over the real game scene: the 9-second page cycle, a press turning the
// page and restarting the 3 s step, key Y and the close control returning to the game, and pages
// that show the multipliers of the pay table the evaluation uses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/tabela/TabelaPaginas.h"
#include "bonus/tabela/TabelaScript.h"
#include "game/MainScript.h"
#include "generator/PayTable.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// One frame of the screen in seconds, the tolerance unit of ExpectMudancas.
constexpr double kFrame = 1.0 / TabelaScript::kFrameRate;

// One thing seen while the screen runs: the page shown (or -1 once the screen is gone) from a
// time on, in seconds since the screen started.
struct Mudanca {
  // Read before the step that brought the change, so input given in `antes` and the page turn it
  // causes carry the same time.
  double t;
  int pagina;
};

class TabelaTest : public testing_support::EngineTest {
 protected:
  // The state reset and the scene registrations come before LoadSceneNow, which builds the game
  // scene by its name. Each test then starts half a second into the running game.
  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Morvane"));
    engine::Engine::RunFor(0.5);
    main = GameObject::Find("Main Camera")->GetComponent<MainScript>();
    ASSERT_NE(main, nullptr);
  }

  // Null while no such object exists, so Abre can poll it from the first frame on.
  static TabelaScript* Script() {
    GameObject* o = GameObject::Find("Tabela");
    return o ? o->GetComponent<TabelaScript>() : nullptr;
  }
  static bool Aberta() { return engine::SceneManager::IsLoaded("tabela"); }
  // The page comes from the animator's parameter. Both the script and the loaded scene are
  // required, so a screen that has closed reads as -1.
  static int Pagina() {
    TabelaScript* s = Script();
    return s && Aberta() ? s->animator->GetInteger(TabelaScript::kParametro) : -1;
  }

  // Opens the pay table through the controller and runs up to the frame in which it starts.
  TabelaScript* Abre() {
    main->Tabela_Click();
    // `inicio` is overwritten before each step, so it ends as the time just before the frame in
    // which the script started. Ten frames is the limit; after that the result is null.
    for (int i = 0; i < 10 && !(Script() && Script()->hasStarted()); ++i) {
      inicio = engine::Time::time();
      engine::Engine::Step();
    }
    return Script() && Script()->hasStarted() ? Script() : nullptr;
  }
  double Agora() const { return engine::Time::time() - inicio; }
  // Runs frames up to `ate` seconds after the start, calling `antes` before each frame, and
  // returns every change of the page shown.
  std::vector<Mudanca> Observa(double ate, const std::function<void(double)>& antes = {}) {
    std::vector<Mudanca> vistas;
    // The page already showing is the baseline and is not reported; the first entry is the first
    // change after the call.
    int ultima = Pagina();
    while (Agora() < ate) {
      const double t = Agora();
      if (antes) antes(t);
      engine::Engine::Step();
      // The inner assignment stores the new page and moves the baseline on in one go: going from
      // page 0 to 1 at 3 s adds {3, 1}, and the following frames on page 1 add nothing.
      if (Pagina() != ultima) vistas.push_back({t, ultima = Pagina()});
    }
    return vistas;
  }
  static void ExpectMudancas(const std::vector<Mudanca>& vistas, const std::vector<Mudanca>& esperadas) {
    // A differing count ends this helper, which keeps the loop from indexing past `esperadas`.
    ASSERT_EQ(vistas.size(), esperadas.size());
    for (size_t i = 0; i < vistas.size(); ++i) {
      EXPECT_EQ(vistas[i].pagina, esperadas[i].pagina) << "change " << i;
      // A change may fall one frame off its nominal time; the extra 1% absorbs floating-point
      // rounding.
      EXPECT_NEAR(vistas[i].t, esperadas[i].t, kFrame * 1.01) << "change " << i;
    }
  }
  static std::string TextoDe(const std::string& nome) {
    GameObject* o = GameObject::FindIncludingInactive(nome);
    auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<none>";
  }

  MainScript* main = nullptr;
  double inicio = 0;
};

TEST_F(TabelaTest, WithoutInputEachPageShowsThreeSecondsAndTheGameReturnsAfterNine) {
  ASSERT_NE(Abre(), nullptr);
  EXPECT_EQ(Variaveis::curScene, Variaveis::tabelaScene);
  EXPECT_FALSE(main->mainCanvas->activeSelf());
  EXPECT_EQ(Pagina(), 0);
  EXPECT_NE(GameObject::Find("titulo_0"), nullptr);
  EXPECT_EQ(GameObject::Find("titulo_1"), nullptr) << "only the page shown has its contents visible";

  // Observed for 10 s, one past the expected end, so the closing at 9 s is seen as page -1.
  ExpectMudancas(Observa(10), {{3, 1}, {6, 2}, {9, -1}});
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_TRUE(main->mainCanvas->activeSelf());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag(TabelaScript::kTag).size(), 0u);
  EXPECT_EQ(engine::Application::targetFrameRate(), 40);
}

TEST_F(TabelaTest, APressTurnsThePageAtOnceAndRestartsTheThreeSeconds) {
  ASSERT_NE(Abre(), nullptr);
  bool pressed = false;
  // Runs before each frame, hence the flag: a second press would turn another page.
  auto press = [&](double t) {
    if (!pressed && t >= 1.0) {
      engine::Input::PressKey(engine::Key::K);
      pressed = true;
    }
  };
  // The press at 1 s replaces the turn due at 3 s, and the steps count from it: 1 + 3 = 4 for the
  // last page, 4 + 3 = 7 for the return.
  ExpectMudancas(Observa(8, press), {{1, 1}, {4, 2}, {7, -1}});
  EXPECT_TRUE(main->mainCanvas->activeSelf());
}

TEST_F(TabelaTest, ATapOnTheLastPageReturnsToTheGame) {
  ASSERT_NE(Abre(), nullptr);
  bool tapped = false;
  auto tap = [&](double t) {
    if (!tapped && t >= 7.0) {
      engine::Input::InjectPointer({400, 300}, true);
      tapped = true;
    }
  };
  // The last page, shown from 6 s, would stay until 9 s; the tap at 7 s ends it two seconds early.
  ExpectMudancas(Observa(8, tap), {{3, 1}, {6, 2}, {7, -1}});
}

TEST_F(TabelaTest, KeyYAndTheCloseControlReturnAtOnce) {
  // The three ways out share one game scene, so each round also proves that the table opens again
  // after a return.
  for (const char* como : {"Y", "menu", "Sai"}) {
    SCOPED_TRACE(como);
    TabelaScript* s = Abre();
    ASSERT_NE(s, nullptr);
    // Four seconds falls within the second page (3 s to 6 s), so the return cannot come from the
    // last page running out.
    engine::Engine::RunFor(4.0);
    ASSERT_EQ(Pagina(), 1);
    if (std::string(como) == "Y") {
      engine::Input::PressKey(engine::Key::Y);
    } else {
      ASSERT_TRUE(GameObject::Find(como)->GetComponent<engine::Button>()->Click());
      // The click marks the screen as leaving at once, while the scene is unloaded in the next
      // step; `s` must not be used after that step.
      EXPECT_TRUE(s->saindo());
      EXPECT_EQ(s->menuAtivado, std::string(como) == "menu");
    }
    engine::Engine::Step();
    EXPECT_FALSE(Aberta());
    EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
    EXPECT_TRUE(main->mainCanvas->activeSelf());
    engine::Engine::RunFor(0.2);
  }
}

TEST_F(TabelaTest, LinePagesListEveryRuleOfThePayTableWithItsMultiplier) {
  ASSERT_NE(Abre(), nullptr);
  // Indexed by symbol value, which starts at 1, so slot 0 stays unused.
  std::vector<int> vistos(slotmath::kSymbols + 1, 0);
  for (int p = 0; p < 2; ++p) {
    const std::vector<int>& simbolos = TabelaPaginas::SimbolosDaPagina(p);
    for (size_t k = 0; k < simbolos.size(); ++k) {
      const int valor = simbolos[k];
      ++vistos[valor];
      int j = 0;
      for (const slotmath::LineRule& r : slotmath::LineRules()) {
        if (r.symbol != valor) continue;
        // Object names are page, slot and row. `j` advances only on rules of this symbol, so rows
        // must follow the order of LineRules(): "premio_0_0_1" is the second rule of the first
        // symbol on the first page.
        const std::string id = std::to_string(p) + "_" + std::to_string(k) + "_" + std::to_string(j++);
        const std::string premio = TextoDe("premio_" + id);
        SCOPED_TRACE("symbol " + std::to_string(valor) + ": " + premio);
        EXPECT_NE(TextoDe("regra_" + id), "<none>");
        const std::string amount = std::to_string(r.amount);
        switch (r.award) {
          // rfind with position 0 is a prefix test: the text may go on, for example with a
          // jackpot, but must begin with the multiplier.
          case slotmath::Award::Pay: EXPECT_EQ(premio.rfind("x" + amount, 0), 0u); break;
          case slotmath::Award::Strawberry: EXPECT_NE(premio.find("MORANGO"), std::string::npos); break;
          case slotmath::Award::Cauldron: EXPECT_NE(premio.find("CALDEIRÃO"), std::string::npos); break;
          default: ADD_FAILURE() << "a line rule with a column award";
        }
        // A bonus award names its multiplier when it is above 1; for an amount of 1 no number is
        // required.
        if (r.amount > 1 && r.award != slotmath::Award::Pay) {
          EXPECT_NE(premio.find("x" + amount), std::string::npos);
        }
        EXPECT_EQ(premio.find("ACUMULADO") != std::string::npos, r.jackpot != slotmath::Jackpot::None);
      }
      // `j` now equals the number of rules of the symbol, so this id names the row after the last
      // one.
      const std::string id = std::to_string(p) + "_" + std::to_string(k) + "_" + std::to_string(j);
      EXPECT_EQ(TextoDe("premio_" + id), "<none>") << "a row beyond the rules of symbol " << valor;
    }
  }
  // Across both pages every symbol must appear exactly once, neither left out nor repeated.
  for (int v = 1; v <= slotmath::kSymbols; ++v) EXPECT_EQ(vistos[v], 1) << "symbol " << v;
  // The pumpkin's top rows as the player reads them.
  EXPECT_EQ(TextoDe("premio_0_0_0"), "x10000 + ACUMULADO MAIOR");
  EXPECT_EQ(TextoDe("premio_0_0_1"), "x2000 + ACUMULADO MENOR");
}

TEST_F(TabelaTest, TheThirdPageListsTheFullReelOfEverySymbol) {
  ASSERT_NE(Abre(), nullptr);
  const auto colunas = slotmath::ColumnRules();
  int k = 0;
  for (const slotmath::ColumnRule& r : colunas) {
    // The third page has one slot per column rule, in the order of ColumnRules(), each with the
    // single row 0.
    const std::string premio = TextoDe("premio_2_" + std::to_string(k++) + "_0");
    SCOPED_TRACE(premio);
    // Awards whose text must start with a multiplier; the roulette and the dice name their game as
    // well.
    const bool paga = r.award == slotmath::Award::Pay || r.award == slotmath::Award::Roulette ||
                      r.award == slotmath::Award::Dice;
    if (paga) {
      EXPECT_EQ(premio.rfind("x" + std::to_string(r.amount), 0), 0u);
    }
    EXPECT_EQ(premio.find("ROLETA") != std::string::npos, r.award == slotmath::Award::Roulette);
    EXPECT_EQ(premio.find("DADOS") != std::string::npos, r.award == slotmath::Award::Dice);
  }
  // `k` has counted all the rules, so this is the slot after the last.
  EXPECT_EQ(TextoDe("premio_2_" + std::to_string(k) + "_0"), "<none>");
  EXPECT_EQ(TextoDe("premio_2_1_0"), "x70 + ROLETA");
}

}  // namespace
