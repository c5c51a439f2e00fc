// The yardstick of `slot-sim run`: a reference kernel written plainly (fifteen weighted draws from
// a scalar xoshiro256** with Lemire's bounded draw, the evaluation of the 25 lines one by one, the
// pay looked up by symbol and reel mask) counting what the tool counts, beside the tool's own run
// (slotsim::RunFixedBands, the code of `slot-sim run`) on one thread and on several, and the
// whole-machine run (`--bands balanced`). Run: build/<dir>/bench_slot_sim_kernel
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <cstdint>

#include "BalancedRun.h"
#include "MonteCarlo.h"
#include "WideSpins.h"
#include "generator/BandTables.h"
#include "generator/LineTable.h"
#include "generator/PayTable.h"
#include "platform/Log.h"

namespace {

using slotmath::BandSet;

// ---- The reference kernel --------------------------------------------------------------------

// xoshiro256** seeded by SplitMix64, one 64-bit output at a time, 32-bit words high half first.
class PlainXoshiro {
 public:
  explicit PlainXoshiro(std::uint64_t seed) {
    for (std::uint64_t& word : s_) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  std::uint64_t Next() {
    const std::uint64_t result = std::rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = std::rotl(s_[3], 45);
    return result;
  }
  std::uint32_t Next32() {
    if (spare_) {
      spare_ = false;
      return low_;
    }
    const std::uint64_t x = Next();
    low_ = static_cast<std::uint32_t>(x);
    spare_ = true;
    return static_cast<std::uint32_t>(x >> 32);
  }
  // Lemire's multiply-and-reject draw in 0 … bound−1.
  int Below(std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(Next32()) * bound;
    if (static_cast<std::uint32_t>(m) < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (static_cast<std::uint32_t>(m) < threshold) m = static_cast<std::uint64_t>(Next32()) * bound;
    }
    return static_cast<int>(m >> 32);
  }

 private:
  std::uint64_t s_[4];
  std::uint32_t low_ = 0;
  bool spare_ = false;
};

// What the tool counts per spin.
struct Counts {
  long long spins = 0, paid = 0, hits = 0, pays = 0;
  unsigned __int128 paidSquares = 0;
  long long strawberry = 0, cauldron = 0, roulette = 0, dice = 0, combos[3] = {};
};

// One band set's draw: value of each draw of each reel, and the bounds.
struct PlainBands {
  std::array<int, slotmath::kReels> bound{};
  std::array<std::array<int, 128>, slotmath::kReels> value{};
  explicit PlainBands(BandSet set) {
    for (int r = 0; r < slotmath::kReels; ++r) {
      const slotmath::ReelBand& band = slotmath::Bands(set)[r];
      bound[r] = band.drawBound;
      for (int v = 0; v < band.drawBound; ++v) value[r][v] = slotmath::BandValue(v, band.thresholds);
    }
  }
};

// Fifteen draws, 25 lines evaluated one by one, the counts of the spin added.
void ReferenceSpin(PlainXoshiro& rng, const PlainBands& bands, int bet, Counts& c) {
  int grid[16];
  for (int r = 0; r < slotmath::kReels; ++r)
    for (int k = 0; k < slotmath::kRows; ++k)
      grid[slotmath::Position(r, k)] = bands.value[r][rng.Below(static_cast<std::uint32_t>(bands.bound[r]))];
  const slotmath::PayTable& pay = slotmath::PayTable::Get();
  int credits = 0, strawberry = 0, cauldron = 0, records = 0;
  bool roulette = false, dice = false;
  unsigned jackpots = 0;
  auto add = [&](const slotmath::SlotAward& a) {
    credits += a.pay;
    strawberry += a.strawberry;
    cauldron += a.cauldron;
    roulette = roulette || a.roulette;
    dice = dice || a.dice;
    jackpots |= a.jackpot;
    records += a.record();
  };
  for (int line = 0; line < 20; ++line) {
    const auto& p = slotmath::kFiveCell[line].positions;
    const int c0 = grid[p[0]], c1 = grid[p[1]], c2 = grid[p[2]], c3 = grid[p[3]], c4 = grid[p[4]];
    // A value on three cells of five is on reel 2, or else on reel 0 or reel 1.
    const int candidates[3] = {c2, c0, c1};
    for (int s : candidates) {
      const unsigned mask = slotmath::CellMask(c0, c1, c2, c3, c4, s);
      if ((slotmath::kThreeOrMore >> mask) & 1u) {
        add(pay.Award(false, s, mask));
        break;
      }
    }
  }
  for (const slotmath::ColumnLine& col : slotmath::kColumns)
    add(pay.Column(grid[col.positions[0]], grid[col.positions[1]], grid[col.positions[2]]));
  const long long won = static_cast<long long>(credits) * bet;
  ++c.spins;
  c.paid += won;
  c.paidSquares += static_cast<unsigned __int128>(won * won);
  c.hits += records > 0;
  c.pays += won > 0;
  c.strawberry += strawberry > 0;
  c.cauldron += cauldron > 0;
  c.roulette += roulette;
  c.dice += dice;
  for (int j = 0; j < 3; ++j) c.combos[j] += (jackpots >> j) & 1u;
}

void BM_ReferenceKernel(benchmark::State& state) {
  const PlainBands bands(BandSet::Easy);
  PlainXoshiro rng(1);
  Counts c;
  for (auto _ : state) ReferenceSpin(rng, bands, 1, c);
  benchmark::DoNotOptimize(c);
  state.counters["spins/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReferenceKernel);

// ---- The tool --------------------------------------------------------------------------------

constexpr long long kRunSpins = 1 << 22;

// `slot-sim run --bands easy --bet 1 --lines 25 --threads N` of kRunSpins spins per thread and
// iteration, on the scalar or the wide path.
void RunFixedBands(benchmark::State& state, bool wide) {
  slotsim::RunOptions o;
  o.spins = kRunSpins * state.range(0);
  o.threads = static_cast<int>(state.range(0));
  o.progress = false;
  o.seed = 1;
  o.wide = wide;
  long long paid = 0;
  for (auto _ : state) paid += slotsim::RunFixedBands(o).counts.paid;
  benchmark::DoNotOptimize(paid);
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * o.spins), benchmark::Counter::kIsRate);
  state.counters["spins/s/thread"] = benchmark::Counter(
      static_cast<double>(state.iterations() * o.spins) / static_cast<double>(o.threads), benchmark::Counter::kIsRate);
}

void BM_SlotSimRun(benchmark::State& state) { RunFixedBands(state, false); }
BENCHMARK(BM_SlotSimRun)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same run on the wide (AVX2) path, `slot-sim run --bands easy --threads N --simd avx2`.
void BM_SlotSimRunWide(benchmark::State& state) {
  if (!slotsim::WideAvailable()) {
    state.SkipWithError("this CPU has no AVX2");
    return;
  }
  RunFixedBands(state, true);
}
BENCHMARK(BM_SlotSimRunWide)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// `slot-sim run --bands balanced` (the whole machine) at a bet per line and a target.
void BM_BalancedRun(benchmark::State& state) {
  engine::Debug::SetEcho(false);
  slotsim::BalancedOptions o;
  o.spins = 1 << 21;
  o.bet = static_cast<int>(state.range(0));
  o.target = static_cast<int>(state.range(1));
  o.session = 300;
  o.adjust = true;
  o.progress = false;
  o.seed = 1;
  long long bets = 0;
  for (auto _ : state) bets += slotsim::RunBalanced(o).bets;
  benchmark::DoNotOptimize(bets);
  state.counters["spins/s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * o.spins), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BalancedRun)->Args({1, 40})->Args({4, 85})->Args({8, 85})->Unit(benchmark::kMillisecond);

}  // namespace
