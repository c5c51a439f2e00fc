// The game scene "Morvane" headless on a fresh in-memory store with every scene of the game
// registered, played by autoplay with the credit kept up, the bonus games played at their keys and
// the double-up declined: the set-up the frame benchmarks share. Every draw is seeded, so a run
// plays the same rounds on every machine.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "bonus/caldeirao/scriptCaldeira.h"
#include "bonus/dados/ScriptDados.h"
#include "bonus/dobra/ScriptDobra.h"
#include "bonus/morango/ScriptMorango.h"
#include "bonus/roleta/RoletaScript.h"
#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/SceneRegistry.h"
#include "store/Variaveis.h"

namespace bench_game {

// The payout target of the benchmark's machine (the whole-game soak's).
inline constexpr int kTarget = 85;
// The seed of the machine's draws (reels and bonus games; the player's choices take kSeed + 1):
// one whose ten minutes bring every bonus game more than once.
inline constexpr std::uint64_t kSeed = 3;

// Plays the game as a player feeding the machine would: keeps autoplay on and the credit up,
// collects every prize (the double-up offer declined) and plays each bonus game at its keys, one
// key every kPressEvery virtual seconds while the screen waits for a choice.
class AutoplayPlayer {
 public:
  static constexpr double kPressEvery = 0.25;      // seconds between two keys on a bonus screen
  static constexpr double kRouletteStopAfter = 1.5;  // seconds the wheel spins before PARAR

  AutoplayPlayer(MainScript& main, std::uint64_t seed) : main_(main), random_(seed) {
    main_.onPlay.AddListener([this] { ++spins_; });
  }

  // Before a frame: the game screen's move, or the key of the bonus screen in front.
  void BeforeFrame() {
    CountOpened();
    if (Variaveis::curScene == Variaveis::mainScene) return Game();
    const double now = engine::Time::time();
    if (now < nextPressAt_) return;
    const engine::Key key = BonusKey(now);
    if (key == engine::Key::None) return;
    engine::Input::PressKey(key);
    nextPressAt_ = now + kPressEvery;
  }

  long long spins() const { return spins_; }
  // How many times the bonus screen of this scene name ("morango", "Caldeirao", "roleta", "dados")
  // opened.
  long long Opened(const std::string& scene) const {
    const auto it = opened_.find(scene);
    return it == opened_.end() ? 0 : it->second;
  }

 private:
  static constexpr std::array<const char*, 4> kBonusScenes = {"morango", "Caldeirao", "roleta", "dados"};

  void Game() {
    MainScript& m = main_;
    if (m.jogando || m.TemBonus || m.bonusShow || m.eFix > 0) return;
    if (m.pgAgendado) {
      if (!m.jogaAuto && !collecting_) {
        m.Jogar();  // collects the prize: the double-up offer is declined
        collecting_ = true;
      }
      return;
    }
    collecting_ = false;
    if (m.credito < m.TotalBet()) m.PoeCredito(100000);
    if (!m.jogaAuto) m.jAutoClick();
  }

  engine::Key BonusKey(double now) {
    switch (Variaveis::curScene) {
      case Variaveis::morangoScene: return Morango();
      case Variaveis::caldeiraoScene: return Caldeirao();
      case Variaveis::dadoScene: return Dados();
      case Variaveis::roletaScene: return Roleta(now);
      default: return engine::Key::None;  // the double-up is never opened
    }
  }

  engine::Key Morango() {
    auto* s = engine::GameObject::FindObjectOfType<ScriptMorango>();
    if (!s || s->abrindo) return engine::Key::None;
    return s->aberto[s->morIndex] ? engine::Key::Y : engine::Key::B;  // walks past the opened ones
  }

  engine::Key Caldeirao() {
    for (scriptCaldeira* c : engine::GameObject::FindObjectsOfType<scriptCaldeira>())
      if (!c->abriu && c->hasStarted()) return AnyOf5();
    return engine::Key::None;
  }

  engine::Key Dados() {
    auto* d = engine::GameObject::FindObjectOfType<ScriptDados>();
    return d && d->hasStarted() && !d->escolheu ? AnyOf5() : engine::Key::None;
  }

  engine::Key Roleta(double now) {
    auto* r = engine::GameObject::FindObjectOfType<RoletaScript>();
    if (!r || r->parar) {
      roleta_ = nullptr;
      return engine::Key::None;
    }
    if (r != roleta_) roleta_ = r, stopAt_ = now + kRouletteStopAfter;
    return now >= stopAt_ ? engine::Key::B : engine::Key::None;
  }

  engine::Key AnyOf5() {
    constexpr engine::Key kKeys[] = {engine::Key::Y, engine::Key::J, engine::Key::H, engine::Key::M, engine::Key::N};
    return kKeys[random_.Next(5)];
  }

  void CountOpened() {
    for (std::size_t i = 0; i < kBonusScenes.size(); ++i) {
      const bool loaded = engine::SceneManager::IsLoaded(kBonusScenes[i]);
      if (loaded && !wasLoaded_[i]) ++opened_[kBonusScenes[i]];
      wasLoaded_[i] = loaded;
    }
  }

  MainScript& main_;
  RandomSource random_;
  long long spins_ = 0;
  std::map<std::string, long long> opened_;
  std::array<bool, kBonusScenes.size()> wasLoaded_{};
  bool collecting_ = false;
  double nextPressAt_ = 0;
  RoletaScript* roleta_ = nullptr;
  double stopAt_ = 0;
};

// Seeds the bonus games' draws from one stream, so every run plays the same bonus games.
inline void SeedBonusGames(std::uint64_t seed) {
  auto seeds = std::make_shared<RandomSource>(seed ^ 0x5DEECE66Dull);
  auto next = [seeds] { return seeds->NextU64(); };
  ScriptMorango::seedSource = next;
  scriptCaldeira::seedSource = next;
  ScriptDados::seedSource = next;
  RoletaScript::seedSource = next;
  ScriptDobra::seedSource = next;
}

// Opens the store and the engine and loads the game scene with its draws seeded; its controller.
inline MainScript& StartGame(std::uint64_t seed = kSeed) {
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetInt("credito", 1000000);
  engine::PlayerPrefs::SetInt("dificul", kTarget);
  engine::Engine::Init();
  Variaveis::Reset();
  scenes::RegisterAll();
  SeedBonusGames(seed);
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  MainScript& m = *engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
  m.gen->Init(seed);
  return m;
}

inline void StopGame() {
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Close();
}

}  // namespace bench_game
