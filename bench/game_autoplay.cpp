// Cost of one frame of the game scene "Morvane" headless while autoplay plays (reels spinning and
// stopping, wins presented, prizes collected, the bonus games played at their keys). The time
// per iteration is the CPU time of one frame (the target is under 1 ms); the counter
// "virtual_min_per_s" says how many minutes of play at 40 frames per second run in a real second.
#include <benchmark/benchmark.h>

#include "AutoplayGame.h"

namespace {

void BM_GameSceneFrame(benchmark::State& state) {
  MainScript& m = bench_game::StartGame();
  bench_game::AutoplayPlayer player(m, bench_game::kSeed + 1);
  for (auto _ : state) {
    player.BeforeFrame();
    engine::Engine::Step();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["virtual_min_per_s"] = benchmark::Counter(frames / 40.0 / 60.0, benchmark::Counter::kIsRate);
  state.counters["spins"] = static_cast<double>(player.spins());
  bench_game::StopGame();
}
BENCHMARK(BM_GameSceneFrame)->MinTime(2.0);

}  // namespace
