// The way into the operator menu and between its screens over the real game scenes: F2 on the
// keyboard cabinet and the 3 s press on the touch screen's logo (only on the idle game screen),
// and the keys B, Y, N of the readings and history screens with curScene after each.
#include <gtest/gtest.h>

#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "operator_menu/LogoLongPress.h"
#include "operator_menu/MenuScreens.h"
#include "operatormenu/OperatorMenuFixture.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "store/Variaveis.h"

namespace operatormenu_test {
namespace {

using engine::Key;
using engine::SceneManager;
namespace om = operator_menu;

bool Loaded(const char* scene) { return SceneManager::IsLoaded(scene); }

TEST_F(OperatorMenuTest, KeysWalkFromTheGameThroughBothHistoriesAndBack) {
  ASSERT_NE(LoadGame(), nullptr);
  OpenReadings();

  Press(Key::Y);
  UntilOpen(om::kSceneEntradas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::entradaScene);
  EXPECT_TRUE(Logged("Y"));
  // Y again belongs to the history in front: the readings open nothing more.
  logs.clear();
  Press(Key::Y);
  EXPECT_EQ(Variaveis::curScene, Variaveis::entradaScene);
  EXPECT_FALSE(Logged("Y")) << "the readings ignore their keys behind a history";
  EXPECT_EQ(SceneManager::LoadedScenes().size(), 3u) << "game, readings, money-in history";

  Press(Key::B);
  UntilClosed(om::kSceneEntradas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
  EXPECT_TRUE(Loaded(om::kSceneLeitura));

  Press(Key::N);
  UntilOpen(om::kSceneSaidas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::saidaScene);
  Press(Key::B);
  UntilClosed(om::kSceneSaidas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);

  Press(Key::B);
  UntilClosed(om::kSceneLeitura);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
  EXPECT_EQ(engine::GameObject::FindWithTag(om::kTagLeitura), nullptr);
}

TEST_F(OperatorMenuTest, TheExitRemovesTheScreenAfterATenthOfASecond) {
  ASSERT_NE(LoadGame(), nullptr);
  OpenReadings();
  engine::Input::PressKey(Key::B);
  Step();
  Seconds(0.05);
  EXPECT_NE(engine::GameObject::FindWithTag(om::kTagLeitura), nullptr) << "still shown before 0.1 s";
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
  Seconds(0.1);
  EXPECT_EQ(engine::GameObject::FindWithTag(om::kTagLeitura), nullptr);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
}

TEST_F(OperatorMenuTest, ButtonsDoWhatTheKeysDo) {
  ASSERT_NE(LoadGame(), nullptr);
  OpenReadings();
  Tap("AbreSaidas");
  UntilOpen(om::kSceneSaidas);
  Tap("Sai", om::kSceneSaidas);  // the history's own button (the readings' has the same name)
  UntilClosed(om::kSceneSaidas);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
  Tap("Sai", om::kSceneLeitura);
  UntilClosed(om::kSceneLeitura);
  EXPECT_EQ(Variaveis::curScene, Variaveis::mainScene);
}

TEST_F(OperatorMenuTest, TheOperatorKeyActsOnlyOnTheIdleGameScreen) {
  MainScript* main = LoadGame();
  ASSERT_NE(main, nullptr);
  // A fixed seed: a plain round (a bonus game would wait for the player and keep the menu shut).
  main->gameObject()->GetComponent<GeneratorNew2>()->rand.Seed(1);
  main->Jogar();
  Step();
  ASSERT_TRUE(main->jogando || main->Rodando()) << "a round runs";
  Press(Key::F2);
  Frames(2);
  EXPECT_FALSE(Loaded(om::kSceneLeitura)) << "no readings over a running round";
  ASSERT_TRUE(Until([main] { return main->OperatorMenuAllowed(); }, 20)) << "the round ends";
  OpenReadings();
  // The game's own keys do nothing while the readings are in front.
  const double credit = main->GetCredito();
  Press(Key::Return);
  Seconds(1);
  EXPECT_EQ(main->GetCredito(), credit) << "no spin under the readings";
}

TEST_F(OperatorMenuTest, AThreeSecondPressOnTheLogoOpensTheReadingsOnTheTouchScreen) {
  ASSERT_NE(LoadGame("Morvane"), nullptr);
  auto* press = engine::GameObject::Find("LogoOperador")->GetComponent<om::LogoLongPress>();
  const engine::Vec2 logo{press->logo.x + press->logo.w / 2, press->logo.y + press->logo.h / 2};
  // Lifted after 2 s: nothing.
  engine::Input::InjectPointer(logo, true);
  Seconds(2);
  engine::Input::InjectPointer(logo, false);
  Frames(3);
  EXPECT_FALSE(Loaded(om::kSceneLeitura));
  // Held 3 s: the readings.
  engine::Input::InjectPointer(logo, true);
  Seconds(3.1);
  engine::Input::InjectPointer(logo, false);
  UntilOpen(om::kSceneLeitura);
  EXPECT_EQ(Variaveis::curScene, Variaveis::leituraScene);
  // F2 is the keyboard cabinet's: the touch screen does not take it.
  Press(Key::B);
  UntilClosed(om::kSceneLeitura);
  Press(Key::F2);
  Frames(2);
  EXPECT_FALSE(Loaded(om::kSceneLeitura));
}

}  // namespace
}  // namespace operatormenu_test
