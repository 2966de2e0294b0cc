// The batch loop without a window: range indexes, output names, progress,
// cancel, file dates and the faults it must not commit.
#include "converter/core/batch.h"
#include "converter/core/column_formats.h"
#include "converter/core/file_io.h"
#include "converter/core/text_formats.h"

#include "samples.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A file system in memory. Its flushes go into `log` when one is given.
class FakeFileSystem : public FileSystem {
public:
  QSet<QString> files;
  QMap<QString, std::string> contents;
  QStringList dated;          // "from -> to"
  QSet<QString> failingWrites; // names whose write fails: the disk is full
  QStringList unflushed;      // written since the last flush
  QStringList* log = nullptr;
  bool exists(const QString& path) const override { return files.contains(path); }
  QString identity(const QString& path) const override { return QDir::cleanPath(path); }
  void writeFile(const QString& path, std::string_view bytes, const QString& timeOf) override {
    if (failingWrites.contains(path)) throw FileError("Disk full: " + path.toStdString());
    files.insert(path);
    contents[path] = std::string(bytes);
    if (!timeOf.isEmpty()) dated << timeOf + " -> " + path;
    unflushed << path;
  }
  void flush() override {
    if (log) *log << QStringLiteral("flush %1").arg(unflushed.join(' '));
    unflushed.clear();
  }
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
  QSet<QString> writeErrors; // output names the writer refuses to compose
  QMap<QString, std::pair<int, int>> written; // output name -> (FirstIndex, LastIndex)
  QMap<QString, float> maxCounts;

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
      if (writeErrors.contains(name)) throw std::runtime_error("Count too wide");
      written[name] = {scan.FirstIndex, scan.LastIndex};
      maxCounts[name] = scan.MaxCounts;
      return "points " + std::to_string(scan.FirstIndex) + " to " + std::to_string(scan.LastIndex);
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
    fs.log = &recorder.events;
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
      // One wait for the disk, for every output, before the batch is done.
      "flush /out/a.dat /out/c.dat",
  };
  EXPECT_EQ(h.recorder.events, expected);
  EXPECT_FALSE(h.scan.hasCounts());
  EXPECT_EQ(h.fs.dated, QStringList({"/in/a.rd -> /out/a.dat", "/in/c.rd -> /out/c.dat"}));
  EXPECT_EQ(h.fs.contents["/out/a.dat"], "points 1 to 21");
}

TEST(BatchLoop, NoFilesReportsOnlyTheStart) {
  Harness h;
  const BatchResult r = h.run({});
  EXPECT_EQ(r.converted + r.skipped, 0);
  EXPECT_EQ(h.recorder.events, QStringList({"start 0", "flush "}));
}

TEST(BatchLoop, TodaysDateAsksForNoDate) {
  Harness h;
  h.settings.copyInputDate = false;
  h.formats.scans["/in/a.rd"] = scanOf(10, 1, 5);
  h.run({"/in/a.rd"});
  EXPECT_TRUE(h.fs.files.contains("/out/a.dat"));
  EXPECT_TRUE(h.fs.dated.isEmpty());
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
  EXPECT_EQ(h.recorder.events.back(), QStringLiteral("flush /out/f1.dat /out/f2.dat"));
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

// An error of reading, composing or writing the third file ends the batch:
// no output of that file, none of the later ones, and the two before it on
// the disk.
TEST(BatchLoop, ErrorOfTheThirdFileEndsTheBatch) {
  enum class Fault { Read, Compose, Write };
  struct Case {
    const char* what;
    Fault fault;
    const char* message;
  };
  const Case cases[] = {
      {"reading", Fault::Read, "Read beyond end of file"},
      {"composing", Fault::Compose, "Count too wide"},
      {"writing", Fault::Write, "Disk full: /out/c.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    QStringList files;
    for (const char* name : {"a", "b", "c", "d"}) {
      files << QStringLiteral("/in/%1.rd").arg(QLatin1String(name));
      h.formats.scans[files.back()] = scanOf(10, 1, 5);
    }
    if (c.fault == Fault::Read) h.formats.readErrors = {"/in/c.rd"};
    if (c.fault == Fault::Compose) h.formats.writeErrors = {"/out/c.dat"};
    if (c.fault == Fault::Write) h.fs.failingWrites = {"/out/c.dat"};
    try {
      h.run(files);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(h.fs.files, QSet<QString>({"/out/a.dat", "/out/b.dat"}));
    EXPECT_EQ(h.recorder.events.back(), QStringLiteral("flush /out/a.dat /out/b.dat"));
    EXPECT_FALSE(h.scan.hasCounts());
  }
}

// ---------------------------------------------------------------- real files

namespace {

// Keeps every file the process writes below `bytes` while it lives: a write
// beyond fails as on a full disk.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

// ASCII files in a folder of their own converted to ScanPI files in another,
// by the real reader, writer and file system.
struct DiskBatch {
  QTemporaryDir dir;
  LocalFileSystem fs;
  Recorder recorder;
  BatchSettings settings;
  TScan scan;
  std::function<bool()> cancel;
  std::optional<rlim_t> sizeLimit; // while the batch runs

  explicit DiskBatch(bool nameless) {
    registerTextFormats();
    fs.outputs().setNamelessFiles(nameless);
    QDir(dir.path()).mkpath("in");
    QDir(dir.path()).mkpath("out");
    settings.outputDir = dir.filePath("out");
    settings.extension = ".int";
  }
  // An input file of `points` points whose first count is `firstCount`.
  QString input(const QString& name, int points, float firstCount = 1,
                const QDateTime& modified = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6, 789))) {
    TScan s = scanOf(10, 0.5, static_cast<std::uint16_t>(points));
    s.Sample = name.toStdString();
    s.Counts[0] = firstCount;
    s.FirstIndex = 1;
    s.LastIndex = s.Points;
    const QString path = dir.filePath("in/" + name + ".dat");
    WriteAscii(path, s);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
  }
  BatchResult run(const QStringList& files) {
    BatchIo io;
    io.read = readerFor(ReaderKind::Ascii);
    io.write = writerFor(WriterKind::ScanPi);
    io.fs = &fs;
    io.settings = [this] { return settings; };
    io.cancelRequested = cancel;
    io.observer = &recorder;
    std::optional<FileSizeLimit> limit;
    if (sizeLimit) limit.emplace(*sizeLimit);
    return runBatch(files, scan, io);
  }
  // Every entry of the output folder, hidden ones too.
  QStringList outputs() const {
    return QDir(settings.outputDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                              QDir::Name);
  }
  std::string bytesOf(const QString& outputName) const {
    return qmtest::readFileBytes(dir.filePath("out/" + outputName).toStdString());
  }
  // The whole ScanPI file of an input, as the writer composes it.
  static std::string completeOutput(const QString& input) {
    TScan s;
    if (!ReadAscii(input, s)) return "unreadable";
    s.FirstIndex = 1;
    s.LastIndex = s.Points;
    return composeScanPi(s, input);
  }
};

} // namespace

// The third of five files fails, whether the writer refuses it or the disk
// takes no more: the two before are complete, nothing of the third is left
// (no hidden piece either), the last two are not written, inputs are as they
// were.
TEST(BatchOnDisk, ThirdFileFailsOthersCompleteNoPartialFile) {
  struct Case {
    const char* what;
    bool nameless;
    bool diskFull; // else the count of the third file is too wide for ScanPI
  };
  const Case cases[] = {
      {"refused, nameless files", true, false},
      {"disk full, nameless files", true, true},
      {"refused, hidden temporary names", false, false},
      {"disk full, hidden temporary names", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiskBatch b(c.nameless);
    QStringList files;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      const bool third = name == std::string("c");
      files << b.input(QLatin1String(name), third && c.diskFull ? 4000 : 20, third && !c.diskFull ? 200000 : 1);
    }
    std::vector<std::string> inputs;
    for (const QString& f : files) inputs.push_back(qmtest::readFileBytes(f.toStdString()));
    if (c.diskFull) b.sizeLimit = 16384; // the third output needs about 40 kB
    try {
      b.run(files);
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(b.dir.filePath("out/c.int").toStdString()), std::string::npos) << e.what();
    }
    EXPECT_EQ(b.outputs(), QStringList({"a.int", "b.int"}));
    EXPECT_EQ(b.bytesOf("a.int"), DiskBatch::completeOutput(files[0]));
    EXPECT_EQ(b.bytesOf("b.int"), DiskBatch::completeOutput(files[1]));
    for (std::size_t i = 0; i < inputs.size(); ++i)
      EXPECT_EQ(qmtest::readFileBytes(files[static_cast<qsizetype>(i)].toStdString()), inputs[i]);
  }
}

TEST(BatchOnDisk, CancelledHalfWayLeavesOnlyCompleteFiles) {
  for (bool nameless : {true, false}) {
    SCOPED_TRACE(nameless);
    DiskBatch b(nameless);
    QStringList files;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) files << b.input(QLatin1String(name), 500);
    int polls = 0;
    b.cancel = [&] { return ++polls == 3; };
    const BatchResult r = b.run(files);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(b.outputs(), QStringList({"a.int", "b.int", "c.int"}));
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(b.bytesOf(QStringLiteral("%1.int").arg(QChar('a' + i))), DiskBatch::completeOutput(files[i]));
  }
}

TEST(BatchOnDisk, OutputsKeepTheirInputsDates) {
  const QDateTime first(QDate(2001, 2, 3), QTime(4, 5, 6, 789));
  const QDateTime second(QDate(1998, 7, 23), QTime(14, 30, 5, 120));
  for (bool copy : {true, false}) {
    SCOPED_TRACE(copy);
    DiskBatch b(true);
    b.settings.copyInputDate = copy;
    b.run({b.input("a", 10, 1, first), b.input("b", 10, 1, second)});
    const QDateTime a = QFileInfo(b.dir.filePath("out/a.int")).lastModified();
    const QDateTime bb = QFileInfo(b.dir.filePath("out/b.int")).lastModified();
    if (copy) {
      EXPECT_EQ(a, first);
      EXPECT_EQ(bb, second);
    } else {
      EXPECT_GT(a.date().year(), 2020);
      EXPECT_GT(bb.date().year(), 2020);
    }
  }
}

// With unique names unticked, an output of the same name is replaced whole
// (keeping its permissions) or, when the new file fails, left as it was.
TEST(BatchOnDisk, AnExistingOutputIsReplacedWholeOrNotAtAll) {
  for (bool nameless : {true, false}) {
    for (bool diskFull : {false, true}) {
      SCOPED_TRACE(std::string(nameless ? "nameless" : "hidden names") + (diskFull ? ", disk full" : ""));
      DiskBatch b(nameless);
      b.settings.uniqueFile = false;
      const QString old = b.dir.filePath("out/a.int");
      {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
      }
      const QString input = b.input("a", diskFull ? 4000 : 20);
      if (diskFull) b.sizeLimit = 16384;
      if (diskFull)
        EXPECT_THROW(b.run({input}), FileError);
      else
        b.run({input});
      EXPECT_EQ(b.outputs(), QStringList({"a.int"}));
      EXPECT_EQ(b.bytesOf("a.int"), diskFull ? std::string("old") : DiskBatch::completeOutput(input));
      struct stat st {};
      ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0640u);
    }
  }
}

// More files than the batch keeps open while it waits for the disk: every
// output is there and whole, and no file stays open after the batch.
TEST(BatchOnDisk, ManyFilesAndNoFileLeftOpen) {
  auto openFiles = [] { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(); };
  DiskBatch b(true);
  QStringList files;
  for (int i = 0; i < 300; ++i) files << b.input(QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')), 3, i);
  const qsizetype before = openFiles();
  EXPECT_EQ(b.run(files).converted, 300);
  EXPECT_EQ(openFiles(), before);
  const QStringList outputs = b.outputs();
  ASSERT_EQ(outputs.size(), 300);
  for (int i : {0, 255, 256, 299})
    EXPECT_EQ(b.bytesOf(outputs[i]), DiskBatch::completeOutput(files[i])) << i;
}

TEST(BatchOnDisk, OutputFolderMissing) {
  DiskBatch b(true);
  b.settings.outputDir = b.dir.filePath("gone");
  try {
    b.run({b.input("a", 10)});
    ADD_FAILURE() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "Path not found: " + b.dir.filePath("gone/a.int").toStdString());
  }
  EXPECT_FALSE(QFileInfo::exists(b.dir.filePath("gone")));
}

// Every reason the system gives for a file it cannot open, read, create or
// write, as the batch words it.
TEST(FileErrorText, EveryReason) {
  struct Case {
    int err;
    bool folderExists;
    const char* text;
  };
  const Case cases[] = {
      {ENOENT, true, "File not found"},
      {ENOENT, false, "Path not found"},
      {ENOTDIR, true, "Path not found"},
      {EACCES, true, "File access denied"},
      {EPERM, true, "File access denied"},
      {EROFS, true, "File access denied"},
      {EISDIR, true, "File access denied"},
      {ENOSPC, true, "Disk full"},
      {EDQUOT, true, "Disk full"},
      {EFBIG, true, "Disk full"},
      {EIO, true, "I/O error 5"},
      {ENAMETOOLONG, true, "I/O error 36"},
      {ELOOP, false, "I/O error 40"},
  };
  for (const Case& c : cases) EXPECT_EQ(fileErrorText(c.err, c.folderExists), c.text) << c.err;
}

namespace {

// A fault of a batch of one input file: the batch's input, and the file the
// error names.
struct OpenFault {
  QString input;
  QString named;
};

// The text of the error that ends the batch, or "no error".
std::string errorOf(DiskBatch& b, const QStringList& files) {
  try {
    b.run(files);
    return "no error";
  } catch (const std::exception& e) {
    return e.what();
  }
}

// Runs `body` as a user whom file permissions bind and gives its text: in
// this process when the tests run without root rights, else in a child
// process that gives them up for the user "nobody". Empty when they cannot
// be given up.
std::optional<std::string> asOrdinaryUser(const std::function<std::string()>& body) {
  if (::geteuid() != 0) return body();
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(fds[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0) ::_exit(3);
    std::string text;
    try {
      text = body();
    } catch (const std::exception& e) {
      text = std::string("escaped: ") + e.what();
    }
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t n = ::write(fds[1], text.data() + done, text.size() - done);
      if (n <= 0) ::_exit(4);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(0); // nothing of the parent's (its temporary folders) is undone here
  }
  ::close(fds[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return std::nullopt;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended with status " + std::to_string(status);
  return text;
}

} // namespace

// An input that cannot be read or an output that cannot be made ends the
// batch with the system's reason and the file's name, for any user (a
// missing output folder: OutputFolderMissing).
TEST(BatchOnDisk, OpenErrorsTellTheReason) {
  struct Case {
    const char* what;
    std::function<OpenFault(DiskBatch&)> arrange;
    const char* reason;
  };
  const Case cases[] = {
      {"input missing",
       [](DiskBatch& b) {
         const QString gone = b.dir.filePath("in/gone.dat");
         return OpenFault{gone, gone};
       },
       "File not found"},
      {"folder of the input missing",
       [](DiskBatch& b) {
         const QString gone = b.dir.filePath("gone/a.dat");
         return OpenFault{gone, gone};
       },
       "Path not found"},
      {"a file where the input's folder should be",
       [](DiskBatch& b) {
         const QString below = b.input("a", 10) + "/b.dat";
         return OpenFault{below, below};
       },
       "Path not found"},
      {"input is a folder",
       [](DiskBatch& b) {
         const QString folder = b.dir.filePath("in");
         return OpenFault{folder, folder};
       },
       "File access denied"},
      {"input is a link that leads back to itself",
       [](DiskBatch& b) {
         const QString loop = b.dir.filePath("in/loop.dat");
         ::symlink("loop.dat", QFile::encodeName(loop).constData());
         return OpenFault{loop, loop};
       },
       "I/O error 40"},
      {"output name is a folder",
       [](DiskBatch& b) {
         b.settings.uniqueFile = false;
         QDir(b.dir.path()).mkpath("out/a.int");
         return OpenFault{b.input("a", 10), b.dir.filePath("out/a.int")};
       },
       "File access denied"},
      {"output larger than the process may write",
       [](DiskBatch& b) {
         b.sizeLimit = 16384;
         return OpenFault{b.input("a", 4000), b.dir.filePath("out/a.int")};
       },
       "Disk full"},
      {"output name longer than the file system takes",
       [](DiskBatch& b) {
         b.settings.extension = ".toolong";
         const QString input = b.input(QString(251, QLatin1Char('a')), 10);
         return OpenFault{input, b.dir.filePath("out/" + QString(251, QLatin1Char('a')) + ".toolong")};
       },
       "I/O error 36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiskBatch b(true);
    const OpenFault fault = c.arrange(b);
    const QStringList before = b.outputs();
    EXPECT_EQ(errorOf(b, {fault.input}), std::string(c.reason) + ": " + fault.named.toStdString());
    EXPECT_EQ(b.outputs(), before); // no piece of an output either
  }
}

// Files whose permissions refuse the user: an input the user may not read,
// an output folder or an existing output the user may not write. Run as a
// user whom permissions bind; under root, in a child process without root
// rights.
TEST(BatchOnDisk, PermissionRefusedIsFileAccessDenied) {
  struct Case {
    const char* what;
    std::function<OpenFault(DiskBatch&)> arrange;
  };
  const Case cases[] = {
      {"input the user may not read",
       [](DiskBatch& b) {
         const QString input = b.input("a", 10);
         QFile::setPermissions(input, {});
         return OpenFault{input, input};
       }},
      {"output folder the user may not write",
       [](DiskBatch& b) {
         QFile::setPermissions(b.settings.outputDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
         return OpenFault{b.input("a", 10), b.dir.filePath("out/a.int")};
       }},
      {"existing output the user may not write",
       [](DiskBatch& b) {
         b.settings.uniqueFile = false;
         const QString old = b.dir.filePath("out/a.int");
         QFile f(old);
         f.open(QIODevice::WriteOnly);
         f.write("old");
         f.close();
         f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadOther);
         return OpenFault{b.input("a", 10), old};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiskBatch b(true);
    // A user other than the folder's owner must reach the files.
    QFile::setPermissions(b.dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther);
    const OpenFault fault = c.arrange(b);
    const std::optional<std::string> error = asOrdinaryUser([&] { return errorOf(b, {fault.input}); });
    if (!error) GTEST_SKIP() << "runs as root and cannot give up root rights, which read and write any file";
    EXPECT_EQ(*error, "File access denied: " + fault.named.toStdString());
  }
}

// A file that the system lets no user read, root included: refused however
// the tests run.
TEST(BatchOnDisk, InputNoUserMayRead) {
  const QString writeOnly = QStringLiteral("/proc/sys/vm/drop_caches");
  struct stat st {};
  if (::stat(QFile::encodeName(writeOnly).constData(), &st) != 0 || (st.st_mode & 0444) != 0)
    GTEST_SKIP() << "no write-only kernel setting " << writeOnly.toStdString() << " here";
  DiskBatch b(true);
  EXPECT_EQ(errorOf(b, {writeOnly}), "File access denied: " + writeOnly.toStdString());
  EXPECT_TRUE(b.outputs().isEmpty());
}
