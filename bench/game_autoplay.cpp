// Cost of one frame of the game scene "Morvane" headless while autoplay plays (reels spinning and
// stopping, wins presented, prizes collected, bonus games that this build lacks skipped). The time
// per iteration is the CPU time of one frame (the target is under 1 ms); the counter
// "virtual_min_per_s" says how many minutes of play at 40 frames per second run in a real second.
#include <benchmark/benchmark.h>

#include "game/MainScript.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "scenes/GameScenes.h"
#include "store/Variaveis.h"

namespace {

// Keeps autoplay on and the credit up, as a player feeding the machine would.
void KeepPlaying(MainScript& m) {
  const bool idle = !m.jogando && !m.TemBonus && Variaveis::curScene == Variaveis::mainScene;
  if (!idle) return;
  if (m.credito < m.TotalBet() && m.eFix <= 0 && !m.pgAgendado) m.PoeCredito(100000);
  if (!m.jogaAuto && m.eFix <= 0) m.jAutoClick();
}

void BM_GameSceneFrame(benchmark::State& state) {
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
  long long spins = 0;
  m.onPlay.AddListener([&] { ++spins; });
  for (auto _ : state) {
    KeepPlaying(m);
    engine::Engine::Step();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["virtual_min_per_s"] = benchmark::Counter(frames / 40.0 / 60.0, benchmark::Counter::kIsRate);
  state.counters["spins"] = static_cast<double>(spins);
  engine::Engine::Shutdown();
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GameSceneFrame)->MinTime(2.0);

}  // namespace
