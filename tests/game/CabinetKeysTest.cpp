// The keyboard cabinet "GameClassico" reads its button keys only while the game screen is in
// front: the real dice scene reads Y, J, H, M, N, and none of the cabinet's keys may act on the
// round under it (M is both the maximum bet and the fourth die). Each key is pressed once in the
// game screen, where it must act, and once over the dice, where it must not.
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bonus/dados/ScriptDados.h"
#include "platform/Input.h"

namespace scenes {
void RegisterDadosScene();   // the real dice scene (DadosScene.cpp)
void RegisterTabelaScene();  // the real pay table (TabelaScene.cpp)
void RegisterDobraScene();   // the real double-up (DobraScene.cpp)
}  // namespace scenes

namespace game_test {
namespace {

using engine::Key;

struct KeyCase {
  const char* name;
  std::vector<Key> keys;                        // pressed in consecutive frames
  double seconds;                               // run after the presses
  std::function<bool(const MainScript&)> acted;  // what the key does in the game screen
  std::function<void(MainScript&)> prepare = {};  // the state the key needs, if any
};

class CabinetKeysTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    scenes::RegisterDadosScene();
    scenes::RegisterTabelaScene();
    scenes::RegisterDobraScene();
    engine::SceneManager::Register("Menu", [](engine::Scene& s) { s.CreateObject("menu"); });
    PlayerPrefs::SetInt("creditos_por_teclado", 1);
  }

  static void Press(const std::vector<Key>& keys) {
    for (Key k : keys) {
      engine::Input::PressKey(k);
      Frames(1);
    }
  }

  // Opens the dice over the game as the controller does for a dice win, with a prize of 300 and
  // the double-up left offered by an earlier bonus of the round.
  void OpenDice(MainScript& m) {
    m.SetPremio(300);
    m.canDouble = true;
    m.bonusToCall[3] = 1;
    m.CallBonus();
    ASSERT_TRUE(Until([] { return engine::SceneManager::IsLoaded("dados"); }, 1));
    Frames(1);
    ASSERT_EQ(Variaveis::curScene, Variaveis::dadoScene);
  }

  static const std::vector<KeyCase>& Cases() {
    static const std::vector<KeyCase> cases = {
        {"M maximum bet", {Key::M}, 0.5, [](const MainScript& m) { return m.apBet == 40; }},
        {"Up bet + 1", {Key::Up}, 0.1, [](const MainScript& m) { return m.apBet == 5; }},
        {"Down bet - 1", {Key::Down}, 0.1, [](const MainScript& m) { return m.apBet == 3; }},
        {"Left lines - 1", {Key::Left}, 0.1, [](const MainScript& m) { return m.lineBet == 15; }},
        {"X autoplay", {Key::X}, 0.1, [](const MainScript& m) { return m.jogaAuto; }},
        {"Return spin", {Key::Return}, 0.1, [](const MainScript& m) { return m.jogando || m.pgAgendado; }},
        {"T pay table", {Key::T}, 0.1,
         [](const MainScript&) { return engine::SceneManager::IsLoaded("tabela"); }},
        {"P P P pay-out", {Key::P, Key::P, Key::P}, 0.1, [](const MainScript& m) { return m.sPgt; }},
        {"Escape menu", {Key::Escape}, 1.3,
         [](const MainScript&) { return engine::SceneManager::IsLoaded("Menu"); }},
        {"5 credit entry", {Key::Alpha5}, 1.5, [](const MainScript& m) { return m.credito == 2500; }},
        {"F double-up", {Key::F}, 0.1, [](const MainScript&) { return engine::SceneManager::IsLoaded("dobra"); },
         [](MainScript& m) {
           m.SetPremio(100);
           m.canDouble = true;  // offered after a win
         }},
    };
    return cases;
  }
};

TEST_F(CabinetKeysTest, EachCabinetKeyActsInTheGameScreen) {
  for (const KeyCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Variaveis::Reset();  // the screen in front of the previous case
    MainScript& m = Open(2000, "GameClassico");
    ASSERT_TRUE(m.keyboard);
    if (c.prepare) c.prepare(m);
    ASSERT_FALSE(c.acted(m));
    Press(c.keys);
    Seconds(c.seconds);
    EXPECT_TRUE(c.acted(m));
  }
}

TEST_F(CabinetKeysTest, NoCabinetKeyActsWhileTheDiceAreInFront) {
  for (const KeyCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Variaveis::Reset();  // the screen in front of the previous case
    MainScript& m = Open(2000, "GameClassico");
    OpenDice(m);
    if (c.prepare) c.prepare(m);
    const int premio = m.premio;
    Press(c.keys);
    Seconds(c.seconds);
    EXPECT_FALSE(c.acted(m));
    EXPECT_EQ(m.premio, premio) << "the prize under the dice stays";
    EXPECT_EQ(m.apBet, 4);
    EXPECT_EQ(m.lineBet, 25);
    EXPECT_EQ(m.credito, 2000);
    EXPECT_FALSE(engine::SceneManager::IsLoaded("dobra")) << "F never opens the double-up over a bonus";
    EXPECT_TRUE(engine::SceneManager::IsLoaded("dados"));
  }
}

TEST_F(CabinetKeysTest, MChoosesTheFourthDieAndLeavesTheBetAlone) {
  MainScript& m = Open(2000, "GameClassico");
  OpenDice(m);
  auto* dados = engine::GameObject::Find(ScriptDados::kObjeto)->GetComponent<ScriptDados>();
  Press({Key::M});
  EXPECT_TRUE(dados->escolheu);
  EXPECT_EQ(dados->escolhido, 3) << "M is the fourth die";
  ASSERT_TRUE(Until([] { return !engine::SceneManager::IsLoaded("dados"); }, 10));
  EXPECT_EQ(m.apBet, 4);
  EXPECT_EQ(m.lineBet, 25);
  EXPECT_FALSE(m.jogando) << "no spin was asked under the dice";
  EXPECT_TRUE(m.pgAgendado);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_EQ(engine::Application::targetFrameRate(), MainScript::kFrameRate);
  // Back in the game screen, the same key is the maximum bet again.
  Press({Key::Return});  // collects the dice result
  Seconds(0.6);
  Press({Key::M});
  Seconds(0.3);
  EXPECT_EQ(m.apBet, 40);
}

}  // namespace
}  // namespace game_test
