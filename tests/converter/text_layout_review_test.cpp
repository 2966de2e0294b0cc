// The text data formats checked once more from hand-placed bytes: full count
// lines that end with their line end, ranges narrower than the scan, files that
// end before the points their header states (rejected, never padded with
// invented counts), header values followed by blanks or comments, and the real
// GSAS file whose bank line states more points than its lines hold.

#include "converter/core/column_formats.h"
#include "converter/core/header_formats.h"
#include "converter/core/text_format_support.h"

#include "scan_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

using testing::quartzScan;
using testing::risingCounts;
using testing::ScratchDir;

struct Read {
  bool ok;
  TScan scan;
};

Read readBytes(const testing::Reader& reader, const std::string& bytes) {
  ScratchDir dir;
  Read r{false, {}};
  r.ok = reader(dir.file("in", bytes), r.scan);
  if (!r.ok) {
    EXPECT_TRUE(r.scan.Counts.empty()) << "a rejection leaves no counts";
  }
  return r;
}

// Counts 100, 101, ... each right-aligned in `width` characters followed by
// `after`.
std::string countRun(int first, int n, int width, const std::string& after = "") {
  std::string s;
  for (int c = first; c < first + n; ++c) {
    const std::string digits = std::to_string(c);
    s += std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits + after;
  }
  return s;
}

// ---------------------------------------------------------------- writers

// A last line that is full ends with its line end; these counts fill exactly
// one line of each layout.
TEST(TextLayoutReview, FullLastCountLineEndsWithItsLineEnd) {
  struct Case {
    const char* what;
    std::string (*compose)(const TScan&);
    int points;
    std::uint8_t options;
    std::string expected;
  };
  const std::string mdiTitle = " 07/23/98 @14:05 DIF Quartz\r\n";
  const Case cases[] = {
      {"TARQ-type, 10 columns", [](const TScan& s) { return composeTarqData(s, "x"); }, 10, 0,
       "  10.000   0.020  10.180Quartz\r\n" + countRun(100, 10, 8) + "\r\n"},
      {"TARQ-type, 8 columns", [](const TScan& s) { return composeTarqData(s, "x"); }, 8, kOptionTarq8Columns,
       "  10.000   0.020  10.140Quartz\r\n" + countRun(100, 8, 7, " ") + "\r\n"},
      {"ScanPI", [](const TScan& s) { return composeScanPi(s, "x"); }, 10, 0,
       "   10.0000 0.0200000   10.1800\r\n" + countRun(100, 10, 5, ".") + "\r\n"},
      {"ScanPI, eleven counts", [](const TScan& s) { return composeScanPi(s, "x"); }, 11, 0,
       "   10.0000 0.0200000   10.2000\r\n" + countRun(100, 10, 5, ".") + "\r\n  110."},
      {"Jade MDI", composeJadeMdi, 8, 0,
       mdiTitle + "10.000 0.020 1.00 CU 1.54056 10.140 8\r\n" + countRun(100, 8, 8) + "\r\n"},
      {"Jade MDI, nine counts", composeJadeMdi, 9, 0,
       mdiTitle + "10.000 0.020 1.00 CU 1.54056 10.160 9\r\n" + countRun(100, 8, 8) + "\r\n     108"},
      {"Bruker UXD", composeBrukerUxd, 8, 0,
       "_SAMPLE='Quartz'\r\n_ANODE='Cu'\r\n_WL1=1.54056\r\n_WL2=1.54433\r\n_WLRATIO=0.50000\r\n"
       "_DATEMEASURED='23-Jul-1998 14:05:00'\r\n_DRIVE='COUPLED'\r\n_STEPMODE='S'\r\n_START=10.0000\r\n"
       "_2THETA =10.0000\r\n_STEPSIZE=0.0200\r\n_STEPTIME=1.00\r\n_STEPCOUNT = 8\r\n_COUNTS\r\n" +
           countRun(100, 8, 8) + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TScan s = quartzScan(risingCounts(c.points));
    s.Options = c.options;
    EXPECT_EQ(c.compose(s), c.expected);
  }
}

// Points 3 to 12 of a twelve-point scan: the headers give the range's own
// first and last angle and its number of points.
TEST(TextLayoutReview, NarrowRangeBytes) {
  TScan s = quartzScan({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  s.FirstIndex = 3;
  s.LastIndex = 12;
  EXPECT_EQ(composeGsas(s, "x"), "Quartz" + std::string(74, ' ') +
                                     "\r\nBANK    1         10         1 CONST       1004.00      2.00     0.000     0.000\r\n"
                                     " 1     3 1     4 1     5 1     6 1     7 1     8 1     9 1    10 1    11 1    12\r\n");
  EXPECT_EQ(composeSietronicsCpi(s, "x"),
            "SIETRONICS XRD SCAN\r\n10.040\r\n10.220\r\n0.020\r\nCu\r\n1.54056\r\n23-7-1998\r\n1.200\r\nQuartz\r\n"
            "SCANDATA\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n");
  s.LastIndex = 5;
  EXPECT_EQ(composeAscii(s, "x"), "Quartz\r\n 10.040 3\r\n 10.060 4\r\n 10.080 5\r\n");
  // Count time 2 s, step 0.05: 1.5 degrees a minute; day and month without
  // leading zeros, the year with its century.
  s.Step = 0.05;
  s.StepTime = 2.0;
  s.Day = 1;
  s.Month = 2;
  s.Year = 2005;
  s.AnodeNo = kAnodeCr;
  s.Lambda1 = 2.2897;
  EXPECT_EQ(composeSietronicsCpi(s, "x"),
            "SIETRONICS XRD SCAN\r\n10.100\r\n10.200\r\n0.050\r\nCr\r\n2.28970\r\n1-2-2005\r\n1.500\r\nQuartz\r\n"
            "SCANDATA\r\n3\r\n4\r\n5\r\n");
}

// The CPI scan rate (degrees a minute) keeps three decimals where they give
// the count time back, and takes more where they do not.
TEST(TextLayoutReview, CpiScanRateKeepsTheCountTime) {
  struct Case {
    double step, stepTime;
    const char* rateLine;
  };
  const Case cases[] = {
      {0.02, 1.0, "\r\n1.200\r\n"},        {0.05, 2.0, "\r\n1.500\r\n"},
      {0.0025, 100.0, "\r\n0.0015\r\n"},   {0.001, 200.0, "\r\n0.0003\r\n"},
      {0.02, 7.0, "\r\n0.1714286\r\n"},    {0.015592, 0.5, "\r\n1.87104\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rateLine);
    TScan s = quartzScan({1, 2, 3});
    s.Step = c.step;
    s.StepTime = c.stepTime;
    const std::string text = composeSietronicsCpi(s, "x");
    EXPECT_NE(text.find(std::string(c.rateLine) + "Quartz\r\nSCANDATA"), std::string::npos) << text;
    const Read r = readBytes(ReadSietronicsCpi, text);
    ASSERT_TRUE(r.ok);
    EXPECT_NEAR(r.scan.StepTime, c.stepTime, 1e-6 * c.stepTime);
  }
}

// ---------------------------------------------------------------- stated counts

// A file that ends before the points its header states is rejected; counts
// present to the last point are read whatever blank lines follow them, and a
// short line inside the file still gives 0 for its missing fields.
TEST(TextLayoutReview, FilesEndingBeforeTheirStatedPointsAreRejected) {
  const std::string cpiHead = "SIETRONICS XRD SCAN\r\n10.0\r\n10.1\r\n0.05\r\nCu\r\n1.5406\r\n1-1-05\r\n3.0\r\nT\r\nSCANDATA\r\n";
  const std::string gsasHead = "T\r\nBANK 1 12 2 CONST 500 10 0 0\r\n";
  const std::string gsasLine1 = " 1     1 1     2 1     3 1     4 1     5 1     6 1     7 1     8 1     9 1    10\r\n";
  const std::string mdiHead = "DIF q\r\n10.0 0.5 2.0 CU 1.54056 11.0 3\r\n";
  struct Case {
    const char* what;
    testing::Reader read;
    std::string bytes;
    std::vector<float> counts; // empty: rejected
  };
  const Case cases[] = {
      {"CPI, all counts", ReadSietronicsCpi, cpiHead + "4\r\n5\r\n6\r\n\r\n  \r\n", {4, 5, 6}},
      {"CPI, one count short", ReadSietronicsCpi, cpiHead + "4\r\n5\r\n", {}},
      {"CPI, one count short, blank lines after", ReadSietronicsCpi, cpiHead + "4\r\n5\r\n\r\n \t\r\n", {}},
      {"CPI, no counts", ReadSietronicsCpi, cpiHead, {}},
      {"CPI, Ctrl-Z before the last count", ReadSietronicsCpi, cpiHead + "4\r\n5\r\n\x1A" "6\r\n", {}},
      {"GSAS fixed, all counts, padded last line", ReadGsas,
       gsasHead + gsasLine1 + " 1    11 1    12" + std::string(64, ' '), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"GSAS fixed, all counts, short last line and blank lines", ReadGsas,
       gsasHead + gsasLine1 + " 1    11 1    12\r\n\r\n\r\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"GSAS fixed, short line inside the file", ReadGsas,
       gsasHead + " 1     1 1     2\r\n 1    11 1    12\r\n", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 11, 12}},
      {"GSAS fixed, blank field inside the last line", ReadGsas,
       gsasHead + gsasLine1 + "         1    12\r\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 12}},
      {"GSAS fixed, last line one field short", ReadGsas, gsasHead + gsasLine1 + " 1    11\r\n", {}},
      {"GSAS fixed, padded last line one field short", ReadGsas,
       gsasHead + gsasLine1 + " 1    11" + std::string(72, ' '), {}},
      {"GSAS fixed, counter prefix without its count", ReadGsas, gsasHead + gsasLine1 + " 1    11 1      \r\n", {}},
      {"GSAS fixed, a whole line missing", ReadGsas, gsasHead + gsasLine1, {}},
      {"GSAS fixed, no count lines", ReadGsas, gsasHead, {}},
      {"GSAS pairs, all", ReadGsas, "T\r\nBANK 1 2 1 CONST 500 10 0 0 ESD\r\n5 1 6 2\r\n", {5, 6}},
      {"GSAS pairs, last deviation missing", ReadGsas, "T\r\nBANK 1 2 1 CONST 500 10 0 0 ESD\r\n5 1 6\r\n", {}},
      {"GSAS pairs, last pair missing", ReadGsas, "T\r\nBANK 1 2 1 CONST 500 10 0 0 ESD\r\n5 1\r\n\r\n", {}},
      {"TARQ-type, all", ReadTarqData, "   1.000   1.000   3.000T\r\n1 2\r\n3\r\n\r\n", {1, 2, 3}},
      {"TARQ-type, one short", ReadTarqData, "   1.000   1.000   3.000T\r\n1 2\r\n\r\n", {}},
      {"TARQ-type, 8 columns, one short", ReadTarqData,
       "   1.000   1.000  10.000T\r\n" + countRun(100, 8, 7, " ") + "\r\n    108 ", {}},
      {"ScanPI, all", ReadScanPi, "1 1 3\r\n    1.    2.    3.\r\n", {1, 2, 3}},
      {"ScanPI, short last line", ReadScanPi, "1 1 3\r\n    1.    2.\r\n", {}},
      {"ScanPI, no count lines", ReadScanPi, "1 1 3\r\n", {}},
      {"ScanPI, a whole line missing", ReadScanPi, "1 1 12\r\n" + countRun(1, 10, 5, ".") + "\r\n\r\n", {}},
      {"Jade MDI, all", ReadJadeMdi, mdiHead + "     1     2\r\n     3", {1, 2, 3}},
      {"Jade MDI, one short", ReadJadeMdi, mdiHead + "     1     2", {}},
      {"Jade MDI, no counts", ReadJadeMdi, mdiHead, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Read r = readBytes(c.read, c.bytes);
    EXPECT_EQ(r.ok, !c.counts.empty());
    if (r.ok) {
      EXPECT_EQ(r.scan.Counts, c.counts);
    }
  }
}

// Every number of points around the line boundaries of each layout reads back
// whole from what its writer wrote: a full or partly blank last line is never
// taken for missing counts.
TEST(TextLayoutReview, EveryPointCountAroundLineBoundariesReadsBack) {
  struct Case {
    const char* what;
    testing::Writer write;
    testing::Reader read;
    std::uint8_t options;
  };
  const Case cases[] = {
      {"CPI", WriteSietronicsCpi, ReadSietronicsCpi, 0}, {"GSAS", WriteGsas, ReadGsas, 0},
      {"TARQ-type", WriteTarqData, ReadTarqData, 0},     {"TARQ-type 8", WriteTarqData, ReadTarqData, kOptionTarq8Columns},
      {"ScanPI", WriteScanPi, ReadScanPi, 0},            {"Jade MDI", WriteJadeMdi, ReadJadeMdi, 0},
      {"Bruker UXD", WriteBrukerUxd, ReadBrukerUxd, 0},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= 21; ++n) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(n) + " points");
      TScan s = quartzScan(risingCounts(n));
      s.Counts.back() = 0.0f; // a last count of 0 is a count
      s.Options = c.options;
      ScratchDir dir;
      c.write(dir.path("out"), s);
      TScan back;
      ASSERT_TRUE(c.read(dir.path("out"), back));
      EXPECT_EQ(back.Counts, s.Counts);
    }
  }
}

// Cut anywhere before its last count, a file of a format that states its
// points lacks at least one of them and is rejected.
TEST(TextLayoutReview, FilesCutBeforeTheirLastCountAreRejected) {
  struct Case {
    const char* fixture;
    testing::Reader read;
  };
  const Case cases[] = {
      {"quartz.cpi", ReadSietronicsCpi},  {"quartz25.gsa", ReadGsas},       {"quartz30.gsa", ReadGsas},
      {"quartz10.dat", ReadTarqData},     {"quartz8.dat", ReadTarqData},    {"quartz.int", ReadScanPi},
      {"quartz_time.mdi", ReadJadeMdi},   {"quartz_notime.mdi", ReadJadeMdi},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string whole = testing::fixture(c.fixture);
    TScan all;
    ASSERT_TRUE(c.read(testing::fixturePath(c.fixture), all));
    // Where the last count's characters begin (a ScanPI count's "." is part
    // of it).
    std::size_t last = whole.find_last_not_of(" \r\n");
    ASSERT_NE(last, std::string::npos);
    while (last > 0 && static_cast<unsigned char>(whole[last - 1]) > 32) --last;
    ScratchDir dir;
    for (std::size_t n = 0; n <= last; ++n) {
      TScan s;
      EXPECT_FALSE(c.read(dir.file("cut", whole.substr(0, n)), s)) << "cut after " << n << " bytes";
      EXPECT_TRUE(s.Counts.empty());
    }
  }
}

// ---------------------------------------------------------------- UXD values

// A numeric header value is the number it begins with: blanks, tabs, units
// or a comment after it leave it whole.
TEST(TextLayoutReview, UxdNumbersFollowedByBlanksOrComments) {
  const std::string bytes =
      "_START=10.5 \r\n"
      "_STEPSIZE=\t0.05\t; degrees\r\n"
      "_STEPTIME= 2.5s\r\n"
      "_WL1=1.54056   \r\n"
      "_WL2=1.5443E0 x\r\n"
      "_WLRATIO=.5;\r\n"
      "_KV=40 kV\r\n"
      "_MA=-30 \r\n"
      "_COUNTS\r\n1 2 3\r\n";
  const Read r = readBytes(ReadBrukerUxd, bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.scan.Start, 10.5);
  EXPECT_EQ(r.scan.Step, 0.05);
  EXPECT_EQ(r.scan.StepTime, 2.5);
  EXPECT_EQ(r.scan.Lambda1, 1.54056);
  EXPECT_EQ(r.scan.Lambda2, 1.5443);
  EXPECT_EQ(r.scan.Alpha2Ratio, 0.5);
  EXPECT_EQ(r.scan.KV, 40);
  EXPECT_EQ(r.scan.MA, -30);
  EXPECT_DOUBLE_EQ(r.scan.Finish, 10.6);
  // Values that are no number give 0 and never reject the file; a number
  // in quotes is no number.
  const Read q = readBytes(ReadBrukerUxd, "_STEPSIZE=1\r\n_WL1='1.54'\r\n_START=\r\n_KV=x40\r\n_STEPTIME=1e\r\n_COUNTS\r\n7\r\n");
  ASSERT_TRUE(q.ok);
  EXPECT_EQ(q.scan.Lambda1, 0.0);
  EXPECT_EQ(q.scan.Start, 0.0);
  EXPECT_EQ(q.scan.KV, 0);
  EXPECT_EQ(q.scan.StepTime, 1.0);
}

// ---------------------------------------------------------------- real GSAS file

// The real file's bank line states 2415 points in 242 records; its lines hold
// 240 records, the last with 5 of its 10 fields: 2395 counts. It is rejected.
// With a bank line that states what the lines hold, every count is read from
// its 6-character field after the 2-character counter number.
TEST(TextLayoutReview, GsasFileHoldingFewerCountsThanItsBankLineStates) {
  QM_REQUIRE_SAMPLE(path, "gsas/PrSrMnO.gda");
  TScan s;
  EXPECT_FALSE(ReadGsas(QString::fromStdString(path), s));
  EXPECT_TRUE(s.Counts.empty());

  std::string bytes = qmtest::readFileBytes(path);
  const std::string stated = "BANK 1 2415 242 CONST 600 5 0 0";
  const std::size_t at = bytes.find(stated);
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, stated.size(), "BANK 1 2395 240 CONST 600 5 0 0");
  const Read r = readBytes(ReadGsas, bytes);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.scan.Points, 2395);
  EXPECT_EQ(r.scan.Start, 6.0);
  EXPECT_EQ(r.scan.Step, 0.05);
  EXPECT_DOUBLE_EQ(r.scan.Finish, 6.0 + 2394 * 0.05);
  // First line: " 3    29 3    24 ...", the line of the first counter-number
  // change: " 4   104 4   105 4   142", and the last line " 1    32 ... 1    15".
  EXPECT_EQ(r.scan.Counts[0], 29.0f);
  EXPECT_EQ(r.scan.Counts[1], 24.0f);
  EXPECT_EQ(r.scan.Counts[60], 104.0f);
  EXPECT_EQ(r.scan.Counts[62], 142.0f);
  EXPECT_EQ(r.scan.Counts[2390], 32.0f);
  EXPECT_EQ(r.scan.Counts[2394], 15.0f);
  // One more point stated than the lines hold: rejected too.
  bytes.replace(at, stated.size(), "BANK 1 2396 240 CONST 600 5 0 0");
  EXPECT_FALSE(readBytes(ReadGsas, bytes).ok);
}

} // namespace
} // namespace morvane
