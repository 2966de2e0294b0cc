// Composing the ICF of a large document: 8 phases of 64 atoms each with 256
// refined parameters.
#include "editor/core/icf_writer.h"

#include <benchmark/benchmark.h>

namespace {

struct LargeDocument {
  IcfGlobals g;
  Amostra s;
  CodewordTable t;

  LargeDocument() {
    t.cutToTitleRow();
    t.writeTitles();
    for (const char* n : {"zer", "disp", "back1", "back2", "back3"}) t.AddRefinedParameter(-1, -1, n);
    for (int k = 0; k < 8; ++k) {
      Fase f(k + 1);
      f.setSpaceGroup("P m -3 m");
      f.setCellA("5.4307");
      f.setCellB("5.4307");
      f.setCellC("5.4307");
      for (int j = 0; j < 64; ++j) {
        Atomo a(j + 1);
        a.setLabel(QString("A%1").arg(j));
        a.setMultiplicity("8");
        a.setScatteringName("SI");
        a.setX("0.125");
        a.setY("0.125");
        a.setZ("0.125");
        a.setIsoB("0.5");
        a.setOccupancy("1.0");
        f.addAtomo(a);
      }
      f.setAtomCountText("64");
      s.addFase(f);
      for (const char* n : {"sf", "w", "ap", "nal", "a b c"}) t.AddRefinedParameter(k, -1, n);
    }
    // 5 global + 40 phase rows; 211 atom rows make 256.
    for (int i = 0; t.maxs() < 256; ++i) {
      const int k = i % 8;
      const int j = (i / 8) % 64;
      const char* names[] = {"x y z", "b0", "n"};
      t.AddRefinedParameter(k, j, names[(i / 512) % 3]);
    }
    g.Label49 = "8";
  }
};

void BM_ComposeIcf_8x64_256(benchmark::State& state) {
  const LargeDocument d;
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
