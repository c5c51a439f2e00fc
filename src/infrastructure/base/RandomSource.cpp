// Seeding and jumping of the generator's random source.
#include "infrastructure/base/RandomSource.h"

#include <sys/random.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace {

// One SplitMix64 step: spreads a seed over the four state words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Fills the seed from getrandom(2), retrying a call cut short by a signal; false when the kernel
// does not offer it.
bool KernelEntropy(std::uint64_t& seed) {
  for (;;) {
    const ssize_t got = getrandom(&seed, sizeof seed, 0);
    if (got == static_cast<ssize_t>(sizeof seed)) return true;
    if (got < 0 && errno != EINTR) return false;
  }
}

bool DeviceEntropy(std::uint64_t& seed) {
  std::FILE* device = std::fopen("/dev/urandom", "rb");
  if (device == nullptr) return false;
  const bool whole = std::fread(&seed, sizeof seed, 1, device) == 1;
  std::fclose(device);
  return whole;
}

// The last resort: the clocks and a counter, so that two seeds of one tick still differ.
std::uint64_t ClockMix() {
  static std::atomic<std::uint64_t> counter{0};
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  std::uint64_t mix = static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(steady) << 21);
  mix += 0xD1B54A32D192ED03ull * (counter.fetch_add(1) + 1);
  return SplitMix64(mix);
}

}  // namespace

RandomSource::RandomSource() { Seed(EntropySeed()); }

RandomSource::RandomSource(std::uint64_t seed) { Seed(seed); }

std::uint64_t RandomSource::EntropySeed() {
  std::uint64_t seed = 0;
  if (KernelEntropy(seed) || DeviceEntropy(seed)) return seed;
  return ClockMix();
}

void RandomSource::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& word : s_) word = SplitMix64(x);
  spareLeft_ = false;
}

void RandomSource::Jump() {
  static constexpr std::uint64_t kJump[] = {0x180EC6D33CFD0ABAull, 0xD5A61266F0C9392Cull,
                                            0xA9582618E03FC9AAull, 0x39ABDC4529B1661Cull};
  std::uint64_t t[4] = {0, 0, 0, 0};
  for (std::uint64_t word : kJump) {
    for (int b = 0; b < 64; ++b) {
      if (word & (1ull << b)) {
        for (int i = 0; i < 4; ++i) t[i] ^= s_[i];
      }
      NextU64();
    }
  }
  for (int i = 0; i < 4; ++i) s_[i] = t[i];
  spareLeft_ = false;
}
