// Speed of the payout balance rules on an in-memory store: the balance adjustment with meters in
// the millions (direct computation), the same adjustment stepped one credit at a time for
// comparison, and the spin test asked on every spin.
#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "store/Database.h"
#include "store/StoreKeys.h"

namespace {

using engine::PlayerPrefs;

void OpenStore() {
  engine::Debug::SetEcho(false);
  PlayerPrefs::Open(":memory:");
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInFrame(true);
}

void CloseStore() {
  PlayerPrefs::SetInFrame(false);
  PlayerPrefs::Close();
}

// Meters far from the target: money out rises by millions, then money in takes back the rest.
void SetMeters(int entrada, int saida, int credito) {
  PlayerPrefs::SetInt(kEntrada, entrada);
  PlayerPrefs::SetInt(kSaida, saida);
  PlayerPrefs::SetInt(kCredito, credito);
  PlayerPrefs::SetInt(kDificul, 40);
}

void BM_AjustaLeituraMillions(benchmark::State& state) {
  OpenStore();
  Database db;
  const int entrada = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SetMeters(entrada, 0, entrada / 10);  // ratio 10: saida rises to 30 % of entrada
    db.AjustaLeitura();
    benchmark::DoNotOptimize(PlayerPrefs::GetInt(kSaida, 0));
  }
  CloseStore();
}
BENCHMARK(BM_AjustaLeituraMillions)->Arg(1000000)->Arg(5000000)->Arg(50000000)
    ->Unit(benchmark::kMicrosecond);

// The rule as written: one credit per step (what the direct computation replaces).
void BM_AdjustStepwise(benchmark::State& state) {
  const int entrada = static_cast<int>(state.range(0));
  for (auto _ : state) {
    int saida = 0;
    const int credito = entrada / 10;
    float r = static_cast<float>(credito + saida) / static_cast<float>(entrada) * 100.0f;
    while (r < 40.0f) {
      ++saida;
      r = static_cast<float>(credito + saida) / static_cast<float>(entrada) * 100.0f;
    }
    benchmark::DoNotOptimize(saida);
  }
}
BENCHMARK(BM_AdjustStepwise)->Arg(1000000)->Arg(5000000)->Unit(benchmark::kMicrosecond);

void BM_DownDificult(benchmark::State& state) {
  OpenStore();
  SetMeters(1000000, 250000, 100000);
  PlayerPrefs::SetFloat(kIncSlot1, 1234.0f);
  Database db;
  for (auto _ : state) benchmark::DoNotOptimize(db.DownDificult(0));
  CloseStore();
}
BENCHMARK(BM_DownDificult);

}  // namespace
