// The uniform integer source of the outcome generator: xoshiro256** (Blackman and Vigna) seeded
// through SplitMix64, used as a stream of 32-bit words (both halves of every output), with
// Lemire's multiply-and-reject bounded draw, so Next(n) has no modulo bias. Seeded from the
// operating system's entropy (getrandom) by default, so two sources made in the same instant, or
// one per pick, are unrelated; a fixed seed reproduces a sequence exactly (tests, `slot-sim
// --seed`). Jump() moves 2^128
// draws ahead to give independent streams to parallel workers. A batch of bounded draws (the
// fifteen cells of a spin) is drawn with one combined rejection test and no branch per draw.
#pragma once
#include <cstdint>

class RandomSource {
 public:
  // A source seeded from the operating system's entropy (EntropySeed).
  RandomSource();
  // A source seeded with a fixed 64-bit seed (the same seed gives the same sequence).
  explicit RandomSource(std::uint64_t seed);

  // A 64-bit seed from the operating system's entropy pool (getrandom, else /dev/urandom; only
  // when neither answers, a mix of the clocks and a counter, which still differs between calls).
  static std::uint64_t EntropySeed();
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
    DrawMany<N>([&bounds](int i) { return bounds[i]; }, [&out](int i, int draw) { out[i] = draw; });
  }

  // Calls use(i, Next(bound(i))) for i = 0 … N−1 (every bound(i) ≥ 2), two words per output.
  // A rejection is so rare (below 2^-24 per draw for bounds under 256) that the batch is drawn
  // with Lemire's multiply alone under one combined test; when some draw may have been
  // rejected, the source goes back to its state before the batch and calls use again for every
  // i in order with the exact draws. So a pass over all i must give the same result however
  // the pass before it went (use stores, or starts afresh at i = 0).
  // With a constant bound function the compiler folds the bounds into the code.
  template <int N, class Bound, class Use>
  void DrawMany(const Bound& bound, Use&& use) {
    const RandomSource start = *this;
    const bool clean = spareLeft_ ? SpareThenPairs<N>(bound, use) : PairsFrom<0, N>(bound, use);
    if (clean) [[likely]]
      return;
    *this = start;
    for (int i = 0; i < N; ++i) use(i, Next(static_cast<int>(bound(i))));
  }

  // Advances the state by 2^128 draws (for non-overlapping parallel streams).
  void Jump();

  // The four words of the generator and the spare word still to be used: what code that makes
  // the same stream of words on its own starts from (slot-sim's wide path).
  struct State {
    std::uint64_t s[4];
    std::uint32_t spare;
    bool spareLeft;
  };
  State GetState() const { return {{s_[0], s_[1], s_[2], s_[3]}, spare_, spareLeft_}; }

 private:
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  // Lemire's multiply alone: out := ⌊w · bound / 2^32⌋. Returns a word whose top bit is set
  // when the low word of the product is below the bound, the only case in which the exact draw
  // might reject w (a subtraction, so the flags of a batch are OR-ed without compares).
  static std::uint64_t Take(std::uint32_t w, std::uint32_t bound, int& out) {
    const std::uint64_t m = static_cast<std::uint64_t>(w) * bound;
    out = static_cast<int>(m >> 32);
    return (m & 0xFFFFFFFFull) - bound;
  }
  static constexpr std::uint64_t kSuspect = 1ull << 63;

  // DrawMany with the pending spare word for entry 0, then new outputs for the rest; true when
  // no draw was suspect (see Take).
  template <int N, class Bound, class Use>
  bool SpareThenPairs(const Bound& bound, Use& use) {
    spareLeft_ = false;
    int draw;
    const std::uint64_t suspect = Take(spare_, bound(0), draw);
    use(0, draw);
    return PairsFrom<1, N>(bound, use) && (suspect & kSuspect) == 0;
  }

  // DrawMany from entry First on with no spare word pending: both words of each output, the
  // high half first; an odd last entry takes the high half of one more output and leaves its
  // low half spare. True when no draw was suspect; the flags are gathered without branches.
  template <int First, int N, class Bound, class Use>
  bool PairsFrom(const Bound& bound, Use& use) {
    std::uint64_t suspect = 0;
    int draw;
#pragma GCC unroll 16
    for (int i = First; i + 1 < N; i += 2) {
      const std::uint64_t x = NextU64();
      suspect |= Take(static_cast<std::uint32_t>(x >> 32), bound(i), draw);
      use(i, draw);
      suspect |= Take(static_cast<std::uint32_t>(x), bound(i + 1), draw);
      use(i + 1, draw);
    }
    if constexpr ((N - First) % 2 == 1) {
      const std::uint64_t x = NextU64();
      suspect |= Take(static_cast<std::uint32_t>(x >> 32), bound(N - 1), draw);
      use(N - 1, draw);
      spare_ = static_cast<std::uint32_t>(x);
      spareLeft_ = true;
    }
    return (suspect & kSuspect) == 0;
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
