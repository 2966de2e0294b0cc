#include "converter/core/file_io.h"
#include "converter/core/diffrac_raw.h"

#include "converter/core/binary_formats.h"
#include "converter/core/format_table.h"
#include "binary_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace morvane {
namespace {

using qmtest::Fixture;
using qmtest::firstDifference;

// Points 11 to 20 of a 30-point scan from 20.0 degrees in steps of 0.05.
TScan rangeScan() {
  TScan s;
  s.allocateCounts(30);
  for (int i = 0; i < 30; ++i) s.Counts[i] = 100.0f + 1.5f * i;
  s.Start = 20.0;
  s.Step = 0.05;
  s.Finish = 21.45;
  s.StepTime = 2.0;
  s.Sample = "Cu3Au";
  s.Site = "lab";
  s.User = "me";
  s.AnodeNo = kAnodeCu;
  s.Lambda1 = 1.54056;
  s.Lambda2 = 1.54433;
  s.Alpha2Ratio = 0.5;
  s.HeaderFlag = 9999;
  s.ScanMode = 1;
  s.KV = 40;
  s.MA = 30;
  s.Day = 3;
  s.Month = 7;
  s.Year = 1999;
  s.Hour = 14;
  s.Minute = 5;
  s.Second = 9;
  s.FirstIndex = 11;
  s.LastIndex = 20;
  return s;
}

void appendFloatCounts(Fixture& f, const TScan& s) {
  for (int i = s.FirstIndex; i <= s.LastIndex; ++i) {
    f.grow(4);
    f.f32(f.size() - 4, s.Counts[i - 1]);
  }
}

// ---------------------------------------------------------------------------
// DiffracPlus

std::string plusFixture() {
  const TScan s = rangeScan();
  Fixture f(712 + 304);
  f.text(0, "RAW1.01").i32(8, 1).i32(12, 1)
      .text(16, " 7/ 3/1999").text(26, "14: 5: 9")
      .text(36, "me").text(108, "lab").text(326, "Cu3Au")
      .i32(548, 9999).i32(556, 9999).i32(560, 9999).f32(564, 173.0f)
      .i32(604, 9999).text(608, "Cu")
      .f64(616, (1.54056 + 0.5 * 1.54433) / 1.5)
      .f64(624, 1.54056).f64(632, 1.54433).f64(648, 0.5).ch(656, 'A');
  const std::size_t r = 712;
  f.i32(r + 0, 304).i32(r + 4, 10).f64(r + 8, 10.25).f64(r + 16, 20.5).i32(r + 168, 1).f64(r + 176, 0.05)
      .f32(r + 192, 2.0f).i32(r + 224, 40).i32(r + 228, 30).f64(r + 240, 1.54056).i32(r + 252, 4);
  appendFloatCounts(f, s);
  return f.bytes();
}

TEST(DiffracPlusRaw, WriterMatchesLayoutForPoints11To20) {
  const std::string built = buildDiffracPlusRaw(rangeScan());
  const std::string expected = plusFixture();
  ASSERT_EQ(built.size(), expected.size());
  EXPECT_EQ(firstDifference(built, expected), -1);
}

TEST(DiffracPlusRaw, ReadsBackWhatTheFormatHolds) {
  TScan s;
  s.Alpha2Stripped = true; // not held: kept
  ASSERT_TRUE(parseDiffracPlusRaw(plusFixture(), s));
  const TScan w = rangeScan();
  ASSERT_EQ(s.Points, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Counts[i], w.Counts[10 + i]);
  EXPECT_EQ(s.Start, 20.5);
  EXPECT_EQ(s.Finish, 20.95);
  EXPECT_EQ(s.Step, 0.05);
  EXPECT_EQ(s.StepTime, 2.0);
  EXPECT_EQ(s.MaxCounts, w.Counts[19]);
  EXPECT_EQ(s.Sample, "Cu3Au");
  EXPECT_EQ(s.Site, "lab");
  EXPECT_EQ(s.User, "me");
  EXPECT_EQ(s.AnodeNo, kAnodeCu);
  EXPECT_EQ(s.Lambda1, 1.54056);
  EXPECT_EQ(s.Lambda2, 1.54433);
  EXPECT_EQ(s.Alpha2Ratio, 0.5);
  EXPECT_EQ(s.HeaderFlag, 9999);
  EXPECT_EQ(s.ScanMode, 1);
  EXPECT_EQ(s.KV, 40);
  EXPECT_EQ(s.MA, 30);
  EXPECT_EQ(s.Month, 7);
  EXPECT_EQ(s.Day, 3);
  EXPECT_EQ(s.Year, 1999);
  EXPECT_EQ(s.Hour, 14);
  EXPECT_EQ(s.Minute, 5);
  EXPECT_EQ(s.Second, 9);
  EXPECT_TRUE(s.Alpha2Stripped);
}

TEST(DiffracPlusRaw, EmptyUserSiteAndUnknownAnodeLeaveZeroFields) {
  TScan s = rangeScan();
  s.User.clear();
  s.Site.clear();
  s.AnodeNo = kAnodeOther;
  const std::string out = buildDiffracPlusRaw(s);
  EXPECT_EQ(out.substr(36, 72 + 218), std::string(72 + 218, '\0'));
  EXPECT_EQ(out.substr(608, 4), std::string(4, '\0'));
}

TEST(DiffracPlusRaw, DatesAndTwoDigitYears) {
  struct Case {
    const char* text;
    int month, day, year;
  };
  const Case cases[] = {
      {"07/03/99", 7, 3, 1999}, {"07/03/03", 7, 3, 2003}, {"07/03/79", 7, 3, 1979},
      {"07/03/88", 7, 3, 1988}, {"06/05/08", 6, 5, 2008}, {"12/31/49", 12, 31, 2049},
      {"1/2/50", 1, 2, 1950},   {" 7/ 3/1999", 7, 3, 1999}, {"1/2/1985", 1, 2, 1985},
      {"1/2/1975", 1, 2, 1975}, {"1/2/125", 1, 2, 2025},  {"x/2a/", 0, 2, 2000},
  };
  for (const Case& c : cases) {
    TScan s;
    Fixture f(plusFixture());
    f.text(16, std::string(10, '\0')).text(16, c.text);
    ASSERT_TRUE(parseDiffracPlusRaw(f.bytes(), s)) << c.text;
    EXPECT_EQ(s.Month, c.month) << c.text;
    EXPECT_EQ(s.Day, c.day) << c.text;
    EXPECT_EQ(s.Year, c.year) << c.text;
  }
}

TEST(DiffracPlusRaw, AnodeNameField) {
  TScan s;
  ASSERT_TRUE(parseDiffracPlusRaw(Fixture(plusFixture()).text(608, std::string("Cu\0\0", 4)).bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeCu);
  ASSERT_TRUE(parseDiffracPlusRaw(Fixture(plusFixture()).text(608, "Cu K").bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeOther);
  ASSERT_TRUE(parseDiffracPlusRaw(Fixture(plusFixture()).text(608, "mo").bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeMo);
}

TEST(DiffracPlusRaw, CountsFollowTheSupplementaryRecord) {
  // A range header announcing 40 bytes of supplementary record before its counts.
  const std::string plain = plusFixture();
  Fixture f(plain.substr(0, 1016));
  f.i32(712 + 256, 40).grow(40);
  for (std::size_t i = 1016; i < 1056; ++i) f.u8(i, 0xEE);
  f.append(plain.substr(1016));
  TScan s;
  ASSERT_TRUE(parseDiffracPlusRaw(f.bytes(), s));
  ASSERT_EQ(s.Points, 10);
  EXPECT_EQ(s.Counts[0], rangeScan().Counts[10]);
  EXPECT_EQ(s.Counts[9], rangeScan().Counts[19]);
}

TEST(DiffracPlusRaw, FirstOfSeveralRangesIsConverted) {
  Fixture f(plusFixture());
  f.i32(12, 2); // two ranges
  // The second range: 5 points from 40.0, counts 7.
  Fixture second(304);
  second.i32(0, 304).i32(4, 5).f64(16, 40.0).f64(176, 0.1).f32(192, 9.0f);
  f.append(second.bytes());
  for (int i = 0; i < 5; ++i) {
    f.grow(4);
    f.f32(f.size() - 4, 7.0f);
  }
  TScan s;
  ASSERT_TRUE(parseDiffracPlusRaw(f.bytes(), s));
  EXPECT_EQ(s.Points, 10);
  EXPECT_EQ(s.Start, 20.5);
  EXPECT_EQ(s.StepTime, 2.0);
  EXPECT_EQ(s.Counts[9], rangeScan().Counts[19]);
}

std::vector<std::pair<std::string, std::string>> commonRawDefects(const std::string& good, std::size_t pointsAt,
                                                                  bool points32) {
  std::vector<std::pair<std::string, std::string>> cases;
  cases.emplace_back("empty", std::string());
  cases.emplace_back("counts cut short", good.substr(0, good.size() - 1));
  if (points32) {
    cases.emplace_back("70000 points", Fixture(good).i32(pointsAt, 70000).bytes());
    cases.emplace_back("65536 points", Fixture(good).i32(pointsAt, 65536).bytes());
    cases.emplace_back("negative point count", Fixture(good).i32(pointsAt, -3).bytes());
    cases.emplace_back("no points", Fixture(good).i32(pointsAt, 0).bytes());
  } else {
    cases.emplace_back("no points", Fixture(good).u16(pointsAt, 0).bytes());
  }
  return cases;
}

void expectRejectedAndKept(bool (*parse)(std::string_view, TScan&), const std::string& what,
                           const std::string& bytes) {
  TScan s;
  s.Sample = "before";
  s.Start = 1.25;
  s.KV = 12;
  EXPECT_FALSE(parse(bytes, s)) << what;
  EXPECT_FALSE(s.hasCounts()) << what;
  EXPECT_EQ(s.Sample, "before") << what;
  EXPECT_EQ(s.Start, 1.25) << what;
  EXPECT_EQ(s.KV, 12) << what;
}

TEST(DiffracPlusRaw, MalformedFilesAreRejected) {
  const std::string good = plusFixture();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto cases = commonRawDefects(good, 712 + 4, true);
  cases.emplace_back("identification of a newer layout", Fixture(good).text(0, "RAW4.00").bytes());
  cases.emplace_back("step 0", Fixture(good).f64(712 + 176, 0.0).bytes());
  cases.emplace_back("negative step", Fixture(good).f64(712 + 176, -0.05).bytes());
  cases.emplace_back("NaN step", Fixture(good).f64(712 + 176, nan).bytes());
  cases.emplace_back("infinite start", Fixture(good).f64(712 + 16, std::numeric_limits<double>::infinity()).bytes());
  cases.emplace_back("NaN wavelength", Fixture(good).f64(624, nan).bytes());
  cases.emplace_back("NaN count time", Fixture(good).f32(712 + 192, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("negative supplementary length", Fixture(good).i32(712 + 256, -4).bytes());
  cases.emplace_back("supplementary record past the end", Fixture(good).i32(712 + 256, 8).bytes());
  cases.emplace_back("NaN last count",
                     Fixture(good).f32(good.size() - 4, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("infinite last count",
                     Fixture(good).f32(good.size() - 4, -std::numeric_limits<float>::infinity()).bytes());
  for (const auto& [what, bytes] : cases) expectRejectedAndKept(parseDiffracPlusRaw, what, bytes);
  for (std::size_t n = 0; n < good.size(); ++n) {
    TScan s;
    ASSERT_FALSE(parseDiffracPlusRaw(good.substr(0, n), s)) << n;
  }
}

// ---------------------------------------------------------------------------
// Diffrac-AT

std::string atFixture() {
  const TScan s = rangeScan();
  Fixture f(256 + 68);
  f.text(0, "RAW2").u16(4, 1).text(8, "Cu3Au").text(168, "03-Jul-1999 14:05:09").text(188, "Cu")
      .f32(190, 1.54056f).f32(194, 1.54433f).f32(198, 0.5f);
  const std::size_t r = 256;
  f.i16(r + 0, 68).u16(r + 2, 10).u16(r + 6, 1).f32(r + 8, 2.0f).f32(r + 12, 0.05f).f32(r + 16, 20.5f)
      .f32(r + 20, 10.25f)
      .u16(r + 60, 2).u16(r + 62, 4).i16(r + 64, 40).i16(r + 66, 30);
  appendFloatCounts(f, s);
  return f.bytes();
}

TEST(DiffracAtRaw, WriterMatchesLayoutWithItsGeneratorRecord) {
  const std::string built = buildDiffracAtRaw(rangeScan());
  const std::string expected = atFixture();
  ASSERT_EQ(built.size(), expected.size());
  EXPECT_EQ(firstDifference(built, expected), -1);
}

TEST(DiffracAtRaw, ReadsBackWhatTheFormatHolds) {
  TScan s;
  s.User = "kept";
  s.HeaderFlag = 5;
  ASSERT_TRUE(parseDiffracAtRaw(atFixture(), s));
  const TScan w = rangeScan();
  ASSERT_EQ(s.Points, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Counts[i], w.Counts[10 + i]);
  EXPECT_EQ(s.Start, 20.5);
  EXPECT_EQ(s.Step, static_cast<double>(0.05f));
  EXPECT_EQ(s.Finish, 20.5 + 9 * static_cast<double>(0.05f));
  EXPECT_EQ(s.StepTime, 2.0);
  EXPECT_EQ(s.MaxCounts, w.Counts[19]);
  EXPECT_EQ(s.Sample, "Cu3Au");
  EXPECT_EQ(s.AnodeNo, kAnodeCu);
  EXPECT_EQ(s.Lambda1, static_cast<double>(1.54056f));
  EXPECT_EQ(s.Lambda2, static_cast<double>(1.54433f));
  EXPECT_EQ(s.Alpha2Ratio, 0.5);
  EXPECT_EQ(s.ScanMode, 1);
  EXPECT_EQ(s.KV, 40);
  EXPECT_EQ(s.MA, 30);
  EXPECT_EQ(s.Day, 3);
  EXPECT_EQ(s.Month, 7);
  EXPECT_EQ(s.Year, 1999);
  EXPECT_EQ(s.Hour, 14);
  EXPECT_EQ(s.Minute, 5);
  EXPECT_EQ(s.Second, 9);
  EXPECT_EQ(s.User, "kept");
  EXPECT_EQ(s.HeaderFlag, 5);
}

TEST(DiffracAtRaw, DateTexts) {
  struct Case {
    const char* text;
    int day, month, year, hour, minute, second;
  };
  const Case cases[] = {
      {"03-JUL-1999 14:05:09", 3, 7, 1999, 14, 5, 9},
      {"3-jul-1999  14:05:09", 3, 7, 1999, 14, 5, 9}, // a run of blanks counts as one
      {"03-JUL-1999 14:05", 3, 7, 1999, 14, 5, 0},    // no seconds
      {"03-JUL-88 10:00:00", 3, 7, 1988, 10, 0, 0},
      {"03-JUL-05 10:00:00", 3, 7, 2005, 10, 0, 0},
      {"19-12-199721:57", 19, 12, 1997, 0, 0, 0}, // a numeric month; the time runs into the year
      {"19-13-1997", 19, 0, 1997, 0, 0, 0},
      {"01-Foo-2001 1:2:3", 1, 0, 2001, 1, 2, 3},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TScan s;
    Fixture f(atFixture());
    f.text(168, std::string(20, '\0')).text(168, c.text);
    ASSERT_TRUE(parseDiffracAtRaw(f.bytes(), s)) << c.text;
    EXPECT_EQ(s.Day, c.day) << c.text;
    EXPECT_EQ(s.Month, c.month) << c.text;
    EXPECT_EQ(s.Year, c.year) << c.text;
    EXPECT_EQ(s.Hour, c.hour) << c.text;
    EXPECT_EQ(s.Minute, c.minute) << c.text;
    EXPECT_EQ(s.Second, c.second) << c.text;
  }
}

TEST(DiffracAtRaw, DateThatDoesNotExistLeavesTheFieldZero) {
  TScan s = rangeScan();
  s.Day = 0;
  s.Month = 0;
  s.Year = 0; // as after reading a format without a date
  std::string out;
  ASSERT_NO_THROW(out = buildDiffracAtRaw(s));
  EXPECT_EQ(out.substr(168, 20), std::string(20, '\0'));
  EXPECT_EQ(out.substr(188, 2), "Cu");
  s = rangeScan();
  s.Month = 2;
  s.Day = 29;
  s.Year = 1999;
  EXPECT_EQ(buildDiffracAtRaw(s).substr(168, 20), std::string(20, '\0'));
  s.Year = 2000;
  EXPECT_EQ(buildDiffracAtRaw(s).substr(168, 20), "29-Feb-2000 14:05:09");
  s.Hour = 24;
  EXPECT_EQ(buildDiffracAtRaw(s).substr(168, 20), std::string(20, '\0'));
  // Read back, the zero field gives zero date words.
  TScan back;
  back.Day = 9;
  ASSERT_TRUE(parseDiffracAtRaw(buildDiffracAtRaw(s), back));
  EXPECT_EQ(back.Day, 0);
}

TEST(DiffracAtRaw, SupplementaryRecordsAreWalked) {
  const std::string plain = atFixture();
  // A type-5 record of 12 bytes before the generator record: range length 84.
  Fixture f(plain.substr(0, 256 + 60));
  f.i16(256, 84).grow(16).u16(316, 5).u16(318, 12);
  for (std::size_t i = 320; i < 332; ++i) f.u8(i, 0x77);
  f.append(plain.substr(316)); // the generator record and the counts
  TScan s;
  ASSERT_TRUE(parseDiffracAtRaw(f.bytes(), s));
  EXPECT_EQ(s.KV, 40);
  EXPECT_EQ(s.MA, 30);
  EXPECT_EQ(s.Counts[0], rangeScan().Counts[10]);
  // A generator record longer than 4 bytes: kV and mA from its first 4 bytes.
  Fixture g(plain.substr(0, 256 + 60));
  g.i16(256, 70).grow(10).u16(316, 2).u16(318, 6).i16(320, -5).i16(322, 25);
  g.append(plain.substr(324));
  ASSERT_TRUE(parseDiffracAtRaw(g.bytes(), s));
  EXPECT_EQ(s.KV, -5); // read sign-extended
  EXPECT_EQ(s.MA, 25);
  EXPECT_EQ(s.Counts[9], rangeScan().Counts[19]);
  // No records at all: kV and mA keep their values.
  Fixture h(plain.substr(0, 316));
  h.i16(256, 60).append(plain.substr(324));
  TScan t;
  t.KV = 11;
  ASSERT_TRUE(parseDiffracAtRaw(h.bytes(), t));
  EXPECT_EQ(t.KV, 11);
}

TEST(DiffracAtRaw, MalformedFilesAreRejected) {
  const std::string good = atFixture();
  auto cases = commonRawDefects(good, 256 + 2, false);
  cases.emplace_back("identification RAW4", Fixture(good).text(0, "RAW4").bytes());
  cases.emplace_back("step 0", Fixture(good).f32(256 + 12, 0.0f).bytes());
  cases.emplace_back("negative step", Fixture(good).f32(256 + 12, -0.05f).bytes());
  cases.emplace_back("infinite step", Fixture(good).f32(256 + 12, std::numeric_limits<float>::infinity()).bytes());
  cases.emplace_back("range length below 60", Fixture(good).i16(256, 59).bytes());
  cases.emplace_back("negative range length", Fixture(good).i16(256, -68).bytes());
  cases.emplace_back("record running past the range", Fixture(good).u16(256 + 62, 6).bytes());
  cases.emplace_back("record header past the range", Fixture(good).i16(256, 62).bytes());
  cases.emplace_back("generator record of 2 bytes", Fixture(good).i16(256, 66).u16(256 + 62, 2).bytes());
  cases.emplace_back("range past the end of the file", Fixture(good).i16(256, 32000).bytes());
  cases.emplace_back("NaN last count",
                     Fixture(good).f32(good.size() - 4, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("infinite last count",
                     Fixture(good).f32(good.size() - 4, -std::numeric_limits<float>::infinity()).bytes());
  for (const auto& [what, bytes] : cases) expectRejectedAndKept(parseDiffracAtRaw, what, bytes);
  for (std::size_t n = 0; n < good.size(); ++n) {
    TScan s;
    ASSERT_FALSE(parseDiffracAtRaw(good.substr(0, n), s)) << n;
  }
}

// ---------------------------------------------------------------------------
// Diffrac-V1

std::string v1Fixture() {
  const TScan s = rangeScan();
  Fixture f(156);
  f.text(0, "RAW ").i32(4, 10).f32(8, 2.0f).f32(12, 0.05f).i32(16, 1024).f32(24, 20.5f).f32(28, 10.25f)
      .text(40, "Cu3Au").f32(72, 1.54056f).f32(76, 1.54433f);
  appendFloatCounts(f, s);
  return f.bytes();
}

TEST(DiffracV1Raw, WriterMatchesLayoutWithItsScanMode) {
  const std::string built = buildDiffracV1Raw(rangeScan());
  const std::string expected = v1Fixture();
  ASSERT_EQ(built.size(), expected.size());
  EXPECT_EQ(firstDifference(built, expected), -1);
  TScan s = rangeScan();
  s.ScanMode = 0;
  EXPECT_EQ(qmtest::i32At(buildDiffracV1Raw(s), 16), 0);
  s.ScanMode = 3; // not continuous: no bit, never a stray one
  EXPECT_EQ(qmtest::i32At(buildDiffracV1Raw(s), 16), 0);
  s.Alpha2Stripped = true;
  EXPECT_EQ(qmtest::f32At(buildDiffracV1Raw(s), 76), -1.54433f);
}

TEST(DiffracV1Raw, ReadsBackWhatTheFormatHolds) {
  TScan s;
  s.KV = 45; // not held: kept
  s.Alpha2Ratio = 0.6;
  s.Year = 2001;
  ASSERT_TRUE(parseDiffracV1Raw(v1Fixture(), s));
  ASSERT_EQ(s.Points, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Counts[i], rangeScan().Counts[10 + i]);
  EXPECT_EQ(s.Start, 20.5);
  EXPECT_EQ(s.Step, static_cast<double>(0.05f));
  EXPECT_EQ(s.StepTime, 2.0);
  EXPECT_EQ(s.ScanMode, 1);
  EXPECT_EQ(s.Sample, "Cu3Au");
  EXPECT_EQ(s.Lambda1, static_cast<double>(1.54056f));
  EXPECT_EQ(s.Lambda2, static_cast<double>(1.54433f));
  EXPECT_EQ(s.AnodeNo, kAnodeCu);
  EXPECT_FALSE(s.Alpha2Stripped);
  EXPECT_EQ(s.KV, 45);
  EXPECT_EQ(s.Alpha2Ratio, 0.6);
  EXPECT_EQ(s.Year, 2001);
}

TEST(DiffracV1Raw, StrippedFlagComesFromThisFileAlone) {
  TScan s;
  ASSERT_TRUE(parseDiffracV1Raw(Fixture(v1Fixture()).f32(76, -1.54433f).bytes(), s));
  EXPECT_TRUE(s.Alpha2Stripped);
  EXPECT_EQ(s.Lambda2, static_cast<double>(1.54433f));
  // The next file of the batch is not stripped.
  ASSERT_TRUE(parseDiffracV1Raw(v1Fixture(), s));
  EXPECT_FALSE(s.Alpha2Stripped);
}

TEST(DiffracV1Raw, AnodeFromTheWavelength) {
  struct Case {
    float lambda1;
    int anode;
  };
  const Case cases[] = {{1.541f, kAnodeCu}, {1.5f, kAnodeOther}, {0.7093f, kAnodeMo}, {1.789f, kAnodeCo},
                        {1.93604f, kAnodeFe}, {2.2897f, kAnodeCr}, {1.5395f, kAnodeOther}, {1.5396f, kAnodeCu}};
  for (const Case& c : cases) {
    TScan s;
    ASSERT_TRUE(parseDiffracV1Raw(Fixture(v1Fixture()).f32(72, c.lambda1).bytes(), s));
    EXPECT_EQ(s.AnodeNo, c.anode) << c.lambda1;
  }
}

TEST(DiffracV1Raw, MalformedFilesAreRejected) {
  const std::string good = v1Fixture();
  auto cases = commonRawDefects(good, 4, true);
  cases.emplace_back("identification RAW1", Fixture(good).text(0, "RAW1").bytes());
  cases.emplace_back("step 0", Fixture(good).f32(12, 0.0f).bytes());
  cases.emplace_back("NaN step", Fixture(good).f32(12, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("NaN wavelength", Fixture(good).f32(72, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("NaN last count",
                     Fixture(good).f32(good.size() - 4, std::numeric_limits<float>::quiet_NaN()).bytes());
  cases.emplace_back("infinite last count",
                     Fixture(good).f32(good.size() - 4, -std::numeric_limits<float>::infinity()).bytes());
  for (const auto& [what, bytes] : cases) expectRejectedAndKept(parseDiffracV1Raw, what, bytes);
  for (std::size_t n = 0; n < good.size(); ++n) {
    TScan s;
    ASSERT_FALSE(parseDiffracV1Raw(good.substr(0, n), s)) << n;
  }
}

// ---------------------------------------------------------------------------

TEST(DiffracRawFiles, ConversionsBetweenTheThreeKeepThePoints) {
  registerBinaryFormats();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // DiffracPlus -> V1 -> AT -> DiffracPlus through the list items' functions.
  TScan s = rangeScan();
  writeWholeFile(dir.filePath("a.raw"), writerForOutput(2)(dir.filePath("a.raw"), s));
  TScan r;
  ASSERT_TRUE(readerForInput(2)(dir.filePath("a.raw"), r));
  r.FirstIndex = 1;
  r.LastIndex = r.Points;
  writeWholeFile(dir.filePath("b.raw"), writerForOutput(11)(dir.filePath("b.raw"), r));
  ASSERT_TRUE(readerForInput(10)(dir.filePath("b.raw"), r));
  r.FirstIndex = 1;
  r.LastIndex = r.Points;
  writeWholeFile(dir.filePath("c.raw"), writerForOutput(10)(dir.filePath("c.raw"), r));
  ASSERT_TRUE(readerForInput(9)(dir.filePath("c.raw"), r));
  EXPECT_EQ(r.Points, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(r.Counts[i], s.Counts[10 + i]);
  EXPECT_NEAR(r.Start, 20.5, 1e-6);
  EXPECT_NEAR(r.Step, 0.05, 1e-8);
  // Each reader refuses the other two layouts.
  TScan t;
  EXPECT_FALSE(readerForInput(2)(dir.filePath("b.raw"), t));
  EXPECT_FALSE(readerForInput(9)(dir.filePath("a.raw"), t));
  EXPECT_FALSE(readerForInput(10)(dir.filePath("c.raw"), t));
}

} // namespace
} // namespace morvane
