// Cost of the preference store's end-of-frame commit on a real file: a frame that changes three
// keys (one durable transaction), a frame that changes nothing; and a cached read and write by
// name and through a resolved key (PlayerPrefs::PrefKey).
// Run: build/<dir>/bench_prefs_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/Prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// A store on a fresh temporary file, removed afterwards.
class TempStore {
 public:
  TempStore() : dir_(fs::temp_directory_path() / ("morvane-prefs-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    engine::Debug::SetEcho(false);
    PlayerPrefs::Open((dir_ / "prefs.db").string());
  }
  ~TempStore() {
    PlayerPrefs::Close();
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_;
};

// Two hundred keys "key0" … "key199" in the store, about as many as the machine keeps.
void AddKeys() {
  for (int k = 0; k < 200; ++k) PlayerPrefs::SetInt("key" + std::to_string(k), k);
}

void BM_CommitFrameThreeKeys(benchmark::State& state) {
  TempStore store;
  int i = 0;
  for (auto _ : state) {
    ++i;
    PlayerPrefs::SetInt("credito", i);
    PlayerPrefs::SetInt("aposta", i * 2);
    PlayerPrefs::SetInt("premio_pendente", i * 3);
    PlayerPrefs::CommitFrame();
  }
  state.counters["commits/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CommitFrameThreeKeys)->UseRealTime();

void BM_CommitFrameNoChanges(benchmark::State& state) {
  TempStore store;
  PlayerPrefs::SetInt("credito", 1);
  PlayerPrefs::CommitFrame();
  for (auto _ : state) PlayerPrefs::CommitFrame();
}
BENCHMARK(BM_CommitFrameNoChanges);

void BM_GetInt(benchmark::State& state) {
  TempStore store;
  AddKeys();
  PlayerPrefs::CommitFrame();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("key150"));
}
BENCHMARK(BM_GetInt);

// The writes and reads of every spin: by name, and through a resolved key.
void BM_SetIntByName(benchmark::State& state) {
  TempStore store;
  AddKeys();
  int i = 0;
  for (auto _ : state) PlayerPrefs::SetInt("key150", ++i);
}
BENCHMARK(BM_SetIntByName);

void BM_GetIntByHandle(benchmark::State& state) {
  TempStore store;
  AddKeys();
  const PlayerPrefs::PrefKey key{"key150"};
  for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(key));
}
BENCHMARK(BM_GetIntByHandle);

void BM_SetIntByHandle(benchmark::State& state) {
  TempStore store;
  AddKeys();
  const PlayerPrefs::PrefKey key{"key150"};
  int i = 0;
  for (auto _ : state) PlayerPrefs::SetInt(key, ++i);
}
BENCHMARK(BM_SetIntByHandle);

}  // namespace
