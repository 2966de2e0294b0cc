#include "converter/core/file_io.h"
#include "converter/core/philips_rd.h"

#include "converter/core/binary_formats.h"
#include "converter/core/codecs.h"
#include "converter/core/format_table.h"
#include "binary_fixture.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>
#include <string>

namespace morvane {
namespace {

using qmtest::Fixture;
using qmtest::firstDifference;
using qmtest::vaxBitsOfExactFloat;

// Count of a square-root code, so that every count survives the code exactly.
float countOfCode(int code) { return static_cast<float>(code) * code / 100.0f; }

// A 501-point scan from 10.0 to 20.0 degrees, step 0.02; count i has code 100 + i.
TScan scan501() {
  TScan s;
  s.allocateCounts(501);
  for (int i = 0; i < 501; ++i) s.Counts[i] = countOfCode(100 + i);
  s.Start = 10.0;
  s.Step = 0.02;
  s.Finish = 20.0;
  s.StepTime = 1.0;
  s.AnodeNo = kAnodeCu;
  s.Lambda1 = 1.5;
  s.Lambda2 = 1.75;
  s.Alpha2Ratio = 0.5;
  s.Sample = "abc";
  s.Year = 1999;
  s.Month = 12;
  s.Day = 31;
  s.KV = 40;
  s.MA = 30;
  s.HeaderFlag = 9999;
  s.FirstIndex = 1;
  s.LastIndex = 501;
  s.MaxCounts = countOfCode(600);
  return s;
}

// The VAX file of scan501 placed byte by byte from the layout.
std::string vaxFixture501() {
  Fixture f(512 * 4);
  f.text(0, "2DDR")
      .u32(14, vaxBitsOfExactFloat(1.5f))
      .u16(36, 51103) // 31 Dec 1999 packed
      .i16(52, 2000).i16(54, 4000).i16(58, 4).i16(60, -20)
      .u16(64, 600)
      .u32(302, vaxBitsOfExactFloat(1.75f))
      .u32(306, vaxBitsOfExactFloat(0.5f))
      .u16(310, 1)
      .text(332, "abc");
  struct Block {
    int first, last, firstPoint, count;
  };
  const Block blocks[] = {{2000, 2996, 1, 250}, {3000, 3996, 251, 250}, {4000, 4000, 501, 1}};
  for (int b = 0; b < 3; ++b) {
    const std::size_t at = 512 * (b + 1);
    f.i16(at + 0, static_cast<std::int16_t>(blocks[b].first)).i16(at + 2, 4).i16(at + 4, -20)
        .i16(at + 6, static_cast<std::int16_t>(blocks[b].last));
    for (int j = 0; j < blocks[b].count; ++j)
      f.u16(at + 12 + 2 * j, static_cast<std::uint16_t>(100 + blocks[b].firstPoint - 1 + j));
  }
  return f.bytes();
}

TEST(PhilipsVaxRD, WriterMatchesLayoutIn250250And1Blocks) {
  const std::string built = buildPhilipsVaxRD(scan501());
  const std::string expected = vaxFixture501();
  ASSERT_EQ(built.size(), expected.size());
  EXPECT_EQ(firstDifference(built, expected), -1);
}

TEST(PhilipsVaxRD, ReadsBackWhatTheFormatHolds) {
  TScan in;
  in.Site = "kept";
  in.ScanMode = 1;
  ASSERT_TRUE(parsePhilipsVaxRD(vaxFixture501(), in));
  const TScan want = scan501();
  ASSERT_EQ(in.Points, 501);
  ASSERT_EQ(in.Counts.size(), 501u);
  for (int i = 0; i < 501; ++i) ASSERT_EQ(in.Counts[i], want.Counts[i]) << i;
  EXPECT_EQ(in.Start, 10.0);
  EXPECT_EQ(in.Finish, 20.0);
  EXPECT_EQ(in.Step, static_cast<double>(0.02f)); // angle codes carry float precision
  EXPECT_EQ(in.StepTime, 1.0);
  EXPECT_EQ(in.MaxCounts, countOfCode(600));
  EXPECT_EQ(in.AnodeNo, kAnodeCu);
  EXPECT_EQ(in.Lambda1, 1.5);
  EXPECT_EQ(in.Lambda2, 1.75);
  EXPECT_EQ(in.Alpha2Ratio, 0.5);
  EXPECT_FALSE(in.Alpha2Stripped);
  EXPECT_EQ(in.HeaderFlag, 9999); // bit 0 of the flag word not set: kept
  EXPECT_EQ(in.Sample, "abc");    // the field ends at its first NUL
  EXPECT_EQ(in.KV, 0);            // the writer leaves kV and mA zero
  EXPECT_EQ(in.MA, 0);
  EXPECT_EQ(in.Year, 1999);
  EXPECT_EQ(in.Month, 12);
  EXPECT_EQ(in.Day, 31);
  EXPECT_EQ(in.Site, "kept"); // not held by the format
  EXPECT_EQ(in.ScanMode, 1);
}

TEST(PhilipsVaxRD, StrippedFlagGeneratorAndMillisecondCountTime) {
  Fixture f(vaxFixture501());
  f.ch(2, '2').i16(60, 500).u16(18, 45).u16(20, 35).u16(24, 0x0003);
  TScan s;
  ASSERT_TRUE(parsePhilipsVaxRD(f.bytes(), s));
  EXPECT_TRUE(s.Alpha2Stripped);
  EXPECT_EQ(s.StepTime, 0.5); // a code of 0 or more counts milliseconds
  EXPECT_EQ(s.KV, 45);
  EXPECT_EQ(s.MA, 35);
  EXPECT_EQ(s.HeaderFlag, 1);
  // Written back: not stripped any more, kV, mA and flag word 0, 0.5 s as -10.
  s.FirstIndex = 1;
  s.LastIndex = s.Points;
  const std::string out = buildPhilipsVaxRD(s);
  EXPECT_EQ(out.substr(0, 4), "2DDR");
  EXPECT_EQ(qmtest::i16At(out, 60), -10);
  EXPECT_EQ(qmtest::i16At(out, 512 + 4), -10);
  EXPECT_EQ(qmtest::u16At(out, 18), 0);
  EXPECT_EQ(qmtest::u16At(out, 20), 0);
  EXPECT_EQ(qmtest::u16At(out, 24), 0);
}

TEST(PhilipsVaxRD, SampleTextIsCutTo20AndPaddedWithZeros) {
  TScan s = scan501();
  s.Sample = "a sample text longer than twenty";
  const std::string out = buildPhilipsVaxRD(s);
  EXPECT_EQ(out.substr(332, 20), "a sample text longer");
  EXPECT_EQ(out.substr(352, 4), std::string(4, '\0'));
  TScan back;
  ASSERT_TRUE(parsePhilipsVaxRD(out, back));
  EXPECT_EQ(back.Sample, "a sample text longer");
}

TEST(PhilipsVaxRD, RangeOfPointsAndTheLastBlockZeroFilled) {
  TScan s = scan501();
  s.FirstIndex = 101; // 12.0 degrees
  s.LastIndex = 352;  // 252 points: blocks of 250 and 2
  const std::string out = buildPhilipsVaxRD(s);
  ASSERT_EQ(out.size(), 512u * 3);
  EXPECT_EQ(qmtest::i16At(out, 52), 2400);
  EXPECT_EQ(qmtest::i16At(out, 54), 2000 + 351 * 4);
  EXPECT_EQ(qmtest::i16At(out, 1024 + 0), 2000 + 350 * 4);
  EXPECT_EQ(qmtest::u16At(out, 1024 + 12), 100 + 350);
  EXPECT_EQ(qmtest::u16At(out, 1024 + 14), 100 + 351);
  EXPECT_EQ(out.substr(1024 + 16), std::string(512 - 16, '\0')); // no stale counts of block 1
  TScan back;
  ASSERT_TRUE(parsePhilipsVaxRD(out, back));
  ASSERT_EQ(back.Points, 252);
  EXPECT_EQ(back.Start, 12.0);
  for (int i = 0; i < 252; ++i) ASSERT_EQ(back.Counts[i], s.Counts[100 + i]) << i;
}

TEST(PhilipsVaxRD, QuarterGridAnglesAndMaxCountsRoundTrip) {
  TScan s = scan501();
  s.Start = 10.0025; // a quarter step: stored as a negative code
  s.Step = 0.0025;
  s.allocateCounts(300);
  for (int i = 0; i < 300; ++i) s.Counts[i] = countOfCode(2 * i);
  s.LastIndex = 300;
  const std::string out = buildPhilipsVaxRD(s);
  EXPECT_EQ(qmtest::i16At(out, 52), -2001);
  EXPECT_EQ(qmtest::i16At(out, 58), -1);
  TScan back;
  ASSERT_TRUE(parsePhilipsVaxRD(out, back));
  ASSERT_EQ(back.Points, 300);
  EXPECT_NEAR(back.Start, 10.0025, 1e-6);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(back.Counts[i], s.Counts[i]) << i;
}

TEST(PhilipsVaxRD, MalformedFilesAreRejectedAndTheRecordKept) {
  const std::string good = vaxFixture501();
  struct Case {
    const char* what;
    std::string bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", std::string()});
  cases.push_back({"wrong identification", Fixture(good).ch(0, '3').bytes()});
  cases.push_back({"second byte not D", Fixture(good).ch(1, 'X').bytes()});
  cases.push_back({"step 0", Fixture(good).i16(58, 0).bytes()});
  cases.push_back({"last angle before the first", Fixture(good).i16(54, 1000).bytes()});
  // 0.0 to 163.8375 degrees in steps of 0.0025: 65536 points.
  cases.push_back({"65536 points", Fixture(good).i16(52, 0).i16(54, -32768).i16(58, -1).bytes()});
  cases.push_back({"header only", good.substr(0, 512)});
  cases.push_back({"last block missing", good.substr(0, 512 * 3)});
  cases.push_back({"last block cut", good.substr(0, 512 * 4 - 1)});
  cases.push_back({"block claiming 251 counts", Fixture(good).i16(512 + 6, 3000).bytes()});
  cases.push_back({"blocks claiming more counts than points",
                   Fixture(good).i16(1536 + 6, 4004).bytes()});
  cases.push_back({"block with step 0", Fixture(good).i16(1024 + 2, 0).bytes()});
  cases.push_back({"block going backwards", Fixture(good).i16(1024 + 6, 2000).bytes()});
  for (const Case& c : cases) {
    TScan s;
    s.Sample = "before";
    s.Start = 1.25;
    s.StepTime = 7.0;
    EXPECT_FALSE(parsePhilipsVaxRD(c.bytes, s)) << c.what;
    EXPECT_FALSE(s.hasCounts()) << c.what;
    EXPECT_EQ(s.Sample, "before") << c.what;
    EXPECT_EQ(s.Start, 1.25) << c.what;
    EXPECT_EQ(s.StepTime, 7.0) << c.what;
  }
  // Cut short at every offset of the header and the data blocks.
  for (std::size_t n = 0; n < good.size(); ++n) {
    TScan s;
    ASSERT_FALSE(parsePhilipsVaxRD(good.substr(0, n), s)) << n;
  }
  // Blocks after the last point are not read.
  TScan s;
  EXPECT_TRUE(parsePhilipsVaxRD(good + std::string(512, '\x7f'), s));
}

TEST(PhilipsVaxRD, AnodeNumberOutsideTheListIsOther) {
  TScan s;
  ASSERT_TRUE(parsePhilipsVaxRD(Fixture(vaxFixture501()).u8(310, 0).bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeOther);
  ASSERT_TRUE(parsePhilipsVaxRD(Fixture(vaxFixture501()).u8(310, 5).bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeCr);
}

TEST(PhilipsVaxRD, WriterRefusesWhatTheFormatCannotHold) {
  TScan s = scan501();
  s.StepTime = 2000.0; // -40000 does not fit the word
  EXPECT_THROW(buildPhilipsVaxRD(s), std::range_error);
  s = scan501();
  s.Step = 0.0167; // off the 0.0025 grid: the angles would drift
  s.Start = 10.0;
  EXPECT_THROW(buildPhilipsVaxRD(s), std::range_error);
  s = scan501();
  s.Start = 155.0; // the last point (165.0) lies past 163.8375 degrees
  EXPECT_THROW(buildPhilipsVaxRD(s), std::range_error);
  s = scan501();
  s.FirstIndex = 10;
  s.LastIndex = 9; // no point
  EXPECT_THROW(buildPhilipsVaxRD(s), std::out_of_range);
  s.FirstIndex = 1;
  s.LastIndex = 502; // past the counts
  EXPECT_THROW(buildPhilipsVaxRD(s), std::out_of_range);
  s = scan501();
  s.Lambda1 = 1e40;
  EXPECT_THROW(buildPhilipsVaxRD(s), std::overflow_error);
}

// The PC file of points 101 to 200 of scan501 (12.0 to 13.98 degrees).
std::string pcFixture(bool sd) {
  Fixture f(250);
  f.text(0, sd ? "V5RD" : "V3RD")
      .u8(85, 0)
      .u16(90, 40).u16(92, 30)
      .f64(94, 1.5).f64(102, 1.75).f64(110, 0.5)
      .u8(120, 1) // header flag 9999 > 0
      .u16(122, 51103)
      .u16(128, 4).u16(130, 2400).u16(132, 2796)
      .u16(134, 20)
      .u16(136, 600)
      .text(146, "abc")
      .u8(212, 0)
      .f64(214, 0.02).f64(222, 12.0).f64(230, 13.98);
  if (sd) f.grow(560);
  for (int i = 101; i <= 200; ++i) {
    f.grow(2);
    f.u16(f.size() - 2, static_cast<std::uint16_t>(100 + i - 1));
  }
  return f.bytes();
}

TScan pcRange() {
  TScan s = scan501();
  s.FirstIndex = 101;
  s.LastIndex = 200;
  return s;
}

TEST(PhilipsPcRD, WriterMatchesLayoutForRDAndSD) {
  TScan s = pcRange();
  const std::string rd = buildPhilipsPcRD(s);
  EXPECT_EQ(firstDifference(rd, pcFixture(false)), -1);
  s.Options = kOptionOutputSd;
  const std::string sd = buildPhilipsPcRD(s);
  EXPECT_EQ(firstDifference(sd, pcFixture(true)), -1);
  EXPECT_EQ(qmtest::f64At(rd, 230), 13.98);
}

TEST(PhilipsPcRD, ReadsBackTheRange) {
  for (bool sd : {false, true}) {
    TScan s;
    s.Options = sd ? kOptionInputSd : 0;
    ASSERT_TRUE(parsePhilipsPcRD(pcFixture(sd), s)) << sd;
    ASSERT_EQ(s.Points, 100);
    EXPECT_EQ(s.Start, 12.0);
    EXPECT_EQ(s.Finish, 13.98);
    EXPECT_EQ(s.Step, 0.02);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(s.Counts[i], countOfCode(200 + i)) << i;
    EXPECT_EQ(s.StepTime, 1.0);
    EXPECT_EQ(s.MaxCounts, countOfCode(600));
    EXPECT_EQ(s.AnodeNo, kAnodeCu);
    EXPECT_EQ(s.KV, 40);
    EXPECT_EQ(s.MA, 30);
    EXPECT_EQ(s.Lambda1, 1.5);
    EXPECT_EQ(s.Lambda2, 1.75);
    EXPECT_EQ(s.Alpha2Ratio, 0.5);
    EXPECT_EQ(s.HeaderFlag, 1);
    EXPECT_EQ(s.Sample, "abc");
    EXPECT_EQ(s.Year, 1999);
    EXPECT_EQ(s.Month, 12);
    EXPECT_EQ(s.Day, 31);
    EXPECT_FALSE(s.Alpha2Stripped);
  }
}

TEST(PhilipsPcRD, WordAnglesStandInForZeroDoubles) {
  Fixture f(250);
  f.ch(0, 'D').u16(128, 4).u16(130, 2000).u16(132, 4000).u16(134, 20).u8(212, 1).grow(2 * 501);
  TScan s;
  ASSERT_TRUE(parsePhilipsPcRD(f.bytes(), s));
  EXPECT_EQ(s.Step, 0.02);
  EXPECT_EQ(s.Start, 10.0);
  EXPECT_EQ(s.Finish, 20.0);
  EXPECT_EQ(s.Points, 501);
  EXPECT_TRUE(s.Alpha2Stripped);
  // A count time of 1.0 s from a PC file goes to a VAX file as -20.
  s.FirstIndex = 1;
  s.LastIndex = 501;
  EXPECT_EQ(qmtest::i16At(buildPhilipsVaxRD(s), 60), -20);
}

TEST(PhilipsPcRD, SdFileReadAsRdTakesItsBlockAsCounts) {
  TScan s; // input choice "Philips PC RD"
  ASSERT_TRUE(parsePhilipsPcRD(pcFixture(true), s));
  ASSERT_EQ(s.Points, 100);
  EXPECT_EQ(s.Counts[0], 0.0f); // the zero SD block
  // An RD file read as SD lacks 280 counts: rejected, not zero-filled.
  TScan t;
  t.Options = kOptionInputSd;
  EXPECT_FALSE(parsePhilipsPcRD(pcFixture(false), t));
  EXPECT_FALSE(t.hasCounts());
}

TEST(PhilipsPcRD, MalformedFilesAreRejectedAndTheRecordKept) {
  const std::string good = pcFixture(false);
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", std::string()},
      {"wrong identification", Fixture(good).ch(0, 'X').bytes()},
      {"step 0 everywhere", Fixture(good).f64(214, 0.0).u16(128, 0).bytes()},
      {"negative step", Fixture(good).f64(214, -0.02).bytes()},
      {"infinite step", Fixture(good).f64(214, inf).bytes()},
      {"NaN start", Fixture(good).f64(222, nan).bytes()},
      {"70000 points", Fixture(good).f64(222, 0.0).u16(130, 0).f64(230, 69999 * 0.001).f64(214, 0.001).bytes()},
      {"counts end early", good.substr(0, good.size() - 1)},
      {"NaN wavelength", Fixture(good).f64(94, nan).bytes()},
  };
  for (const Case& c : cases) {
    TScan s;
    s.Sample = "before";
    s.Lambda1 = 2.0;
    EXPECT_FALSE(parsePhilipsPcRD(c.bytes, s)) << c.what;
    EXPECT_FALSE(s.hasCounts()) << c.what;
    EXPECT_EQ(s.Sample, "before") << c.what;
    EXPECT_EQ(s.Lambda1, 2.0) << c.what;
  }
  for (std::size_t n = 0; n < good.size(); ++n) {
    TScan s;
    ASSERT_FALSE(parsePhilipsPcRD(good.substr(0, n), s)) << n;
  }
}

TEST(PhilipsPcRD, AnodeByteAndHeaderFlag) {
  TScan s;
  ASSERT_TRUE(parsePhilipsPcRD(Fixture(pcFixture(false)).u8(85, 2).u8(120, 0).bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeCo);
  EXPECT_EQ(s.HeaderFlag, 9999); // byte 120 zero: kept
  ASSERT_TRUE(parsePhilipsPcRD(Fixture(pcFixture(false)).u8(85, 255).bytes(), s));
  EXPECT_EQ(s.AnodeNo, kAnodeOther);
  TScan w = pcRange();
  w.HeaderFlag = 0;
  EXPECT_EQ(buildPhilipsPcRD(w)[120], 0);
  w.HeaderFlag = 9999;
  EXPECT_EQ(buildPhilipsPcRD(w)[120], 1);
}

TEST(PhilipsPcRD, WriterRefusesCountTimeOutsideTheWord) {
  TScan s = pcRange();
  s.StepTime = 4000.0; // 80000 units of 0.05 s
  EXPECT_THROW(buildPhilipsPcRD(s), std::range_error);
  s.StepTime = -1.0;
  EXPECT_THROW(buildPhilipsPcRD(s), std::range_error);
}

TEST(PhilipsFiles, WriteAndReadThroughFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString vax = dir.filePath("scan.rd");
  const QString pc = dir.filePath("scan.sd");
  TScan s = scan501();
  WritePhilipsVaxRD(vax, s);
  s.Options = kOptionOutputSd | kOptionInputSd;
  WritePhilipsPcRD(pc, s);
  TScan a, b;
  b.Options = kOptionInputSd;
  ASSERT_TRUE(ReadPhilipsVaxRD(vax, a));
  ASSERT_TRUE(ReadPhilipsPcRD(pc, b));
  EXPECT_EQ(a.Points, 501);
  EXPECT_EQ(b.Points, 501);
  EXPECT_EQ(a.Counts, b.Counts);
  EXPECT_EQ(a.Counts, s.Counts);
}

TEST(PhilipsFiles, RegisteredForTheirListItems) {
  registerBinaryFormats();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Input items 0, 3, 4 and output items 0, 3, 4 run these readers and writers.
  TScan s = scan501();
  writeWholeFile(dir.filePath("a.rd"), writerForOutput(0)(dir.filePath("a.rd"), s));
  s.Options = kOptionOutputSd;
  writeWholeFile(dir.filePath("a.sd"), writerForOutput(4)(dir.filePath("a.sd"), s));
  TScan v, p;
  ASSERT_TRUE(readerForInput(0)(dir.filePath("a.rd"), v));
  p.Options = kOptionInputSd;
  ASSERT_TRUE(readerForInput(4)(dir.filePath("a.sd"), p));
  EXPECT_EQ(v.Counts, s.Counts);
  EXPECT_EQ(p.Counts, s.Counts);
  EXPECT_FALSE(readerForInput(3)(dir.filePath("a.rd"), p)); // a VAX file is no PC file
}

} // namespace
} // namespace morvane
