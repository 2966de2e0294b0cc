// The batch loop without a window: range indexes, output names, progress,
// cancel, file dates and the faults it must not commit.
#include "converter/core/batch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace morvane;

namespace {

TScan scanOf(double start, double step, std::uint16_t points) {
  TScan s;
  s.Start = start;
  s.Step = step;
  s.allocateCounts(points);
  s.Finish = start + (points - 1) * step;
  for (std::uint16_t i = 0; i < points; ++i) s.Counts[i] = static_cast<float>(i + 1);
  return s;
}

// A file system in memory.
class FakeFileSystem : public FileSystem {
public:
  QSet<QString> files;
  QStringList removed;
  QStringList dated; // "from -> to"
  bool exists(const QString& path) const override { return files.contains(path); }
  QString identity(const QString& path) const override { return QDir::cleanPath(path); }
  void remove(const QString& path) override {
    files.remove(path);
    removed << path;
  }
  void copyModificationTime(const QString& from, const QString& to) override { dated << from + " -> " + to; }
};

// Records what the loop reports, in order.
class Recorder : public BatchObserver {
public:
  QStringList events;
  void started(int n) override { events << QStringLiteral("start %1").arg(n); }
  void reading(const QString& name) override { events << "read " + name; }
  void skipped(int count) override { events << QStringLiteral("%1 file(s) skipped").arg(count); }
  void position(int p) override { events << QStringLiteral("bar %1").arg(p); }
  void writing(const QString& name) override { events << "write " + name; }
  void converted(int count) override { events << QStringLiteral("%1 file(s) converted").arg(count); }
};

// Input files by name: a scan to read, or a rejection (absent), or an error.
struct FakeFormats {
  QMap<QString, TScan> scans;
  QSet<QString> readErrors;
  QSet<QString> writeErrors; // output names whose write fails after creating the file
  QMap<QString, std::pair<int, int>> written; // output name -> (FirstIndex, LastIndex)
  QMap<QString, float> maxCounts;
  FakeFileSystem* fs = nullptr;

  ReaderFn reader() {
    return [this](const QString& name, TScan& scan) {
      if (readErrors.contains(name)) throw std::runtime_error("Read beyond end of file");
      if (!scans.contains(name)) return false;
      const TScan& s = scans[name];
      scan.Counts = s.Counts;
      scan.Points = s.Points;
      scan.Start = s.Start;
      scan.Step = s.Step;
      scan.Finish = s.Finish;
      return true;
    };
  }
  WriterFn writer() {
    return [this](const QString& name, const TScan& scan) {
      fs->files.insert(name);
      if (writeErrors.contains(name)) throw std::runtime_error("Disk full");
      written[name] = {scan.FirstIndex, scan.LastIndex};
      maxCounts[name] = scan.MaxCounts;
    };
  }
};

struct Harness {
  FakeFileSystem fs;
  FakeFormats formats;
  Recorder recorder;
  BatchSettings settings;
  TScan scan;
  std::function<bool()> cancel;

  Harness() {
    formats.fs = &fs;
    settings.outputDir = QStringLiteral("/out");
  }
  BatchResult run(const QStringList& files) {
    BatchIo io;
    io.read = formats.reader();
    io.write = formats.writer();
    io.fs = &fs;
    io.settings = [this] { return settings; };
    io.cancelRequested = cancel;
    io.observer = &recorder;
    return runBatch(files, scan, io);
  }
};

} // namespace

TEST(BatchRange, IndexesRoundHalfToEvenAndClamp) {
  // Step 0.25 is exact in binary, so the quotients below are exact halves.
  const TScan s = scanOf(10.0, 0.25, 41); // 10 to 20
  struct Case {
    long double start, finish;
    int first, last;
  };
  const Case cases[] = {
      {10.125L, 20, 1, 41},   // quotient 0.5 -> 0 -> 1
      {10.375L, 20, 3, 41},   // 1.5 -> 2 -> 3
      {10.625L, 20, 3, 41},   // 2.5 -> 2 -> 3
      {5, 30, 1, 41},         // below Start -> 1, beyond Finish -> Points
      {12, 12.125L, 9, 9},    // 8.5 -> 8 -> 9
      {12, 12.375L, 9, 11},   // 9.5 -> 10 -> 11
      {25, 30, 61, 41},       // scan below the range: empty
      {0, 5, 1, -19},         // scan above the range: empty
  };
  for (const Case& c : cases) {
    const RangeIndexes r = rangeIndexes(s, false, c.start, c.finish);
    EXPECT_EQ(r.first, c.first) << (double)c.start;
    EXPECT_EQ(r.last, c.last) << (double)c.finish;
  }
  EXPECT_TRUE(rangeIndexes(s, false, 25, 30).empty());
  const RangeIndexes whole = rangeIndexes(s, true, 15, 16);
  EXPECT_EQ(whole.first, 1);
  EXPECT_EQ(whole.last, 41);
  // Steps that are not binary-exact give quotients a hair off the half:
  // Start 10, Step 0.02 and 10.01 read as 0.4999..., so point 1.
  const TScan t = scanOf(10.0, 0.02, 501);
  EXPECT_EQ(rangeIndexes(t, false, 10.01L, 20).first, 1);
}

TEST(BatchRange, MaxCountsOfTheRangeOnly) {
  TScan s = scanOf(0, 1, 5);
  s.Counts = {3, 9, 4, 1, 7};
  EXPECT_EQ(maxCountsOf(s, 3, 5), 7.0f);
  EXPECT_EQ(maxCountsOf(s, 1, 5), 9.0f);
  EXPECT_EQ(maxCountsOf(s, 4, 3), 0.0f);
}

TEST(BatchNames, ExtensionFolderAndUniqueChain) {
  EXPECT_EQ(plainOutputName(QStringLiteral("/out"), QStringLiteral("/in/a.b.rd"), QStringLiteral(".dat")),
            QStringLiteral("/out/a.b.dat"));
  EXPECT_EQ(plainOutputName(QStringLiteral("/out"), QStringLiteral("/in/scan"), QStringLiteral(".dat")),
            QStringLiteral("/out/scan.dat"));
  EXPECT_EQ(plainOutputName(QStringLiteral("/"), QStringLiteral("/x/scan.rd"), QStringLiteral(".dat")),
            QStringLiteral("/scan.dat")); // doubled separator collapsed
  EXPECT_EQ(plainOutputName(QStringLiteral("/out"), QStringLiteral("D:\\x\\scan.rd"), QStringLiteral(".dat")),
            QStringLiteral("/out/scan.dat"));
  EXPECT_EQ(plainOutputName(QStringLiteral("/o.d"), QStringLiteral("/in/noext"), QStringLiteral(".xy")),
            QStringLiteral("/o.d/noext.xy")); // a "." of the folder is not the extension's
  EXPECT_EQ(normalizedExtension(QStringLiteral("xy")), QStringLiteral(".xy"));
  EXPECT_EQ(normalizedExtension(QString()), QStringLiteral("."));
  EXPECT_EQ(normalizedExtension(QStringLiteral(".dat")), QStringLiteral(".dat"));

  FakeFileSystem fs;
  const QSet<QString> none;
  const QString x = QStringLiteral("/o/x.dat");
  EXPECT_EQ(uniqueOutputName(x, ".dat", true, "b", fs, none), x);
  fs.files = {x};
  EXPECT_EQ(uniqueOutputName(x, ".dat", true, "b", fs, none), QStringLiteral("/o/xb.dat"));
  fs.files = {x, QStringLiteral("/o/xb.dat")};
  EXPECT_EQ(uniqueOutputName(x, ".dat", true, "b", fs, none), QStringLiteral("/o/xbb.dat"));
  // Unticked: an existing file is the user's to overwrite...
  EXPECT_EQ(uniqueOutputName(x, ".dat", false, "b", fs, none), x);
  // ...but never an input of the batch.
  EXPECT_EQ(uniqueOutputName(x, ".dat", false, "b", fs, {x}), QStringLiteral("/o/xb.dat"));
  // An empty suffix cannot make another name.
  EXPECT_THROW(uniqueOutputName(x, ".dat", true, "", fs, none), BatchError);
  EXPECT_THROW(uniqueOutputName(x, ".dat", false, "", fs, {x}), BatchError);
}

TEST(BatchLoop, ProgressWithOneSkippedFile) {
  Harness h;
  h.formats.scans["/in/a.rd"] = scanOf(10, 0.5, 21);
  h.formats.scans["/in/c.rd"] = scanOf(10, 0.5, 21);
  const BatchResult r = h.run({"/in/a.rd", "/in/b.raw", "/in/c.rd"});
  EXPECT_EQ(r.converted, 2);
  EXPECT_EQ(r.skipped, 1);
  EXPECT_FALSE(r.cancelled);
  const QStringList expected = {
      "start 3",         "read /in/a.rd",  "bar 1", "write /out/a.dat", "bar 2", "1 file(s) converted",
      "read /in/b.raw",  "1 file(s) skipped",
      "read /in/c.rd",   "bar 5",          "write /out/c.dat", "bar 6", "2 file(s) converted",
  };
  EXPECT_EQ(h.recorder.events, expected);
  EXPECT_FALSE(h.scan.hasCounts());
  EXPECT_EQ(h.fs.dated, QStringList({"/in/a.rd -> /out/a.dat", "/in/c.rd -> /out/c.dat"}));
}

TEST(BatchLoop, NoFilesReportsOnlyTheStart) {
  Harness h;
  const BatchResult r = h.run({});
  EXPECT_EQ(r.converted + r.skipped, 0);
  EXPECT_EQ(h.recorder.events, QStringList({"start 0"}));
}

TEST(BatchLoop, RangeAndMaxCountsReachTheWriter) {
  Harness h;
  h.formats.scans["/in/a.rd"] = scanOf(10, 0.25, 41);
  h.settings.wholeRange = false;
  h.settings.startAngle = 10.375L;
  h.settings.finishAngle = 11;
  h.run({"/in/a.rd"});
  ASSERT_TRUE(h.formats.written.contains("/out/a.dat"));
  EXPECT_EQ(h.formats.written["/out/a.dat"], std::make_pair(3, 5));
  EXPECT_EQ(h.formats.maxCounts["/out/a.dat"], 5.0f);
}

TEST(BatchLoop, EmptyRangeIsSkippedNotWritten) {
  Harness h;
  h.formats.scans["/in/low.rd"] = scanOf(10, 0.5, 21); // 10 to 20
  h.formats.scans["/in/high.rd"] = scanOf(30, 0.5, 21); // 30 to 40
  h.settings.wholeRange = false;
  h.settings.startAngle = 10;
  h.settings.finishAngle = 20;
  const BatchResult r = h.run({"/in/low.rd", "/in/high.rd"});
  EXPECT_EQ(r.converted, 1);
  EXPECT_EQ(r.skipped, 1);
  EXPECT_TRUE(h.formats.written.contains("/out/low.dat"));
  EXPECT_FALSE(h.fs.files.contains("/out/high.dat"));
  EXPECT_FALSE(h.scan.hasCounts());
}

TEST(BatchLoop, CancelTakesEffectBetweenFiles) {
  Harness h;
  QStringList files;
  for (int i = 1; i <= 5; ++i) {
    files << QStringLiteral("/in/f%1.rd").arg(i);
    h.formats.scans[files.back()] = scanOf(10, 1, 5);
  }
  int polls = 0;
  h.cancel = [&] { return ++polls == 2; }; // pressed while file 2 is in work
  const BatchResult r = h.run(files);
  EXPECT_TRUE(r.cancelled);
  EXPECT_EQ(r.converted, 2);
  EXPECT_EQ(h.formats.written.keys(), QStringList({"/out/f1.dat", "/out/f2.dat"}));
}

TEST(BatchLoop, OutputNeverOverwritesAnInput) {
  Harness h;
  h.settings.outputDir = "/in";
  h.settings.uniqueFile = false;
  h.settings.extension = ".rd";
  h.fs.files = {"/in/a.rd", "/in/b.dat"};
  h.formats.scans["/in/a.rd"] = scanOf(10, 1, 5);
  h.formats.scans["/in/b.dat"] = scanOf(10, 1, 5);
  h.run({"/in/a.rd", "/in/b.dat"});
  // a.rd is an input: ab.rd; b.rd is nobody's input and does not exist yet.
  EXPECT_EQ(h.formats.written.keys(), QStringList({"/in/ab.rd", "/in/b.rd"}));
}

TEST(BatchLoop, ExtensionTypedWithoutPoint) {
  Harness h;
  h.settings.extension = "xy";
  h.formats.scans["/in/a.b.rd"] = scanOf(10, 1, 5);
  h.run({"/in/a.b.rd"});
  EXPECT_EQ(h.formats.written.keys(), QStringList({"/out/a.b.xy"}));
}

TEST(BatchLoop, EmptySuffixWithUniqueNamesRefusesToStart) {
  BatchSettings s;
  s.uniqueFile = true;
  s.suffix.clear();
  try {
    checkBatchSettings(s);
    FAIL() << "an empty suffix was accepted";
  } catch (const BatchError& e) {
    EXPECT_NE(std::string(e.what()).find("suffix is empty"), std::string::npos);
  }
  s.uniqueFile = false;
  EXPECT_NO_THROW(checkBatchSettings(s));
}

TEST(BatchLoop, ReaderErrorEndsTheBatch) {
  Harness h;
  h.formats.scans["/in/a.rd"] = scanOf(10, 1, 5);
  h.formats.readErrors = {"/in/b.rd"};
  h.formats.scans["/in/c.rd"] = scanOf(10, 1, 5);
  EXPECT_THROW(h.run({"/in/a.rd", "/in/b.rd", "/in/c.rd"}), std::runtime_error);
  EXPECT_EQ(h.formats.written.keys(), QStringList({"/out/a.dat"}));
  EXPECT_FALSE(h.scan.hasCounts());
}

TEST(BatchLoop, WriterErrorRemovesTheFileItWasCreating) {
  Harness h;
  h.formats.scans["/in/a.rd"] = scanOf(10, 1, 5);
  h.formats.scans["/in/b.rd"] = scanOf(10, 1, 5);
  h.formats.writeErrors = {"/out/a.dat"};
  EXPECT_THROW(h.run({"/in/a.rd", "/in/b.rd"}), std::runtime_error);
  EXPECT_EQ(h.fs.removed, QStringList({"/out/a.dat"}));
  EXPECT_FALSE(h.fs.files.contains("/out/b.dat"));
  EXPECT_FALSE(h.scan.hasCounts());
}

TEST(BatchLoop, WriterErrorKeepsAFileThatExistedBefore) {
  Harness h;
  h.settings.uniqueFile = false;
  h.fs.files = {"/out/a.dat"};
  h.formats.scans["/in/a.rd"] = scanOf(10, 1, 5);
  h.formats.writeErrors = {"/out/a.dat"};
  EXPECT_THROW(h.run({"/in/a.rd"}), std::runtime_error);
  EXPECT_TRUE(h.fs.removed.isEmpty());
}

TEST(BatchLoop, RealFilesDateCopiedOrLeft) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString input = dir.filePath("scan.rd");
  {
    QFile f(input);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.flush();
    f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime);
  }
  for (bool copy : {true, false}) {
    LocalFileSystem fs;
    Recorder recorder;
    TScan scan;
    BatchIo io;
    io.read = [](const QString&, TScan& s) {
      s = scanOf(10, 1, 3);
      return true;
    };
    io.write = [](const QString& name, const TScan&) {
      QFile f(name);
      if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
      f.write("out");
    };
    io.fs = &fs;
    BatchSettings settings;
    settings.outputDir = dir.path();
    settings.uniqueFile = false;
    settings.copyInputDate = copy;
    io.settings = [&] { return settings; };
    io.observer = &recorder;
    runBatch({input}, scan, io);
    const QDateTime written = QFileInfo(dir.filePath("scan.dat")).lastModified();
    if (copy) EXPECT_EQ(written, QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
    else EXPECT_GT(written.date().year(), 2020);
  }
}
