// Reading and writing the largest scan a text format holds (65535 points):
// the compose step of each writer and the whole read of each reader from a
// file in the temporary folder.
#include "converter/core/column_formats.h"
#include "converter/core/file_io.h"
#include "converter/core/header_formats.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QString>

#include <random>

namespace {

using morvane::TScan;

TScan largestScan() {
  TScan s;
  s.Sample = "benchmark";
  s.Start = 5.0;
  s.Step = 0.0025;
  s.allocateCounts(65535);
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> dist(0, 99999);
  for (float& c : s.Counts) c = static_cast<float>(dist(rng));
  s.Finish = s.Start + (s.Points - 1) * s.Step;
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  return s;
}

using Compose = std::string (*)(const TScan&, const QString&);
using Read = bool (*)(const QString&, TScan&);

template <Compose compose, Read read>
void BM_TextFormat(benchmark::State& state) {
  const TScan scan = largestScan();
  const QString path = QDir::temp().filePath(QStringLiteral("morvane_bench_%1").arg(state.range(0)));
  const std::string bytes = compose(scan, path);
  morvane::writeWholeFile(path, bytes);
  for (auto _ : state) {
    if (state.range(0) % 2 == 0) {
      benchmark::DoNotOptimize(compose(scan, path));
    } else {
      TScan back;
      if (!read(path, back)) state.SkipWithError("not read");
      benchmark::DoNotOptimize(back.Counts.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * scan.Points);
  QFile::remove(path);
}

std::string mdi(const TScan& s, const QString&) { return morvane::composeJadeMdi(s); }
std::string uxd(const TScan& s, const QString&) { return morvane::composeBrukerUxd(s); }

// Argument: even = write (compose), odd = read.
BENCHMARK(BM_TextFormat<morvane::composeAscii, morvane::ReadAscii>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFormat<morvane::composeGsas, morvane::ReadGsas>)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFormat<morvane::composeTarqData, morvane::ReadTarqData>)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFormat<morvane::composeScanPi, morvane::ReadScanPi>)->Arg(6)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFormat<mdi, morvane::ReadJadeMdi>)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFormat<uxd, morvane::ReadBrukerUxd>)->Arg(10)->Arg(11)->Unit(benchmark::kMillisecond);

} // namespace
