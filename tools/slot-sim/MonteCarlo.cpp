// Fixed-band Monte Carlo on worker threads.
#include "MonteCarlo.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "Progress.h"
#include "WideSpins.h"
#include "infrastructure/base/RandomSource.h"
#include "generator/SpinKernel.h"

namespace slotsim {
namespace {

constexpr long long kChunk = 1 << 16;  // spins between progress updates

// One worker's share of the spins.
RunCounts Work(const RunOptions& o, RandomSource rng, long long spins, Progress& progress) {
  const slotmath::SpinKernel& kernel = slotmath::SpinKernel::Get();
  slotmath::NoRecords sink;
  int tabela[16] = {};
  int fech[4] = {};
  RunCounts c;
  long long redrawn = 0;
  auto onAvoided = [&redrawn](const char*) { ++redrawn; };
  for (long long done = 0; done < spins;) {
    const long long chunk = std::min(kChunk, spins - done);
    for (long long i = 0; i < chunk; ++i) {
      c.Count(kernel.PlayOrdinary(rng, o.bands, o.bet, o.lines, tabela, fech, sink, onAvoided));
    }
    done += chunk;
    progress.Add(chunk);
  }
  c.redrawn = redrawn;
  return c;
}

// One worker's share on the path the options ask for.
RunCounts WorkOnPath(const RunOptions& o, const RandomSource& rng, long long spins,
                     Progress& progress) {
  if (!o.wide) return Work(o, rng, spins, progress);
  LaneWords words(rng);
  return PlayWide(o, words, spins, progress);
}

}  // namespace

RunResult RunFixedBands(const RunOptions& options) {
  RunResult result;
  result.options = options;
  const int threads = options.threads < 1 ? 1 : options.threads;
  std::vector<RunCounts> counts(static_cast<size_t>(threads));
  Progress progress(options.spins, options.progress);
  // The shared tables are built before the clock starts, not by a worker while the others wait.
  slotmath::SpinKernel::Get();
  if (options.wide) PrepareWide();
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  RandomSource stream(options.seed);
  for (int i = 0; i < threads; ++i) {
    const long long share = options.spins / threads + (i < options.spins % threads ? 1 : 0);
    workers.emplace_back([&, i, share, rng = stream] {
      counts[static_cast<size_t>(i)] = WorkOnPath(options, rng, share, progress);
    });
    stream.Jump();
  }
  for (auto& w : workers) w.join();
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  progress.Finish();
  for (const RunCounts& c : counts) result.counts.Add(c);
  return result;
}

}  // namespace slotsim
