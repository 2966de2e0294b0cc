// Second look at the binary layouts: small files placed byte by byte from the
// layout tables, with values chosen to reach the corners the first tests do
// not (quarter-grid angles, unsigned generator words, full-width texts, a
// word angle that must lose to its double, an SD block of non-zero bytes,
// sign-extended generator words, scan-mode words with other bits set). Each
// file is read and every field of the record compared; the record read is
// then written and compared with bytes placed by hand again.

#include "converter/core/codecs.h"
#include "converter/core/diffrac_raw.h"
#include "converter/core/philips_rd.h"
#include "binary_fixture.h"

#include "converter/core/file_io.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace morvane {
namespace {

using qmtest::Fixture;
using qmtest::firstDifference;

// VAX F_floating bits of a value, worked out with frexp instead of bit
// fiddling: value = 0.1f x 2^(e-128) with f the fraction bits after the
// leading 1, cut (not rounded) to 23 bits. For the values used here the bits
// past the 23rd are not all ones, so the 39-bit rounding of the writer makes
// no difference.
std::uint32_t vaxBits(double value) {
  int e2 = 0;
  const double m = std::frexp(std::fabs(value), &e2); // value = m * 2^e2, 0.5 <= m < 1
  const std::uint32_t e = static_cast<std::uint32_t>(e2 + 128);
  const std::uint32_t fraction = static_cast<std::uint32_t>(std::floor((2.0 * m - 1.0) * 8388608.0));
  const std::uint32_t first = (value < 0 ? 0x8000u : 0u) | (e << 7) | (fraction >> 16);
  const std::uint32_t second = fraction & 0xFFFFu;
  return first | (second << 16); // file order: first word, then second word
}
double vaxValue(double value) {
  int e2 = 0;
  const double m = std::frexp(value, &e2);
  return std::ldexp(std::floor(m * 16777216.0), e2 - 24);
}

std::string show(const std::string& a, const std::string& b) {
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at " +
         std::to_string(firstDifference(a, b));
}

// A record whose every field holds something other than a start value, so a
// reader that sets a field its format does not hold is seen.
TScan marked() {
  TScan s;
  s.Start = -1.0;
  s.Finish = -1.0;
  s.Step = -1.0;
  s.StepTime = 99.0;
  s.MaxCounts = -1.0f;
  s.Sample = "old sample";
  s.Site = "old site";
  s.User = "old user";
  s.AnodeNo = kAnodeCr;
  s.Lambda1 = 9.0;
  s.Lambda2 = 9.5;
  s.Alpha2Stripped = false;
  s.Alpha2Ratio = 0.75;
  s.HeaderFlag = 4242;
  s.ScanMode = 77;
  s.KV = 11;
  s.MA = 12;
  s.Day = 21;
  s.Month = 6;
  s.Year = 1977;
  s.Hour = 1;
  s.Minute = 2;
  s.Second = 3;
  return s;
}

// ---------------------------------------------------------------------------
// Square-root count code of whole counts, checked without taking a root: the
// code is the 32-bit float nearest 10 x sqrt(count), rounded half to even and
// kept to 64535. A float f is that nearest float exactly when the squares of
// the midpoints to its neighbours bracket 100 x count; those squares need 50
// bits, which a long double holds exactly.

TEST(BinaryLayoutReview, SquareRootCodeOfWholeCounts) {
  // Is f the float nearest 10 x sqrt(count)? (count a float, so exact)
  auto nearest = [](float f, float count) {
    const long double target = 100.0L * count;
    const long double below = (static_cast<long double>(f) + std::nextafter(f, -1.0f)) / 2.0L;
    const long double above = (static_cast<long double>(f) + std::nextafter(f, 1e9f)) / 2.0L;
    return below * below <= target && target <= above * above;
  };
  auto check = [&](long whole) {
    const float count = static_cast<float>(whole); // above 2^24 a float holds even counts only
    const std::uint16_t code = EncodeSqrtCounts(count);
    // A first guess at the nearest float, then a walk to it.
    float f = static_cast<float>(std::sqrt(static_cast<double>(count)) * 10.0);
    for (int i = 0; i < 4 && !nearest(f, count); ++i) {
      const long double sq = static_cast<long double>(f) * f;
      f = std::nextafter(f, sq < 100.0L * count ? 1e9f : -1.0f);
    }
    ASSERT_TRUE(whole == 0 || nearest(f, count)) << whole;
    const float expected = std::min(std::nearbyint(f), 64535.0f);
    ASSERT_EQ(code, static_cast<std::uint16_t>(expected)) << whole;
  };
  for (long c = 0; c <= 300000; ++c) check(c);
  for (long c = 300001; c <= 45000000; c += 2053) check(c);
  // 10 x root = 2075.49994..., whose float is 2075.5: ties to even, 2076.
  EXPECT_EQ(EncodeSqrtCounts(43077.0f), 2076);
}

// ---------------------------------------------------------------------------
// Philips VAX RD: 4 points from 20.0025 degrees (a quarter step, code -4001)
// in steps of 0.005; stripped; flag bit set; 0.25 s in milliseconds.

std::string vaxFile() {
  Fixture f(1024);
  f.text(0, "2D2R")
      .u32(14, vaxBits(1.93604))
      .u16(18, 45000) // kV above 32767: an unsigned word
      .u16(20, 35)
      .u16(24, 3)                        // bit 0 set
      .u16(36, 103 * 512 + 3 * 32 + 7)   // 7 March 2003
      .i16(52, -4001)                    // 20.005 - 0.0025
      .i16(54, -4004)                    // 20.02 - 0.0025
      .i16(58, 1)                        // 0.005
      .i16(60, 250)                      // 250 ms
      .u16(64, 300)                      // largest count 900
      .u32(302, vaxBits(1.93991))
      .u32(306, vaxBits(0.5))
      .u8(310, 4)
      .text(332, "Fe2O3 hematite run 7"); // exactly 20 characters
  f.i16(512 + 0, -4001).i16(512 + 2, 1).i16(512 + 4, 250).i16(512 + 6, -4004);
  f.u16(512 + 12, 100).u16(512 + 14, 0).u16(512 + 16, 300).u16(512 + 18, 65535);
  return f.bytes();
}

TEST(BinaryLayoutReview, VaxFileReadFieldByField) {
  TScan s = marked();
  ASSERT_TRUE(parsePhilipsVaxRD(vaxFile(), s));
  ASSERT_EQ(s.Points, 4);
  ASSERT_EQ(s.Counts.size(), 4u);
  EXPECT_EQ(s.Counts[0], 100.0f);
  EXPECT_EQ(s.Counts[1], 0.0f);
  EXPECT_EQ(s.Counts[2], 900.0f);
  EXPECT_EQ(s.Counts[3], static_cast<float>(65535.0 * 65535.0 / 100.0));
  EXPECT_NEAR(s.Start, 20.0025, 2e-6);
  EXPECT_NEAR(s.Finish, 20.0175, 2e-6);
  EXPECT_NEAR(s.Step, 0.005, 1e-9);
  EXPECT_EQ(s.StepTime, 0.25);
  EXPECT_EQ(s.MaxCounts, 900.0f);
  EXPECT_EQ(s.AnodeNo, kAnodeFe);
  EXPECT_EQ(s.Lambda1, vaxValue(1.93604));
  EXPECT_EQ(s.Lambda2, vaxValue(1.93991));
  EXPECT_EQ(s.Alpha2Ratio, 0.5);
  EXPECT_TRUE(s.Alpha2Stripped);
  EXPECT_EQ(s.HeaderFlag, 1);
  EXPECT_EQ(s.Sample, "Fe2O3 hematite run 7");
  EXPECT_EQ(s.KV, 45000);
  EXPECT_EQ(s.MA, 35);
  EXPECT_EQ(s.Year, 2003);
  EXPECT_EQ(s.Month, 3);
  EXPECT_EQ(s.Day, 7);
  // Not in the format: kept.
  EXPECT_EQ(s.Site, "old site");
  EXPECT_EQ(s.User, "old user");
  EXPECT_EQ(s.ScanMode, 77);
  EXPECT_EQ(s.Hour, 1);
  EXPECT_EQ(s.Minute, 2);
  EXPECT_EQ(s.Second, 3);
}

TEST(BinaryLayoutReview, VaxFileWrittenForPointsTwoAndThree) {
  TScan s;
  ASSERT_TRUE(parsePhilipsVaxRD(vaxFile(), s));
  s.FirstIndex = 2;
  s.LastIndex = 3;
  s.MaxCounts = 900.0f;
  Fixture f(1024);
  f.text(0, "2DDR") // no longer stripped; kV, mA and flag word zero
      .u32(14, vaxBits(1.93604))
      .u16(36, 103 * 512 + 3 * 32 + 7)
      .i16(52, -4002) // 20.0075
      .i16(54, -4003) // 20.0125
      .i16(58, 1)
      .i16(60, -5) // 0.25 s in units of 0.05 s
      .u16(64, 300)
      .u32(302, vaxBits(1.93991))
      .u32(306, vaxBits(0.5))
      .u16(310, 4)
      .text(332, "Fe2O3 hematite run 7");
  f.i16(512 + 0, -4002).i16(512 + 2, 1).i16(512 + 4, -5).i16(512 + 6, -4003);
  f.u16(512 + 12, 0).u16(512 + 14, 300);
  const std::string out = buildPhilipsVaxRD(s);
  EXPECT_EQ(out, f.bytes()) << show(out, f.bytes());
}

// ---------------------------------------------------------------------------
// Philips PC SD: 4 points from 5.0 in steps of 0.01 in the doubles, with word
// angles that disagree (the doubles win), an SD block of 0xFF bytes.

std::string pcSdFile() {
  Fixture f(250);
  f.text(0, "D5RD")
      .u8(85, 1) // Mo
      .u16(90, 50)
      .u16(92, 40)
      .f64(94, 0.70930)
      .f64(102, 0.71354)
      .f64(110, 0.52)
      .u8(120, 7)
      .u16(122, 88 * 512 + 11 * 32 + 2) // 2 November 1988
      .u16(128, 9999)
      .u16(130, 1)
      .u16(132, 2)
      .u16(134, 30) // 1.5 s
      .u16(136, 40) // largest count 16
      .text(146, "MoO3")
      .text(151, "junk") // after the NUL: not part of the text
      .u8(212, 2)
      .f64(214, 0.01)
      .f64(222, 5.0)
      .f64(230, 5.03);
  f.append(std::string(560, '\xFF'));
  for (std::uint16_t code : {10, 20, 30, 40}) {
    f.grow(2);
    f.u16(f.size() - 2, code);
  }
  return f.bytes();
}

TEST(BinaryLayoutReview, PcSdFileReadFieldByField) {
  TScan s = marked();
  s.Options = kOptionInputSd;
  ASSERT_TRUE(parsePhilipsPcRD(pcSdFile(), s));
  ASSERT_EQ(s.Points, 4);
  ASSERT_EQ(s.Counts.size(), 4u);
  EXPECT_EQ(s.Counts[0], 1.0f);
  EXPECT_EQ(s.Counts[1], 4.0f);
  EXPECT_EQ(s.Counts[2], 9.0f);
  EXPECT_EQ(s.Counts[3], 16.0f);
  EXPECT_EQ(s.Start, 5.0);
  EXPECT_EQ(s.Finish, 5.03);
  EXPECT_EQ(s.Step, 0.01);
  EXPECT_EQ(s.StepTime, 30 * 0.05);
  EXPECT_EQ(s.MaxCounts, 16.0f);
  EXPECT_EQ(s.AnodeNo, kAnodeMo);
  EXPECT_EQ(s.Lambda1, 0.70930);
  EXPECT_EQ(s.Lambda2, 0.71354);
  EXPECT_EQ(s.Alpha2Ratio, 0.52);
  EXPECT_TRUE(s.Alpha2Stripped);
  EXPECT_EQ(s.HeaderFlag, 1);
  EXPECT_EQ(s.Sample, "MoO3");
  EXPECT_EQ(s.KV, 50);
  EXPECT_EQ(s.MA, 40);
  EXPECT_EQ(s.Year, 1988);
  EXPECT_EQ(s.Month, 11);
  EXPECT_EQ(s.Day, 2);
  EXPECT_EQ(s.Site, "old site");
  EXPECT_EQ(s.User, "old user");
  EXPECT_EQ(s.ScanMode, 77);
  EXPECT_EQ(s.Hour, 1);
  EXPECT_EQ(s.Options, kOptionInputSd); // a reader never touches the option bits
}

TEST(BinaryLayoutReview, PcSdFileWrittenBack) {
  TScan s;
  s.Options = kOptionInputSd;
  ASSERT_TRUE(parsePhilipsPcRD(pcSdFile(), s));
  s.Options = kOptionOutputSd;
  s.FirstIndex = 1;
  s.LastIndex = 4;
  s.MaxCounts = 16.0f;
  Fixture f(250);
  f.text(0, "V5RD")
      .u8(85, 1)
      .u16(90, 50)
      .u16(92, 40)
      .f64(94, 0.70930)
      .f64(102, 0.71354)
      .f64(110, 0.52)
      .u8(120, 1)
      .u16(122, 88 * 512 + 11 * 32 + 2)
      .u16(128, 2)    // 0.01 * 200 + 0.5 = 2.5, truncated
      .u16(130, 1000) // 5.0
      .u16(132, 1006) // 5.03 * 200 + 0.5 = 1006.5, truncated
      .u16(134, 30)
      .u16(136, 40)
      .text(146, "MoO3")
      .u8(212, 1)
      .f64(214, 0.01)
      .f64(222, 5.0)
      .f64(230, static_cast<double>(5.0L + 3.0L * static_cast<long double>(0.01)));
  f.grow(560);
  for (std::uint16_t code : {10, 20, 30, 40}) {
    f.grow(2);
    f.u16(f.size() - 2, code);
  }
  const std::string out = buildPhilipsPcRD(s);
  EXPECT_EQ(out, f.bytes()) << show(out, f.bytes());
  // The same record as an RD file: "3" in byte 1 and no SD block.
  s.Options = 0;
  std::string rd = f.bytes();
  rd[1] = '3';
  rd.erase(250, 560);
  EXPECT_EQ(buildPhilipsPcRD(s), rd);
}

TEST(BinaryLayoutReview, PcHeaderFlagAndAnodeOther) {
  TScan s;
  s.Options = kOptionInputSd;
  ASSERT_TRUE(parsePhilipsPcRD(pcSdFile(), s));
  s.Options = 0;
  s.FirstIndex = 2;
  s.LastIndex = 2;
  for (int flag : {0, -3}) {
    s.HeaderFlag = flag; // 1 only for a flag above 0
    EXPECT_EQ(buildPhilipsPcRD(s)[120], '\0') << flag;
  }
  s.AnodeNo = kAnodeOther;
  const std::string out = buildPhilipsPcRD(s);
  EXPECT_EQ(static_cast<unsigned char>(out[85]), 5u);
  TScan back;
  ASSERT_TRUE(parsePhilipsPcRD(out, back));
  EXPECT_EQ(back.AnodeNo, kAnodeOther);
  EXPECT_EQ(back.Points, 1);
  EXPECT_EQ(back.Start, 5.01);
  EXPECT_EQ(back.Counts[0], 4.0f);
}

// ---------------------------------------------------------------------------
// DiffracPlus: full-width texts, a two-digit year, a cobalt tube, a negative
// header flag and a supplementary record of 8 bytes before the counts.

std::string plusFile() {
  Fixture f(712 + 304 + 8 + 12);
  f.text(0, "RAW1.01")
      .text(16, "12/31/88")
      .text(26, "23:59:58")
      .text(36, std::string(72, 'u'))
      .text(108, std::string(218, 's'))
      .text(326, std::string(60, 'p'))
      .i32(604, -5)
      .text(608, "Co")
      .f64(624, 1.78896)
      .f64(632, 1.79284)
      .f64(648, 0.48);
  const std::size_t r = 712;
  f.i32(r + 0, 304)
      .i32(r + 4, 3)
      .f64(r + 16, 7.5)
      .i32(r + 168, 0)
      .f64(r + 176, 0.25)
      .f32(r + 192, 12.5f)
      .i32(r + 224, 30)
      .i32(r + 228, 20)
      .i32(r + 256, 8); // supplementary record length
  f.u32(r + 304, 0xDEADBEEF).u32(r + 308, 0xDEADBEEF);
  f.f32(r + 312, 3.5f).f32(r + 316, 1e6f).f32(r + 320, 0.0f);
  return f.bytes();
}

TEST(BinaryLayoutReview, DiffracPlusFileReadFieldByField) {
  TScan s = marked();
  s.Alpha2Stripped = true;
  ASSERT_TRUE(parseDiffracPlusRaw(plusFile(), s));
  ASSERT_EQ(s.Points, 3);
  ASSERT_EQ(s.Counts.size(), 3u);
  EXPECT_EQ(s.Counts[0], 3.5f);
  EXPECT_EQ(s.Counts[1], 1e6f);
  EXPECT_EQ(s.Counts[2], 0.0f);
  EXPECT_EQ(s.Start, 7.5);
  EXPECT_EQ(s.Step, 0.25);
  EXPECT_EQ(s.Finish, 8.0);
  EXPECT_EQ(s.StepTime, 12.5);
  EXPECT_EQ(s.MaxCounts, 1e6f);
  EXPECT_EQ(s.User, std::string(72, 'u'));
  EXPECT_EQ(s.Site, std::string(218, 's'));
  EXPECT_EQ(s.Sample, std::string(60, 'p'));
  EXPECT_EQ(s.HeaderFlag, -5);
  EXPECT_EQ(s.AnodeNo, kAnodeCo);
  EXPECT_EQ(s.Lambda1, 1.78896);
  EXPECT_EQ(s.Lambda2, 1.79284);
  EXPECT_EQ(s.Alpha2Ratio, 0.48);
  EXPECT_EQ(s.ScanMode, 0);
  EXPECT_EQ(s.KV, 30);
  EXPECT_EQ(s.MA, 20);
  EXPECT_EQ(s.Month, 12);
  EXPECT_EQ(s.Day, 31);
  EXPECT_EQ(s.Year, 1988);
  EXPECT_EQ(s.Hour, 23);
  EXPECT_EQ(s.Minute, 59);
  EXPECT_EQ(s.Second, 58);
  EXPECT_TRUE(s.Alpha2Stripped); // not in the format: kept
}

TEST(BinaryLayoutReview, DiffracPlusTextsLongerThanTheirFields) {
  TScan s;
  ASSERT_TRUE(parseDiffracPlusRaw(plusFile(), s));
  s.User = std::string(72, 'U') + "overflow";
  s.Site = std::string(218, 'S') + "overflow";
  s.Sample = std::string(60, 'P') + "overflow";
  s.FirstIndex = 2;
  s.LastIndex = 3;
  s.AnodeNo = kAnodeFe;
  Fixture f(712 + 304 + 8);
  f.text(0, "RAW1.01")
      .i32(8, 1)
      .i32(12, 1)
      .text(16, "12/31/1988")
      .text(26, "23:59:58")
      .text(36, std::string(72, 'U'))
      .text(108, std::string(218, 'S'))
      .text(326, std::string(60, 'P'))
      .i32(548, 9999)
      .i32(556, 9999)
      .i32(560, 9999)
      .f32(564, 173.0f)
      .i32(604, -5)
      .text(608, "Fe")
      .f64(616, (1.78896 + 0.48 * 1.79284) / (1.0 + 0.48))
      .f64(624, 1.78896)
      .f64(632, 1.79284)
      .f64(648, 0.48)
      .ch(656, 'A');
  const std::size_t r = 712;
  f.i32(r + 0, 304)
      .i32(r + 4, 2)
      .f64(r + 8, 3.875)
      .f64(r + 16, 7.75)
      .f64(r + 176, 0.25)
      .f32(r + 192, 12.5f)
      .i32(r + 224, 30)
      .i32(r + 228, 20)
      .f64(r + 240, 1.78896)
      .i32(r + 252, 4);
  f.f32(r + 304, 1e6f).f32(r + 308, 0.0f); // no supplementary record written
  const std::string out = buildDiffracPlusRaw(s);
  EXPECT_EQ(out, f.bytes()) << show(out, f.bytes());
}

// ---------------------------------------------------------------------------
// Diffrac-AT: a lower-case anode name, a scan-mode word with bit 1 set too, a
// 2-byte record of another type before the generator record, whose words
// are read with their sign.

std::string atFile() {
  Fixture f(256 + 60 + 6 + 8 + 8);
  f.text(0, "RAW2")
      .text(8, "quartz standard")
      .text(168, "31-DEC-2001 23:59:58")
      .text(188, "mo")
      .f32(190, 0.7093f)
      .f32(194, 0.71354f)
      .f32(198, 0.25f);
  const std::size_t r = 256;
  f.i16(r + 0, 60 + 6 + 8)
      .u16(r + 2, 2)
      .u16(r + 6, 3)
      .f32(r + 8, 0.75f)
      .f32(r + 12, 0.125f)
      .f32(r + 16, 2.5f)
      .u16(r + 60, 7)
      .u16(r + 62, 2)
      .u16(r + 64, 0xABCD)
      .u16(r + 66, 2)
      .u16(r + 68, 4)
      .i16(r + 70, -1)
      .i16(r + 72, -2);
  f.f32(r + 74, 12.0f).f32(r + 78, 13.0f);
  return f.bytes();
}

TEST(BinaryLayoutReview, DiffracAtFileReadFieldByField) {
  TScan s = marked();
  ASSERT_TRUE(parseDiffracAtRaw(atFile(), s));
  ASSERT_EQ(s.Points, 2);
  ASSERT_EQ(s.Counts.size(), 2u);
  EXPECT_EQ(s.Counts[0], 12.0f);
  EXPECT_EQ(s.Counts[1], 13.0f);
  EXPECT_EQ(s.Start, 2.5);
  EXPECT_EQ(s.Step, 0.125);
  EXPECT_EQ(s.Finish, 2.625);
  EXPECT_EQ(s.StepTime, 0.75);
  EXPECT_EQ(s.MaxCounts, 13.0f);
  EXPECT_EQ(s.Sample, "quartz standard");
  EXPECT_EQ(s.AnodeNo, kAnodeMo);
  EXPECT_EQ(s.Lambda1, static_cast<double>(0.7093f));
  EXPECT_EQ(s.Lambda2, static_cast<double>(0.71354f));
  EXPECT_EQ(s.Alpha2Ratio, 0.25);
  EXPECT_EQ(s.ScanMode, 1); // bit 0 of 3
  EXPECT_EQ(s.KV, -1);
  EXPECT_EQ(s.MA, -2);
  EXPECT_EQ(s.Day, 31);
  EXPECT_EQ(s.Month, 12);
  EXPECT_EQ(s.Year, 2001);
  EXPECT_EQ(s.Hour, 23);
  EXPECT_EQ(s.Minute, 59);
  EXPECT_EQ(s.Second, 58);
  EXPECT_EQ(s.Site, "old site");
  EXPECT_EQ(s.User, "old user");
  EXPECT_EQ(s.HeaderFlag, 4242);
  EXPECT_FALSE(s.Alpha2Stripped);
}

TEST(BinaryLayoutReview, DiffracAtFileWrittenBack) {
  TScan s;
  ASSERT_TRUE(parseDiffracAtRaw(atFile(), s));
  s.FirstIndex = 1;
  s.LastIndex = 2;
  Fixture f(256 + 68 + 8);
  f.text(0, "RAW2")
      .u16(4, 1)
      .text(8, "quartz standard")
      .text(168, "31-Dec-2001 23:59:58")
      .text(188, "Mo")
      .f32(190, 0.7093f)
      .f32(194, 0.71354f)
      .f32(198, 0.25f);
  const std::size_t r = 256;
  f.i16(r + 0, 68)
      .u16(r + 2, 2)
      .u16(r + 6, 1)
      .f32(r + 8, 0.75f)
      .f32(r + 12, 0.125f)
      .f32(r + 16, 2.5f)
      .f32(r + 20, 1.25f)
      .u16(r + 60, 2)
      .u16(r + 62, 4)
      .u16(r + 64, 0xFFFF)
      .u16(r + 66, 0xFFFE);
  f.f32(r + 68, 12.0f).f32(r + 72, 13.0f);
  const std::string out = buildDiffracAtRaw(s);
  EXPECT_EQ(out, f.bytes()) << show(out, f.bytes());
}

// ---------------------------------------------------------------------------
// Diffrac-V1: an iron tube told by its wavelength, a scan-mode word with
// other bits around bit 10, a stripped K-alpha2, a full-width sample.

std::string v1File() {
  Fixture f(156 + 12);
  f.text(0, "RAW ")
      .i32(4, 3)
      .f32(8, 5.0f)
      .f32(12, 0.5f)
      .i32(16, 0x1C05) // bit 10 set among others
      .f32(24, 100.0f)
      .text(40, std::string(32, 'v'))
      .f32(72, 1.9365f) // within 0.001 of 1.93604
      .f32(76, -1.93991f);
  f.f32(156, 1.0f).f32(160, 2.0f).f32(164, 3.0f);
  return f.bytes();
}

TEST(BinaryLayoutReview, DiffracV1FileReadFieldByField) {
  TScan s = marked();
  ASSERT_TRUE(parseDiffracV1Raw(v1File(), s));
  ASSERT_EQ(s.Points, 3);
  ASSERT_EQ(s.Counts.size(), 3u);
  EXPECT_EQ(s.Counts[0], 1.0f);
  EXPECT_EQ(s.Counts[2], 3.0f);
  EXPECT_EQ(s.Start, 100.0);
  EXPECT_EQ(s.Step, 0.5);
  EXPECT_EQ(s.Finish, 101.0);
  EXPECT_EQ(s.StepTime, 5.0);
  EXPECT_EQ(s.MaxCounts, 3.0f);
  EXPECT_EQ(s.ScanMode, 1);
  EXPECT_EQ(s.Sample, std::string(32, 'v'));
  EXPECT_EQ(s.Lambda1, static_cast<double>(1.9365f));
  EXPECT_EQ(s.Lambda2, static_cast<double>(1.93991f));
  EXPECT_TRUE(s.Alpha2Stripped);
  EXPECT_EQ(s.AnodeNo, kAnodeFe);
  // Not in the format: kept.
  EXPECT_EQ(s.Alpha2Ratio, 0.75);
  EXPECT_EQ(s.HeaderFlag, 4242);
  EXPECT_EQ(s.KV, 11);
  EXPECT_EQ(s.MA, 12);
  EXPECT_EQ(s.Year, 1977);
  EXPECT_EQ(s.Hour, 1);
  EXPECT_EQ(s.Site, "old site");
  EXPECT_EQ(s.User, "old user");
}

TEST(BinaryLayoutReview, DiffracV1FileWrittenBack) {
  TScan s;
  ASSERT_TRUE(parseDiffracV1Raw(v1File(), s));
  s.FirstIndex = 3;
  s.LastIndex = 3;
  s.Sample += "cut";
  Fixture f(156 + 4);
  f.text(0, "RAW ")
      .i32(4, 1)
      .f32(8, 5.0f)
      .f32(12, 0.5f)
      .i32(16, 1024)
      .f32(24, 101.0f)
      .f32(28, 50.5f)
      .text(40, std::string(32, 'v'))
      .f32(72, 1.9365f)
      .f32(76, -1.93991f);
  f.f32(156, 3.0f);
  const std::string out = buildDiffracV1Raw(s);
  EXPECT_EQ(out, f.bytes()) << show(out, f.bytes());
}

// ---------------------------------------------------------------------------
// Every binary format written from every other: a scan on the VAX grid with
// counts that the square-root code holds exactly keeps its points, angles,
// counts, count time, tube and sample through any two formats.

TEST(BinaryLayoutReview, EveryBinaryFormatFromEveryOther) {
  struct Format {
    const char* name;
    std::uint8_t options; // the input and output SD bits of the format's own choice
    bool (*parse)(std::string_view, TScan&);
    std::string (*build)(const TScan&, const QString&);
  };
  const Format formats[] = {
      {"VAX RD", 0, parsePhilipsVaxRD, buildPhilipsVaxRD},
      {"PC RD", 0, parsePhilipsPcRD, buildPhilipsPcRD},
      {"PC SD", kOptionInputSd | kOptionOutputSd, parsePhilipsPcRD, buildPhilipsPcRD},
      {"DiffracPlus", 0, parseDiffracPlusRaw, buildDiffracPlusRaw},
      {"Diffrac-AT", 0, parseDiffracAtRaw, buildDiffracAtRaw},
      {"Diffrac-V1", 0, parseDiffracV1Raw, buildDiffracV1Raw},
  };
  TScan base;
  base.allocateCounts(260);
  for (int i = 0; i < 260; ++i) {
    const int code = (i * 211) % 3000;
    base.Counts[i] = static_cast<float>(code * code) / 100.0f;
  }
  base.Start = 25.0;
  base.Step = 0.025;
  base.Finish = 25.0 + 259 * 0.025;
  base.StepTime = 1.5;
  base.AnodeNo = kAnodeCu;
  base.Lambda1 = 1.54056;
  base.Lambda2 = 1.54433;
  base.Alpha2Ratio = 0.5;
  base.Sample = "matrix";
  base.Year = 2001;
  base.Month = 4;
  base.Day = 5;
  base.FirstIndex = 1;
  base.LastIndex = 260;
  for (const Format& a : formats) {
    for (const Format& b : formats) {
      SCOPED_TRACE(std::string(a.name) + " to " + b.name);
      TScan s = base;
      s.Options = a.options;
      ASSERT_TRUE(a.parse(a.build(s, {}), s));
      s.FirstIndex = 1;
      s.LastIndex = s.Points;
      s.MaxCounts = 0.0f;
      for (float c : s.Counts) s.MaxCounts = std::max(s.MaxCounts, c);
      s.Options = b.options;
      TScan t;
      t.Options = b.options;
      ASSERT_TRUE(b.parse(b.build(s, {}), t));
      ASSERT_EQ(t.Points, 260);
      EXPECT_NEAR(t.Start, 25.0, 1e-5);
      EXPECT_NEAR(t.Step, 0.025, 1e-8);
      EXPECT_NEAR(t.Finish, base.Finish, 1e-4);
      EXPECT_EQ(t.Counts, base.Counts);
      EXPECT_EQ(t.StepTime, 1.5);
      EXPECT_EQ(t.AnodeNo, kAnodeCu);
      EXPECT_NEAR(t.Lambda1, 1.54056, 1e-6);
      EXPECT_EQ(t.Sample, "matrix");
    }
  }
}

// ---------------------------------------------------------------------------
// Debian's xyconv reads Philips PC RD and SD files and all three Diffrac RAW
// generations: what it reads from the files we write must be our points and
// our header values.

struct XyRead {
  std::vector<std::pair<double, double>> points;
  std::map<std::string, std::string> meta; // "# key: value" lines
};

XyRead xyconvRead(const QString& exe, const QString& path) {
  QProcess p;
  p.start(exe, {path, QStringLiteral("-")});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  XyRead r;
  const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
  for (const QByteArray& l : lines) {
    const std::string line = l.toStdString();
    if (line.empty()) continue;
    if (line[0] == '#') {
      const std::size_t colon = line.find(": ");
      if (colon != std::string::npos) r.meta[line.substr(2, colon - 2)] = line.substr(colon + 2);
      continue;
    }
    double x = 0, y = 0;
    const char* e = line.data() + line.size();
    auto res = std::from_chars(line.data(), e, x);
    EXPECT_EQ(res.ec, std::errc()) << line;
    while (res.ptr < e && (*res.ptr == '\t' || *res.ptr == ' ')) ++res.ptr;
    res = std::from_chars(res.ptr, e, y);
    EXPECT_EQ(res.ec, std::errc()) << line;
    r.points.emplace_back(x, y);
  }
  return r;
}

int xyconvCode(int i) { return (i * 1499 + 7) % 65000; }

// Points 3 to 42 of a 45-point scan from 12.5 degrees in steps of 0.05; the
// counts are exact square-root codes, some of them above 32767.
TScan xyconvScan() {
  TScan s;
  s.allocateCounts(45);
  for (int i = 0; i < 45; ++i) {
    const int code = xyconvCode(i);
    s.Counts[i] = static_cast<float>(static_cast<double>(code) * code / 100.0);
  }
  s.Start = 12.5;
  s.Step = 0.05;
  s.Finish = 14.7;
  s.StepTime = 2.5;
  s.Sample = "xyconv check";
  s.Site = "site";
  s.User = "user";
  s.AnodeNo = kAnodeCu;
  s.Lambda1 = 1.54056;
  s.Lambda2 = 1.54433;
  s.Alpha2Ratio = 0.5;
  s.KV = 45;
  s.MA = 35;
  s.Day = 9;
  s.Month = 10;
  s.Year = 2002;
  s.Hour = 8;
  s.Minute = 7;
  s.Second = 6;
  s.FirstIndex = 3;
  s.LastIndex = 42;
  s.MaxCounts = 0.0f;
  for (int i = s.FirstIndex; i <= s.LastIndex; ++i) s.MaxCounts = std::max(s.MaxCounts, s.Counts[i - 1]);
  return s;
}

TEST(BinaryLayoutReview, XyconvReadsTheBinaryFilesWeWrite) {
  const QString exe = QStandardPaths::findExecutable(QStringLiteral("xyconv"));
  if (exe.isEmpty()) GTEST_SKIP() << "xyconv is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TScan s = xyconvScan();
  struct Case {
    const char* name;
    std::uint8_t options;
    std::string (*build)(const TScan&, const QString&);
    bool squareRootCodes; // xyconv takes such a count as code^2 / 100 in whole numbers
    std::map<std::string, std::string> meta;
  };
  const Case cases[] = {
      {"pc.rd", 0, buildPhilipsPcRD, true,
       {{"sample identification", "xyconv check"}, {"tube anode material", "Cu"}}},
      {"pc.sd", kOptionOutputSd, buildPhilipsPcRD, true,
       {{"sample identification", "xyconv check"}, {"tube anode material", "Cu"}}},
      {"plus.raw", 0, buildDiffracPlusRaw, false,
       {{"format version", "3"}, {"SAMPLE_ID", "xyconv check"}, {"SITE", "site"}, {"USER", "user"},
        {"ANODE_MATERIAL", "Cu"}, {"ALPHA1", "1.54056"}, {"ALPHA2", "1.54433"}, {"ALPHA_RATIO", "0.5"},
        {"MEASURE_DATE", "10/ 9/2002"}, {"MEASURE_TIME", " 8: 7: 6"}, {"STEPS", "40"},
        {"START_2THETA", "12.6"}, {"START_THETA", "6.3"}, {"STEP_SIZE", "0.05"}, {"TIME_PER_STEP", "2.5"},
        {"GENERATOR_VOLTAGE", "45"}, {"GENERATOR_CURRENT", "35"}, {"USED_LAMBDA", "1.54056"}}},
      {"at.raw", 0, buildDiffracAtRaw, false,
       {{"format version", "2"}, {"CEMICAL SYMBOL FOR TUBE ANODE", "Cu"}, {"LAMDA1", "1.54056"},
        {"LAMDA2", "1.54433"}, {"INTENSITY_RATIO", "0.5"}, {"SEC_PER_STEP", "2.5"},
        {"DATE_TIME_MEASURE", "09-Oct-2002 08:07:06"}}},
      {"v1.raw", 0, buildDiffracV1Raw, false,
       {{"format version", "1"}, {"SAMPLE_NAME", "xyconv check"}, {"K_ALPHA1", "1.54056"},
        {"K_ALPHA2", "1.54433"}, {"MEASUREMENT_TIME_PER_STEP", "2.5"}, {"THETA_START", "6.3"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.Options = c.options;
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    writeWholeFile(path, c.build(s, path));
    const XyRead r = xyconvRead(exe, path);
    ASSERT_EQ(r.points.size(), 40u);
    for (int i = 0; i < 40; ++i) {
      const double x = 12.5 + (i + 2) * 0.05;
      const long long code = xyconvCode(i + 2);
      const double count = c.squareRootCodes ? static_cast<double>(code * code / 100)
                                             : s.Counts[static_cast<std::size_t>(i + 2)];
      ASSERT_NEAR(r.points[i].first, x, 1e-5) << i;
      ASSERT_EQ(r.points[i].second, count) << i;
    }
    for (const auto& [key, value] : c.meta) {
      const auto it = r.meta.find(key);
      ASSERT_NE(it, r.meta.end()) << key;
      EXPECT_EQ(it->second, value) << key;
    }
  }
}

} // namespace
} // namespace morvane
