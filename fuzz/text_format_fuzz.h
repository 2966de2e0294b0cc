// One reader of a text data format driven with any bytes: the bytes become a
// file, the reader reads it; a file it takes must give a whole record, which
// its writer then writes (a refusal of a too-wide count is fine) and the
// reader reads back with the same number of points.
#pragma once

#include "converter/core/scan.h"
#include "converter/core/text_format_support.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace fuzzing {

// The file that each input becomes, and the file its writer writes beside it,
// in the temporary folder; both are removed when the process ends, so runs
// leave nothing behind.
class ScratchFile {
public:
  explicit ScratchFile(const char* name)
      : path_(QDir::temp().filePath(
            QString("morvane_fuzz_%1_%2").arg(name).arg(static_cast<long long>(getpid())))) {}
  ~ScratchFile() {
    QFile::remove(path_);
    QFile::remove(path_ + ".out");
  }
  const QString& path() const { return path_; }

private:
  QString path_;
};

inline const QString& scratchFile(const char* name) {
  static const ScratchFile file(name);
  return file.path();
}

// `anglesAboveZero`: the reader passes over points at 0 degrees or below, so
// only a scan whose written angles are all above 0 reads back whole.
template <class Read, class Write>
int runTextFormat(const char* name, const std::uint8_t* data, std::size_t size, Read read, Write write,
                  bool anglesAboveZero = false) {
  using namespace morvane;
  const QString& path = scratchFile(name);
  {
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  TScan scan;
  if (!read(path, scan)) {
    if (!scan.Counts.empty()) std::abort(); // a rejection leaves no counts
    return 0;
  }
  if (scan.Counts.size() != scan.Points || scan.Points == 0) std::abort();
  scan.FirstIndex = 1;
  scan.LastIndex = scan.Points;
  const QString out = path + ".out";
  try {
    write(out, scan);
  } catch (const WriteRefusedError&) {
    return 0;
  }
  // What was written reads back with as many points, for scans of ordinary
  // angles (headers keep the step to 6 or 7 decimals and the angles to what
  // their columns hold).
  const double last = scan.Start + (scan.Points - 1) * scan.Step;
  const bool ordinary = scan.Step >= 0.002 && std::fabs(scan.Start) < 1000 && std::fabs(last) < 1000 &&
                        (!anglesAboveZero || scan.Start >= 0.01);
  TScan back;
  if (read(out, back) && ordinary && back.Points != scan.Points) std::abort();
  return 0;
}

} // namespace fuzzing
