// Real instrument files read by the text readers, checked against Debian's
// independent reader xyconv where it reads the same file, and converted to
// every output format and back.

#include "converter/core/file_io.h"
#include "converter/core/binary_formats.h"
#include "converter/core/column_formats.h"
#include "converter/core/format_table.h"
#include "converter/core/header_formats.h"
#include "converter/core/text_formats.h"

#include "scan_files.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace morvane {
namespace {

using testing::ScratchDir;

struct Point {
  double angle, count;
};

// The points xyconv reads from a file as the given type; empty when it fails.
std::vector<Point> xyconvPoints(const QString& program, const QString& type, const QString& path) {
  QProcess p;
  p.start(program, {"-s", "-t", type, path, "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  std::vector<Point> points;
  for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> cols = line.simplified().split(' ');
    if (cols.size() < 2) continue;
    points.push_back({cols[0].toDouble(), cols[1].toDouble()});
  }
  return points;
}

#define QM_REQUIRE_XYCONV(var)                                        \
  const QString var = QStandardPaths::findExecutable("xyconv");     \
  if (var.isEmpty()) GTEST_SKIP() << "xyconv not installed"

double angleOf(const TScan& s, int i) { return s.Start + i * s.Step; }

struct Sample {
  const char* path;
  testing::Reader read;
  int inputIndex;
  int points;
  double start, step;
  float firstCount;
  int lastIndex; // 1-based point whose count is lastCount
  float lastCount;
  const char* xyconvType; // nullptr: xyconv has no reader for it
  int xyconvOffset;       // xyconv's point of our point 1 (a title line we take as title)
  double angleTolerance;  // how exactly the file states its angles
};

const Sample kSamples[] = {
    // No title line: its first data line becomes the title, as the format says.
    {"ascii-2theta-i/xy_text.txt", ReadAscii, 1, 4000, 20.02, 0.02, 39, 4000, 29, "text", 1, 5e-9},
    {"ascii-2theta-i/nacl01.dat", ReadAscii, 1, 839, 19.953, 0.0, 25, 839, 104, "text", 1, 6e-4},
    {"tarq-type/cime.dat", ReadTarqData, 7, 7699, 8.01, 0.01, 2707, 7699, 939, "riet7", 0, 5e-9},
    {"gsas/PBSO4.CWN", ReadGsas, 6, 2919, 10.0, 0.05, 220, 2919, 450, nullptr, 0, 0},
    // Angle and count pairs after "_2THETACOUNTS", LF line ends; its angles
    // are the positions measured, within half a step of the scan.
    {"bruker-uxd/BT86_.UXD", ReadBrukerUxd, 12, 2374, 3.0, 0.015592, 187, 2374, 269, "uxd", 0, 0.0078},
};

TEST(TextSamples, RealFilesRead) {
  for (const Sample& c : kSamples) {
    SCOPED_TRACE(c.path);
    QM_REQUIRE_SAMPLE(path, c.path);
    TScan s;
    ASSERT_TRUE(c.read(QString::fromStdString(path), s));
    EXPECT_EQ(s.Points, c.points);
    ASSERT_EQ(s.Counts.size(), s.Points);
    EXPECT_NEAR(s.Start, c.start, 1e-12);
    if (c.step != 0.0) {
      EXPECT_NEAR(s.Step, c.step, 1e-12);
    }
    EXPECT_EQ(s.Counts.front(), c.firstCount);
    EXPECT_EQ(s.Counts[static_cast<std::size_t>(c.lastIndex - 1)], c.lastCount);
    EXPECT_NEAR(s.Finish, angleOf(s, s.Points - 1), 1e-9);
  }
}

TEST(TextSamples, AgreeWithXyconvPointByPoint) {
  QM_REQUIRE_XYCONV(xyconv);
  for (const Sample& c : kSamples) {
    if (!c.xyconvType) continue;
    SCOPED_TRACE(c.path);
    QM_REQUIRE_SAMPLE(path, c.path);
    TScan s;
    ASSERT_TRUE(c.read(QString::fromStdString(path), s));
    const std::vector<Point> theirs = xyconvPoints(xyconv, c.xyconvType, QString::fromStdString(path));
    ASSERT_EQ(theirs.size(), static_cast<std::size_t>(s.Points + c.xyconvOffset));
    for (int i = 0; i < s.Points; ++i) {
      const Point& p = theirs[static_cast<std::size_t>(i + c.xyconvOffset)];
      ASSERT_NEAR(angleOf(s, i), p.angle, c.angleTolerance) << "point " << i + 1;
      ASSERT_EQ(s.Counts[i], p.count) << "point " << i + 1;
    }
  }
}

// Our writers' files read by xyconv give our points.
TEST(TextSamples, XyconvReadsWhatWeWrite) {
  QM_REQUIRE_XYCONV(xyconv);
  QM_REQUIRE_SAMPLE(path, "tarq-type/cime.dat");
  TScan s;
  ASSERT_TRUE(ReadTarqData(QString::fromStdString(path), s));
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  struct Case {
    const char* type;
    testing::Writer write;
  };
  for (const Case& c : {Case{"cpi", WriteSietronicsCpi}, Case{"uxd", WriteBrukerUxd}, Case{"riet7", WriteTarqData}}) {
    SCOPED_TRACE(c.type);
    ScratchDir dir;
    c.write(dir.path("out"), s);
    const std::vector<Point> theirs = xyconvPoints(xyconv, c.type, dir.path("out"));
    ASSERT_EQ(theirs.size(), s.Points);
    for (int i = 0; i < s.Points; ++i) {
      ASSERT_NEAR(theirs[i].angle, angleOf(s, i), 1e-6) << "point " << i + 1;
      ASSERT_EQ(theirs[i].count, s.Counts[i]) << "point " << i + 1;
    }
  }
}

// The input list item that reads what an output list item writes.
int inputFor(int outputIndex) {
  const std::string_view name = kOutputFormats[static_cast<std::size_t>(outputIndex)].name;
  if (name.starts_with("TARQ-type")) return 7;
  for (int i = 0; i < kInputFormatCount; ++i)
    if (kInputFormats[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

void chooseFormats(TScan& s, int outputIndex, int inputIndex) {
  const OutputFormat& o = kOutputFormats[static_cast<std::size_t>(outputIndex)];
  const InputFormat& in = kInputFormats[static_cast<std::size_t>(inputIndex)];
  s.Options = static_cast<std::uint8_t>((s.Options | o.optionsSet) & ~o.optionsClear);
  s.Options = static_cast<std::uint8_t>((s.Options | in.optionsSet) & ~in.optionsClear);
}

// Text formats keep every angle within a millionth of a degree (where the
// step has at most six decimals) and every count; the Philips formats keep
// the angles on their 0.0025-degree grid and code the counts by their square
// roots; the RAW formats hold angles as 32-bit floats.
struct Keeping {
  double angle;       // 0: within 1e-6 plus what six decimals of the step lose
  bool countsExact;
};

Keeping keepingOf(std::string_view outputName) {
  if (outputName.starts_with("Philips")) return {0.0025, false};
  if (outputName.starts_with("Diffrac")) return {2e-5, true}; // 32-bit float angles
  return {0.0, true};
}

// Files a writer refuses, naming the file: a step off the VAX angle grid,
// counts too wide for a fixed count field.
bool refused(std::string_view outputName, const TScan& s) {
  const double gridSteps = s.Step / 0.0025;
  const float most = *std::max_element(s.Counts.begin(), s.Counts.end());
  if (outputName == "Philips VAX RD") return std::fabs(gridSteps - std::round(gridSteps)) > 1e-6;
  if (outputName == "ScanPI") return most > 99999.5f;
  if (outputName == "GSAS") return most > 999999.5f;
  if (outputName == "TARQ-type (10 col)") return most > 9999999.5f;
  return false;
}

TEST(TextSamples, EveryFileToEveryFormatAndBackToAscii) {
  registerBinaryFormats();
  registerTextFormats();
  for (const Sample& c : kSamples) {
    QM_REQUIRE_SAMPLE(path, c.path);
    TScan original;
    ASSERT_TRUE(readerForInput(c.inputIndex)(QString::fromStdString(path), original)) << c.path;
    original.FirstIndex = 1;
    original.LastIndex = original.Points;
    // What six decimals of the step can lose over the scan.
    const double stepLoss = std::fabs(original.Step - std::round(original.Step * 1e6) / 1e6) * (original.Points - 1);
    for (int out = 0; out < kOutputFormatCount; ++out) {
      const std::string_view name = kOutputFormats[static_cast<std::size_t>(out)].name;
      SCOPED_TRACE(std::string(c.path) + " as " + std::string(name));
      const int in = inputFor(out);
      ASSERT_GE(in, 0);
      const Keeping keep = keepingOf(name);
      const double tolerance = keep.angle > 0 ? keep.angle : 1e-6 + stepLoss;
      ScratchDir dir;
      TScan written = original;
      chooseFormats(written, out, in);
      if (refused(name, original)) {
        try {
          writeWholeFile(dir.path("converted"), writerForOutput(out)(dir.path("converted"), written));
          ADD_FAILURE() << "written";
        } catch (const std::exception& e) {
          EXPECT_NE(std::string(e.what()).find(dir.path("converted").toStdString()), std::string::npos);
        }
        continue;
      }
      writeWholeFile(dir.path("converted"), writerForOutput(out)(dir.path("converted"), written));
      TScan back;
      back.Options = written.Options;
      ASSERT_TRUE(readerForInput(in)(dir.path("converted"), back));
      back.FirstIndex = 1;
      back.LastIndex = back.Points;
      WriteAscii(dir.path("back.dat"), back);
      TScan ascii;
      ASSERT_TRUE(ReadAscii(dir.path("back.dat"), ascii));
      for (const TScan* r : {&back, &ascii}) {
        ASSERT_EQ(r->Points, original.Points);
        for (int i = 0; i < original.Points; ++i) {
          ASSERT_NEAR(angleOf(*r, i), angleOf(original, i), tolerance) << "point " << i + 1;
          if (keep.countsExact)
            ASSERT_EQ(r->Counts[i], original.Counts[i]) << "point " << i + 1;
          else
            // Square-root code, then a whole number in the ASCII file.
            ASSERT_NEAR(r->Counts[i], original.Counts[i], 0.1 * std::sqrt(original.Counts[i]) + 0.51) << "point " << i + 1;
        }
      }
    }
  }
}

} // namespace
} // namespace morvane
