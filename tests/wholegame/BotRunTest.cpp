// A bot at the whole machine: the keyboard cabinet "GameClassico" with every screen real, hammered
// by random keys and taps at random instants on whatever screen is in front (the game's buttons and
// keys, the bonus games' keys, the test keys, taps on the objects of the screens in front). It feeds
// credit when the machine runs dry and books what enters and leaves. After every frame the money
// equality holds (credit = start + entered − paid out − bets + prizes credited), and the machine
// never stays away from the game screen for long. MORVANE_BOT_SECONDS sets the virtual seconds
// (default 3600, the CI budget); scripts/bot-run runs 60,000 under AddressSanitizer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"
#include "support/EngineFixture.h"
#include "support/TestKeysSetting.h"

namespace wholegame {
namespace {

using engine::Key;
using engine::PlayerPrefs;

double EnvSeconds() {
  const char* env = std::getenv("MORVANE_BOT_SECONDS");
  return env && *env ? std::atof(env) : 3600.0;
}

std::uint64_t EnvSeed() {
  const char* env = std::getenv("MORVANE_SOAK_SEED");
  return env && *env ? std::strtoull(env, nullptr, 10) : 777;
}

class BotRunTest : public testing_support::EngineTest {
 protected:
  static constexpr int kStart = 3000;
  // Longest the machine may stay away from an idle game screen (virtual seconds).
  static constexpr double kMaxAway = 600;

  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    PlayerPrefs::SetInt("credito", kStart);
    PlayerPrefs::SetInt("dificul", 85);
    PlayerPrefs::SetInt("creditos_por_teclado", 1);
    engine::SceneManager::LoadSceneNow("GameClassico");
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main->gen->Init(EnvSeed());
  }

  // Every key a screen of the machine reads, and a few it does not.
  static const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = {
        Key::Return, Key::KeypadEnter, Key::Up, Key::Down, Key::Left, Key::Right, Key::M, Key::N,
        Key::X,      Key::F,           Key::T,  Key::P,    Key::C,    Key::B,     Key::Y, Key::J,
        Key::H,      Key::Alpha1,      Key::Alpha2, Key::Alpha5, Key::Q};
    return keys;
  }
  // The test keys, pressed more rarely: each one that acts opens a whole bonus game.
  static const std::vector<Key>& TestKeys() {
    static const std::vector<Key> keys = {Key::A, Key::S, Key::D, Key::G, Key::Space};
    return keys;
  }

  // A tap on a random active button of the loaded scenes. The way to the menu (Escape, MENU) is
  // left alone: the bot stays with one game scene, whose controller it watches.
  void TapSomething() {
    std::vector<engine::Button*> buttons = engine::GameObject::FindObjectsOfType<engine::Button>();
    std::erase_if(buttons, [](engine::Button* b) { return b->gameObject()->name == "menuClik"; });
    if (buttons.empty()) return;
    buttons[random_.Next(static_cast<int>(buttons.size()))]->Click();
  }

  void Press() {
    const int p = random_.Next(100);
    if (p < 2)
      engine::Input::PressKey(TestKeys()[random_.Next(static_cast<int>(TestKeys().size()))]);
    else if (p < 55)
      engine::Input::PressKey(Keys()[random_.Next(static_cast<int>(Keys().size()))]);
    else
      TapSomething();
  }

  bool IdleGame() const {
    return Variaveis::curScene == Variaveis::mainScene && !main->jogando && !main->TemBonus && !main->bonusShow;
  }

  void Feed() {
    if (IdleGame() && !main->pgAgendado && main->eFix <= 0 && main->credito < main->TotalBet())
      main->PoeCredito(2000);
  }

  void Book() {
    if (lastEFix_ > 0 && main->eFix <= 0) entered_ += static_cast<long long>(lastEFix_);
    lastEFix_ = main->eFix;
    // A confirmed pay-out closes the screen and pays the whole credit it showed; a credit entry
    // applied in the same frame may already stand in the credit, so the closing is told from a
    // cancel by the money-out meter, which must have grown by exactly that credit.
    const long long saida = PlayerPrefs::GetInt("saida", 0);
    if (payoutOpen_ && !main->sPgt && saida != lastSaida_) {
      EXPECT_EQ(saida - lastSaida_, creditWhileOpen_) << "the money-out meter books the credit paid out";
      paidOut_ += creditWhileOpen_;
    }
    lastSaida_ = saida;
    payoutOpen_ = main->sPgt;
    creditWhileOpen_ = static_cast<long long>(main->credito);
  }

  MainScript* main = nullptr;
  // The test keys act (on the idle screen only), so the bot reaches their guards too.
  testing_support::TestKeysSetting testKeys_;
  RandomSource random_{EnvSeed() * 31 + 5};
  long long entered_ = 0, paidOut_ = 0;
  double lastEFix_ = 0;
  bool payoutOpen_ = false;
  long long creditWhileOpen_ = 0;
  long long lastSaida_ = -1;  // the money-out meter after the last frame (-1: not read yet)
};

TEST_F(BotRunTest, RandomKeysAndTapsEverywhereNeitherCrashNorMoveMoneyWrongly) {
  const double seconds = EnvSeconds();
  double idleSince = 0;
  long long spins = 0, screens = 0;
  main->onPlay.AddListener([&] { ++spins; });
  int lastScene = Variaveis::curScene;
  while (engine::Time::time() < seconds) {
    if (random_.Next(100) < 15) Press();
    Feed();
    engine::Engine::Step();
    Book();
    if (Variaveis::curScene != lastScene && Variaveis::curScene != Variaveis::mainScene) ++screens;
    lastScene = Variaveis::curScene;
    if (IdleGame()) idleSince = engine::Time::time();
    ASSERT_LT(engine::Time::time() - idleSince, kMaxAway)
        << "away from the idle game for too long: curScene " << Variaveis::curScene << ", jogando "
        << main->jogando << ", TemBonus " << main->TemBonus << ", bonusShow " << main->bonusShow;
    const long long credito = PlayerPrefs::GetInt("credito", 0);
    const long long expected = kStart + entered_ - paidOut_ - PlayerPrefs::GetInt("apostado", 0) +
                               PlayerPrefs::GetInt("premiado", 0);
    ASSERT_EQ(credito, expected) << "at " << engine::Time::time() << " s: entered " << entered_ << ", paid out "
                                 << paidOut_;
  }
  std::printf("bot run: %.0f virtual s, %lld spins, %lld screens opened, %lld entered, %lld paid out\n",
              engine::Time::time(), spins, screens, entered_, paidOut_);
  EXPECT_GT(spins, 0);
  EXPECT_GT(screens, 0);
  EXPECT_EQ(main->credito + main->premio, PlayerPrefs::GetInt("credito", 0) + PlayerPrefs::GetInt("premio_pendente", 0))
      << "the controller and the store agree";
}

}  // namespace
}  // namespace wholegame
