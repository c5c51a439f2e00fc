// Speed of the spin kernel: the fifteen band draws and the evaluation of the played lines (no
// store access), per band set, at 25 lines; plus the draw and the evaluation (from a working grid)
// alone, the random source, and a whole GeneratorNew2::Generate with the machine store in memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "generator/GeneratorNew2.h"
#include "infrastructure/base/RandomSource.h"
#include "generator/SpinKernel.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

using slotmath::BandSet;
using slotmath::NoRecords;
using slotmath::SpinKernel;

// Every field of the totals, so that none of them is optimised away (the slot math tool counts
// them all).
long long Checksum(const slotmath::SpinTotals& t) {
  return t.nBonus + t.records + t.ctrba + t.ctrbb + t.ctrbc + t.ctrbd + t.combos + t.saiuac1 +
         t.saiuac2 + t.saiuac3;
}

// The first spin of a process, which is the first spin of a game scene: a generator made and
// initialised, then one Generate, each timed once. The tables the spins share are built when a
// generator is made, so the first spin costs about as much as any other. Meaningful only as the
// first thing the process does: run it alone (--benchmark_filter=FirstSpin).
void BM_FirstSpinOfTheProcess(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::SetInt("entrada", 100000);
  engine::PlayerPrefs::SetInt("dificul", 40);
  for (auto _ : state) {
    const auto start = Clock::now();
    auto gen = std::make_unique<GeneratorNew2>();
    gen->Init(42);
    const auto made = Clock::now();
    gen->Generate(1, 25, 1000);
    const auto spun = Clock::now();
    gen->Generate(1, 25, 1000);
    const auto spunAgain = Clock::now();
    benchmark::DoNotOptimize(gen->nBonus);
    state.counters["make_ms"] = ms(made - start);
    state.counters["first_spin_ms"] = ms(spun - made);
    state.counters["second_spin_ms"] = ms(spunAgain - spun);
  }
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_FirstSpinOfTheProcess)->Iterations(1);

void DrawAndEvaluate(benchmark::State& state, BandSet set, int aposta, int linhas) {
  const SpinKernel& kernel = SpinKernel::Get();
  RandomSource rng(12345);
  int tabela[16] = {};
  int fech[4] = {};
  NoRecords sink;
  long long paid = 0;
  for (auto _ : state) {
    const auto totals = kernel.PlayOrdinary(rng, set, aposta, linhas, tabela, fech, sink,
                                            [](const char*) {});
    paid += Checksum(totals);
  }
  benchmark::DoNotOptimize(paid);
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_SpinEasy25(benchmark::State& s) { DrawAndEvaluate(s, BandSet::Easy, 1, 25); }
void BM_SpinHard25(benchmark::State& s) { DrawAndEvaluate(s, BandSet::Hard, 1, 25); }
void BM_SpinHardQualifying(benchmark::State& s) { DrawAndEvaluate(s, BandSet::Hard, 2, 25); }
BENCHMARK(BM_SpinEasy25);
BENCHMARK(BM_SpinHard25);
BENCHMARK(BM_SpinHardQualifying);

void BM_DrawOnly(benchmark::State& state) {
  const SpinKernel& kernel = SpinKernel::Get();
  RandomSource rng(7);
  int tabela[16] = {};
  int fech[4] = {};
  slotmath::CellMaps maps;
  for (auto _ : state) {
    kernel.Fill(rng, BandSet::Easy, tabela, fech, maps);
    benchmark::DoNotOptimize(tabela);
    benchmark::DoNotOptimize(maps);
  }
}
BENCHMARK(BM_DrawOnly);

void BM_EvaluateOnly(benchmark::State& state) {
  const SpinKernel& kernel = SpinKernel::Get();
  RandomSource rng(9);
  constexpr int kGrids = 64;  // a working set that stays in the first-level cache
  static int grids[kGrids][16];
  int fech[4] = {};
  slotmath::CellMaps maps;
  for (auto& g : grids) kernel.Fill(rng, BandSet::Easy, g, fech, maps);
  NoRecords sink;
  int i = 0;
  long long paid = 0;
  for (auto _ : state) {
    paid += Checksum(kernel.Evaluate(grids[i++ & (kGrids - 1)], 1, 25, sink));
  }
  benchmark::DoNotOptimize(paid);
}
BENCHMARK(BM_EvaluateOnly);

void BM_RandomNext(benchmark::State& state) {
  RandomSource rng(3);
  int sum = 0;
  for (auto _ : state) sum += rng.Next(85);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_RandomNext);

// The whole generator step with the store in memory (spin test, accumulator, release test).
void BM_GeneratorGenerate(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  engine::PlayerPrefs::Open(":memory:");
  engine::PlayerPrefs::SetInt("entrada", 100000);
  engine::PlayerPrefs::SetInt("dificul", 40);
  GeneratorNew2 gen;
  gen.Init(42);
  for (auto _ : state) {
    gen.Generate(1, 25, 1000);
    benchmark::DoNotOptimize(gen.nBonus);
  }
  engine::PlayerPrefs::Close();
}
BENCHMARK(BM_GeneratorGenerate);

}  // namespace
