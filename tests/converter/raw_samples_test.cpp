// Real RAW files of three generations (when the samples folder is present):
// values checked by hand, agreement point by point with Debian's xyconv (when
// it is installed), and conversions to the other binary formats.
#include "converter/core/diffrac_raw.h"
#include "converter/core/philips_rd.h"

#include "samples.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morvane {
namespace {

using Parse = bool (*)(std::string_view, TScan&);

struct XyPoint {
  double x;
  double y;
};

// The points xyconv writes for a file: lines "x<TAB>y", metadata lines start
// with "#". Fails the test when xyconv does not run cleanly.
std::vector<XyPoint> xyconvPoints(const QString& exe, const std::string& path) {
  QTemporaryDir dir;
  EXPECT_TRUE(dir.isValid());
  const QString out = dir.filePath("out.xy");
  QProcess p;
  p.start(exe, {QString::fromStdString(path), out});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  std::ifstream in(out.toStdString());
  std::vector<XyPoint> points;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const char* b = line.data();
    const char* e = b + line.size();
    XyPoint pt{};
    auto r = std::from_chars(b, e, pt.x);
    EXPECT_EQ(r.ec, std::errc()) << line;
    while (r.ptr < e && (*r.ptr == '\t' || *r.ptr == ' ')) ++r.ptr;
    r = std::from_chars(r.ptr, e, pt.y);
    EXPECT_EQ(r.ec, std::errc()) << line;
    points.push_back(pt);
  }
  return points;
}

void expectAgreesWithXyconv(const std::string& path, Parse parse) {
  const QString exe = QStandardPaths::findExecutable("xyconv");
  if (exe.isEmpty()) GTEST_SKIP() << "xyconv is not installed";
  TScan s;
  ASSERT_TRUE(parse(qmtest::readFileBytes(path), s));
  const std::vector<XyPoint> ref = xyconvPoints(exe, path);
  ASSERT_EQ(ref.size(), s.Points);
  for (std::size_t i = 0; i < ref.size(); ++i) {
    const double x = s.Start + static_cast<double>(i) * s.Step;
    ASSERT_NEAR(x, ref[i].x, 1e-5) << "point " << i;
    ASSERT_NEAR(s.Counts[i], ref[i].y, 1e-6 * std::max(1.0, std::fabs(ref[i].y))) << "point " << i;
  }
}

// Written as Philips VAX RD and PC RD and read back: the same points, angles
// on the VAX grid, counts within the square-root code's precision.
void expectPhilipsConversionsKeepPoints(const TScan& in) {
  TScan s = in;
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  TScan vax, pc;
  ASSERT_TRUE(parsePhilipsVaxRD(buildPhilipsVaxRD(s), vax));
  ASSERT_TRUE(parsePhilipsPcRD(buildPhilipsPcRD(s), pc));
  for (const TScan* back : {&vax, &pc}) {
    ASSERT_EQ(back->Points, s.Points);
    EXPECT_NEAR(back->Start, s.Start, 1e-5);
    EXPECT_NEAR(back->Finish, s.Finish, 1e-4);
    for (std::size_t i = 0; i < s.Points; ++i) {
      const double c = s.Counts[i];
      ASSERT_NEAR(back->Counts[i], c, 0.1 * std::sqrt(c) + 0.01) << i;
    }
  }
}

TEST(RawSamples, DiffracPlusCu3Au) {
  QM_REQUIRE_SAMPLE(path, "diffracplus-raw/Cu3Au-1.raw");
  TScan s;
  s.Alpha2Stripped = true;
  ASSERT_TRUE(ReadDiffracPlusRaw(QString::fromStdString(path), s));
  EXPECT_EQ(s.Points, 3901);
  EXPECT_EQ(s.Start, 22.0);
  EXPECT_EQ(s.Step, 0.02);
  EXPECT_NEAR(s.Finish, 100.0, 1e-9);
  EXPECT_EQ(s.StepTime, 0.5);
  EXPECT_EQ(s.KV, 40);
  EXPECT_EQ(s.MA, 40);
  EXPECT_EQ(s.ScanMode, 1);
  EXPECT_EQ(s.Counts[0], 48.0f);
  EXPECT_EQ(s.Counts[1], 24.0f);
  EXPECT_EQ(s.Counts[3900], 11.0f);
  EXPECT_EQ(s.Sample, "Cu3Au-1");
  EXPECT_EQ(s.Site, "Physikalisches Institut");
  EXPECT_EQ(s.User, "");
  EXPECT_EQ(s.AnodeNo, 1);
  EXPECT_EQ(s.Lambda1, 1.5406);
  EXPECT_EQ(s.Lambda2, 1.54439);
  EXPECT_EQ(s.Alpha2Ratio, 0.5);
  EXPECT_EQ(s.HeaderFlag, 0);
  EXPECT_EQ(s.Month, 6);
  EXPECT_EQ(s.Day, 5);
  EXPECT_EQ(s.Year, 2008);
  EXPECT_EQ(s.Hour, 11);
  EXPECT_EQ(s.Minute, 45);
  EXPECT_EQ(s.Second, 35);
  EXPECT_TRUE(s.Alpha2Stripped); // not held by the format
  // Written back in its own format, every point and the header values return.
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  TScan back;
  ASSERT_TRUE(parseDiffracPlusRaw(buildDiffracPlusRaw(s), back));
  EXPECT_EQ(back.Counts, s.Counts);
  EXPECT_EQ(back.Site, s.Site);
  EXPECT_EQ(back.Year, 2008);
  expectPhilipsConversionsKeepPoints(s);
}

TEST(RawSamples, DiffracV1Vinaigre) {
  QM_REQUIRE_SAMPLE(path, "diffrac-v1-raw/brk_raw1.raw");
  TScan s;
  s.Alpha2Stripped = true; // from an earlier file: this file is not stripped
  ASSERT_TRUE(ReadDiffracV1Raw(QString::fromStdString(path), s));
  EXPECT_EQ(s.Points, 876);
  EXPECT_EQ(s.Start, static_cast<double>(4.98f));
  EXPECT_EQ(s.Step, static_cast<double>(0.04f));
  EXPECT_EQ(s.StepTime, 4.0);
  EXPECT_EQ(s.ScanMode, 0);
  EXPECT_EQ(s.Sample, "VINAIGRE" + std::string(24, ' '));
  EXPECT_EQ(s.Lambda1, static_cast<double>(1.5406f));
  EXPECT_EQ(s.Lambda2, static_cast<double>(1.54443f));
  EXPECT_EQ(s.AnodeNo, 1);
  EXPECT_FALSE(s.Alpha2Stripped);
  EXPECT_EQ(s.Counts[0], 665.0f);
  EXPECT_EQ(s.Counts[1], 632.0f);
  EXPECT_EQ(s.Counts[875], 266.0f);
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  TScan back;
  ASSERT_TRUE(parseDiffracV1Raw(buildDiffracV1Raw(s), back));
  EXPECT_EQ(back.Counts, s.Counts);
  EXPECT_EQ(back.Start, s.Start);
  expectPhilipsConversionsKeepPoints(s);
}

TEST(RawSamples, DiffracAtZincite) {
  QM_REQUIRE_SAMPLE(path, "diffrac-at-raw/brk_raw2.raw");
  TScan s;
  s.KV = 33; // the file has no generator record: kept
  ASSERT_TRUE(ReadDiffracAtRaw(QString::fromStdString(path), s));
  EXPECT_EQ(s.Points, 7251);
  EXPECT_EQ(s.Start, 5.0);
  EXPECT_EQ(s.Step, static_cast<double>(0.02f));
  EXPECT_EQ(s.StepTime, 3.0);
  EXPECT_EQ(s.ScanMode, 0);
  EXPECT_EQ(s.Sample, "ZINCITE.DAT" + std::string(21, ' '));
  EXPECT_EQ(s.AnodeNo, 1);
  EXPECT_EQ(s.Lambda1, static_cast<double>(1.5406f));
  EXPECT_EQ(s.Alpha2Ratio, static_cast<double>(0.514f));
  EXPECT_EQ(s.KV, 33);
  // "19-12-199721:57": a numeric month, the time glued to the year.
  EXPECT_EQ(s.Day, 19);
  EXPECT_EQ(s.Month, 12);
  EXPECT_EQ(s.Year, 1997);
  EXPECT_EQ(s.Counts[0], 222.0f);
  EXPECT_EQ(s.Counts[1], 187.0f);
  EXPECT_EQ(s.Counts[7250], 65.0f);
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  TScan back;
  ASSERT_TRUE(parseDiffracAtRaw(buildDiffracAtRaw(s), back));
  EXPECT_EQ(back.Counts, s.Counts);
  EXPECT_EQ(back.Day, 19);
  EXPECT_EQ(back.Month, 12);
  EXPECT_EQ(back.Year, 1997);
  expectPhilipsConversionsKeepPoints(s);
}

TEST(RawSamples, AgreeWithXyconvPointByPoint) {
  struct Case {
    const char* sample;
    Parse parse;
  };
  const Case cases[] = {
      {"diffracplus-raw/Cu3Au-1.raw", parseDiffracPlusRaw},
      {"diffrac-v1-raw/brk_raw1.raw", parseDiffracV1Raw},
      {"diffrac-at-raw/brk_raw2.raw", parseDiffracAtRaw},
  };
  for (const Case& c : cases) {
    QM_REQUIRE_SAMPLE(path, c.sample);
    SCOPED_TRACE(c.sample);
    expectAgreesWithXyconv(path, c.parse);
  }
}

TEST(RawSamples, EveryReaderRefusesTheOtherLayouts) {
  const Parse readers[] = {parseDiffracPlusRaw, parseDiffracAtRaw, parseDiffracV1Raw, parsePhilipsVaxRD,
                           parsePhilipsPcRD};
  const char* samples[] = {"negative-other/bruker_RAW4.00.raw", "diffracplus-raw/Cu3Au-1.raw",
                           "diffrac-v1-raw/brk_raw1.raw", "diffrac-at-raw/brk_raw2.raw"};
  // Which reader takes each sample (none takes the newer layout).
  const int taker[] = {-1, 0, 2, 1};
  for (int f = 0; f < 4; ++f) {
    QM_REQUIRE_SAMPLE(path, samples[f]);
    const std::string bytes = qmtest::readFileBytes(path);
    for (int r = 0; r < 5; ++r) {
      TScan s;
      s.Sample = "kept";
      EXPECT_EQ(readers[r](bytes, s), r == taker[f]) << samples[f] << " reader " << r;
      if (r != taker[f]) {
        EXPECT_FALSE(s.hasCounts());
        EXPECT_EQ(s.Sample, "kept");
      }
    }
  }
}

} // namespace
} // namespace morvane
