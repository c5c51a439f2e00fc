// The uniform integer source of the outcome generator: xoshiro256** (Blackman and Vigna) seeded
// through SplitMix64, used as a stream of 32-bit words (both halves of every output), with
// Lemire's multiply-and-reject bounded draw, so Next(n) has no modulo bias. Seeded from the clock
// by default; a fixed seed reproduces a sequence exactly (tests, simulations). Jump() moves 2^128
// draws ahead to give independent streams to parallel workers.
#pragma once
#include <cstdint>

class RandomSource {
 public:
  // A source seeded from the clock.
  RandomSource();
  // A source seeded with a fixed 64-bit seed (the same seed gives the same sequence).
  explicit RandomSource(std::uint64_t seed);

  // A 64-bit seed taken from the system and steady clocks (differs between calls).
  static std::uint64_t ClockSeed();
  // Restarts the sequence from a fixed seed.
  void Seed(std::uint64_t seed);

  // Next raw 64-bit output.
  std::uint64_t NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

  // Next 32-bit word: the high half of a 64-bit output, then its low half.
  std::uint32_t Next32() {
    if (spareLeft_) {
      spareLeft_ = false;
      return spare_;
    }
    const std::uint64_t x = NextU64();
    spare_ = static_cast<std::uint32_t>(x);
    spareLeft_ = true;
    return static_cast<std::uint32_t>(x >> 32);
  }

  // Uniform integer in 0 … n−1 without bias (one 32-bit word, rarely more); 0 when n ≤ 1.
  int Next(int n) {
    if (n <= 1) return 0;
    return Bounded(Next32(), static_cast<std::uint32_t>(n));
  }

  // out[i] := Next(bounds[i]) for i = 0 … N−1 in order (every bound ≥ 2), two words at a time.
  template <int N>
  void NextMany(const std::uint32_t (&bounds)[N], int (&out)[N]) {
    if (!spareLeft_) {
      PairsFrom<0>(bounds, out);
      return;
    }
    out[0] = Next(static_cast<int>(bounds[0]));
    if (spareLeft_) {  // that draw was rejected and opened a new output
      for (int i = 1; i < N; ++i) out[i] = Next(static_cast<int>(bounds[i]));
      return;
    }
    PairsFrom<1>(bounds, out);
  }

  // Advances the state by 2^128 draws (for non-overlapping parallel streams).
  void Jump();

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // NextMany from entry First on, with no spare word pending: both words of each output, the
  // high half first; a possible rejection falls back to one word at a time.
  template <int First, int N>
  void PairsFrom(const std::uint32_t (&bounds)[N], int (&out)[N]) {
#pragma GCC unroll 16
    for (int i = First; i + 1 < N; i += 2) {
      const std::uint64_t x = NextU64();
      const std::uint64_t m0 = (x >> 32) * bounds[i];
      const std::uint64_t m1 = (x & 0xFFFFFFFFull) * bounds[i + 1];
      if (static_cast<std::uint32_t>(m0) < bounds[i] ||
          static_cast<std::uint32_t>(m1) < bounds[i + 1]) [[unlikely]] {
        spare_ = static_cast<std::uint32_t>(x);
        spareLeft_ = true;
        out[i] = Bounded(static_cast<std::uint32_t>(x >> 32), bounds[i]);
        for (int k = i + 1; k < N; ++k) out[k] = Next(static_cast<int>(bounds[k]));
        return;
      }
      out[i] = static_cast<int>(m0 >> 32);
      out[i + 1] = static_cast<int>(m1 >> 32);
    }
    if constexpr ((N - First) % 2 == 1) out[N - 1] = Next(static_cast<int>(bounds[N - 1]));
  }

  // Lemire's draw in 0 … bound−1 from the word w, taking further words while w is rejected.
  int Bounded(std::uint32_t w, std::uint32_t bound) {
    std::uint64_t m = static_cast<std::uint64_t>(w) * bound;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < bound) {
      const std::uint32_t threshold = (0u - bound) % bound;
      while (low < threshold) {
        m = static_cast<std::uint64_t>(Next32()) * bound;
        low = static_cast<std::uint32_t>(m);
      }
    }
    return static_cast<int>(m >> 32);
  }
  std::uint64_t s_[4]{};
  std::uint32_t spare_ = 0;  // low half of the last 64-bit output
  bool spareLeft_ = false;   // spare_ is still to be used
};
