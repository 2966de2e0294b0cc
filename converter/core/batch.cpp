#include "converter/core/batch.h"

#include "converter/core/text_file.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <climits>

namespace morvane {

RangeIndexes rangeIndexes(const TScan& scan, bool wholeRange, long double startAngle,
                          long double finishAngle) {
  RangeIndexes r;
  if (wholeRange) {
    r.first = 1;
    r.last = scan.Points;
    return r;
  }
  const long long first = Round((startAngle - scan.Start) / scan.Step);
  r.first = first < 0 ? 1 : static_cast<std::int32_t>(std::min<long long>(first + 1, INT32_MAX));
  const long long last = Round((finishAngle - scan.Start) / scan.Step) + 1;
  r.last = last > scan.Points ? scan.Points : static_cast<std::int32_t>(std::max<long long>(last, INT32_MIN));
  return r;
}

float maxCountsOf(const TScan& scan, std::int32_t first, std::int32_t last) {
  float m = 0.0f;
  for (std::int32_t i = std::max(first, 1); i <= last && i <= static_cast<std::int32_t>(scan.Counts.size()); ++i)
    if (scan.Counts[static_cast<std::size_t>(i - 1)] > m) m = scan.Counts[static_cast<std::size_t>(i - 1)];
  return m;
}

QString normalizedExtension(const QString& text) {
  return text.startsWith(QLatin1Char('.')) ? text : QLatin1Char('.') + text;
}

QString fileNamePart(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

QString plainOutputName(const QString& outputDir, const QString& inputPath, const QString& extension) {
  QString name = outputDir + QLatin1Char('/') + fileNamePart(inputPath);
  while (name.contains(QLatin1String("//"))) name.replace(QLatin1String("//"), QLatin1String("/"));
  const qsizetype nameStart = name.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot >= nameStart) name.truncate(dot);
  return name + extension;
}

bool LocalFileSystem::exists(const QString& path) const { return QFileInfo::exists(path); }

QString LocalFileSystem::identity(const QString& path) const {
  const QFileInfo info(path);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

void LocalFileSystem::writeFile(const QString& path, std::string_view bytes, const QString& timeOf) {
  outputs_.write(path, bytes, timeOf);
}

void LocalFileSystem::flush() { outputs_.flush(); }

QString uniqueOutputName(const QString& plainName, const QString& extension, bool uniqueFile,
                         const QString& suffix, const FileSystem& fs, const QSet<QString>& inputIdentities) {
  QString name = plainName;
  while (fs.exists(name) && (uniqueFile || inputIdentities.contains(fs.identity(name)))) {
    if (suffix.isEmpty())
      throw BatchError(QStringLiteral("The output file %1 already exists and the suffix is empty, so no other "
                                      "name can be made for it. Type a suffix.")
                           .arg(QDir::toNativeSeparators(name))
                           .toStdString());
    name = name.left(name.size() - extension.size()) + suffix + extension;
  }
  return name;
}

void checkBatchSettings(const BatchSettings& settings) {
  if (settings.uniqueFile && settings.suffix.isEmpty())
    throw BatchError("The suffix is empty: unique file names cannot be made. Type a suffix, or untick "
                     "\"Ensure unique filename\".");
}

namespace {

void convertFiles(const QStringList& files, TScan& scan, const BatchIo& io, BatchResult& result) {
  QSet<QString> inputs;
  for (const QString& f : files) inputs.insert(io.fs->identity(f));
  io.observer->started(static_cast<int>(files.size()));
  for (qsizetype i = 1; i <= files.size(); ++i) {
    const QString& name = files[i - 1];
    // The count array never outlives its file, errors included.
    struct FreeCounts {
      TScan& scan;
      ~FreeCounts() { scan.freeCounts(); }
    } freeCounts{scan};
    io.observer->reading(name);
    bool read = io.read(name, scan);
    RangeIndexes range;
    BatchSettings settings;
    if (read) {
      settings = io.settings();
      range = rangeIndexes(scan, settings.wholeRange, settings.startAngle, settings.finishAngle);
      // Nothing of this scan lies in the chosen range: no file is written.
      if (range.empty()) read = false;
    }
    if (!read) {
      scan.freeCounts();
      io.observer->skipped(++result.skipped);
    } else {
      io.observer->position(static_cast<int>(2 * i - 1));
      scan.FirstIndex = range.first;
      scan.LastIndex = range.last;
      scan.MaxCounts = maxCountsOf(scan, range.first, range.last);
      checkBatchSettings(settings);
      const QString extension = normalizedExtension(settings.extension);
      const QString output = uniqueOutputName(plainOutputName(settings.outputDir, name, extension), extension,
                                              settings.uniqueFile, settings.suffix, *io.fs, inputs);
      io.observer->writing(output);
      io.fs->writeFile(output, io.write(output, scan), settings.copyInputDate ? name : QString());
      io.observer->position(static_cast<int>(2 * i));
      scan.freeCounts();
      io.observer->converted(++result.converted);
    }
    if (io.cancelRequested && io.cancelRequested() && i < files.size()) {
      result.cancelled = true;
      break;
    }
  }
}

} // namespace

BatchResult runBatch(const QStringList& files, TScan& scan, const BatchIo& io) {
  BatchResult result;
  try {
    convertFiles(files, scan, io, result);
  } catch (...) {
    // The files converted before the error are on the disk too; the error
    // that ended the batch is the one to tell.
    try {
      io.fs->flush();
    } catch (...) {
    }
    throw;
  }
  io.fs->flush();
  return result;
}

} // namespace morvane
