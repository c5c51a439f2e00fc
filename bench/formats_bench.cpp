// Cost of the number and money texts the screens set: money and numbers in a culture, the
// general format and a read back, each for one culture asked for again and again (as the meters
// and the pay-out screen do).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Formats.h"

namespace {

void BM_FormatCurrency(benchmark::State& state) {
  double amount = 1234.5;
  for (auto _ : state) {
    std::string text = engine::FormatCurrency(amount, "PT-BR");
    benchmark::DoNotOptimize(text);
    amount += 0.01;
  }
}
BENCHMARK(BM_FormatCurrency);

void BM_FormatNumber(benchmark::State& state) {
  double value = 98765.25;
  for (auto _ : state) {
    std::string text = engine::FormatNumber(value, "pt-BR", 2);
    benchmark::DoNotOptimize(text);
    value += 1;
  }
}
BENCHMARK(BM_FormatNumber);

void BM_FormatGeneral(benchmark::State& state) {
  double value = 0.125;
  for (auto _ : state) {
    std::string text = engine::FormatGeneral(value, "fr-FR");
    benchmark::DoNotOptimize(text);
    value += 0.5;
  }
}
BENCHMARK(BM_FormatGeneral);

void BM_ParseNumber(benchmark::State& state) {
  const std::string text = engine::FormatNumber(1234567.5, "fr-FR", 1);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseNumber(text, "fr-FR"));
}
BENCHMARK(BM_ParseNumber);

}  // namespace
