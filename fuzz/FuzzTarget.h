// A fuzz target: one entry function fed arbitrary bytes, which checks what its reader promises and
// reports a broken promise through FUZZ_EXPECT. Under libFuzzer (the MORVANE_FUZZ build) each
// target is its own program and a broken promise aborts; in the ordinary build every target is
// registered by name and the replay test feeds it the saved corpus and crash cases.
//
//   MORVANE_FUZZ_TARGET(answer_reader) {
//     const std::string body = fuzz::Text(data, size);
//     FUZZ_EXPECT(reader.fieldCount() >= 1, "an answer has at least one field");
//     return 0;
//   }
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fuzz {

// The entry function of a target, as libFuzzer calls it.
using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// What a broken promise calls: by default it prints the message and aborts (so libFuzzer keeps the
// input as a crash case); the replay test sets a handler that fails the test instead.
using ViolationHandler = std::function<void(const std::string& message)>;

// Registers a target under its name (the folder of its corpus, fuzz/corpus/<name>/); true.
bool Register(const char* name, Entry entry);
// Every registered target, by name.
const std::vector<std::pair<std::string, Entry>>& Targets();
// Reports a broken promise.
void Violated(const std::string& message);
// Replaces the handler of broken promises (empty: print and abort).
void SetViolationHandler(ViolationHandler handler);

// The input as text.
inline std::string Text(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz

// Reports `message` (with the failed condition) when cond does not hold.
#define FUZZ_EXPECT(cond, message)                                                      \
  do {                                                                                  \
    if (!(cond)) ::fuzz::Violated(std::string(message) + " (" #cond ")");               \
  } while (0)

#ifdef MORVANE_FUZZ_ENGINE
#define MORVANE_FUZZ_MAIN(entry) \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return entry(data, size); }
#else
#define MORVANE_FUZZ_MAIN(entry)
#endif

// Defines the target `name`: the body that follows gets `data` and `size`.
#define MORVANE_FUZZ_TARGET(name)                                                          \
  static int FuzzEntry_##name(const std::uint8_t* data, std::size_t size);                  \
  MORVANE_FUZZ_MAIN(FuzzEntry_##name)                                                        \
  [[maybe_unused]] static const bool kFuzzRegistered_##name = ::fuzz::Register(#name, &FuzzEntry_##name); \
  static int FuzzEntry_##name(const std::uint8_t* data, std::size_t size)
