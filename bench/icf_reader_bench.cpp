// Reading the ICF of a large document: 8 phases of 64 atoms each with 256
// refined parameters, as the composition writes it.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray largeDocumentText() {
  IcfGlobals g;
  Amostra s;
  CodewordTable t;
  t.cutToTitleRow();
  t.writeTitles();
  for (const char* n : {"zer", "disp", "back1", "back2", "back3"}) t.AddRefinedParameter(-1, -1, n);
  for (int k = 0; k < 8; ++k) {
    Fase f(k + 1);
    f.setSpaceGroup("P m -3 m");
    f.setCellA("5.4307");
    f.setCellB("5.4307");
    f.setCellC("5.4307");
    f.setCellAlpha("90.0000");
    f.setCellBeta("90.0000");
    f.setCellGamma("90.0000");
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
  // 5 global and 40 phase rows; 211 atom rows make 256.
  for (int i = 0; t.maxs() < 256; ++i) {
    const char* names[] = {"x y z", "b0", "n"};
    t.AddRefinedParameter(i % 8, (i / 8) % 64, names[i % 3]);
  }
  g.Label49 = "8";
  return IcfBytes(ComposeIcf(g, s, t));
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
