// Edge cases of the text data formats, each from a small file written here:
// what the readers take, pass over and reject.

#include "converter/core/column_formats.h"
#include "converter/core/header_formats.h"
#include "converter/core/option_fields.h"
#include "converter/core/text_format_support.h"

#include "scan_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace morvane {
namespace {

using namespace std::string_literals;
using testing::quartzScan;
using testing::risingCounts;
using testing::ScratchDir;

struct Read {
  bool ok;
  TScan scan;
};

Read readBytes(const testing::Reader& reader, const std::string& bytes, TScan start = {}) {
  ScratchDir dir;
  Read r{false, std::move(start)};
  r.ok = reader(dir.file("in", bytes), r.scan);
  if (!r.ok) EXPECT_TRUE(r.scan.Counts.empty()) << "a rejection leaves no counts";
  return r;
}

// ---------------------------------------------------------------- ASCII

TEST(AsciiReader, PointsAnglesAndPassedOverLines) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<float> counts;
    double start, step;
  };
  const Case cases[] = {
      {"zero and negative lines first", "T\r\n0 0\r\n-1.5 3\r\n10.0 5\r\n10.02 6\r\n10.04 7\r\n", {5, 6, 7}, 10.0, 0.02},
      {"tab separated, LF", "T\n10.0\t5\n10.02\t6\n", {5, 6}, 10.0, 0.02},
      {"empty lines between and at the end", "T\r\n\r\n10.0 5\r\n\r\n10.5 6\r\n\r\n\r\n", {5, 6}, 10.0, 0.5},
      {"third column ignored", "T\r\n10 5 99\r\n11 6 98\r\n", {5, 6}, 10.0, 1.0},
      {"inner angles not used", "T\r\n10 5\r\n10.7 6\r\n12 7\r\n", {5, 6, 7}, 10.0, 1.0},
      {"no line end at the end", "T\r\n10 5\r\n11 6", {5, 6}, 10.0, 1.0},
      {"zero lines between points", "T\r\n10 5\r\n0 9\r\n11 6\r\n", {5, 6}, 10.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = readBytes(ReadAscii, c.bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.scan.Sample, "T");
    EXPECT_EQ(r.scan.Counts, c.counts);
    EXPECT_EQ(r.scan.Points, c.counts.size());
    EXPECT_DOUBLE_EQ(r.scan.Start, c.start);
    EXPECT_NEAR(r.scan.Step, c.step, 1e-12);
  }
}

TEST(AsciiReader, FileWithoutTitleLosesItsFirstLine) {
  const Read r = readBytes(ReadAscii, "10.0 5\r\n10.02 6\r\n10.04 7\r\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Sample, "10.0 5");
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{6, 7}));
}

TEST(AsciiReader, Rejections) {
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"title only", "Title\r\n"},
      {"title and zero lines only", "Title\r\n0 0\r\n-1 2\r\n\r\n"},
      {"single point gives no step", "Title\r\n10.0 5\r\n"},
      {"angle without a count", "Title\r\n10.0 5\r\n10.02\r\n10.04 7\r\n"},
      {"comma between angle and count", "Title\r\n10.0,5\r\n10.02,6\r\n"},
      {"second title line", "Title\r\nmore title\r\n10.0 5\r\n10.02 6\r\n"},
      {"text where the count stands", "Title\r\n10.0 five\r\n10.02 6\r\n"},
      {"angles that fall", "Title\r\n10.0 5\r\n9.0 6\r\n"},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadAscii, bytes).ok) << what;
}

TEST(AsciiReader, MoreThan65535PointsRejected) {
  std::string bytes = "T\n";
  for (int i = 0; i < 65536; ++i) bytes += "1" + std::to_string(i) + " 5\n";
  EXPECT_FALSE(readBytes(ReadAscii, bytes).ok);
}

TEST(AsciiWriter, AnglesAccumulateTheStep) {
  TScan s = quartzScan({1, 2, 3, 4, 5});
  s.FirstIndex = 2;
  s.LastIndex = 4;
  EXPECT_EQ(composeAscii(s, "x"), "Quartz\r\n 10.020 2\r\n 10.040 3\r\n 10.060 4\r\n");
  s.Counts[2] = 2.5f; // halves away from zero
  EXPECT_EQ(composeAscii(s, "x"), "Quartz\r\n 10.020 2\r\n 10.040 3\r\n 10.060 4\r\n");
  s.Counts[1] = 2.5f;
  EXPECT_NE(composeAscii(s, "x").find(" 10.020 3\r\n"), std::string::npos);
}

// ---------------------------------------------------------------- CPI

std::string cpi(const std::string& anode, const std::string& date, const std::string& tail) {
  return "SIETRONICS XRD SCAN\r\n10.0\r\n10.1\r\n0.05\r\n" + anode + "\r\n1.5406\r\n" + date + "\r\n3.0\r\nTitle\r\n" +
         tail;
}

TEST(CpiReader, DatesWithTwoAndFourDigitYears) {
  struct Case {
    const char* line;
    int day, month, year;
  };
  const Case cases[] = {
      {"23-7-98", 23, 7, 1998}, {"1-1-05", 1, 1, 2005},     {"1-1-49", 1, 1, 2049}, {"1-1-50", 1, 1, 1950},
      {"1-1-1975", 1, 1, 1975}, {"1-1-1998", 1, 1, 1998},   {"1-1-2010", 1, 1, 2010},
      {"1-1-105", 1, 1, 2005},  {"x-1-99 ", 0, 1, 1999},
  };
  for (const Case& c : cases) {
    const Read r = readBytes(ReadSietronicsCpi, cpi("Cu", c.line, "SCANDATA\r\n1\r\n2\r\n3\r\n"));
    ASSERT_TRUE(r.ok) << c.line;
    EXPECT_EQ(r.scan.Day, c.day) << c.line;
    EXPECT_EQ(r.scan.Month, c.month) << c.line;
    EXPECT_EQ(r.scan.Year, c.year) << c.line;
  }
}

TEST(CpiReader, AnodeCountTimeAndMarker) {
  Read r = readBytes(ReadSietronicsCpi, cpi(" Cu", "1-1-05", "x\r\n SCAN DATA \r\n4\r\n5\r\n6\r\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeOther);
  EXPECT_EQ(r.scan.Lambda2, 0.0);
  EXPECT_EQ(r.scan.Lambda1, 1.5406);
  EXPECT_EQ(r.scan.Points, 3);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{4, 5, 6}));
  EXPECT_DOUBLE_EQ(r.scan.StepTime, 1.0); // 0.05 degrees at 3 degrees a minute
  EXPECT_EQ(r.scan.Sample, "Title");
  r = readBytes(ReadSietronicsCpi, cpi("Cu Ka", "1-1-05", "SCANDATA\r\n1\r\n2\r\n3\r\n4\r\n"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeCu);
  EXPECT_EQ(r.scan.Lambda2, 1.54433);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2, 3}));
}

TEST(CpiReader, Rejections) {
  const std::pair<const char*, std::string> cases[] = {
      {"other title", "SIETRONICS XRD SCAN \r\n10\r\n11\r\n1\r\nCu\r\n1.5\r\n1-1-98\r\n1\r\nT\r\nSCANDATA\r\n1\r\n"},
      {"marker in other case", cpi("Cu", "1-1-05", "ScanData\r\n1\r\n2\r\n3\r\n")},
      {"no marker", cpi("Cu", "1-1-05", "1\r\n2\r\n3\r\n")},
      {"zero step", "SIETRONICS XRD SCAN\r\n10\r\n11\r\n0\r\nCu\r\n1.5\r\n1-1-98\r\n1\r\nT\r\nSCANDATA\r\n1\r\n"},
      {"zero scan rate", "SIETRONICS XRD SCAN\r\n10\r\n11\r\n1\r\nCu\r\n1.5\r\n1-1-98\r\n0\r\nT\r\nSCANDATA\r\n1\r\n"},
      {"finish below start", "SIETRONICS XRD SCAN\r\n10\r\n5\r\n1\r\nCu\r\n1.5\r\n1-1-98\r\n1\r\nT\r\nSCANDATA\r\n1\r\n"},
      {"too many points", "SIETRONICS XRD SCAN\r\n1\r\n100\r\n0.001\r\nCu\r\n1.5\r\n1-1-98\r\n1\r\nT\r\nSCANDATA\r\n1\r\n"},
      {"text count", cpi("Cu", "1-1-05", "SCANDATA\r\n1\r\nx\r\n3\r\n")},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadSietronicsCpi, bytes).ok) << what;
}

TEST(CpiWriter, AnodeOutsideTheTableAndCountTimeZero) {
  TScan s = quartzScan({1, 2});
  s.AnodeNo = kAnodeOther;
  const std::string text = composeSietronicsCpi(s, "x");
  EXPECT_NE(text.find("\r\nOther\r\n"), std::string::npos);
  ScratchDir dir;
  const Read r = readBytes(ReadSietronicsCpi, text);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeOther);
  s.StepTime = 0;
  EXPECT_THROW(WriteSietronicsCpi(dir.path("z.cpi"), s), WriteRefusedError);
  EXPECT_FALSE(QFile::exists(dir.path("z.cpi")));
}

// ---------------------------------------------------------------- GSAS

TEST(GsasReader, CountAndDeviationPairs) {
  const Read r = readBytes(ReadGsas, "T\r\nBANK 1 3 1 CONST 500 10 0 0 ESD\r\n 7 1.5 8\r\n 2.5\r\n9 3\r\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{7, 8, 9}));
  EXPECT_DOUBLE_EQ(r.scan.Start, 5.0);
  EXPECT_DOUBLE_EQ(r.scan.Step, 0.1);
  EXPECT_DOUBLE_EQ(r.scan.Finish, 5.2);
}

TEST(GsasReader, FixedColumnsShortLinesAndStandardType) {
  const Read r = readBytes(ReadGsas, "T\r\nBANK 1 12 2 CONS 500 10 0 0 STD\r\n 1     5 3    6x\r\n 1     9 1    10\r\n");
  ASSERT_TRUE(r.ok);
  // The second field's conversion error gives its digits; the first line is
  // short: its missing fields are 0.
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10}));
}

TEST(GsasReader, LongTitleKeptWhole) {
  const std::string title(100, 'x');
  TScan s = quartzScan({1, 2});
  s.Sample = title;
  const Read r = readBytes(ReadGsas, composeGsas(s, "x"));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Sample, std::string(80, 'x'));
}

TEST(GsasReader, Rejections) {
  const std::pair<const char*, std::string> cases[] = {
      {"log bins", "T\r\nBANK 1 3 1 LOG6 500 10 0 0\r\n 1     5 1     6 1     7\r\n"},
      {"time-of-flight map", "T\r\nBANK 1 3 1 TIME_MAP 1\r\n 1     5 1     6 1     7\r\n"},
      {"free x y e layout", "T\r\nBANK 1 3 1 CONST 500 10 0 0 FXYE\r\n5 1 1\r\n"},
      {"alternate layout", "T\r\nBANK 1 3 1 CONST 500 10 0 0 ALT\r\n5 1 1\r\n"},
      {"no bank line", "T\r\n 1     5 1     6 1     7\r\n"},
      {"bank line in second place missing", "T\r\nInstrument parameter file: x.prm\r\nBANK 1 3 1 CONST 500 10 0 0\r\n"},
      {"points not a number", "T\r\nBANK 1 x 1 CONST 500 10 0 0\r\n"},
      {"no points", "T\r\nBANK 1 0 0 CONST 500 10 0 0\r\n"},
      {"too many points", "T\r\nBANK 1 65536 6554 CONST 500 10 0 0\r\n"},
      {"start not a number", "T\r\nBANK 1 3 1 CONST 5x0 10 0 0\r\n"},
      {"zero step", "T\r\nBANK 1 3 1 CONST 500 0 0 0\r\n"},
      {"short bank line", "T\r\nBANK 1 3 1 CONST 500\r\n"},
      {"empty file", ""},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadGsas, bytes).ok) << what;
}

// ---------------------------------------------------------------- TARQ-type

TEST(TarqReader, TitleLinesBeforeTheHeader) {
  std::string bytes = "Quartz\r\n  10.000   0.020  80.000run5\r\n";
  for (int i = 0; i < 3501; ++i) bytes += "1 ";
  const Read r = readBytes(ReadTarqData, bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Sample, "Quartz,run5");
  EXPECT_EQ(r.scan.Points, 3501);
  EXPECT_DOUBLE_EQ(r.scan.Start, 10.0);
  EXPECT_DOUBLE_EQ(r.scan.Step, 0.02);
  EXPECT_DOUBLE_EQ(r.scan.Finish, 80.0);
  // Written back, the title reads back the same.
  TScan s = r.scan;
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  const Read back = readBytes(ReadTarqData, composeTarqData(s, "x"));
  ASSERT_TRUE(back.ok);
  EXPECT_EQ(back.scan.Sample, "Quartz,run5");
}

TEST(TarqReader, FreeFormatCounts) {
  const Read r = readBytes(ReadTarqData, "   1.000   1.000   5.000\n1\n2 3\n\n4\t5 6");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Sample, "");
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2, 3, 4, 5}));
}

TEST(TarqReader, Rejections) {
  const std::pair<const char*, std::string> cases[] = {
      {"no header line", "a\r\nb\r\nc\r\nd\r\ne\r\n  10.000   0.020  10.100\r\n1 2 3 4 5 6\r\n"},
      {"text lines only", "Quartz\r\nrun 5\r\n"},
      {"free-format header", "10.0 0.02 10.1\r\n1 2 3 4 5 6\r\n"},
      {"empty file", ""},
      {"zero step", "  10.000   0.000  10.100\r\n1 2\r\n"},
      {"finish below start", "  10.000   0.020   5.000\r\n1 2\r\n"},
      {"text count", "  10.000   0.020  10.040\r\n1 x 3\r\n"},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadTarqData, bytes).ok) << what;
}

// ---------------------------------------------------------------- ScanPI

TEST(ScanPiReader, FixedFieldsAndShortLines) {
  const Read r = readBytes(ReadScanPi, "10 0.5 16\r\n  100.  200.\r\n    1.    2.    3.    4.    5.    6.    7.    8.    9.   10.\r\n",
                           [] {
                             TScan s;
                             s.Sample = "kept";
                             return s;
                           }());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Sample, "kept");
  EXPECT_EQ(r.scan.Points, 13);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{100, 200, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}));
}

TEST(ScanPiReader, Rejections) {
  EXPECT_FALSE(readBytes(ReadScanPi, "10 0 16\r\n  100.\r\n").ok);
  EXPECT_FALSE(readBytes(ReadScanPi, "10 x 16\r\n  100.\r\n").ok);
  EXPECT_FALSE(readBytes(ReadScanPi, "").ok);
}

// ---------------------------------------------------------------- Jade MDI

std::string mdi(const std::string& title, const std::string& values = "10.0 0.5 2.0 CU 1.54056 11.0 3") {
  return title + "\r\n" + values + "\r\n 1 2 3\r\n";
}

TEST(MdiReader, TitleDatesAndTimes) {
  struct Case {
    const char* title;
    int month, day, year, hour, minute;
    const char* sample;
  };
  const Case cases[] = {
      {" 07/23/98 @14:05 DIF Quartz", 7, 23, 1998, 14, 5, "Quartz"},
      {" 07/23/98       DIF Quartz", 7, 23, 1998, 9, 9, "Quartz"},
      {" 07-23-98 DIF Quartz", 7, 23, 1998, 9, 9, "Quartz"},
      {" 07/23-98 DIF x", 7, 23, 2000, 9, 9, "x"}, // "/" wins: field 2 is 23-98, no field 3
      {" 01/02/05 DIF x", 1, 2, 2005, 9, 9, "x"},
      {" 01/02/49 DIF x", 1, 2, 2049, 9, 9, "x"},
      {" 01/02/50 DIF x", 1, 2, 1950, 9, 9, "x"},
      {" 01/02/1998 DIF x", 1, 2, 1998, 9, 9, "x"},
      {" 01/02/2003 @7::45 DIF x DIF y", 1, 2, 2003, 7, 45, "x DIF y"},
      {"DIF ", 9, 9, 1999, 9, 9, ""}, // no date: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    TScan start;
    start.Month = start.Day = start.Hour = start.Minute = 9;
    start.Year = 1999;
    const Read r = readBytes(ReadJadeMdi, mdi(c.title), start);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.scan.Month, c.month);
    EXPECT_EQ(r.scan.Day, c.day);
    if (c.year) EXPECT_EQ(r.scan.Year, c.year);
    EXPECT_EQ(r.scan.Hour, c.hour);
    EXPECT_EQ(r.scan.Minute, c.minute);
    EXPECT_EQ(r.scan.Sample, c.sample);
  }
}

TEST(MdiReader, ValuesAnodeAndCounts) {
  TScan start;
  start.Lambda2 = 9.0;
  Read r = readBytes(ReadJadeMdi, mdi("DIF q", "10.0 0.5 2.0 mo 0.7093 99.0 2"), start);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeMo);
  EXPECT_EQ(r.scan.Lambda2, 0.71354); // from the anode, not the earlier file
  EXPECT_EQ(r.scan.StepTime, 2.0);
  EXPECT_EQ(r.scan.Finish, 99.0); // as stated
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2}));
  r = readBytes(ReadJadeMdi, mdi("DIF q", "10.0 0.5 2.0 XX 1.5 11.0 2"), start);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeOther);
  EXPECT_EQ(r.scan.Lambda2, 0.0);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2}));
}

TEST(MdiReader, Rejections) {
  const std::pair<const char*, std::string> cases[] = {
      {"no DIF", mdi(" 07/23/98 @14:05 dif Quartz")},
      {"two blanks before the anode", mdi("DIF q", "10.0 0.5 2.0  CU 1.54 11.0 3")},
      {"no points", mdi("DIF q", "10.0 0.5 2.0 CU 1.54 11.0 0")},
      {"too many points", mdi("DIF q", "10.0 0.5 2.0 CU 1.54 11.0 65536")},
      {"fractional point count", mdi("DIF q", "10.0 0.5 2.0 CU 1.54 11.0 3.0")},
      {"zero step", mdi("DIF q", "10.0 0 2.0 CU 1.54 11.0 3")},
      {"text count", "DIF q\r\n10.0 0.5 2.0 CU 1.54 11.0 3\r\n1 x 3\r\n"},
      {"title only", "DIF q\r\n"},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadJadeMdi, bytes).ok) << what;
}

TEST(MdiWriter, YearsAndAnodeOutsideTheTable) {
  TScan s = quartzScan({1, 2});
  s.Year = 2005;
  s.Hour = 0;
  s.Minute = 7;
  s.AnodeNo = kAnodeOther;
  const std::string text = composeJadeMdi(s);
  EXPECT_TRUE(text.starts_with(" 07/23/05 @00:07 DIF Quartz\r\n10.000 0.020 1.00 XX 1.54056 10.020 2\r\n"));
  const Read r = readBytes(ReadJadeMdi, text);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Year, 2005);
  EXPECT_EQ(r.scan.AnodeNo, kAnodeOther);
}

// ---------------------------------------------------------------- Bruker UXD

TEST(UxdReader, KeysInAnyCaseWithBlanksAndQuotes) {
  const std::string bytes =
      "; a comment line\r\n"
      " _start = 10.0\r\n"
      "_StepSize=0.05 ; comment\r\n"
      "_WL1='1.54'\r\n"
      "_SAMPLE='a=b'\r\n"
      "_USER=\"someone\"\r\n"
      "_SITE='not read'\r\n"
      "_ANODE= 'mo'\r\n"
      "_KV=40\r\n_MA=30mA\r\n"
      "_STEPMODE='c'\r\n"
      "_COUNTS\r\n1 2\r\n3\r\n";
  TScan start;
  start.ScanMode = 1;
  const Read r = readBytes(ReadBrukerUxd, bytes, start);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Start, 10.0);
  EXPECT_EQ(r.scan.Step, 0.05); // the number before the comment
  EXPECT_EQ(r.scan.Lambda1, 0.0); // quotes stop the conversion
  EXPECT_EQ(r.scan.Sample, "a");
  EXPECT_EQ(r.scan.User, "someone");
  EXPECT_EQ(r.scan.Site, "");
  EXPECT_EQ(r.scan.AnodeNo, kAnodeMo);
  EXPECT_EQ(r.scan.KV, 40);
  EXPECT_EQ(r.scan.MA, 30);
  EXPECT_EQ(r.scan.ScanMode, 0); // only a capital C is continuous
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(r.scan.Finish, 10.1);
}

TEST(UxdReader, DatesMeasured) {
  struct Case {
    const char* value;
    int day, month, year, hour, minute, second;
  };
  const Case cases[] = {
      {"'23-Jul-1998 14:30:05'", 23, 7, 1998, 14, 30, 5},
      {"'23-Jul-98 14:30:05'", 23, 7, 1998, 14, 30, 5},
      {"'23-jul-05  14::30'", 23, 7, 2005, 14, 30, 0},
      {"'23-Jul-1998'", 23, 7, 1998, 0, 0, 0},
      {"'23-Foo-1998 1:2:3'", 23, 0, 1998, 1, 2, 3},
      {"''", 0, 0, 2000, 0, 0, 0},
      {"", 0, 0, 2000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const Read r = readBytes(ReadBrukerUxd, "_STEPSIZE=1\r\n_DATEMEASURED=" + std::string(c.value) + "\r\n_COUNTS\r\n1\r\n");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.scan.Day, c.day);
    EXPECT_EQ(r.scan.Month, c.month);
    EXPECT_EQ(r.scan.Year, c.year);
    EXPECT_EQ(r.scan.Hour, c.hour);
    EXPECT_EQ(r.scan.Minute, c.minute);
    EXPECT_EQ(r.scan.Second, c.second);
  }
}

TEST(UxdReader, FinalCountsAndLineEnds) {
  struct Case {
    const char* what;
    std::string counts;
    std::vector<float> expected;
  };
  const Case cases[] = {
      {"line end after the last", "1 2 3\r\n", {1, 2, 3}},
      {"final 0 without line end kept", "1 2 0", {1, 2, 0}},
      {"final 0 with line end kept", "1 2 0\r\n", {1, 2, 0}},
      {"blank lines at the end", "1 2 3\r\n\r\n  \r\n", {1, 2, 3}},
      {"Ctrl-Z ends the file", "1 2 3\r\n\x1A" "99\r\n", {1, 2, 3}},
  };
  for (const Case& c : cases) {
    const Read r = readBytes(ReadBrukerUxd, "_STEPSIZE=0.1\r\n_COUNTS\r\n" + c.counts);
    ASSERT_TRUE(r.ok) << c.what;
    EXPECT_EQ(r.scan.Counts, c.expected) << c.what;
  }
}

TEST(UxdReader, AngleAndCountPairs) {
  // The start from the header, or from the first angle when it has none;
  // angles within half a step of the scan's.
  Read r = readBytes(ReadBrukerUxd, "_STEPSIZE=0.015592\n_START=3.0\n_2THETACOUNTS\n3.000\t187\n3.016\t183\n\n3.031\t0\n");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Start, 3.0);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{187, 183, 0}));
  EXPECT_DOUBLE_EQ(r.scan.Finish, 3.031184);
  TScan stale;
  stale.Step = 0.5;
  stale.Start = 99.0;
  r = readBytes(ReadBrukerUxd, "_2THETACOUNTS\r\n10.0 1 9\r\n10.5 2\r\n11.0 3", stale);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Start, 10.0);
  EXPECT_EQ(r.scan.Counts, (std::vector<float>{1, 2, 3}));
}

// A real instrument file may hold comment lines among its angle and count
// pairs; they are passed over as in the header.
TEST(UxdReader, CommentLinesAmongAngleAndCountPairs) {
  TScan s;
  ASSERT_TRUE(ReadBrukerUxd(testing::fixturePath("comment_pairs.uxd"), s));
  EXPECT_EQ(s.Sample, "Corundum");
  EXPECT_EQ(s.Start, 25.0);
  EXPECT_EQ(s.Step, 0.02);
  EXPECT_EQ(s.Counts, (std::vector<float>{410, 415, 1203, 398, 0}));
  EXPECT_DOUBLE_EQ(s.Finish, 25.08);
}

TEST(UxdReader, Rejections) {
  std::string many = "_STEPSIZE=0.01\r\n_COUNTS\r\n";
  for (int i = 0; i < 70000; ++i) many += "1\r\n";
  std::string most = "_STEPSIZE=0.01\r\n_COUNTS\r\n";
  for (int i = 0; i < 65535; ++i) most += "1\r\n";
  EXPECT_TRUE(readBytes(ReadBrukerUxd, most).ok);
  const std::pair<const char*, std::string> cases[] = {
      {"70000 counts", many},
      {"no _COUNTS", "_STEPSIZE=0.01\r\n_START=1\r\n"},
      {"nothing after _COUNTS", "_STEPSIZE=0.01\r\n_COUNTS\r\n\r\n"},
      {"pair off the scan", "_STEPSIZE=0.1\r\n_START=1\r\n_2THETACOUNTS\r\n1.0 5\r\n1.16 6\r\n"},
      {"pair without its count", "_STEPSIZE=0.1\r\n_2THETACOUNTS\r\n1.0 5\r\n1.1\r\n1.2 7\r\n"},
      {"pairs without a step", "_2THETACOUNTS\r\n1.0 5\r\n1.1 6\r\n"},
      {"pair with text", "_STEPSIZE=0.1\r\n_2THETACOUNTS\r\n1.0 5\r\n1.1 x\r\n"},
      {"text count", "_STEPSIZE=0.01\r\n_COUNTS\r\n1 x\r\n"},
      {"indented \";\" is no comment", "_STEPSIZE=0.1\r\n_2THETACOUNTS\r\n1.0 5\r\n ; x\r\n1.1 6\r\n"},
      {"zero step", "_STEPSIZE=0\r\n_COUNTS\r\n1 2\r\n"},
      {"empty file", ""},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(readBytes(ReadBrukerUxd, bytes).ok) << what;
}

TEST(UxdReader, ReportsTheOptionFieldsItsFileSupplies) {
  std::vector<OptionField> reported;
  setFieldSuppliedListener([&](OptionField f) { reported.push_back(f); });
  ASSERT_TRUE(readBytes(ReadBrukerUxd, "_STEPSIZE=1\r\n_COUNTS\r\n1\r\n").ok);
  EXPECT_TRUE(reported.empty());
  ASSERT_TRUE(readBytes(ReadBrukerUxd,
                        "_WLRATIO=0.5\r\n_STEPTIME=2\r\n_ANODE='Cu'\r\n_WL2=1.5\r\n_WL1=1.5\r\n_STEPSIZE=1\r\n_COUNTS\r\n1\r\n")
                  .ok);
  EXPECT_EQ(reported, (std::vector<OptionField>{OptionField::A2Ratio, OptionField::CountTime, OptionField::Anode,
                                                 OptionField::Wavelength}));
  setFieldSuppliedListener({});
  ASSERT_TRUE(readBytes(ReadBrukerUxd, "_STEPTIME=2\r\n_STEPSIZE=1\r\n_COUNTS\r\n1\r\n").ok);
  EXPECT_EQ(reported.size(), 4u);
}

TEST(UxdWriter, DateLineOnlyForARealDate) {
  struct Case {
    int year, month, day, hour, minute, second;
    const char* line; // nullptr: no date line
  };
  const Case cases[] = {
      {1998, 7, 23, 14, 30, 5, "_DATEMEASURED='23-Jul-1998 14:30:05'\r\n"},
      {2005, 12, 1, 0, 0, 0, "_DATEMEASURED='01-Dec-2005 00:00:00'\r\n"},
      {2000, 2, 29, 23, 59, 59, "_DATEMEASURED='29-Feb-2000 23:59:59'\r\n"},
      {1998, 0, 23, 14, 30, 5, nullptr},
      {1999, 2, 29, 14, 30, 5, nullptr},
      {1998, 7, 23, 24, 0, 0, nullptr},
      {1998, 7, 23, 10, 60, 0, nullptr},
      {1998, 7, 0, 10, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    TScan s = quartzScan({1, 2});
    s.Year = c.year;
    s.Month = c.month;
    s.Day = c.day;
    s.Hour = c.hour;
    s.Minute = c.minute;
    s.Second = c.second;
    const std::string text = composeBrukerUxd(s);
    if (c.line) {
      EXPECT_NE(text.find(c.line), std::string::npos) << text;
      const Read r = readBytes(ReadBrukerUxd, text);
      ASSERT_TRUE(r.ok);
      EXPECT_EQ(r.scan.Year, c.year);
      EXPECT_EQ(r.scan.Month, c.month);
      EXPECT_EQ(r.scan.Day, c.day);
      EXPECT_EQ(r.scan.Second, c.second);
    } else {
      EXPECT_EQ(text.find("_DATEMEASURED"), std::string::npos) << text;
    }
  }
}

// The value in columns `first` to `last` (from 1) of the line that begins
// with `key` and a blank or "=", as a reader taking fixed columns sees it.
std::string columnsOf(const std::string& text, const std::string& key, std::size_t first, std::size_t last) {
  std::size_t at = 0;
  while ((at = text.find(key, at)) != std::string::npos) {
    const bool lineStart = at == 0 || text[at - 1] == '\n';
    const char next = at + key.size() < text.size() ? text[at + key.size()] : '\0';
    if (lineStart && (next == ' ' || next == '=')) break;
    at += key.size();
  }
  if (at == std::string::npos) return "(no " + key + " line)";
  const std::string line = text.substr(at, text.find("\r\n", at) - at);
  return first > line.size() ? std::string() : line.substr(first - 1, last - first + 1);
}

double numberOf(const std::string& columns) {
  const std::vector<std::string> fields = blankFields(columns);
  if (fields.size() != 1) return -1;
  const RealConversion c = convertReal(fields[0]);
  return c.errorPos == 0 ? c.value : -1;
}

// The range header holds the drive, the start in columns 10-16 of "_2THETA"
// and the number of points in columns 13-19 of "_STEPCOUNT" (the step stays
// in columns 12-20 of "_STEPSIZE"), for readers that take those columns; the
// file still reads back with its own points.
TEST(UxdWriter, RangeHeaderForReadersOfFixedColumns) {
  struct Case {
    double start, step;
    int points, first, last;
    const char* header; // from _DRIVE to _COUNTS
    double columnStart;
  };
  const Case cases[] = {
      {5.0, 0.02, 3901, 1, 3901,
       "_DRIVE='COUPLED'\r\n_STEPMODE='S'\r\n_START=5.0000\r\n_2THETA = 5.0000\r\n_STEPSIZE=0.0200\r\n"
       "_STEPTIME=1.00\r\n_STEPCOUNT = 3901\r\n_COUNTS\r\n",
       5.0},
      // A written range from the second point: its own start and count.
      {22.0, 0.0025, 40, 2, 13,
       "_DRIVE='COUPLED'\r\n_STEPMODE='S'\r\n_START=22.0025\r\n_2THETA =22.0025\r\n_STEPSIZE=0.0025\r\n"
       "_STEPTIME=1.00\r\n_STEPCOUNT = 12\r\n_COUNTS\r\n",
       22.0025},
      {100.5, 0.05, 1000, 1, 1000,
       "_DRIVE='COUPLED'\r\n_STEPMODE='S'\r\n_START=100.5000\r\n_2THETA =100.500\r\n_STEPSIZE=0.0500\r\n"
       "_STEPTIME=1.00\r\n_STEPCOUNT = 1000\r\n_COUNTS\r\n",
       100.5},
      // Rounded to four decimals the start would need eight columns.
      {99.99996, 0.02, 65535, 1, 65535,
       "_DRIVE='COUPLED'\r\n_STEPMODE='S'\r\n_START=99.99996\r\n_2THETA =100.000\r\n_STEPSIZE=0.02000\r\n"
       "_STEPTIME=1.00\r\n_STEPCOUNT = 65535\r\n_COUNTS\r\n",
       100.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    std::vector<float> counts(static_cast<std::size_t>(c.points));
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = static_cast<float>((i * 37) % 5000);
    TScan s = quartzScan(counts);
    s.Start = c.start;
    s.Step = c.step;
    s.Finish = s.Start + (s.Points - 1) * s.Step;
    s.FirstIndex = c.first;
    s.LastIndex = c.last;
    const std::string text = composeBrukerUxd(s);
    EXPECT_NE(text.find(c.header), std::string::npos) << text.substr(0, 400);
    // Keys written before stay.
    EXPECT_TRUE(text.starts_with("_SAMPLE='Quartz'\r\n_ANODE='Cu'\r\n_WL1=1.54056\r\n")) << text.substr(0, 200);

    EXPECT_EQ(numberOf(columnsOf(text, "_2THETA", 10, 16)), c.columnStart);
    EXPECT_EQ(numberOf(columnsOf(text, "_STEPCOUNT", 13, 19)), c.last - c.first + 1);
    EXPECT_NEAR(numberOf(columnsOf(text, "_STEPSIZE", 12, 20)), c.step, 1e-12);

    const Read r = readBytes(ReadBrukerUxd, text);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.scan.Points, c.last - c.first + 1);
    EXPECT_NEAR(r.scan.Start, c.start + (c.first - 1) * c.step, 1e-9);
    EXPECT_EQ(r.scan.Step, c.step);
    EXPECT_TRUE(std::equal(r.scan.Counts.begin(), r.scan.Counts.end(), s.Counts.begin() + (c.first - 1)));
  }
}

TEST(UxdWriter, NegativeGeneratorValuesAndStepMode) {
  TScan s = quartzScan({1, 2});
  s.KV = -5;
  s.MA = 0;
  s.ScanMode = 2;
  const std::string text = composeBrukerUxd(s);
  EXPECT_EQ(text.find("_KV"), std::string::npos);
  EXPECT_EQ(text.find("_MA"), std::string::npos);
  EXPECT_NE(text.find("_STEPMODE='S'\r\n"), std::string::npos);
}

} // namespace
} // namespace morvane

namespace morvane {
namespace {

// ---------------------------------------------------------------- shared pieces

TEST(AngleDecimals, FewestThatKeepEveryAngle) {
  struct Case {
    long double start, step;
    int points, minDecimals;
    long double scale;
    int expected;
  };
  const Case cases[] = {
      {10.0L, 0.02L, 3501, 3, 1, 3},       {10.0L, 0.0025L, 100, 3, 1, 4},    {3.0L, 0.015592L, 2427, 4, 1, 6},
      {5.0125L, 0.005L, 10, 3, 1, 4},      {10.0L, 0.02L, 10, 4, 1, 4},       {10.0L, 0.0025L, 100, 2, 100, 2},
      {3.0L, 0.015592L, 2427, 2, 100, 4},  {10.0L, 0.0386898L, 839, 3, 1, 6}, {10.0L, 0.02L, 1, 7, 1, 7},
      // Half a millionth of a degree over the scan is allowed: a step off by
      // less than that in all does not need more decimals.
      {10.0L, 0.0200000001L, 1000, 3, 1, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(angleDecimals(c.start, c.step, c.points, c.minDecimals, c.scale), c.expected)
        << static_cast<double>(c.step) << " from " << c.minDecimals;
}

TEST(WriteRangeOfAScan, AnglesAndChecks) {
  TScan s = quartzScan(risingCounts(5));
  s.FirstIndex = 2;
  s.LastIndex = 4;
  WriteRange r = writeRange(s);
  EXPECT_EQ(r.count, 3);
  EXPECT_NEAR(static_cast<double>(r.firstAngle), 10.02, 1e-12);
  EXPECT_NEAR(static_cast<double>(r.lastAngle), 10.06, 1e-12);
  EXPECT_EQ(r.at(s, 0), 101.0f);
  s.FirstIndex = 4;
  s.LastIndex = 3;
  EXPECT_EQ(writeRange(s).count, 0);
  // A range outside the counts is never read from.
  s.FirstIndex = 1;
  s.LastIndex = 6;
  EXPECT_THROW(writeRange(s), std::out_of_range);
  s.FirstIndex = 0;
  s.LastIndex = 2;
  EXPECT_THROW(writeRange(s), std::out_of_range);
}

TEST(TextReaderAdditions, CharactersOfTheLineAndBlanks) {
  TextReader r("1.5 CU 2\r\nab\n\n  7");
  EXPECT_EQ(r.readReal(), 1.5);
  EXPECT_EQ(r.readChars(3), " CU");
  EXPECT_EQ(r.readReal(), 2.0);
  EXPECT_EQ(r.readChars(3), ""); // the line end stays unread
  r.skipLine();
  EXPECT_EQ(r.readChars(5), "ab");
  r.skipBlanks();
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readReal(), 7.0);
  r.skipBlanks();
  EXPECT_TRUE(r.atEnd());
}

TEST(FieldsOfText, MissingFieldsAreEmpty) {
  EXPECT_EQ(nthField("14:30", 3, ':', true), "");
  EXPECT_EQ(nthField("14:30", 2, ':', true), "30");
  EXPECT_EQ(nthField("14::30:5", 3, ':', true), "5");
  EXPECT_EQ(nthField("a--b", 3, '-', false), "b");
  EXPECT_EQ(nthField("", 1, '-', false), "");
  EXPECT_EQ(blankFields("  BANK 1  2 "), (std::vector<std::string>{"BANK", "1", "2"}));
  EXPECT_EQ(lineText("a\rb\nc\x1A" "d"), "a b c d");
  EXPECT_EQ(upperAscii("cu\xE9z"), "CU\xE9Z");
}

} // namespace
} // namespace morvane
