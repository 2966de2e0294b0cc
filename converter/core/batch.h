#pragma once
// The batch conversion loop and its pieces: the range of points to write, the
// output file name, and the loop that reads every chosen file with the current
// reader and writes it with the current writer.
//
// The loop knows no window: the reader, the writer, the file system, the
// options of the moment, the progress display and the cancel poll are handed
// in, so it runs the same under the conversion window and in tests.

#include "converter/core/file_io.h"
#include "converter/core/format_table.h"
#include "converter/core/scan.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string_view>

namespace morvane {

// A batch that cannot start or go on for a reason of its settings.
class BatchError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct RangeIndexes {
  std::int32_t first = 1;
  std::int32_t last = 0;
  bool empty() const { return last < first; }
};

// The points to write: the whole scan, or the points nearest the two angles
// (quotients rounded half to even; a first index below 1 becomes 1, a last
// index beyond the scan becomes Points). The result may be empty.
RangeIndexes rangeIndexes(const TScan& scan, bool wholeRange, long double startAngle,
                          long double finishAngle);

// Largest count of points first to last (1-based, inclusive), from 0.
float maxCountsOf(const TScan& scan, std::int32_t first, std::int32_t last);

// The extension with a leading "." (an empty text becomes ".").
QString normalizedExtension(const QString& text);

// The name part of a path cut at its last "/" or "\".
QString fileNamePart(const QString& path);

// Output folder, "/" and the input's file name joined (doubled separators
// collapsed), with the name's extension changed to `extension`: the part from
// the last "." of the name is replaced, a name without "." gets it appended.
QString plainOutputName(const QString& outputDir, const QString& inputPath, const QString& extension);

// What the loop needs of the file system.
class FileSystem {
public:
  virtual ~FileSystem() = default;
  virtual bool exists(const QString& path) const = 0;
  // A text equal for two paths of the same file (for comparing an output name
  // with the input files).
  virtual QString identity(const QString& path) const = 0;
  // Creates or replaces the file with the bytes, whole or not at all; with
  // `timeOf` naming a file, the new file gets that file's modification time
  // (a time that cannot be read is left out). Throws FileError (file_io.h);
  // then nothing new stands under the name.
  virtual void writeFile(const QString& path, std::string_view bytes, const QString& timeOf) = 0;
  // Returns when every file written so far is on the disk. Throws FileError.
  virtual void flush() = 0;
};

// The real file system. Files written are put on the disk together by
// flush(), not one by one.
class LocalFileSystem : public FileSystem {
public:
  bool exists(const QString& path) const override;
  QString identity(const QString& path) const override;
  void writeFile(const QString& path, std::string_view bytes, const QString& timeOf) override;
  void flush() override;
  OutputFiles& outputs() { return outputs_; }

private:
  OutputFiles outputs_;
};

// The output name after the unique-name rule: while a file of that name
// exists and unique names are asked for, or the name is one of the batch's
// input files (never overwritten), the extension is cut, the suffix and the
// extension appended (x.dat, xb.dat, xbb.dat). Throws BatchError when the
// name has to change and the suffix is empty.
QString uniqueOutputName(const QString& plainName, const QString& extension, bool uniqueFile,
                         const QString& suffix, const FileSystem& fs, const QSet<QString>& inputIdentities);

// The output options as the window holds them when a file comes up.
struct BatchSettings {
  bool wholeRange = true;
  long double startAngle = 0;
  long double finishAngle = 0;
  QString outputDir;
  QString extension = QStringLiteral(".dat"); // with its leading "."
  bool uniqueFile = true;
  QString suffix = QStringLiteral("b");
  bool copyInputDate = true; // else the output keeps the time of its writing
};

// Throws BatchError when the settings cannot run a batch (unique names asked
// for with an empty suffix).
void checkBatchSettings(const BatchSettings& settings);

// What the loop reports as it goes; every call is a display update.
class BatchObserver {
public:
  virtual ~BatchObserver() = default;
  virtual void started(int fileCount) = 0;           // nothing done yet, bar maximum 2n
  virtual void reading(const QString& inputName) = 0;
  virtual void skipped(int skippedCount) = 0;
  virtual void position(int barPosition) = 0;
  virtual void writing(const QString& outputName) = 0;
  virtual void converted(int convertedCount) = 0;
};

struct BatchIo {
  ReaderFn read;
  WriterFn write;
  FileSystem* fs = nullptr;
  std::function<BatchSettings()> settings;  // asked once per file
  std::function<bool()> cancelRequested;    // asked after every file
  BatchObserver* observer = nullptr;
};

struct BatchResult {
  int converted = 0;
  int skipped = 0;
  bool cancelled = false;
};

// Converts the files in order. A file its reader rejects, and a file whose
// chosen range holds no point, is skipped. Each output is written whole or
// not at all, with the input's date when the settings ask for it. An error of
// reading, composing or writing a file ends the batch: that file leaves no
// output, the count array is freed, and the error passed on. However the
// batch ends, the outputs it wrote are on the disk when it returns.
BatchResult runBatch(const QStringList& files, TScan& scan, const BatchIo& io);

} // namespace morvane
