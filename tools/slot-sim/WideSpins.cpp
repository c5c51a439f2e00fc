// The wide (AVX2) path of the fixed-band Monte Carlo. Only the functions marked MORVANE_WIDE use
// AVX2; they are reached only after WideAvailable(), so the program still runs on a CPU without it.
#include "WideSpins.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "generator/SpinKernel.h"

#define MORVANE_WIDE __attribute__((target("avx2")))

namespace slotsim {

void RandomWords::Fill(std::uint32_t* out, int n) {
  RandomSource rng = rng_;  // in registers while the words are stored
  for (int i = 0; i < n; ++i) out[i] = rng.Next32();
  rng_ = rng;
}

bool WideAvailable() { return __builtin_cpu_supports("avx2"); }

namespace {

using Xoshiro = std::array<std::uint64_t, 4>;

// One step of xoshiro256**'s state (RandomSource::NextU64 without its output).
void Step(Xoshiro& s) {
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 45);
}

// A number of steps of the state as a linear map of its 256 bits: column i is where bit i alone
// goes, so any state goes to the XOR of the columns of its set bits.
class JumpMap {
 public:
  // The map of `steps` steps.
  explicit JumpMap(int steps) {
    for (int bit = 0; bit < 256; ++bit) {
      Xoshiro s{};
      s[static_cast<std::size_t>(bit / 64)] = 1ull << (bit % 64);
      for (int i = 0; i < steps; ++i) Step(s);
      columns_[static_cast<std::size_t>(bit)] = s;
    }
  }
  // The map of `times` × the steps of `once`.
  JumpMap(const JumpMap& once, int times) : columns_(once.columns_) {
    for (int t = 1; t < times; ++t) {
      for (Xoshiro& column : columns_) column = once.Apply(column);
    }
  }

  // The map of state s, without a branch per bit (the bits are random).
  MORVANE_WIDE Xoshiro Apply(const Xoshiro& s) const {
    __m256i out = _mm256_setzero_si256();
    for (int bit = 0; bit < 256; ++bit) {
      const std::uint64_t set = (s[static_cast<std::size_t>(bit / 64)] >> (bit % 64)) & 1u;
      const __m256i mask = _mm256_set1_epi64x(-static_cast<long long>(set));
      const __m256i column = _mm256_loadu_si256(
          reinterpret_cast<const __m256i*>(columns_[static_cast<std::size_t>(bit)].data()));
      out = _mm256_xor_si256(out, _mm256_and_si256(column, mask));
    }
    Xoshiro x;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(x.data()), out);
    return x;
  }

 private:
  std::array<Xoshiro, 256> columns_{};
};

// The jump over the blocks the other lanes make in a round.
const JumpMap& OverOtherLanes() {
  static const JumpMap map(JumpMap(LaneWords::kBlock), LaneWords::kLanes - 1);
  return map;
}

MORVANE_WIDE inline __m256i Rotl(__m256i x, int k) {
  return _mm256_or_si256(_mm256_slli_epi64(x, k), _mm256_srli_epi64(x, 64 - k));
}

// The outputs of four generators, each with its high word first in memory (as Next32 hands
// them out), and their next states (RandomSource::NextU64 lane by lane).
MORVANE_WIDE inline __m256i NextOutputs(__m256i* s) {
  const __m256i rot =
      Rotl(_mm256_add_epi64(s[1], _mm256_slli_epi64(s[1], 2)), 7);  // (s1 · 5) <<< 7
  const __m256i out = _mm256_shuffle_epi32(_mm256_add_epi64(rot, _mm256_slli_epi64(rot, 3)), 0xB1);
  const __m256i t = _mm256_slli_epi64(s[1], 17);
  s[2] = _mm256_xor_si256(s[2], s[0]);
  s[3] = _mm256_xor_si256(s[3], s[1]);
  s[1] = _mm256_xor_si256(s[1], s[2]);
  s[0] = _mm256_xor_si256(s[0], s[3]);
  s[2] = _mm256_xor_si256(s[2], t);
  s[3] = Rotl(s[3], 45);
  return out;
}

}  // namespace

LaneWords::LaneWords(const RandomSource& rng) {
  const RandomSource::State st = rng.GetState();
  spareLeft_ = st.spareLeft;
  spare_ = st.spare;
  Xoshiro s = {st.s[0], st.s[1], st.s[2], st.s[3]};
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int w = 0; w < 4; ++w) state_[w][lane] = s[static_cast<std::size_t>(w)];
    for (int i = 0; i < kBlock; ++i) Step(s);
  }
}

void LaneWords::Fill(std::uint32_t* out, int n) {
  if (n > 0 && spareLeft_) {
    *out++ = spare_;
    --n;
    spareLeft_ = false;
  }
  constexpr int kWords = 2 * kLanes * kBlock;
  while (n > 0) {
    if (pos_ == kWords) Round();
    const int take = std::min(n, kWords - pos_);
    std::memcpy(out, reinterpret_cast<const char*>(round_) + 4 * pos_,
                4 * static_cast<std::size_t>(take));
    out += take;
    n -= take;
    pos_ += take;
  }
}

// Makes the next eight blocks: every lane steps kBlock times, four steps at a time, and the
// four outputs of each lane are put side by side (a 4 × 4 transpose) into its block.
MORVANE_WIDE void LaneWords::Round() {
  constexpr int kGroups = kLanes / 4;
  __m256i s[kGroups][4];
  for (int g = 0; g < kGroups; ++g) {
    for (int w = 0; w < 4; ++w)
      s[g][w] = _mm256_load_si256(reinterpret_cast<const __m256i*>(state_[w] + 4 * g));
  }
  for (int i = 0; i < kBlock; i += 4) {
    for (int g = 0; g < kGroups; ++g) {
      __m256i r[4];
      for (int k = 0; k < 4; ++k) r[k] = NextOutputs(s[g]);
      const __m256i a = _mm256_unpacklo_epi64(r[0], r[1]), b = _mm256_unpackhi_epi64(r[0], r[1]);
      const __m256i c = _mm256_unpacklo_epi64(r[2], r[3]), d = _mm256_unpackhi_epi64(r[2], r[3]);
      const __m256i lane[4] = {
          _mm256_permute2x128_si256(a, c, 0x20), _mm256_permute2x128_si256(b, d, 0x20),
          _mm256_permute2x128_si256(a, c, 0x31), _mm256_permute2x128_si256(b, d, 0x31)};
      for (int j = 0; j < 4; ++j) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(round_ + (4 * g + j) * kBlock + i), lane[j]);
      }
    }
  }
  for (int g = 0; g < kGroups; ++g) {
    for (int w = 0; w < 4; ++w)
      _mm256_store_si256(reinterpret_cast<__m256i*>(state_[w] + 4 * g), s[g][w]);
  }
  for (int lane = 0; lane < kLanes; ++lane) {
    Xoshiro x = {state_[0][lane], state_[1][lane], state_[2][lane], state_[3][lane]};
    x = OverOtherLanes().Apply(x);
    for (int w = 0; w < 4; ++w) state_[w][lane] = x[static_cast<std::size_t>(w)];
  }
  pos_ = 0;
}

namespace {

using slotmath::BandSet;
using slotmath::CellMaps;

constexpr int kCells = slotmath::kReels * slotmath::kRows;  // words of a grid without rejections
constexpr long long kChunk = 1 << 16;                       // spins between progress updates

// The buffered words of a worker's stream and its read position.
class Words {
 public:
  // Words needed ahead of the position to draw a pair of grids.
  static constexpr int kAhead = 128;

  explicit Words(WordSource& source) : source_(source) {}

  // The words from the position on, at least kAhead of them.
  const std::uint32_t* Ahead() {
    if (end_ - pos_ < kAhead) Refill();
    return buffer_.data() + pos_;
  }
  void Skip(int n) { pos_ += n; }
  std::uint32_t Next() {
    if (pos_ == end_) Refill();
    return buffer_[static_cast<std::size_t>(pos_++)];
  }

 private:
  static constexpr int kSize = 4096;

  void Refill() {
    std::copy(buffer_.begin() + pos_, buffer_.begin() + end_, buffer_.begin());
    end_ -= pos_;
    pos_ = 0;
    source_.Fill(buffer_.data() + end_, kSize - end_);
    end_ = kSize;
  }

  WordSource& source_;
  alignas(32) std::array<std::uint32_t, kSize> buffer_{};
  int pos_ = 0;
  int end_ = 0;
};

// Lemire's draw in 0 … bound−1 from the next word, taking further words while one is rejected
// (RandomSource::Next for a bound of at least 2).
std::uint32_t ExactDraw(Words& words, std::uint32_t bound) {
  std::uint64_t m = static_cast<std::uint64_t>(words.Next()) * bound;
  if (static_cast<std::uint32_t>(m) < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (static_cast<std::uint32_t>(m) < threshold) {
      m = static_cast<std::uint64_t>(words.Next()) * bound;
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

// A grid drawn word by word with the exact draw.
template <BandSet S>
void ExactGrid(Words& words, CellMaps& maps) {
  const slotmath::BandLookup& bands = slotmath::kBandLookup<S>;
  slotmath::PackedCells cells;
  for (int i = 0; i < kCells; ++i) {
    const std::uint32_t draw = ExactDraw(words, bands.bounds[static_cast<std::size_t>(i)]);
    cells.Set(i, bands.value[static_cast<std::size_t>(i / slotmath::kRows)][draw]);
  }
  slotmath::MapValues(cells, maps);
}

// The band set as byte and word tables for the vector draw: the bounds in draw order (reel 0
// rows 0 … 2, reel 1, …), the cell order of the maps, each threshold less one per cell, and the
// value each count of thresholds reached gives.
struct BandBytes {
  std::array<std::uint32_t, 16> bounds{};                    // entry 15 past the grid
  std::array<std::uint8_t, 16> cellOrder{};                  // byte CellBit(r, k) ← draw 3r + k
  std::array<std::array<std::uint8_t, 16>, 10> lastBelow{};  // [threshold][cell bit]
  std::array<std::uint8_t, 16> values{};                     // kThresholdValues, then 0
};

constexpr BandBytes MakeBandBytes(BandSet set) {
  BandBytes t;
  t.bounds[15] = 2;
  t.cellOrder[15] = 0x80;  // byte 15 of the maps' order stays 0
  for (int r = 0; r < slotmath::kReels; ++r) {
    const slotmath::ReelBand& band = slotmath::Bands(set)[static_cast<std::size_t>(r)];
    for (int k = 0; k < slotmath::kRows; ++k) {
      const int bit = slotmath::CellBit(r, k);
      t.bounds[static_cast<std::size_t>(r * slotmath::kRows + k)] =
          static_cast<std::uint32_t>(band.drawBound);
      t.cellOrder[static_cast<std::size_t>(bit)] =
          static_cast<std::uint8_t>(r * slotmath::kRows + k);
      for (int j = 0; j < slotmath::kSymbols; ++j) {
        t.lastBelow[static_cast<std::size_t>(j)][static_cast<std::size_t>(bit)] =
            static_cast<std::uint8_t>(band.thresholds[static_cast<std::size_t>(j)] - 1);
      }
    }
  }
  for (auto& row : t.lastBelow) row[15] = 127;  // never reached: byte 15 counts nothing
  for (int j = 0; j < slotmath::kSymbols; ++j) {
    t.values[static_cast<std::size_t>(j)] =
        static_cast<std::uint8_t>(slotmath::kThresholdValues[static_cast<std::size_t>(j)]);
  }
  return t;
}

// Eight draws of Lemire's multiply (the high words of word × bound) and the bits of the lanes
// whose low word is below the bound, the only ones the exact draw might reject.
MORVANE_WIDE inline __m256i Lemire(__m256i w, __m256i bound, __m256i boundOdd, __m256i boundLess1,
                                   unsigned& suspect) {
  const __m256i even = _mm256_mul_epu32(w, bound);
  const __m256i odd = _mm256_mul_epu32(_mm256_srli_epi64(w, 32), boundOdd);
  const __m256i draws = _mm256_blend_epi32(_mm256_srli_epi64(even, 32), odd, 0xAA);
  const __m256i low = _mm256_blend_epi32(even, _mm256_slli_epi64(odd, 32), 0xAA);
  const __m256i below = _mm256_cmpeq_epi32(_mm256_min_epu32(low, boundLess1), low);
  suspect = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(below)));
  return draws;
}

// Two consecutive grids of a band set drawn at once: one in each 128-bit half of the registers,
// fifteen cells a half.
class PairDraw {
 public:
  MORVANE_WIDE explicit PairDraw(const BandBytes& t) {
    bound_[0] = Load(t.bounds.data());
    bound_[1] = Load(t.bounds.data() + 8);
    for (int h = 0; h < 2; ++h) {
      boundOdd_[h] = _mm256_srli_epi64(bound_[h], 32);
      boundLess1_[h] = _mm256_sub_epi32(bound_[h], _mm256_set1_epi32(1));
    }
    cellOrder_ = Twice(t.cellOrder.data());
    values_ = Twice(t.values.data());
    for (int j = 0; j < slotmath::kSymbols; ++j) lastBelow_[j] = Twice(t.lastBelow[j].data());
    start_ = _mm256_set_epi8(static_cast<char>(0x80), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             static_cast<char>(0x80), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  }

  // The symbol values of the grids of words w[0 … 14] and w[15 … 29], one grid a half in the
  // cell order of the maps (byte CellBit(r, k); byte 15 is 0). Sets bit 0 of `suspect` when the
  // first grid has a suspect word, bit 1 when the second has one (its values are then not to
  // be used).
  MORVANE_WIDE __m256i Draw(const std::uint32_t* w, unsigned& suspect) const {
    unsigned s[4];
    const __m256i a0 = Lemire(Load(w), bound_[0], boundOdd_[0], boundLess1_[0], s[0]);
    const __m256i a1 = Lemire(Load(w + 8), bound_[1], boundOdd_[1], boundLess1_[1], s[1]);
    const __m256i b0 = Lemire(Load(w + 15), bound_[0], boundOdd_[0], boundLess1_[0], s[2]);
    const __m256i b1 = Lemire(Load(w + 23), bound_[1], boundOdd_[1], boundLess1_[1], s[3]);
    suspect =
        (((s[0] | s[1] << 8) & 0x7FFFu) ? 1u : 0u) | (((s[2] | s[3] << 8) & 0x7FFFu) ? 2u : 0u);
    // Bytes: dwords a0[0-3] a1[0-3] b0[0-3] b1[0-3] | a0[4-7] a1[4-7] b0[4-7] b1[4-7], put in
    // draw order per half, then in the cell order of the maps.
    const __m256i packed =
        _mm256_packus_epi16(_mm256_packus_epi32(a0, a1), _mm256_packus_epi32(b0, b1));
    const __m256i draws = _mm256_shuffle_epi8(
        _mm256_permutevar8x32_epi32(packed, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)), cellOrder_);
    return Values(draws);
  }

 private:
  MORVANE_WIDE static __m256i Load(const std::uint32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  MORVANE_WIDE static __m256i Twice(const std::uint8_t* p) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  }

  // The symbol value of each draw: the number of thresholds it reached picks it.
  MORVANE_WIDE __m256i Values(__m256i draws) const {
    __m256i count = start_;  // byte 15 of each half looks up 0
    for (int j = 0; j < slotmath::kSymbols; ++j) {
      count = _mm256_sub_epi8(count, _mm256_cmpgt_epi8(draws, lastBelow_[j]));
    }
    return _mm256_shuffle_epi8(values_, count);
  }

  __m256i bound_[2], boundOdd_[2], boundLess1_[2];
  __m256i cellOrder_, values_, start_;
  __m256i lastBelow_[slotmath::kSymbols];
};

// Eight consecutive grids of the stream drawn at once, two a register: their words become
// draws, symbol values and cell maps in vector instructions; each grid's hit slots then come
// from the kernel's hit finder and its awards are summed with a fixed number of steps for most
// grids (which slots hit, and how many, differs from grid to grid: a loop per grid mispredicts
// its end about once a grid).
class BatchEval {
 public:
  static constexpr int kGrids = 8;
  static constexpr int kFixedHits = 3;  // hit slots of a grid added without a branch

  BatchEval(const slotmath::SpinKernel& kernel, int lines)
      : finder_(kernel.finder()),
        awards_(kernel.PackedAwards()),
        played_(slotmath::SpinKernel::PlayedSlots(lines)) {
    for (int slot = 0; slot < slotmath::kSlots; ++slot) keys_[slot] = kernel.SlotKey(slot);
  }

  // Draws and evaluates the grids of words w[0 … 119]; lane g % 4 of sum[g / 4] gets the packed
  // award sum of grid g. Returns the bits of the grids with a suspect word: from the first of
  // them on, the sums are not to be used.
  MORVANE_WIDE unsigned Evaluate(const PairDraw& pair, const std::uint32_t* w, __m256i* sum) {
    __m256i values[kGrids / 2];
    unsigned suspect = 0;
    for (int k = 0; k < kGrids / 2; ++k) {
      unsigned s;
      values[k] = pair.Draw(w + 2 * kCells * k, s);
      suspect |= s << (2 * k);
    }
    MapValues(values);
    alignas(32) std::uint64_t sums[kGrids];
    for (int g = 0; g < kGrids; ++g) sums[g] = SumOf(maps_[static_cast<std::size_t>(g)]);
    sum[0] = _mm256_load_si256(reinterpret_cast<const __m256i*>(sums));
    sum[1] = _mm256_load_si256(reinterpret_cast<const __m256i*>(sums + 4));
    return suspect;
  }

 private:
  // The cell maps of the grids: one compare and byte mask per value and pair of grids (grid 2k
  // in the low 16 bits of pair k's mask, grid 2k + 1 in the high ones).
  MORVANE_WIDE void MapValues(const __m256i* values) {
#pragma GCC unroll 10
    for (int v = 1; v <= slotmath::kSymbols; ++v) {
      const __m256i value = _mm256_set1_epi8(static_cast<char>(v));
      for (int k = 0; k < kGrids / 2; ++k) {
        const auto bits =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(values[k], value)));
        maps_[static_cast<std::size_t>(2 * k)].of[v] = bits & 0xFFFFu;
        maps_[static_cast<std::size_t>(2 * k + 1)].of[v] = bits >> 16;
      }
    }
  }

  // The packed award sum of a grid: kFixedHits hit slots without a branch (an empty one adds
  // nothing), a loop for more.
  MORVANE_WIDE std::uint64_t SumOf(const CellMaps& maps) const {
    const slotmath::HitFinder::Hits hits = finder_.Find(maps, played_);
    const slotmath::HitFinder::Values values(hits);
    std::uint32_t left = hits.slots;
    std::uint64_t total = 0;
    for (int i = 0; i < kFixedHits; ++i) {
      total += Award(maps, values, left);
      left &= left - 1;
    }
    for (; left; left &= left - 1) total += Award(maps, values, left);
    return total;
  }

  // The packed award on the lowest slot of `left`, 0 when `left` is empty (the kernel's AddHit:
  // the key is the reel mask of the value's cells on the line, or the column key).
  MORVANE_WIDE std::uint64_t Award(const CellMaps& maps, const slotmath::HitFinder::Values& values,
                                   std::uint32_t left) const {
    const int slot = std::countr_zero(left | 0x80000000u);  // slot 31 holds no value and no cells
    const int v = values.At(slot);
    const std::uint32_t entry = keys_[static_cast<std::size_t>(slot)];
    const unsigned key = slotmath::ReelMask(maps.of[v] & entry) | entry >> 16;
    const std::uint64_t award = awards_[slotmath::SpinKernel::kAwardKeys * v + key];
    return left ? award : 0;
  }

  static_assert(slotmath::SpinKernel::kAwardKeys == 64, "the award index is value · 64 + key");

  const slotmath::HitFinder& finder_;
  const std::uint64_t* awards_;
  std::uint32_t played_;
  std::array<std::uint32_t, 32> keys_{};  // slots 30 and 31 (none) have no cells
  std::array<CellMaps, kGrids> maps_{};   // of[0] and of[11] stay 0
};

// Counts a worker's grids in stream order: a grid thrown away for a jackpot combination is not a
// spin (the next grid of the stream is that spin's redraw). The grids of a batch are counted
// from their packed award sums eight at a time, with the fields the spin kernel's totals take
// from them (SpinKernel::Totals, RunCounts::Count): the credits and their squares summed in the
// lanes, each count from the mask of the grids whose field is not 0.
class GridCounter {
 public:
  using Kernel = slotmath::SpinKernel;

  MORVANE_WIDE explicit GridCounter(const RunOptions& o)
      : o_(o), qualifying_(slotmath::IsQualifying(o.bet, o.lines)) {
    paid_[0] = paid_[1] = squares_[0] = squares_[1] = _mm256_setzero_si256();
  }

  // Counts the first `clean` grids of a batch (sums as BatchEval::Evaluate gives them), but no
  // more than make `left` spins (at least 1). Returns the number of grids used.
  MORVANE_WIDE int AddBatch(const __m256i* sum, int clean, long long left) {
    const unsigned prefix = (1u << clean) - 1;
    static_assert(Kernel::kFourPumpkinsShift == Kernel::kFivePumpkinsShift + 5 &&
                      Kernel::kFiveDevilsShift == Kernel::kFourPumpkinsShift + 5,
                  "the three jackpot combinations are one field of 15 bits");
    const unsigned avoided = qualifying_ ? NonZero(sum, Kernel::kFivePumpkinsShift, 15) : 0u;
    unsigned counted = prefix & ~avoided;
    unsigned used = prefix;
    if (std::popcount(counted) > left) {
      while (std::popcount(counted) > left) counted &= ~(1u << (31 - std::countl_zero(counted)));
      used = (2u << (31 - std::countl_zero(counted))) - 1;
    }
    counts_.redrawn += std::popcount(used & avoided);
    counts_.spins += std::popcount(counted);
    CountFields(sum, counted);
    return std::popcount(used);
  }

  // A grid drawn word by word.
  void AddMaps(const CellMaps& maps) {
    const slotmath::SpinTotals totals = kernel_.Evaluate(maps, o_.bet, o_.lines, sink_);
    if (slotmath::AvoidedJackpotLog(totals) != nullptr) {
      ++counts_.redrawn;
    } else {
      counts_.Count(totals);
    }
  }

  long long spins() const { return counts_.spins; }
  // The counts so far (moves the lane sums into them).
  MORVANE_WIDE const RunCounts& Flush() {
    alignas(32) unsigned long long lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), _mm256_add_epi64(paid_[0], paid_[1]));
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes + 4),
                       _mm256_add_epi64(squares_[0], squares_[1]));
    const auto bet = static_cast<unsigned long long>(o_.bet);
    for (int i = 0; i < 4; ++i) {
      counts_.paid += static_cast<long long>(bet * lanes[i]);
      counts_.paidSquares += static_cast<unsigned __int128>(bet * bet) * lanes[4 + i];
    }
    paid_[0] = paid_[1] = squares_[0] = squares_[1] = _mm256_setzero_si256();
    return counts_;
  }

 private:
  // The bits of the grids whose packed field (shift, width) is not 0.
  MORVANE_WIDE static unsigned NonZero(const __m256i* sum, int shift, int width) {
    const __m256i field =
        _mm256_set1_epi64x(static_cast<long long>(((1ull << width) - 1) << shift));
    unsigned zero = 0;
    for (int h = 0; h < 2; ++h) {
      const __m256i none =
          _mm256_cmpeq_epi64(_mm256_and_si256(sum[h], field), _mm256_setzero_si256());
      zero |= static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(none))) << (4 * h);
    }
    return ~zero & 0xFFu;
  }

  // Adds the counts of the grids of `counted` (RunCounts::Count of their totals).
  MORVANE_WIDE void CountFields(const __m256i* sum, unsigned counted) {
    auto add = [counted](long long& n, unsigned bits) { n += std::popcount(counted & bits); };
    add(counts_.hits, NonZero(sum, Kernel::kRecordsShift, 6));
    add(counts_.pays, NonZero(sum, Kernel::kPayShift, 20));
    add(counts_.strawberry, NonZero(sum, Kernel::kStrawberryShift, 8));
    add(counts_.cauldron, NonZero(sum, Kernel::kCauldronShift, 8));
    if (kernel_.RouletteAmount() > 0)
      add(counts_.roulette, NonZero(sum, Kernel::kRouletteShift, 3));
    if (kernel_.DiceAmount() > 0) add(counts_.dice, NonZero(sum, Kernel::kDiceShift, 3));
    add(counts_.fivePumpkins, NonZero(sum, Kernel::kFivePumpkinsShift, 5));
    add(counts_.fourPumpkins, NonZero(sum, Kernel::kFourPumpkinsShift, 5));
    add(counts_.fiveDevils, NonZero(sum, Kernel::kFiveDevilsShift, 5));
    const __m256i pay = _mm256_set1_epi64x(0xFFFFF << Kernel::kPayShift);
    const __m256i bits = _mm256_set1_epi64x(counted);
    for (int h = 0; h < 2; ++h) {
      const __m256i lane = h ? _mm256_setr_epi64x(16, 32, 64, 128) : _mm256_setr_epi64x(1, 2, 4, 8);
      const __m256i in = _mm256_cmpeq_epi64(_mm256_and_si256(bits, lane), lane);
      const __m256i credits =
          _mm256_and_si256(_mm256_srli_epi64(_mm256_and_si256(sum[h], pay), Kernel::kPayShift), in);
      paid_[h] = _mm256_add_epi64(paid_[h], credits);
      squares_[h] = _mm256_add_epi64(squares_[h], _mm256_mul_epu32(credits, credits));
    }
  }

  const RunOptions& o_;
  const Kernel& kernel_ = Kernel::Get();
  const bool qualifying_;
  slotmath::NoRecords sink_;
  RunCounts counts_;
  __m256i paid_[2], squares_[2];  // Σ pay multipliers and Σ their squares of the counted grids
};

template <BandSet S>
MORVANE_WIDE RunCounts Play(const RunOptions& o, WordSource& source, long long spins,
                            Progress& progress) {
  static constexpr BandBytes kBytes = MakeBandBytes(S);
  const PairDraw pair(kBytes);
  Words words(source);
  GridCounter counter(o);
  BatchEval batch(slotmath::SpinKernel::Get(), o.lines);
  long long reported = 0;
  while (counter.spins() < spins) {
    __m256i sum[2];
    const unsigned suspect = batch.Evaluate(pair, words.Ahead(), sum);
    const int clean = suspect ? std::countr_zero(suspect) : BatchEval::kGrids;
    const int used = counter.AddBatch(sum, clean, spins - counter.spins());
    words.Skip(used * kCells);
    if (used == clean && clean < BatchEval::kGrids && counter.spins() < spins) {
      CellMaps maps;
      ExactGrid<S>(words, maps);  // the suspect grid, drawn as the random source draws it
      counter.AddMaps(maps);
    }
    if (counter.spins() - reported >= kChunk) {
      counter.Flush();  // before the squares could fill their lanes
      progress.Add(counter.spins() - reported);
      reported = counter.spins();
    }
  }
  progress.Add(counter.spins() - reported);
  return counter.Flush();
}

}  // namespace

void PrepareWide() { OverOtherLanes(); }

RunCounts PlayWide(const RunOptions& o, WordSource& source, long long spins, Progress& progress) {
  return o.bands == BandSet::Easy ? Play<BandSet::Easy>(o, source, spins, progress)
                                  : Play<BandSet::Hard>(o, source, spins, progress);
}

}  // namespace slotsim
