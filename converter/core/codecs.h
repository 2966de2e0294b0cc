#pragma once
// Number forms of the instruments' binary data files, and the anode tables.
//
// - Square-root count code: unsigned 16-bit c stands for the count (c / 10)^2.
// - VAX angle code: signed 16-bit k on a 0.0025-degree grid: k >= 0 stands for
//   k * 0.005 degrees, k < 0 for -k * 0.005 - 0.0025 degrees.
// - PC angle code: unsigned 16-bit w stands for w / 200 degrees.
// - VAX F_floating: two little-endian 16-bit words; the first holds the sign
//   (bit 15), the exponent e (bits 14-7) and the 7 leading fraction bits, the
//   second the 16 trailing fraction bits; value (-1)^s * 1.f * 2^(e-129),
//   e = 0 meaning zero.
// - Packed date: (year - 1900) * 512 + month * 32 + day in 16 bits.

#include <array>
#include <cstdint>
#include <string_view>

namespace morvane {

// Anode tables, indexed by TScan::AnodeNo 1 to 5 (element 0 is unused and
// empty; anode 6, "Other", has no row).
inline constexpr int kTableAnodes = 5;
extern const std::array<std::string_view, 6> AnodeNames;   // "Cu" "Mo" "Co" "Fe" "Cr"
extern const std::array<double, 6> Lambda1Table;           // K-alpha1, angstroms
extern const std::array<double, 6> Lambda2Table;           // K-alpha2, angstroms
inline bool isTableAnode(int anodeNo) { return anodeNo >= 1 && anodeNo <= kTableAnodes; }

// Month names "JAN" to "DEC", indexed 1 to 12 (element 0 unused and empty).
extern const std::array<std::string_view, 13> MonthNames;

// Square root of the count times ten, rounded to a 32-bit float, limited to
// 64535 and rounded half to even. A negative (or NaN) count has no square
// root and encodes as 0.
std::uint16_t EncodeSqrtCounts(float count);
// (code / 10)^2 rounded once to a 32-bit float.
float DecodeSqrtCounts(std::uint16_t code);

// The angle placed on the 0.0025-degree grid. Angles the code cannot hold are
// clamped: below the grid (negative, NaN) to code 0, from 163.84 - 0.00125
// degrees up to code -32768 (163.8375 degrees, the largest the code holds).
std::int16_t EncodeVaxAngle(double angle);
// The angle of a code, carrying 32-bit float precision.
double DecodeVaxAngle(std::int16_t code);

// Angle * 200 + 0.5 truncated (half-up rounding to 0.005 degrees), computed
// in extended precision. Negative angles and NaN give 0; angles past the
// code's range give 65535.
std::uint16_t EncodePcAngle(double angle);
double DecodePcAngle(std::uint16_t code);

// The 32 bits of a VAX F_floating as read from or written to a file in one
// little-endian 32-bit access: the first file word in bits 0-15, the second
// in bits 16-31.
//
// The value's fraction is rounded to 39 bits (half up on the 40th bit, a carry
// may raise the exponent) and then cut to the 23 bits the form holds.
// Magnitudes below 2^-128 and zero give 0; a magnitude of 2^127 or more (or an
// infinity) throws std::overflow_error("Floating point overflow"); NaN throws
// std::domain_error("Invalid floating point operation").
std::uint32_t DoubleToVaxFloat(double value);
// Exact value of the form; an exponent field of 0 gives 0.0 whatever the
// other bits hold.
double VaxFloatToDouble(std::uint32_t bits);
// The two words in file order.
inline std::uint16_t vaxFirstWord(std::uint32_t bits) { return static_cast<std::uint16_t>(bits & 0xFFFFu); }
inline std::uint16_t vaxSecondWord(std::uint32_t bits) { return static_cast<std::uint16_t>(bits >> 16); }
inline std::uint32_t vaxFromWords(std::uint16_t first, std::uint16_t second) {
  return static_cast<std::uint32_t>(first) | (static_cast<std::uint32_t>(second) << 16);
}

struct PackedDateParts {
  std::uint16_t year;  // 1900 + bits 15-9
  std::uint16_t month; // bits 8-5 (0 to 15, not checked)
  std::uint16_t day;   // bits 4-0 (0 to 31, not checked)
};
// Kept to 16 bits: years 1900 to 2027 fit, a later year wraps (2028 -> 1900).
std::uint16_t PackDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
PackedDateParts UnpackDate(std::uint16_t word);

// Anode number of a name: blanks deleted, compared without case with the
// table's names; 6 (Other) when none is equal.
int AnodeNumber(std::string_view name);

} // namespace morvane
