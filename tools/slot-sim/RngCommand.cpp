// The rng subcommand: the 32-bit words of RandomSource::Next32, the words every bounded draw of
// the game is made from, written to standard output in the machine's byte order.
#include "RngCommand.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "infrastructure/base/RandomSource.h"

namespace slotsim {
namespace {

struct RngArgs {
  bool raw = false;
  std::uint64_t seed = 0;
  long long bytes = 0;  // 0: until the reader closes the stream
};

constexpr int kWordsPerBlock = 4096;

// Writes blocks of words until `bytes` are out (0: endless) or the reader has gone; true when
// every byte asked for was written.
bool Stream(RandomSource& source, long long bytes) {
  std::uint32_t block[kWordsPerBlock];
  long long left = bytes;
  for (;;) {
    for (auto& word : block) word = source.Next32();
    std::size_t size = sizeof block;
    if (bytes > 0 && left < static_cast<long long>(size)) size = static_cast<std::size_t>(left);
    if (std::fwrite(block, 1, size, stdout) != size) return false;
    if (bytes > 0 && (left -= static_cast<long long>(size)) == 0) return std::fflush(stdout) == 0;
  }
}

void Run(const RngArgs& args, bool seedGiven) {
  if (!args.raw) throw CLI::ValidationError("rng", "--raw is required (the only output form)");
  std::signal(SIGPIPE, SIG_IGN);  // a reader that stops early ends the stream, not the program
  RandomSource source(seedGiven ? args.seed : RandomSource::EntropySeed());
  const bool whole = Stream(source, args.bytes);
  if (!whole && args.bytes > 0) throw CLI::RuntimeError("slot-sim rng: the output was cut short", 1);
  throw CLI::Success();
}

}  // namespace

void AddRngCommand(CLI::App& app) {
  auto args = std::make_shared<RngArgs>();
  CLI::App* rng = app.add_subcommand("rng", "Stream the game's random source as raw bytes");
  rng->add_flag("--raw", args->raw, "Raw 32-bit words in the machine's byte order (dieharder -g 200)");
  CLI::Option* seed = rng->add_option("--seed", args->seed, "Seed (default: from the system's entropy)");
  rng->add_option("--bytes", args->bytes, "Bytes to write (default: until the reader stops)")
      ->check(CLI::Range(0LL, 1LL << 50));
  rng->callback([args, seed] { Run(*args, seed->count() > 0); });
}

}  // namespace slotsim
