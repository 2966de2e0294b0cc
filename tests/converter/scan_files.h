#pragma once
// Helpers of the data-format tests: scans to write, files in a temporary
// folder, fixture bytes.

#include "converter/core/format_table.h"
#include "converter/core/scan.h"

#include "samples.h"

#include <QString>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace morvane::testing {

using Reader = std::function<bool(const QString&, TScan&)>;
using Writer = std::function<void(const QString&, const TScan&)>;

// A scan from 10 degrees in steps of 0.02 with the given counts, the whole
// range chosen for writing, and every header value set.
inline TScan quartzScan(std::vector<float> counts) {
  TScan s;
  s.Sample = "Quartz";
  s.Start = 10.0;
  s.Step = 0.02;
  s.allocateCounts(static_cast<std::uint16_t>(counts.size()));
  s.Counts = counts;
  s.Finish = s.Start + (s.Points - 1) * s.Step;
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  s.StepTime = 1.0;
  s.AnodeNo = kAnodeCu;
  s.Lambda1 = 1.54056;
  s.Lambda2 = 1.54433;
  s.Day = 23;
  s.Month = 7;
  s.Year = 1998;
  s.Hour = 14;
  s.Minute = 5;
  return s;
}

// Counts 100, 101, ... (n of them).
inline std::vector<float> risingCounts(int n) {
  std::vector<float> c;
  for (int k = 0; k < n; ++k) c.push_back(static_cast<float>(100 + k));
  return c;
}

class ScratchDir {
public:
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Writes the bytes to a file of the folder and gives its path.
  QString file(const QString& name, const std::string& bytes) const {
    const QString p = path(name);
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return p;
  }
  std::string bytesOf(const QString& name) const { return qmtest::readFileBytes(path(name).toStdString()); }

private:
  QTemporaryDir dir_;
};

inline std::string fixture(const std::string& name) {
  return qmtest::readFileBytes(qmtest::testDataDir() + "/text/" + name);
}
inline QString fixturePath(const std::string& name) {
  return QString::fromStdString(qmtest::testDataDir() + "/text/" + name);
}

} // namespace morvane::testing
