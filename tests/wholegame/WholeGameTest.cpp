// The whole machine headless: the keyboard cabinet "GameClassico" with every screen of the game
// real (strawberry pick, cauldron and its pumpkin round, dice with physics, roulette, double-up, pay
// table), played at the cabinet's keys by CabinetPlayer. The soak plays autoplay at 25 lines and
// every bonus by its keys, and checks after every frame that the money is neither lost nor made
// (credit = start + entered − paid out − bets + prizes credited, from the movements), that every
// round comes back to idle in bounded time at the game's frame rate, and that the machine's payout
// ratio over the soak stays near its payout target "dificul".
//
// The ratio the machine steers is the one of its spin test: (credit + money out + the increment
// accumulator) ÷ money in, over the virtual meters "credito", "saida", "IncSlot1" and "entrada"; at
// or below the target a spin draws from the easy bands and the bonus games have headroom, above it
// the hard bands and capped bonuses bring it back. The soak checks that ratio, sampled at the end
// of every round of its second half, and also reports the plain (credit + out) ÷ in and the return
// to player (prizes ÷ bets). Spins: MORVANE_SOAK_SPINS (default 10000, about 20 s, the CI budget);
// the seed of every draw: MORVANE_SOAK_SEED.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "CabinetPlayer.h"
#include "generator/GeneratorNew2.h"
#include "platform/Prefs.h"
#include "scenes/SceneRegistry.h"
#include "support/EngineFixture.h"

namespace wholegame {
namespace {

using engine::PlayerPrefs;

long long EnvOr(const char* name, long long fallback) {
  const char* env = std::getenv(name);
  return env && *env ? std::atoll(env) : fallback;
}

// The money of the machine as the store holds it after a complete frame, and its meters.
struct Store {
  long long credito, apostado, premiado, entrada, saida;
  double incSlot;
  static Store Read() {
    return {PlayerPrefs::GetInt("credito", 0),  PlayerPrefs::GetInt("apostado", 0),
            PlayerPrefs::GetInt("premiado", 0), PlayerPrefs::GetInt("entrada", 0),
            PlayerPrefs::GetInt("saida", 0),    PlayerPrefs::GetFloat("IncSlot1", 0)};
  }
  // The machine's payout ratio: (credit + money out) ÷ money in, in percent, over the virtual meters.
  double Ratio() const { return entrada > 0 ? 100.0 * (credito + saida) / entrada : 0; }
  // The same counting the increment accumulator, as the spin test does.
  double RatioWithAccumulator() const { return entrada > 0 ? 100.0 * (credito + saida + incSlot) / entrada : 0; }
};

class WholeGameTest : public testing_support::EngineTest {
 protected:
  static constexpr int kStart = 2000;
  // The payout target of the soak ("dificul").
  static constexpr int kTarget = 85;

  void SetUp() override {
    EngineTest::SetUp();
    Variaveis::Reset();
    scenes::RegisterAll();
    const std::uint64_t seed = static_cast<std::uint64_t>(EnvOr("MORVANE_SOAK_SEED", 20241));
    seeds_ = std::make_shared<RandomSource>(seed ^ 0x5DEECE66Dull);
    auto next = [s = seeds_] { return s->NextU64(); };
    ScriptMorango::seedSource = next;
    scriptCaldeira::seedSource = next;
    ScriptDados::seedSource = next;
    RoletaScript::seedSource = next;
    ScriptDobra::seedSource = next;
    PlayerPrefs::SetInt("credito", kStart);
    PlayerPrefs::SetInt("dificul", kTarget);
    PlayerPrefs::SetInt("creditos_por_teclado", 1);
    engine::SceneManager::LoadSceneNow("GameClassico");
    engine::Engine::Step();
    main = engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
    main->gen->Init(seed);
    player = std::make_unique<CabinetPlayer>(*main, seed + 1);
  }
  void TearDown() override {
    ScriptMorango::seedSource = nullptr;
    scriptCaldeira::seedSource = nullptr;
    ScriptDados::seedSource = nullptr;
    RoletaScript::seedSource = nullptr;
    ScriptDobra::seedSource = nullptr;
    player.reset();
    EngineTest::TearDown();
  }

  // One frame played; false (with a failure) when the money does not add up after it.
  bool Frame() {
    player->BeforeFrame();
    engine::Engine::Step();
    player->AfterFrame();
    const Store s = Store::Read();
    const CabinetPlayer::Figures& f = player->figures();
    const long long expected = kStart + f.entered - f.paidOut - s.apostado + s.premiado;
    if (s.credito == expected) return true;
    ADD_FAILURE() << "after spin " << f.spins << " at " << engine::Time::time() << " s: credito "
                  << s.credito << " != " << expected << " (entered " << f.entered << ", paid out "
                  << f.paidOut << ", apostado " << s.apostado << ", premiado " << s.premiado << ")";
    return false;
  }

  // Plays until the condition holds; false on a money fault, a stall or a time-out.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    const double end = engine::Time::time() + maxSeconds;
    while (!done()) {
      if (!Frame()) return false;
      if (player->stalled()) {
        ADD_FAILURE() << "stall: " << player->stall();
        return false;
      }
      if (engine::Time::time() > end) {
        ADD_FAILURE() << "not done after " << maxSeconds << " s";
        return false;
      }
    }
    return true;
  }

  std::shared_ptr<RandomSource> seeds_;
  MainScript* main = nullptr;
  std::unique_ptr<CabinetPlayer> player;
};

TEST_F(WholeGameTest, EveryBonusPlayedByItsKeysHandsBackAndTheGameGetsItsFrameRate) {
  struct Case {
    int kind;           // index into bonusToCall
    const char* scene;  // the scene the controller opens
    int frameRate;      // the screen's own frame rate
  };
  const Case cases[] = {{0, "morango", ScriptMorango::kFrameRate},
                        {1, "Caldeirao", scriptCaldeira::kFrameRate},
                        {2, "roleta", RoletaScript::kFrameRate},
                        {3, "dados", ScriptDados::kFrameRate}};
  player->playsGame = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    main->SetPremio(150);
    main->bonusToCall = {0, 0, 0, 0};
    main->bonusToCall[c.kind] = 3;
    main->StartRoutine(main->CheckBonus(), "CheckBonus");
    ASSERT_TRUE(PlayUntil([&] { return engine::SceneManager::IsLoaded(c.scene); }, 5));
    ASSERT_TRUE(PlayUntil([&] { return Variaveis::curScene != Variaveis::mainScene; }, 1));
    Frame();
    EXPECT_EQ(engine::Application::targetFrameRate(), c.frameRate);
    ASSERT_TRUE(PlayUntil([&] { return player->Idle(); }, 120)) << "the bonus did not hand back";
    EXPECT_EQ(engine::Application::targetFrameRate(), MainScript::kFrameRate);
    EXPECT_EQ(main->bonusToCall[c.kind], 0);
    EXPECT_TRUE(main->pgAgendado);
    EXPECT_GE(main->premio, c.kind == 1 ? 150 + 3 * 50 : 150) << "the result is in the pending prize";
    main->Jogar();  // collects
    ASSERT_TRUE(PlayUntil([&] { return !main->pgAgendado; }, 5));
  }
  // The double-up and the pay table give the game its frame rate back through the same exits.
  main->SetPremio(100);
  main->pgAgendado = true;
  main->canDouble = true;
  main->DobrarNew();
  ASSERT_TRUE(PlayUntil([] { return engine::SceneManager::IsLoaded("dobra"); }, 1));
  Frame();
  EXPECT_EQ(engine::Application::targetFrameRate(), ScriptDobra::kFrameRate);
  ASSERT_TRUE(PlayUntil([] { return !engine::SceneManager::IsLoaded("dobra"); }, 30));
  EXPECT_EQ(engine::Application::targetFrameRate(), MainScript::kFrameRate);
  if (main->pgAgendado) main->Jogar();  // collects what the double-up left
  ASSERT_TRUE(PlayUntil([&] { return player->Idle() && !main->pgAgendado; }, 5));
  main->Tabela_Click();
  ASSERT_TRUE(PlayUntil([] { return engine::SceneManager::IsLoaded("tabela"); }, 1));
  ASSERT_TRUE(PlayUntil([] { return !engine::SceneManager::IsLoaded("tabela"); }, 15));
  EXPECT_EQ(engine::Application::targetFrameRate(), MainScript::kFrameRate);
}

TEST_F(WholeGameTest, SoakOfTheWholeMachineKeepsTheMoneyTheRoundsAndThePayoutTarget) {
  const long long spins = EnvOr("MORVANE_SOAK_SPINS", 10000);
  const Store before = Store::Read();
  // The machine's ratio at the end of every round of the second half of the soak.
  double sum = 0, low = 1e9, high = -1e9;
  long long samples = 0;
  player->onRoundEnd = [&] {
    if (player->figures().spins * 2 < spins) return;
    const double r = Store::Read().RatioWithAccumulator();
    sum += r;
    low = std::min(low, r);
    high = std::max(high, r);
    ++samples;
  };
  ASSERT_TRUE(PlayUntil([&] { return player->figures().spins >= spins; }, spins * 60.0));
  ASSERT_TRUE(PlayUntil([&] { return player->Idle(); }, CabinetPlayer::kMaxRoundSeconds));
  const CabinetPlayer::Figures& f = player->figures();
  const Store after = Store::Read();

  // Every kind of screen came up and every round came back at the game's frame rate.
  for (const char* s : {"morango", "Caldeirao", "roleta", "dados", "dobra"})
    EXPECT_GT(f.opened.count(s) ? f.opened.at(s) : 0, 0) << s << " never opened";
  EXPECT_EQ(f.wrongFrameRate, 0);
  EXPECT_GE(f.rounds, spins);
  EXPECT_GT(f.payouts, 0);
  EXPECT_EQ(main->credito + main->premio,
            after.credito + PlayerPrefs::GetInt("premio_pendente", 0)) << "controller and store agree";

  const double rtp = after.apostado > 0 ? 100.0 * (after.premiado - before.premiado) / after.apostado : 0;
  std::printf("whole-game soak: %lld spins, %lld rounds in %.0f virtual minutes; longest round %.1f s\n",
              f.spins, f.rounds, engine::Time::time() / 60, f.longestRound);
  std::printf("  screens: strawberry %lld, cauldron %lld (pumpkin rounds %lld), roulette %lld, dice %lld, "
              "double-up %lld, pay table %lld\n",
              f.opened.count("morango") ? f.opened.at("morango") : 0,
              f.opened.count("Caldeirao") ? f.opened.at("Caldeirao") : 0,
              f.opened.count("caldeirao") ? f.opened.at("caldeirao") : 0,
              f.opened.count("roleta") ? f.opened.at("roleta") : 0,
              f.opened.count("dados") ? f.opened.at("dados") : 0,
              f.opened.count("dobra") ? f.opened.at("dobra") : 0,
              f.opened.count("tabela") ? f.opened.at("tabela") : 0);
  std::printf("  money: entered %lld, paid out %lld in %lld pay-outs, bets %lld, prizes %lld (return %.1f%%)\n",
              f.entered, f.paidOut, f.payouts, after.apostado, after.premiado, rtp);
  std::printf("  payout ratio (credit + out) / in: %.1f%% (with the accumulator %.1f%%), target %d%%\n",
              after.Ratio(), after.RatioWithAccumulator(), kTarget);
  std::printf("  second half, with the accumulator: mean %.2f%%, from %.2f%% to %.2f%% over %lld rounds\n",
              samples ? sum / samples : 0, low, high, samples);

  // The machine holds its spin-test ratio at the target: on average over the second half within
  // 3 points (seeds 1 to 8 of 10000 spins: 85.0 to 86.9), never far from it, and at the end.
  ASSERT_GT(samples, 0);
  EXPECT_NEAR(sum / samples, kTarget, 3.0);
  EXPECT_GT(low, kTarget - 20.0);
  EXPECT_LT(high, kTarget + 20.0);
  EXPECT_NEAR(after.RatioWithAccumulator(), kTarget, 8.0);
}

}  // namespace
}  // namespace wholegame
