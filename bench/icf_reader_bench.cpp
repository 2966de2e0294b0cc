// Reading the ICF of a large document: 8 phases of 64 atoms each with 256
// refined parameters, as the composition writes it.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"
#include "large_icf_document.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray largeDocumentText() {
  const LargeIcfDocument d;
  return IcfBytes(ComposeIcf(d.g, d.s, d.t));
}

void BM_ParseIcf_8x64_256(benchmark::State& state) {
  const QByteArray text = largeDocumentText();
  {
    const IcfDocument d = ParseIcf(text);
    if (d.sample.numFases() != 8 || d.maxsText != "256" || d.sample.fases[7].numAtomos() != 64)
      state.SkipWithError("document not read as written");
  }
  for (auto _ : state) {
    IcfDocument d = ParseIcf(text);
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * text.size());
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ParseIcf_8x64_256)->Unit(benchmark::kMicrosecond);

} // namespace
