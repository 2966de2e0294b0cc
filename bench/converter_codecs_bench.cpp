// Square-root count codes over a million values: what a Philips file of the
// largest size costs many times over.
#include "converter/core/codecs.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int kValues = 1'000'000;

void BM_EncodeSqrtCounts(benchmark::State& state) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> dist(0.0f, 5.0e7f);
  std::vector<float> counts(kValues);
  for (float& c : counts) c = dist(rng);
  std::vector<std::uint16_t> codes(kValues);
  for (auto _ : state) {
    for (int i = 0; i < kValues; ++i) codes[i] = morvane::EncodeSqrtCounts(counts[i]);
    benchmark::DoNotOptimize(codes.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_EncodeSqrtCounts)->Unit(benchmark::kMillisecond);

void BM_DecodeSqrtCounts(benchmark::State& state) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> dist(0, 65535);
  std::vector<std::uint16_t> codes(kValues);
  for (auto& c : codes) c = static_cast<std::uint16_t>(dist(rng));
  std::vector<float> counts(kValues);
  for (auto _ : state) {
    for (int i = 0; i < kValues; ++i) counts[i] = morvane::DecodeSqrtCounts(codes[i]);
    benchmark::DoNotOptimize(counts.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_DecodeSqrtCounts)->Unit(benchmark::kMillisecond);

} // namespace
