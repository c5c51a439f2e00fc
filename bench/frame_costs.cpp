// What a frame of the game scene "Morvane" costs beyond its CPU time, headless while autoplay
// plays with the bonus games: the heap allocations of a steady frame (counted by the replaced
// global allocator), the slowest frames of ten virtual minutes of play (p50 to max, microseconds of
// wall time, the slowest named) and the start up to the first frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "AutoplayGame.h"
#include "Skin/SoundBank.h"
#include "bonus/common/BancoDeSons.h"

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

using bench_game::AutoplayPlayer;
using bench_game::StartGame;
using bench_game::StopGame;

// Allocations per frame: the median frame (steady play) and the mean (with spins starting,
// wins presented and bonus games), over the benchmark's frames after a warm-up minute.
void BM_FrameAllocations(benchmark::State& state) {
  MainScript& m = StartGame();
  AutoplayPlayer player(m, bench_game::kSeed + 1);
  for (int i = 0; i < 40 * 60; ++i) player.BeforeFrame(), engine::Engine::Step();
  std::vector<long long> perFrame;
  perFrame.reserve(1 << 20);
  for (auto _ : state) {
    player.BeforeFrame();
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

// One timed frame and what happened in it, for naming the slowest frames.
struct FrameTime {
  double micros;      // wall time
  double cpuMicros;   // CPU time of this thread (a frame the machine's load preempted shows here as short)
  double at;          // virtual seconds at the start of the frame
  std::string what;   // the scenes loaded or unloaded in the frame, else the screen in front
};

std::string LoadedNames() {
  std::string out;
  for (engine::Scene* s : engine::SceneManager::LoadedScenes()) out += s->name() + " ";
  return out;
}

std::string WhatHappened(const std::string& before, const std::string& after) {
  if (before == after) return "in " + (after.empty() ? std::string("nothing") : after);
  return "scenes " + (before.empty() ? "-" : before) + "-> " + after;
}

double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Times the frames of `seconds` virtual seconds of play; names a frame only when it is slow.
std::vector<FrameTime> PlayTimed(AutoplayPlayer& player, double seconds) {
  std::vector<FrameTime> frames;
  frames.reserve(static_cast<std::size_t>(seconds * 60));
  const double end = engine::Time::time() + seconds;
  std::string loaded = LoadedNames();
  while (engine::Time::time() < end) {
    player.BeforeFrame();
    const double at = engine::Time::time();
    const double cpu0 = ThreadCpuMicros();
    const auto t0 = std::chrono::steady_clock::now();
    engine::Engine::Step();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    const double cpu = ThreadCpuMicros() - cpu0;
    std::string now = LoadedNames();
    frames.push_back({us, cpu, at, us > 200 ? WhatHappened(loaded, now) : std::string()});
    loaded = std::move(now);
  }
  return frames;
}

// The slowest frames of ten virtual minutes of play with the bonus games (each screen runs at its
// own frame rate, so the count of frames varies), for the machine's seed of the argument: p50,
// p99, p99.9 and max of wall time, p99.9 and max of the thread's CPU time (what the frame costs
// when the shared machine preempts it), and the label names the three slowest frames (wall) with
// their virtual time and what loaded in them. The three seeds bring every bonus game five times
// or more between them; the first runs cold (nothing made yet in the process).
void BM_AutoplayWorstFrames(benchmark::State& state) {
  const auto seed = static_cast<std::uint64_t>(state.range(0));
  for (auto _ : state) {
    MainScript& m = StartGame(seed);
    AutoplayPlayer player(m, seed + 1);
    std::vector<FrameTime> frames = PlayTimed(player, 600);
    state.counters["spins"] = static_cast<double>(player.spins());
    for (const char* s : {"morango", "Caldeirao", "roleta", "dados"})
      state.counters[s] = static_cast<double>(player.Opened(s));
    state.counters["frames"] = static_cast<double>(frames.size());
    StopGame();
    std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.cpuMicros < b.cpuMicros; });
    state.counters["p999_cpu_us"] = frames[static_cast<std::size_t>(0.999 * static_cast<double>(frames.size() - 1))].cpuMicros;
    state.counters["max_cpu_us"] = frames.back().cpuMicros;
    std::sort(frames.begin(), frames.end(), [](const FrameTime& a, const FrameTime& b) { return a.micros < b.micros; });
    const auto at = [&](double q) { return frames[static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1))].micros; };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["max_us"] = frames.back().micros;
    std::string label;
    for (std::size_t i = 0; i < 3 && i < frames.size(); ++i) {
      const FrameTime& f = frames[frames.size() - 1 - i];
      label += std::to_string(static_cast<int>(f.micros)) + "us@" + std::to_string(static_cast<int>(f.at)) + "s " +
               f.what + "; ";
    }
    state.SetLabel(label);
  }
}
BENCHMARK(BM_AutoplayWorstFrames)->Arg(3)->Arg(7)->Arg(13)->Iterations(1)->Unit(benchmark::kMillisecond);

// The bonus screens' sounds as the worker synthesizes them, once per run and off the frame loop.
void BM_BonusSoundSynthesis(benchmark::State& state) {
  for (auto _ : state)
    for (const std::string& nome : BancoDeSons::Nomes()) benchmark::DoNotOptimize(BancoDeSons::Amostras(nome));
}
BENCHMARK(BM_BonusSoundSynthesis)->Unit(benchmark::kMillisecond);

// The game scene's own sounds, synthesized on the frame loop's thread while the scene builds
// (part of BM_GameStart).
void BM_GameSoundSynthesis(benchmark::State& state) {
  using Skin::SoundBank;
  std::vector<std::string> names = {SoundBank::kSpinStart, SoundBank::kReelStop, SoundBank::kNotEnough,
                                    SoundBank::kCountEnd,  SoundBank::kJackpot,  SoundBank::kCreditIn};
  for (int level = 0; level < 5; ++level) names.push_back(SoundBank::Award(level));
  for (auto _ : state)
    for (const std::string& name : names) benchmark::DoNotOptimize(SoundBank::Samples(name));
}
BENCHMARK(BM_GameSoundSynthesis)->Unit(benchmark::kMillisecond);

// From an empty engine to the game scene's first frame: the start a player waits for.
void BM_GameStart(benchmark::State& state) {
  for (auto _ : state) {
    StartGame();
    state.PauseTiming();
    StopGame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameStart)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
