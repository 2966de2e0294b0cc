#include "converter/core/codecs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>

namespace morvane {
namespace {

TEST(AnodeTables, RowsOneToFive) {
  const char* names[] = {"Cu", "Mo", "Co", "Fe", "Cr"};
  const double l1[] = {1.54056, 0.70930, 1.78896, 1.93604, 2.28970};
  const double l2[] = {1.54433, 0.71354, 1.79284, 1.93991, 2.29351};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(AnodeNames[i], names[i - 1]);
    EXPECT_EQ(Lambda1Table[i], l1[i - 1]);
    EXPECT_EQ(Lambda2Table[i], l2[i - 1]);
    EXPECT_TRUE(isTableAnode(i));
  }
  EXPECT_FALSE(isTableAnode(0));
  EXPECT_FALSE(isTableAnode(6));
  const char* months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthNames[m], months[m - 1]);
}

TEST(SqrtCounts, EncodeExamples) {
  struct Case {
    float count;
    std::uint16_t code;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {0.0f, 0},       {2.25f, 15},   {100.0f, 100}, {101.0f, 100},
      {1.0e9f, 64535}, {43077.0f, 2076}, // root*10 = 2075.49994, as a float 2075.5, ties to even
      {-4.0f, 0},      {nan, 0},      {-0.0f, 0},
      {41647662.25f, 64535}, {41660000.0f, 64535}, // at and above the limit
      {0.0025f, 0},    {0.0036f, 1},  // 0.5 -> 0 (even), 0.6 -> 1
      {std::numeric_limits<float>::infinity(), 64535},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeSqrtCounts(c.count), c.code) << c.count;
}

TEST(SqrtCounts, DecodeIsCorrectlyRoundedEverywhere) {
  EXPECT_EQ(DecodeSqrtCounts(100), 100.0f);
  EXPECT_EQ(DecodeSqrtCounts(15), 2.25f);
  EXPECT_EQ(DecodeSqrtCounts(64535), static_cast<float>(6453.5L * 6453.5L));
  EXPECT_GT(DecodeSqrtCounts(40000), 1.0e7f); // codes above 32767 stay large
  EXPECT_EQ(DecodeSqrtCounts(65535), static_cast<float>(65535.0L * 65535.0L / 100.0L));
  for (std::uint32_t c = 0; c <= 65535; ++c) {
    const float f = DecodeSqrtCounts(static_cast<std::uint16_t>(c));
    const long double exact = static_cast<long double>(c) * c / 100.0L;
    const float down = std::nextafter(f, -1.0f);
    const float up = std::nextafter(f, std::numeric_limits<float>::infinity());
    const long double err = std::fabs(f - exact);
    ASSERT_LE(err, std::fabs(down - exact)) << c;
    ASSERT_LE(err, std::fabs(up - exact)) << c;
  }
}

TEST(SqrtCounts, DecodedCodesEncodeBack) {
  for (std::uint32_t c = 0; c <= 64535; ++c)
    ASSERT_EQ(EncodeSqrtCounts(DecodeSqrtCounts(static_cast<std::uint16_t>(c))), c);
}

TEST(VaxAngle, Examples) {
  EXPECT_EQ(EncodeVaxAngle(10.0), 2000);
  EXPECT_EQ(EncodeVaxAngle(10.005), 2001);
  EXPECT_EQ(EncodeVaxAngle(10.0 + 0.0025), -2001);
  EXPECT_EQ(EncodeVaxAngle(10.005 + 0.0025), -2002);
  EXPECT_EQ(EncodeVaxAngle(0.0), 0);
  EXPECT_EQ(DecodeVaxAngle(2001), static_cast<double>(10.005f));
  EXPECT_EQ(DecodeVaxAngle(2000), 10.0);
  // Quarter steps are decoded through two 32-bit roundings.
  EXPECT_NEAR(DecodeVaxAngle(-2001), 10.0025, 1e-6);
  EXPECT_EQ(static_cast<double>(static_cast<float>(DecodeVaxAngle(-2001))), DecodeVaxAngle(-2001));
  EXPECT_NEAR(DecodeVaxAngle(-32768), 163.84 - 0.0025, 2e-5);
}

TEST(VaxAngle, OutOfRangeAnglesClamp) {
  EXPECT_EQ(EncodeVaxAngle(-1.0), 0);
  EXPECT_EQ(EncodeVaxAngle(-0.001), 0);
  EXPECT_EQ(EncodeVaxAngle(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(EncodeVaxAngle(163.835), 32767);
  EXPECT_EQ(EncodeVaxAngle(163.8375), -32768);
  EXPECT_EQ(EncodeVaxAngle(163.84), -32768);
  EXPECT_EQ(EncodeVaxAngle(1000.0), -32768);
  EXPECT_EQ(EncodeVaxAngle(std::numeric_limits<double>::infinity()), -32768);
}

TEST(VaxAngle, EveryCodeRoundTrips) {
  for (int k = -32768; k <= 32767; ++k)
    ASSERT_EQ(EncodeVaxAngle(DecodeVaxAngle(static_cast<std::int16_t>(k))), k) << k;
}

TEST(PcAngle, Examples) {
  EXPECT_EQ(EncodePcAngle(10.004), 2001);
  EXPECT_EQ(EncodePcAngle(10.0 + 0.0025), 2000); // the double of the sum lies just below it
  EXPECT_EQ(EncodePcAngle(10.0), 2000);
  EXPECT_EQ(DecodePcAngle(2001), 10.005);
  EXPECT_EQ(EncodePcAngle(-1.0), 0);
  EXPECT_EQ(EncodePcAngle(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(EncodePcAngle(327.675), 65535);
  EXPECT_EQ(EncodePcAngle(400.0), 65535);
  for (std::uint32_t w = 0; w <= 65535; ++w)
    ASSERT_EQ(EncodePcAngle(DecodePcAngle(static_cast<std::uint16_t>(w))), w);
}

std::uint32_t swapWords(std::uint32_t bits) {
  return (bits << 16) | (bits >> 16);
}

TEST(VaxFloat, Examples) {
  const std::uint32_t one = DoubleToVaxFloat(1.0);
  EXPECT_EQ(vaxFirstWord(one), 16512);
  EXPECT_EQ(vaxSecondWord(one), 0);
  // Little-endian bytes in the file: 80 40 00 00.
  EXPECT_EQ(one & 0xFF, 0x80u);
  EXPECT_EQ((one >> 8) & 0xFF, 0x40u);
  EXPECT_EQ(one >> 16, 0u);
  EXPECT_EQ(DoubleToVaxFloat(0.0), 0u);
  EXPECT_EQ(DoubleToVaxFloat(-0.0), 0u);
  EXPECT_EQ(DoubleToVaxFloat(-2.0), vaxFromWords(0x8000 | (130 << 7), 0));
  EXPECT_EQ(VaxFloatToDouble(one), 1.0);
  EXPECT_EQ(VaxFloatToDouble(vaxFromWords(0x8000 | (130 << 7), 0)), -2.0);
  // Exponent field 0 is zero whatever the other bits hold.
  EXPECT_EQ(VaxFloatToDouble(vaxFromWords(0x807F, 0xFFFF)), 0.0);
  EXPECT_EQ(VaxFloatToDouble(vaxFromWords(0x0001, 0x1234)), 0.0);
  EXPECT_EQ(VaxFloatToDouble(0u), 0.0);
}

TEST(VaxFloat, RoundsTheFortiethBitThenTruncates) {
  // Fraction bits 24..40 set: rounding at bit 40 carries into bit 23.
  EXPECT_EQ(DoubleToVaxFloat(1.0 + std::ldexp(1.0, -23) - std::ldexp(1.0, -40)), vaxFromWords(16512, 1));
  // Bits 24..39 set, bit 40 clear: no carry, the rest is cut.
  EXPECT_EQ(DoubleToVaxFloat(1.0 + std::ldexp(1.0, -23) - std::ldexp(1.0, -39)), vaxFromWords(16512, 0));
  // A carry out of the fraction raises the exponent.
  EXPECT_EQ(DoubleToVaxFloat(2.0 - std::ldexp(1.0, -40)), DoubleToVaxFloat(2.0));
}

TEST(VaxFloat, RangeLimits) {
  EXPECT_EQ(DoubleToVaxFloat(std::ldexp(1.0, -129)), 0u);
  EXPECT_EQ(DoubleToVaxFloat(std::ldexp(-1.0, -200)), 0u);
  EXPECT_EQ(DoubleToVaxFloat(std::numeric_limits<double>::denorm_min()), 0u);
  EXPECT_EQ(VaxFloatToDouble(DoubleToVaxFloat(std::ldexp(1.0, -128))), std::ldexp(1.0, -128));
  const double largest = std::ldexp(2.0 - std::ldexp(1.0, -23), 126);
  EXPECT_EQ(VaxFloatToDouble(DoubleToVaxFloat(largest)), largest);
  EXPECT_THROW(DoubleToVaxFloat(std::ldexp(1.0, 127)), std::overflow_error);
  EXPECT_THROW(DoubleToVaxFloat(-std::ldexp(1.0, 127)), std::overflow_error);
  EXPECT_THROW(DoubleToVaxFloat(std::ldexp(2.0 - std::ldexp(1.0, -45), 126)), std::overflow_error);
  EXPECT_THROW(DoubleToVaxFloat(std::numeric_limits<double>::infinity()), std::overflow_error);
  EXPECT_THROW(DoubleToVaxFloat(std::numeric_limits<double>::quiet_NaN()), std::domain_error);
  try {
    DoubleToVaxFloat(1e300);
    FAIL();
  } catch (const std::overflow_error& e) {
    EXPECT_STREQ(e.what(), "Floating point overflow");
  }
}

// The VAX value equals the IEEE single of the word-swapped bits divided by 4
// (same layout, exponent bias 129 instead of 127).
TEST(VaxFloat, AgreesWithSwappedIeeeSingleOverASweep) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> mantissa(0.5, 1.0);
  std::bernoulli_distribution negative(0.5);
  std::uniform_int_distribution<int> exponent(-125, 124);
  for (int i = 0; i < 200000; ++i) {
    const double m = mantissa(rng);
    const double v = std::ldexp(negative(rng) ? -m : m, exponent(rng));
    const std::uint32_t bits = DoubleToVaxFloat(v);
    const double decoded = VaxFloatToDouble(bits);
    const float ieee = std::bit_cast<float>(swapWords(bits));
    ASSERT_EQ(decoded, static_cast<double>(ieee) / 4.0) << v;
    // Truncation toward zero after the 39-bit rounding: within one unit of
    // the 24-bit significand, never larger in magnitude by more than 2^-39.
    ASSERT_LE(std::fabs(decoded), std::fabs(v) * (1.0 + std::ldexp(1.0, -39))) << v;
    ASSERT_LE(std::fabs(v - decoded), std::fabs(v) * std::ldexp(1.0, -23)) << v;
  }
  // Every stored pattern with a normal exponent decodes and encodes back.
  std::uniform_int_distribution<std::uint32_t> pattern;
  for (int i = 0; i < 200000; ++i) {
    std::uint32_t bits = pattern(rng);
    const int e = (vaxFirstWord(bits) >> 7) & 0xFF;
    if (e == 0 || e >= 254) continue;
    const double decoded = VaxFloatToDouble(bits);
    ASSERT_EQ(decoded, static_cast<double>(std::bit_cast<float>(swapWords(bits))) / 4.0);
    ASSERT_EQ(DoubleToVaxFloat(decoded), bits);
  }
}

TEST(PackedDate, Examples) {
  EXPECT_EQ(PackDate(1999, 12, 31), 51103);
  const PackedDateParts p = UnpackDate(51103);
  EXPECT_EQ(p.year, 1999);
  EXPECT_EQ(p.month, 12);
  EXPECT_EQ(p.day, 31);
  EXPECT_EQ(UnpackDate(PackDate(2027, 1, 2)).year, 2027);
  EXPECT_EQ(UnpackDate(PackDate(2028, 1, 2)).year, 1900); // wraps
  EXPECT_EQ(UnpackDate(PackDate(1900, 0, 0)).year, 1900);
  const PackedDateParts raw = UnpackDate(0xFFFF); // no range check
  EXPECT_EQ(raw.year, 1900 + 127);
  EXPECT_EQ(raw.month, 15);
  EXPECT_EQ(raw.day, 31);
}

TEST(AnodeNumber, Names) {
  struct Case {
    const char* name;
    int no;
  };
  const Case cases[] = {{"Cu", 1}, {"cu", 1}, {"CU", 1}, {"  Cu", 1}, {"C u", 1}, {"Cu  ", 1},
                        {"Mo", 2}, {"co", 3}, {"FE", 4}, {"cR", 5},  {"CuKa", 6}, {"", 6},
                        {"   ", 6}, {"C", 6}, {"Other", 6}, {"Ag", 6}};
  for (const Case& c : cases) EXPECT_EQ(AnodeNumber(c.name), c.no) << '"' << c.name << '"';
}

} // namespace
} // namespace morvane
