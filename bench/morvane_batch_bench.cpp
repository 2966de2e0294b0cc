// The conversion window's batch loop over 1000 files of a 5000-point scan:
// DiffracPlus RAW to ASCII and ASCII to DiffracPlus RAW, through the real
// readers, writers and file system. Reported as files per second.
//
// With QM_BENCH_BATCH_DIR set, the input files are made there (and kept).
//
// With QM_BENCH_BATCH_INPUTS naming a folder of input files and
// QM_BENCH_BATCH_OUTPUT an empty folder, BM_BatchFolder converts every file of
// the first (DiffracPlus RAW when its name ends in ".raw", else ASCII) to
// ASCII into the second, once: bench/batch_vs_xyconv.sh times it beside xyconv
// over the same files.
#include "converter/core/batch.h"
#include "converter/core/binary_formats.h"
#include "converter/core/column_formats.h"
#include "converter/core/diffrac_raw.h"
#include "converter/core/text_formats.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

using namespace morvane;

constexpr int kFiles = 1000;
constexpr int kPoints = 5000;

TScan scan5000() {
  TScan s;
  s.allocateCounts(kPoints);
  for (int i = 0; i < kPoints; ++i)
    s.Counts[static_cast<std::size_t>(i)] = std::round(200.0f + 150.0f * static_cast<float>(std::sin(i * 0.02)) + i % 11);
  s.Start = 10.0;
  s.Step = 0.02;
  s.Finish = 10.0 + (kPoints - 1) * 0.02;
  s.StepTime = 1.0;
  s.AnodeNo = kAnodeCu;
  s.Lambda1 = 1.54056;
  s.Lambda2 = 1.54433;
  s.Sample = "bench";
  s.Year = 2001;
  s.Month = 2;
  s.Day = 3;
  s.FirstIndex = 1;
  s.LastIndex = kPoints;
  return s;
}

class Quiet : public BatchObserver {
public:
  void started(int) override {}
  void reading(const QString&) override {}
  void skipped(int) override {}
  void position(int) override {}
  void writing(const QString&) override {}
  void converted(int) override {}
};

// The folder of the input files: kept in QM_BENCH_BATCH_DIR, else temporary.
struct InputFolder {
  std::unique_ptr<QTemporaryDir> temp;
  QString path;
  InputFolder() {
    path = qEnvironmentVariable("QM_BENCH_BATCH_DIR");
    if (path.isEmpty()) {
      temp = std::make_unique<QTemporaryDir>();
      path = temp->path();
    }
  }
};

using FileWriter = void (*)(const QString&, const TScan&);

QStringList makeInputs(const QString& folder, FileWriter write, const QString& extension) {
  QDir().mkpath(folder);
  const TScan s = scan5000();
  QStringList files;
  for (int i = 0; i < kFiles; ++i) {
    files << folder + QStringLiteral("/scan%1%2").arg(i, 4, 10, QLatin1Char('0')).arg(extension);
    write(files.back(), s);
  }
  return files;
}

void runBatchBench(benchmark::State& state, ReaderKind reader, WriterKind writer, FileWriter makeInput,
                   const QString& inputExtension, const QString& outputExtension, const char* subfolder) {
  registerBinaryFormats();
  registerTextFormats();
  InputFolder folder;
  const QStringList files = makeInputs(folder.path + QLatin1Char('/') + QLatin1String(subfolder), makeInput, inputExtension);
  LocalFileSystem fs;
  Quiet quiet;
  TScan scan;
  int converted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    QTemporaryDir out;
    state.ResumeTiming();
    BatchIo io;
    io.read = readerFor(reader);
    io.write = writerFor(writer);
    io.fs = &fs;
    io.settings = [&] {
      BatchSettings s;
      s.outputDir = out.path();
      s.extension = outputExtension;
      return s;
    };
    io.cancelRequested = [] { return false; };
    io.observer = &quiet;
    converted = runBatch(files, scan, io).converted;
    state.PauseTiming();
    out.remove();
    state.ResumeTiming();
  }
  if (converted != kFiles) state.SkipWithError("not every file was converted");
  state.counters["files_per_s"] = benchmark::Counter(static_cast<double>(kFiles) * state.iterations(),
                                                     benchmark::Counter::kIsRate);
}

void BM_BatchRawToAscii(benchmark::State& state) {
  runBatchBench(state, ReaderKind::DiffracPlusRaw, WriterKind::Ascii, WriteDiffracPlusRaw, ".raw", ".dat", "raw");
}
void BM_BatchAsciiToRaw(benchmark::State& state) {
  runBatchBench(state, ReaderKind::Ascii, WriterKind::DiffracPlusRaw, WriteAscii, ".dat", ".raw", "ascii");
}

// One batch over the files of QM_BENCH_BATCH_INPUTS into QM_BENCH_BATCH_OUTPUT.
void BM_BatchFolder(benchmark::State& state) {
  registerBinaryFormats();
  registerTextFormats();
  const QDir inputs(qEnvironmentVariable("QM_BENCH_BATCH_INPUTS"));
  const QString output = qEnvironmentVariable("QM_BENCH_BATCH_OUTPUT");
  QStringList files;
  for (const QString& name : inputs.entryList(QDir::Files, QDir::Name)) files << inputs.filePath(name);
  if (files.isEmpty() || output.isEmpty()) {
    state.SkipWithError("no input files or no output folder");
    return;
  }
  const bool raw = files.front().endsWith(QLatin1String(".raw"), Qt::CaseInsensitive);
  LocalFileSystem fs;
  Quiet quiet;
  TScan scan;
  BatchResult result;
  for (auto _ : state) {
    BatchIo io;
    io.read = readerFor(raw ? ReaderKind::DiffracPlusRaw : ReaderKind::Ascii);
    io.write = writerFor(WriterKind::Ascii);
    io.fs = &fs;
    io.settings = [&] {
      BatchSettings s;
      s.outputDir = output;
      s.extension = QStringLiteral(".dat");
      return s;
    };
    io.cancelRequested = [] { return false; };
    io.observer = &quiet;
    result = runBatch(files, scan, io);
  }
  if (result.converted != files.size()) state.SkipWithError("not every file was converted");
  state.counters["files"] = static_cast<double>(result.converted);
}

const bool folderBenchRegistered = [] {
  if (!qEnvironmentVariableIsEmpty("QM_BENCH_BATCH_INPUTS"))
    benchmark::RegisterBenchmark("BM_BatchFolder", BM_BatchFolder)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

} // namespace

BENCHMARK(BM_BatchRawToAscii)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_BatchAsciiToRaw)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
