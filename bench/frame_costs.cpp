// What a frame of the game scene "Morvane" costs beyond its CPU time, headless while autoplay
// plays: the heap allocations of a steady frame (counted by the replaced global allocator) and the
// slowest frames of ten virtual minutes of play (p99.9 and max, microseconds of wall time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "AutoplayGame.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using bench_game::KeepPlaying;
using bench_game::StartGame;
using bench_game::StopGame;

// Allocations per frame: the median frame (steady play) and the mean (with spins starting,
// wins presented and bonus games), over the benchmark's frames after a warm-up minute.
void BM_FrameAllocations(benchmark::State& state) {
  MainScript& m = StartGame();
  for (int i = 0; i < 40 * 60; ++i) KeepPlaying(m), engine::Engine::Step();
  std::vector<long long> perFrame;
  perFrame.reserve(1 << 20);
  for (auto _ : state) {
    KeepPlaying(m);
    const long long before = allocations.load();
    engine::Engine::Step();
    perFrame.push_back(allocations.load() - before);
  }
  long long total = 0;
  for (long long n : perFrame) total += n;
  std::nth_element(perFrame.begin(), perFrame.begin() + perFrame.size() / 2, perFrame.end());
  state.counters["allocs_median"] = static_cast<double>(perFrame[perFrame.size() / 2]);
  state.counters["allocs_mean"] = static_cast<double>(total) / static_cast<double>(perFrame.size());
  StopGame();
}
BENCHMARK(BM_FrameAllocations)->Iterations(40 * 60 * 2);

// The slowest frames of ten virtual minutes of autoplay (24,000 frames at 40 per second).
void BM_AutoplayWorstFrames(benchmark::State& state) {
  for (auto _ : state) {
    MainScript& m = StartGame();
    long long spins = 0;
    m.onPlay.AddListener([&] { ++spins; });
    std::vector<double> micros;
    micros.reserve(40 * 600);
    for (int i = 0; i < 40 * 600; ++i) {
      KeepPlaying(m);
      const auto t0 = std::chrono::steady_clock::now();
      engine::Engine::Step();
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["spins"] = static_cast<double>(spins);
    state.counters["credit"] = static_cast<double>(m.credito);
    StopGame();
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p999_us"] = micros[micros.size() * 999 / 1000];
    state.counters["max_us"] = micros.back();
  }
}
BENCHMARK(BM_AutoplayWorstFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
