// The work of a frame of the game scene "Morvane" headless, on the workload the frame figures were
// first taken with: autoplay with the credit kept up, the bonus games left out (a round that
// leads to one waits there). The same file builds against older trees, so that a frame of today
// and one of before are timed on the same play. The time per iteration is the CPU time of a frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/MainScript.h"
#include "generator/GeneratorNew2.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/GameScenes.h"
#include "store/Variaveis.h"

namespace {

// The seed of the reels' draws: every run plays the same rounds.
constexpr std::uint64_t kSeed = 7;

// Keeps autoplay on and the credit up, as a player feeding the machine would.
void KeepPlaying(MainScript& m) {
  const bool idle = !m.jogando && !m.TemBonus && Variaveis::curScene == Variaveis::mainScene;
  if (!idle) return;
  if (m.credito < m.TotalBet() && m.eFix <= 0 && !m.pgAgendado) m.PoeCredito(100000);
  if (!m.jogaAuto && m.eFix <= 0) m.jAutoClick();
}

MainScript& StartGame() {
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::SetInt("credito", 1000000);
  engine::PlayerPrefs::SetInt("dificul", 40);
  engine::Engine::Init();
  Variaveis::Reset();
  engine::SceneManager::Register("Morvane", scenes::BuildMorvane);
  engine::SceneManager::LoadSceneNow("Morvane");
  engine::Engine::Step();
  MainScript& m = *engine::GameObject::Find("Main Camera")->GetComponent<MainScript>();
  m.gen->Init(kSeed);
  return m;
}

void StopGame() {
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Close();
}

// Frames of autoplay; "spins" counts the rounds played.
void BM_AutoplayFrame(benchmark::State& state) {
  MainScript& m = StartGame();
  long long spins = 0;
  m.onPlay.AddListener([&] { ++spins; });
  for (auto _ : state) {
    KeepPlaying(m);
    engine::Engine::Step();
  }
  state.counters["spins"] = static_cast<double>(spins);
  StopGame();
}
BENCHMARK(BM_AutoplayFrame)->MinTime(2.0);

// Frames of the game screen while nobody plays.
void BM_IdleFrame(benchmark::State& state) {
  StartGame();
  for (auto _ : state) engine::Engine::Step();
  StopGame();
}
BENCHMARK(BM_IdleFrame)->MinTime(1.0);

}  // namespace
