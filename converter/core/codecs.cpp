#include "converter/core/codecs.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace morvane {

const std::array<std::string_view, 6> AnodeNames = {"", "Cu", "Mo", "Co", "Fe", "Cr"};
const std::array<double, 6> Lambda1Table = {0.0, 1.54056, 0.70930, 1.78896, 1.93604, 2.28970};
const std::array<double, 6> Lambda2Table = {0.0, 1.54433, 0.71354, 1.79284, 1.93991, 2.29351};

const std::array<std::string_view, 13> MonthNames = {
    "", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::uint16_t EncodeSqrtCounts(float count) {
  if (!(count > 0.0f)) return 0; // zero, negative and NaN counts
  // The scaled root is taken to a 32-bit float first, then rounded half to
  // even: a count of 43077 gives 2075.49994... -> 2075.5f -> 2076.
  float v = static_cast<float>(std::sqrt(static_cast<long double>(count)) * 10.0L);
  if (v > 64535.0f) v = 64535.0f;
  return static_cast<std::uint16_t>(std::nearbyint(v));
}

float DecodeSqrtCounts(std::uint16_t code) {
  // code^2 is exact; its quotient by 100 is rounded once to double, and a
  // double can never fall on a float rounding boundary the exact value does
  // not lie on (the quotient is too far from such boundaries), so the second
  // rounding to float gives the correctly rounded result.
  const std::uint32_t squared = static_cast<std::uint32_t>(code) * code;
  return static_cast<float>(static_cast<double>(squared) / 100.0);
}

std::int16_t EncodeVaxAngle(double angle) {
  const long double v = static_cast<long double>(angle) * 200.0L + 0.25L;
  if (!(v >= 0.0L)) return 0; // below the grid, NaN
  const long double whole = std::floor(v);
  if (v - whole >= 0.5L) {
    // A quarter step: stored negative.
    const long double r = -(whole + 1.0L);
    if (r < -32768.0L) return -32768;
    return static_cast<std::int16_t>(r);
  }
  if (whole > 32767.0L) return -32768; // the largest angle the code holds
  return static_cast<std::int16_t>(whole);
}

double DecodeVaxAngle(std::int16_t code) {
  float x = static_cast<float>(code * 0.005);
  if (x < 0.0f) x = static_cast<float>(-static_cast<double>(x) - 0.0025);
  return x;
}

std::uint16_t EncodePcAngle(double angle) {
  const long double v = static_cast<long double>(angle) * 200.0L + 0.5L;
  if (!(v >= 0.0L)) return 0;
  if (v >= 65536.0L) return 65535;
  return static_cast<std::uint16_t>(v); // truncation toward zero
}

double DecodePcAngle(std::uint16_t code) {
  return code / 200.0;
}

std::uint32_t DoubleToVaxFloat(double value) {
  if (std::isnan(value)) throw std::domain_error("Invalid floating point operation");
  if (std::isinf(value)) throw std::overflow_error("Floating point overflow");
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint32_t sign = static_cast<std::uint32_t>(bits >> 63);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return 0; // zero, minus zero and subnormals (far below 2^-128)
  int exponent = biased - 1023; // value = 1.f * 2^exponent
  const std::uint64_t fraction52 = bits & ((std::uint64_t{1} << 52) - 1);
  // Round the fraction to 39 bits, half up on the 40th bit.
  std::uint64_t fraction39 = fraction52 >> 13;
  if ((fraction52 >> 12) & 1u) ++fraction39;
  if (fraction39 == (std::uint64_t{1} << 39)) {
    fraction39 = 0;
    ++exponent;
  }
  const int e = exponent + 129;
  if (e <= 0) return 0;
  if (e >= 256) throw std::overflow_error("Floating point overflow");
  const std::uint32_t fraction23 = static_cast<std::uint32_t>(fraction39 >> 16);
  const std::uint16_t first = static_cast<std::uint16_t>((sign << 15) | (static_cast<std::uint32_t>(e) << 7) |
                                                         (fraction23 >> 16));
  const std::uint16_t second = static_cast<std::uint16_t>(fraction23 & 0xFFFFu);
  return vaxFromWords(first, second);
}

double VaxFloatToDouble(std::uint32_t bits) {
  const std::uint16_t first = vaxFirstWord(bits);
  const std::uint16_t second = vaxSecondWord(bits);
  const int e = (first >> 7) & 0xFF;
  if (e == 0) return 0.0;
  const std::uint32_t fraction23 = (static_cast<std::uint32_t>(first & 0x7Fu) << 16) | second;
  const double magnitude = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction23), -23), e - 129);
  return (first & 0x8000u) ? -magnitude : magnitude;
}

std::uint16_t PackDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
  const std::uint32_t word = (static_cast<std::uint32_t>(year) - 1900u) * 512u + month * 32u + day;
  return static_cast<std::uint16_t>(word & 0xFFFFu);
}

PackedDateParts UnpackDate(std::uint16_t word) {
  return {static_cast<std::uint16_t>(1900 + (word >> 9)), static_cast<std::uint16_t>((word >> 5) & 0x0F),
          static_cast<std::uint16_t>(word & 0x1F)};
}

namespace {
char upperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
} // namespace

int AnodeNumber(std::string_view name) {
  std::string key;
  for (char c : name)
    if (c != ' ') key += upperAscii(c);
  for (int i = 1; i <= kTableAnodes; ++i) {
    const std::string_view entry = AnodeNames[i];
    if (key.size() == entry.size() && key[0] == upperAscii(entry[0]) && key[1] == upperAscii(entry[1]))
      return i;
  }
  return 6;
}

} // namespace morvane
