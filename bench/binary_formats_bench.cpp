// A 10000-point scan written and read in each binary format: in memory (the
// layout work alone) and through a file (what one conversion costs).
#include "converter/core/diffrac_raw.h"
#include "converter/core/philips_rd.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cmath>
#include <string>

namespace {

using morvane::TScan;

TScan scan10000() {
  TScan s;
  s.allocateCounts(10000);
  for (int i = 0; i < 10000; ++i) s.Counts[i] = 100.0f + 50.0f * static_cast<float>(std::sin(i * 0.01)) + i % 7;
  s.Start = 5.0;
  s.Step = 0.01;
  s.Finish = 5.0 + 9999 * 0.01;
  s.StepTime = 1.0;
  s.AnodeNo = morvane::kAnodeCu;
  s.Lambda1 = 1.54056;
  s.Lambda2 = 1.54433;
  s.Sample = "bench";
  s.Year = 2001;
  s.Month = 2;
  s.Day = 3;
  s.FirstIndex = 1;
  s.LastIndex = 10000;
  return s;
}

using Build = std::string (*)(const TScan&, const QString&);
using Parse = bool (*)(std::string_view, TScan&);
using Write = void (*)(const QString&, const TScan&);
using Read = bool (*)(const QString&, TScan&);

void writeInMemory(benchmark::State& state, Build build) {
  const TScan s = scan10000();
  for (auto _ : state) benchmark::DoNotOptimize(build(s, QString()));
  state.SetItemsProcessed(state.iterations() * 10000);
}

void readInMemory(benchmark::State& state, Build build, Parse parse) {
  const std::string bytes = build(scan10000(), QString());
  for (auto _ : state) {
    TScan s;
    if (!parse(bytes, s)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(s.Counts.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

void writeFile(benchmark::State& state, Write write) {
  QTemporaryDir dir;
  const QString name = dir.filePath("scan");
  const TScan s = scan10000();
  for (auto _ : state) write(name, s);
  state.SetItemsProcessed(state.iterations() * 10000);
}

void readFile(benchmark::State& state, Write write, Read read) {
  QTemporaryDir dir;
  const QString name = dir.filePath("scan");
  write(name, scan10000());
  for (auto _ : state) {
    TScan s;
    if (!read(name, s)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(s.Counts.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

#define BINARY_FORMAT_BENCH(Name, build, parse, write, read)                                 \
  BENCHMARK_CAPTURE(writeInMemory, Name, build);                                              \
  BENCHMARK_CAPTURE(readInMemory, Name, build, parse);                                        \
  BENCHMARK_CAPTURE(writeFile, Name, write)->Unit(benchmark::kMicrosecond);                   \
  BENCHMARK_CAPTURE(readFile, Name, write, read)->Unit(benchmark::kMicrosecond);

using namespace morvane;
BINARY_FORMAT_BENCH(PhilipsVaxRD, buildPhilipsVaxRD, parsePhilipsVaxRD, WritePhilipsVaxRD, ReadPhilipsVaxRD)
BINARY_FORMAT_BENCH(PhilipsPcRD, buildPhilipsPcRD, parsePhilipsPcRD, WritePhilipsPcRD, ReadPhilipsPcRD)
BINARY_FORMAT_BENCH(DiffracPlusRaw, buildDiffracPlusRaw, parseDiffracPlusRaw, WriteDiffracPlusRaw, ReadDiffracPlusRaw)
BINARY_FORMAT_BENCH(DiffracAtRaw, buildDiffracAtRaw, parseDiffracAtRaw, WriteDiffracAtRaw, ReadDiffracAtRaw)
BINARY_FORMAT_BENCH(DiffracV1Raw, buildDiffracV1Raw, parseDiffracV1Raw, WriteDiffracV1Raw, ReadDiffracV1Raw)

} // namespace
