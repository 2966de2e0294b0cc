// Composing the ICF of a large document: 8 phases of 64 atoms each with 256
// refined parameters.
#include "editor/core/icf_writer.h"
#include "large_icf_document.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComposeIcf_8x64_256(benchmark::State& state) {
  const LargeIcfDocument d;
  if (d.t.maxs() != 256) state.SkipWithError("document not built as intended");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const QStringList lines = ComposeIcf(d.g, d.s, d.t);
    bytes = static_cast<std::size_t>(IcfText(lines).size());
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["chars"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComposeIcf_8x64_256)->Unit(benchmark::kMicrosecond);

} // namespace
