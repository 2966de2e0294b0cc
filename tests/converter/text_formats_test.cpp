// Readers and writers of the text data formats against hand-written fixture
// files, their edge cases and their rejections of malformed files.

#include "converter/core/file_io.h"
#include "converter/core/column_formats.h"
#include "converter/core/header_formats.h"
#include "converter/core/option_fields.h"
#include "converter/core/text_format_support.h"
#include "converter/core/text_formats.h"

#include "scan_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace morvane {
namespace {

using namespace std::string_literals;
using testing::fixture;
using testing::fixturePath;
using testing::quartzScan;
using testing::risingCounts;
using testing::ScratchDir;

// A record as an earlier file may have left it: every value a reader does
// not set must keep these.
TScan staleScan() {
  TScan s;
  s.Sample = "stale";
  s.User = "stale user";
  s.StepTime = 7.5;
  s.AnodeNo = kAnodeFe;
  s.Lambda1 = 9.9;
  s.Lambda2 = 9.8;
  s.Day = 9;
  s.Month = 9;
  s.Year = 1999;
  s.Hour = 9;
  s.Minute = 9;
  s.Second = 9;
  s.Alpha2Ratio = 0.25;
  s.KV = 9;
  s.MA = 9;
  s.ScanMode = 1;
  return s;
}

struct FormatCase {
  const char* fixture;
  testing::Writer write;
  testing::Reader read;
  std::function<TScan()> scan;
  // Checks of what the format holds beyond points and angles, on the record
  // read back over staleScan().
  std::function<void(const TScan& back)> check;
};

TScan quartz4() { return quartzScan({100, 120, 5000, 7}); }

TScan minimalUxdScan() {
  TScan s = quartz4();
  s.Sample.clear();
  s.Day = 0;
  s.AnodeNo = kAnodeOther;
  s.Lambda1 = 0;
  s.Lambda2 = 0;
  s.Alpha2Ratio = 0;
  return s;
}

TScan fullUxdScan() {
  TScan s = quartzScan(risingCounts(20));
  s.User = "Lab";
  s.Site = "Campus";
  s.Alpha2Ratio = 0.5;
  s.Minute = 30;
  s.Second = 5;
  s.KV = 40;
  s.MA = 30;
  s.ScanMode = 1;
  return s;
}

const std::vector<FormatCase>& formatCases() {
  static const std::vector<FormatCase> cases = {
      {"quartz.dat", WriteAscii, ReadAscii, quartz4,
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "Quartz");
         EXPECT_EQ(b.StepTime, 7.5);
         EXPECT_EQ(b.AnodeNo, kAnodeFe);
       }},
      {"quartz.cpi", WriteSietronicsCpi, ReadSietronicsCpi, quartz4,
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "Quartz");
         EXPECT_EQ(b.AnodeNo, kAnodeCu);
         EXPECT_EQ(b.Lambda1, 1.54056);
         EXPECT_EQ(b.Lambda2, 1.54433);
         EXPECT_EQ(b.Day, 23);
         EXPECT_EQ(b.Month, 7);
         EXPECT_EQ(b.Year, 1998);
         EXPECT_NEAR(b.StepTime, 1.0, 1e-12);
         EXPECT_EQ(b.Hour, 9);
       }},
      {"quartz25.gsa", WriteGsas, ReadGsas, [] { return quartzScan(risingCounts(25)); },
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "Quartz" + std::string(74, ' '));
         EXPECT_EQ(b.StepTime, 7.5);
       }},
      {"quartz30.gsa", WriteGsas, ReadGsas, [] { return quartzScan(risingCounts(30)); },
       [](const TScan& b) { EXPECT_EQ(b.Sample.size(), 80u); }},
      {"quartz10.dat", WriteTarqData, ReadTarqData, quartz4,
       [](const TScan& b) { EXPECT_EQ(b.Sample, "Quartz"); }},
      {"quartz8.dat", WriteTarqData, ReadTarqData,
       [] {
         TScan s = quartzScan(risingCounts(20));
         s.Options = kOptionTarq8Columns;
         return s;
       },
       [](const TScan& b) { EXPECT_EQ(b.Sample, "Quartz"); }},
      {"quartz.int", WriteScanPi, ReadScanPi, quartz4,
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "stale"); // ScanPI holds no title
         EXPECT_EQ(b.StepTime, 7.5);
       }},
      {"quartz_time.mdi", WriteJadeMdi, ReadJadeMdi, [] { return quartzScan(risingCounts(20)); },
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "Quartz");
         EXPECT_EQ(b.Month, 7);
         EXPECT_EQ(b.Day, 23);
         EXPECT_EQ(b.Year, 1998);
         EXPECT_EQ(b.Hour, 14);
         EXPECT_EQ(b.Minute, 5);
         EXPECT_EQ(b.StepTime, 1.0);
         EXPECT_EQ(b.AnodeNo, kAnodeCu);
         EXPECT_EQ(b.Lambda1, 1.54056);
         EXPECT_EQ(b.Lambda2, 1.54433); // from the anode, not the earlier file
       }},
      {"quartz_notime.mdi", WriteJadeMdi, ReadJadeMdi,
       [] {
         TScan s = quartzScan(risingCounts(20));
         s.Hour = 0;
         s.Minute = 0;
         s.Month = 1;
         s.Day = 2;
         s.Year = 2005;
         return s;
       },
       [](const TScan& b) {
         EXPECT_EQ(b.Month, 1);
         EXPECT_EQ(b.Day, 2);
         EXPECT_EQ(b.Year, 2005);
         EXPECT_EQ(b.Hour, 9); // no time in the title: kept
         EXPECT_EQ(b.Minute, 9);
       }},
      {"minimal.uxd", WriteBrukerUxd, ReadBrukerUxd, minimalUxdScan,
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "stale");
         EXPECT_EQ(b.ScanMode, 0);
         EXPECT_EQ(b.StepTime, 1.0);
         EXPECT_EQ(b.Lambda1, 9.9);
         EXPECT_EQ(b.Day, 9);
       }},
      {"full.uxd", WriteBrukerUxd, ReadBrukerUxd, fullUxdScan,
       [](const TScan& b) {
         EXPECT_EQ(b.Sample, "Quartz");
         EXPECT_EQ(b.User, "Lab");
         EXPECT_EQ(b.AnodeNo, kAnodeCu);
         EXPECT_EQ(b.Lambda1, 1.54056);
         EXPECT_EQ(b.Lambda2, 1.54433);
         EXPECT_EQ(b.Alpha2Ratio, 0.5);
         EXPECT_EQ(b.Day, 23);
         EXPECT_EQ(b.Month, 7);
         EXPECT_EQ(b.Year, 1998);
         EXPECT_EQ(b.Hour, 14);
         EXPECT_EQ(b.Minute, 30);
         EXPECT_EQ(b.Second, 5);
         EXPECT_EQ(b.KV, 40);
         EXPECT_EQ(b.MA, 30);
         EXPECT_EQ(b.ScanMode, 1);
       }},
  };
  return cases;
}

void expectSamePoints(const TScan& back, const TScan& original) {
  ASSERT_EQ(back.Points, original.LastIndex - original.FirstIndex + 1);
  ASSERT_EQ(back.Counts.size(), back.Points);
  const double first = original.Start + (original.FirstIndex - 1) * original.Step;
  for (int i = 0; i < back.Points; ++i) {
    EXPECT_NEAR(back.Start + i * back.Step, first + i * original.Step, 1e-6) << "point " << i + 1;
    EXPECT_EQ(back.Counts[i], original.Counts[original.FirstIndex - 1 + i]) << "point " << i + 1;
  }
  // The finish a header states may be rounded to fit its column; no point's
  // angle is taken from it.
  EXPECT_NEAR(back.Finish, first + (back.Points - 1) * original.Step, 1e-5);
}

TEST(TextFormats, WritersGiveTheFixtureBytes) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    ScratchDir dir;
    c.write(dir.path("out"), c.scan());
    EXPECT_EQ(dir.bytesOf("out"), fixture(c.fixture));
  }
}

TEST(TextFormats, FixturesReadBackAsTheRecord) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    TScan back = staleScan();
    ASSERT_TRUE(c.read(fixturePath(c.fixture), back));
    expectSamePoints(back, c.scan());
    c.check(back);
  }
}

// Every line end reads alike: the fixtures with LF only and with CR only.
TEST(TextFormats, LineEndsLfAndCrReadLikeCrLf) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    const std::string crlf = fixture(c.fixture);
    for (const char* end : {"\n", "\r"}) {
      std::string other;
      for (std::size_t i = 0; i < crlf.size(); ++i) {
        if (crlf.compare(i, 2, "\r\n") == 0) {
          other += end;
          ++i;
        } else {
          other += crlf[i];
        }
      }
      ScratchDir dir;
      TScan a = staleScan(), b = staleScan();
      ASSERT_TRUE(c.read(fixturePath(c.fixture), a));
      ASSERT_TRUE(c.read(dir.file("in", other), b));
      EXPECT_EQ(a.Counts, b.Counts);
      EXPECT_EQ(a.Start, b.Start);
      EXPECT_EQ(a.Step, b.Step);
      EXPECT_EQ(a.Sample, b.Sample);
    }
  }
}

// A file cut at any byte never hangs or reads past its end; what is read is
// either rejected or a whole record.
TEST(TextFormats, FilesCutAnywhere) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    const std::string whole = fixture(c.fixture);
    ScratchDir dir;
    for (std::size_t n = 0; n < whole.size(); ++n) {
      TScan s = staleScan();
      if (c.read(dir.file("cut", whole.substr(0, n)), s))
        EXPECT_EQ(s.Counts.size(), s.Points) << n;
      else
        EXPECT_TRUE(s.Counts.empty()) << n;
    }
  }
}

// A written range narrower than the scan: headers give that range's angles
// and reading back gives exactly its points.
TEST(TextFormats, NarrowRangeReadsBackAsThatRange) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    TScan s = c.scan();
    s.FirstIndex = 2;
    s.LastIndex = s.Points - 1;
    ScratchDir dir;
    c.write(dir.path("out"), s);
    TScan back = staleScan();
    ASSERT_TRUE(c.read(dir.path("out"), back));
    expectSamePoints(back, s);
  }
}

// Steps and starts that need more than the header's usual decimals are
// written with as many as they need, so no angle drifts.
TEST(TextFormats, HeaderAnglesKeepEveryPointWithinAMillionthOfADegree) {
  struct Angles {
    double start, step;
  };
  for (const Angles a : {Angles{10.0, 0.0025}, Angles{3.0, 0.015592}, Angles{5.0125, 0.005}, Angles{22.0, 0.02}}) {
    for (const FormatCase& c : formatCases()) {
      SCOPED_TRACE(std::string(c.fixture) + " step " + std::to_string(a.step));
      TScan s = quartzScan(risingCounts(2000));
      s.Start = a.start;
      s.Step = a.step;
      s.Finish = s.Start + (s.Points - 1) * s.Step;
      ScratchDir dir;
      c.write(dir.path("out"), s);
      TScan back = staleScan();
      ASSERT_TRUE(c.read(dir.path("out"), back));
      expectSamePoints(back, s);
    }
  }
}

TEST(TextFormats, StepsWrittenWithTheDecimalsTheyNeed) {
  TScan s = quartzScan(risingCounts(5));
  s.Step = 0.0025;
  EXPECT_NE(composeSietronicsCpi(s, "x").find("\r\n0.0025\r\n"), std::string::npos);
  EXPECT_EQ(composeTarqData(s, "x").substr(0, 24), " 10.0000  0.0025 10.0100");
  EXPECT_NE(composeBrukerUxd(s).find("_STEPSIZE=0.0025\r\n"), std::string::npos);
  EXPECT_NE(composeBrukerUxd(s).find("_START=10.0000\r\n"), std::string::npos);
  s.Start = 3.0;
  s.Step = 0.015592;
  EXPECT_NE(composeBrukerUxd(s).find("_STEPSIZE=0.015592\r\n"), std::string::npos);
  EXPECT_NE(composeJadeMdi(s).find("3.000000 0.015592 1.00 CU"), std::string::npos);
  EXPECT_NE(composeGsas(s, "x").find("  300.0000    1.5592"), std::string::npos);
  // A step the header's decimals hold stays as it was.
  s.Step = 0.02;
  EXPECT_NE(composeBrukerUxd(s).find("_STEPSIZE=0.0200\r\n"), std::string::npos);
}

TEST(TextFormats, EmptyRangeWritesOnlyTheHeader) {
  TScan s = quartz4();
  s.FirstIndex = 3;
  s.LastIndex = 2;
  EXPECT_EQ(composeAscii(s, "x"), "Quartz\r\n");
  EXPECT_EQ(composeScanPi(s, "x"), "   10.0400 0.0200000   10.0200\r\n");
  EXPECT_EQ(composeTarqData(s, "x"), "  10.040   0.020  10.020Quartz\r\n");
  const std::string gsas = composeGsas(s, "x");
  EXPECT_EQ(gsas.size(), 164u);
  EXPECT_NE(gsas.find("BANK    1          0         0 CONST"), std::string::npos);
  EXPECT_TRUE(composeBrukerUxd(s).ends_with("_COUNTS\r\n"));
}

// Counts too wide for their fixed field are refused with the file's name;
// nothing is written.
TEST(TextFormats, CountsTooWideForTheirFieldAreRefused) {
  struct Case {
    const char* what;
    testing::Writer write;
    float fits, tooWide;
  };
  const Case cases[] = {
      {"ScanPI", WriteScanPi, 99999.0f, 100000.0f},
      {"GSAS", WriteGsas, 999999.0f, 1000000.0f},
      {"TARQ-type 10 columns", WriteTarqData, 9999999.0f, 10000000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    TScan s = quartz4();
    s.Counts[2] = c.fits;
    EXPECT_NO_THROW(c.write(dir.path("fits.dat"), s));
    s.Counts[2] = c.tooWide;
    try {
      c.write(dir.path("wide.dat"), s);
      ADD_FAILURE() << "written";
    } catch (const WriteRefusedError& e) {
      EXPECT_NE(std::string(e.what()).find(dir.path("wide.dat").toStdString()), std::string::npos) << e.what();
    }
    EXPECT_FALSE(QFile::exists(dir.path("wide.dat")));
  }
  // The eight-column layout always has a blank after each count.
  TScan s = quartz4();
  s.Options = kOptionTarq8Columns;
  s.Counts[1] = 123456789.0f;
  ScratchDir dir;
  WriteTarqData(dir.path("eight.dat"), s);
  TScan back;
  ASSERT_TRUE(ReadTarqData(dir.path("eight.dat"), back));
  EXPECT_EQ(back.Counts, s.Counts);
}

TEST(TextFormats, CountsThatFillTheirFieldReadBack) {
  // The widest count each fixed field holds, and counts that fill the fields
  // of the free-format layouts.
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    TScan s = c.scan();
    const std::string f = c.fixture;
    const float widest = f.ends_with(".int") ? 99999.0f : f.ends_with(".gsa") ? 999999.0f : 12345678.0f;
    if (f == "quartz10.dat") continue; // below
    for (float& x : s.Counts) x = widest;
    ScratchDir dir;
    c.write(dir.path("out"), s);
    TScan back = staleScan();
    ASSERT_TRUE(c.read(dir.path("out"), back));
    EXPECT_EQ(back.Counts, s.Counts);
  }
  TScan s = quartz4();
  for (float& x : s.Counts) x = 9999999.0f;
  ScratchDir dir;
  WriteTarqData(dir.path("out"), s);
  TScan back;
  ASSERT_TRUE(ReadTarqData(dir.path("out"), back));
  EXPECT_EQ(back.Counts, s.Counts);
}

// Texts with line ends, Ctrl-Z or NUL (from binary headers) never break the
// written file.
TEST(TextFormats, TitlesWithControlCharactersStayOnTheirLine) {
  for (const FormatCase& c : formatCases()) {
    SCOPED_TRACE(c.fixture);
    TScan s = c.scan();
    s.Sample = "Qu\rar\nt\x1A"s + "z\0x"s;
    ScratchDir dir;
    c.write(dir.path("out"), s);
    const std::string bytes = dir.bytesOf("out");
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_EQ(bytes.find('\x1A'), std::string::npos);
    TScan back = staleScan();
    ASSERT_TRUE(c.read(dir.path("out"), back));
    EXPECT_EQ(back.Counts, s.Counts);
  }
}

TEST(TextFormats, RegistrationFillsTheFormatTables) {
  registerTextFormats();
  for (int i : {1, 5, 6, 7, 8, 11, 12}) EXPECT_TRUE(readerForInput(i)) << i;
  for (int i : {1, 5, 6, 7, 8, 9, 12, 13}) EXPECT_TRUE(writerForOutput(i)) << i;
  ScratchDir dir;
  TScan s = quartz4();
  writeWholeFile(dir.path("x.int"), writerForOutput(9)(dir.path("x.int"), s));
  EXPECT_EQ(dir.bytesOf("x.int"), fixture("quartz.int"));
  TScan back;
  EXPECT_TRUE(readerForInput(8)(dir.path("x.int"), back));
}

TEST(TextFormats, MissingInputFileIsAnErrorNotARejection) {
  TScan s;
  for (const FormatCase& c : formatCases())
    EXPECT_ANY_THROW(c.read("/nonexistent/folder/file.dat", s)) << c.fixture;
}

} // namespace
} // namespace morvane
