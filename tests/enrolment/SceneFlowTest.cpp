// The scene flow of the start-up and the small scene-changing components: "Main" restores a
// pending prize once and leads through the version check to "Login"; a free-play device enrols
// itself and lands on "Menu"; the stand-in "Menu" starts the game by its button, its pumpkin
// (NonCanvasButton) and Return, and the game's Esc comes back to it; SceneLoader returns to
// "Main" after 30 s; CloseShop hides its element when its scene starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enrolment/EnrolmentFixture.h"
#include "free_play/CloseShop.h"
#include "free_play/credits/DeviceClock.h"
#include "free_play/NonCanvasButton.h"
#include "free_play/SceneLoader.h"
#include "operator_link/enrolment/EnrolmentKeys.h"
#include "platform/Collider2D.h"
#include "platform/Dates.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "store/StoreKeys.h"

namespace enrolment_test {
namespace {

using engine::PlayerPrefs;
namespace ol = operator_link;

// The active scene of every frame until pred holds (or maxSeconds pass), each name once in order.
std::vector<std::string> ScenesUntil(const std::function<bool()>& pred, double maxSeconds) {
  // The scene is noted after each step, so one that is left during the first step is not in the
  // list. If pred already holds on entry, no frame runs and the list is empty.
  std::vector<std::string> seen;
  // The limit is in engine time, which moves on with the steps, not in wall-clock time.
  const double end = engine::Time::time() + maxSeconds;
  while (!pred() && engine::Time::time() < end) {
    engine::Engine::Step();
    const std::string now = EnrolmentTest::ActiveScene();
    // Only repeats in a row are folded together; a scene that is left and entered again appears
    // twice.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
  }
  return seen;
}

// A pointer press at one point and its release at another, a frame each.
void PressAndRelease(engine::Vec2 press, engine::Vec2 release) {
  // Press and release each get their own Step, so that the components see the button down in one
  // frame and up in the next.
  engine::Input::InjectPointer(press, true);
  engine::Engine::Step();
  engine::Input::InjectPointer(release, false);
  engine::Engine::Step();
}

TEST_F(EnrolmentTest, TheStartUpRestoresAPendingPrizeOnceAndLeadsToTheLogin) {
  PlayerPrefs::SetInt(kCredito, 1000);
  PlayerPrefs::SetInt(kPremioPendente, 300);
  Load("Main");
  const auto scenes = ScenesUntil([] { return Shown("LoginPanel"); }, 10);
  // "Main" is missing from the expected list because it is already left in the first recorded
  // frame.
  EXPECT_EQ(scenes, (std::vector<std::string>{"Versao", "Login"})) << "after Main";
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 1300);
  EXPECT_EQ(PlayerPrefs::GetInt(kPremioPendente), 0);
  EXPECT_EQ(server->Requests("get_versao.php"), 1);
  // The second pass finds the pending prize at 0, so the credit stays at 1000 + 300 = 1300 and
  // does not grow to 1600.
  Load("Main");  // the start-up synchroniser's idle return, say
  ASSERT_TRUE(Until([] { return Shown("LoginPanel"); }, 10));
  EXPECT_EQ(PlayerPrefs::GetInt(kCredito), 1300) << "a prize is restored once";
}

TEST_F(EnrolmentTest, AFreePlayDeviceEnrolsItselfAndLandsOnTheMenu) {
  Configure("free-play");
  Load("Main");
  ASSERT_TRUE(Until([] { return Shown("gObjAvatar"); }, 10)) << logs.Dump();
  // The search includes hidden objects, so this proves that the panel does not exist at all, where
  // Shown would only prove that it is not visible.
  EXPECT_EQ(engine::GameObject::FindIncludingInactive("LoginPanel"), nullptr) << "no login on free play";
  EXPECT_EQ(PlayerPrefs::GetString(ol::kUsername), "freeplay");
  EXPECT_EQ(Cadastro().pontos, std::vector<std::string>{"Online"});
  // One step to the right from avatar 0 selects avatar 1, which the menu is expected to show as
  // "Avatar/avatar1" below.
  Tap("buttonRightAvatar");
  Confirm("Maria");
  ASSERT_TRUE(Until([] { return ActiveScene() == "Menu"; }, 20)) << logs.Dump();
  const auto device = server->Device(ExpectedDevice());
  ASSERT_TRUE(device.has_value());
  EXPECT_EQ(device->owner, "freeplay");
  EXPECT_EQ(device->location, "Online");
  EXPECT_EQ(PlayerPrefs::GetString(ol::kNick), "Maria");
  EXPECT_FALSE(PlayerPrefs::HasKey(ol::kInitCredito)) << "the free-play start grant is the menu's to give";
  EXPECT_FALSE(PlayerPrefs::HasKey(kCredito));
  Seconds(0.1);
  EXPECT_EQ(TextOf("textNick"), "Maria");
  EXPECT_EQ(Object("imageAvatar")->GetComponent<engine::SpriteRenderer>()->sprite->path, "Avatar/avatar1");
}

TEST_F(EnrolmentTest, AFreePlayDeviceThatCannotReachTheServerMayTryAgain) {
  Configure("free-play");
  // Nothing listens on this port, so the login fails at the connection and the notice appears
  // without any answer from a server.
  UseServerAddress("http://127.0.0.1:" + std::to_string(support::LoopbackServer::ClosedPort()) + "/");
  Load("Login");
  ASSERT_TRUE(Until([] { return Shown("erro_alerta"); }, 5));
  // The line is logged once for each login attempt, so its count tells whether the notice's button
  // really started another one.
  EXPECT_EQ(logs.CountEqual("username: freeplay"), 1);
  Tap("TentarNovamente");
  Seconds(0.5);
  EXPECT_EQ(logs.CountEqual("username: freeplay"), 2) << "the notice's button logs in again";
  EXPECT_TRUE(Shown("erro_alerta"));
}

TEST_F(EnrolmentTest, TheMenuStartsTheGameByButtonPumpkinAndReturn) {
  PlayerPrefs::SetString(ol::kNick, "Maria");
  PlayerPrefs::SetString(ol::kAvatar, "12");
  PlayerPrefs::SetInt(kCredito, 2500);
  // With both grants marked as given, the menu has nothing to add and "coinMenu" must show exactly
  // the 2500 stored above.
  PlayerPrefs::SetInt("initcredito", 1);  // the start grant and today's grant were given
  PlayerPrefs::SetString("dailyCredits", engine::FormatDateTime(DeviceClock::Now()));
  struct Case {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"play button", [] { Tap("Jogar"); }},
      {"pumpkin", [] {
         const engine::Vec2 p = Object("Abobora")->WorldPosition();
         PressAndRelease(p, p);
       }},
      {"Return", [] { engine::Input::PressKey(engine::Key::Return); }},
  };
  for (const Case& c : cases) {
    Load("Menu");
    // The menu's texts and avatar are checked after one frame, which gives its components the
    // chance to start and fill them.
    engine::Engine::Step();
    EXPECT_EQ(TextOf("textNick"), "Maria") << c.name;
    EXPECT_EQ(TextOf("coinMenu"), "2500") << c.name;
    EXPECT_EQ(Object("imageAvatar")->GetComponent<engine::SpriteRenderer>()->sprite->path, "Avatar/avatar12");
    c.act();
    ASSERT_TRUE(Until([] { return ActiveScene() == "Morvane"; }, 2)) << c.name;
  }
}

TEST_F(EnrolmentTest, APumpkinPressReleasedElsewhereStartsNothing) {
  Load("Menu");
  engine::Engine::Step();
  const engine::Vec2 p = Object("Abobora")->WorldPosition();
  // The two calls cover both halves of the rule: pressed on the pumpkin and released away from it,
  // then pressed away and released on it.
  PressAndRelease(p, {p.x + 200, p.y - 250});
  PressAndRelease({p.x + 200, p.y - 250}, p);
  // A scene change may take some frames to show, so the check for staying on "Menu" waits half a
  // second.
  Seconds(0.5);
  EXPECT_EQ(ActiveScene(), "Menu");
}

TEST_F(EnrolmentTest, TheGamesMenuButtonAndEscapeReturnToTheMenuAndItsQuitButtonQuits) {
  ASSERT_EQ(server->Get("/cadastrar.php?idprod=AB12CD34&dono=ana&ponto=Sala%201&nick=Maria&avatar=7"), "C");
  // The stored device must be the one just registered under the same operator, or the status poll
  // could take the game away before the test leaves it.
  StoreEnrolment("AB12CD34");  // enabled: the game's poll keeps it in the game
  PlayerPrefs::SetInt(kCredito, 0);
  struct Case {
    const char* scene;
    std::function<void()> leave;
  } cases[] = {
      {"Morvane", [] { Tap("menuClik"); }},
      {"GameClassico", [] { engine::Input::PressKey(engine::Key::Escape); }},
  };
  for (const Case& c : cases) {
    Load(c.scene);
    Seconds(0.5);
    c.leave();
    ASSERT_TRUE(Until([] { return ActiveScene() == "Menu"; }, 5)) << c.scene;
  }
  // The last case ended on "Menu", so this tap is on the menu's own close button.
  Tap("buttonClose");
  engine::Engine::Step();
  // Quitting is read as a state of the application, since the test process itself goes on running.
  EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(EnrolmentTest, SceneLoaderReturnsToMainAfterThirtySeconds) {
  engine::SceneManager::Register("Espera", [](engine::Scene& s) { s.CreateObject("Espera")->AddComponent<SceneLoader>(); });
  Load("Espera");
  // This stops just short of the thirty seconds, to catch a return that comes too early.
  Seconds(29.9);
  EXPECT_EQ(ActiveScene(), "Espera");
  const auto scenes = ScenesUntil([] { return Shown("LoginPanel"); }, 10);
  const auto main = std::find(scenes.begin(), scenes.end(), "Main");
  ASSERT_NE(main, scenes.end()) << "30 s after the scene started";
  // "Main" comes first in the list if the change happens in the first recorded frame; otherwise
  // "Espera" must stand right before it, with no other scene between them.
  EXPECT_TRUE(main == scenes.begin() || *(main - 1) == "Espera") << "straight from the waiting scene";
  // This limit is on the engine's clock and covers the wait as well as the way through the
  // start-up to the login panel.
  EXPECT_LT(engine::Time::time(), 31);
}

TEST_F(EnrolmentTest, CloseShopHidesItsElementWhenTheSceneStarts) {
  engine::SceneManager::Register("Loja", [](engine::Scene& s) {
    engine::GameObject* shop = s.CreateObject("Loja");
    // The element to hide is handed over while the scene is being built, before the first frame in
    // which CloseShop acts on it.
    s.CreateObject("Fecha")->AddComponent<CloseShop>()->canvas = shop;
  });
  Load("Loja");
  // Loading alone must not hide the element yet; the single Step that follows does it.
  EXPECT_TRUE(Shown("Loja")) << "built shown";
  engine::Engine::Step();
  EXPECT_FALSE(Shown("Loja"));
}

TEST_F(EnrolmentTest, ANonCanvasButtonClicksOnlyWhenPressAndReleaseAreOnItsCollider) {
  // The listener keeps a reference to this counter, so it is declared before the scene that uses
  // it.
  int clicks = 0;
  engine::SceneManager::Register("Botao", [&clicks](engine::Scene& s) {
    engine::GameObject* o = s.CreateObject("Alvo");
    o->transform.localPosition = {200, 200};
    // The box is 60 by 60 at (200, 200): the release at (210, 190) still falls on it, while (400,
    // 400) is well outside.
    o->AddComponent<engine::BoxCollider2D>(engine::Vec2{60, 60});
    o->AddComponent<NonCanvasButton>()->OnClicked.AddListener([&clicks] { ++clicks; });
  });
  Load("Botao");
  engine::Engine::Step();
  PressAndRelease({200, 200}, {210, 190});
  EXPECT_EQ(clicks, 1) << "press and release on the collider";
  PressAndRelease({200, 200}, {400, 400});
  PressAndRelease({400, 400}, {200, 200});
  EXPECT_EQ(clicks, 1) << "a press or a release elsewhere";
  // The same press and release that counted at first is repeated on the inactive object, so the
  // only difference is that it is hidden.
  Object("Alvo")->SetActive(false);
  PressAndRelease({200, 200}, {200, 200});
  EXPECT_EQ(clicks, 1) << "hidden";
}

}  // namespace
}  // namespace enrolment_test
