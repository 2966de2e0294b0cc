#pragma once
// Pieces shared by the readers and writers of the binary data files: the
// written range of points, point counts derived from angles, and the small
// number reads of header date texts.

#include "converter/core/scan.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace morvane {

// 2-theta of point `index` (counted from 1): Start + (index - 1) * Step,
// summed in extended precision.
double pointAngle(const TScan& scan, std::int32_t index);

// Number of points FirstIndex to LastIndex. A range that holds no point or
// reaches past the counts the record holds throws std::out_of_range naming
// the file: a writer never reads past the count array and never writes a
// header-only file.
std::uint16_t writtenPointCount(const TScan& scan, const QString& fileName);

// Round((finish - start) / step) + 1 (halves to even, extended precision),
// when every value is finite, the step is above 0 and the count lies in
// 1 to 65535; otherwise nothing.
std::optional<std::uint16_t> pointCountFromAngles(long double start, long double finish, long double step);

// A header's 32-bit or 64-bit numbers that must be finite to be believed.
inline bool finite(double v) { return v - v == 0.0; }

// The largest count, starting from 0 (what the readers put in MaxCounts).
float largestCount(const TScan& scan);

// Value of the digits at the start of a text field, after leading blanks:
// "12" -> 12, " 7/" -> 7, "x" -> 0. At most `maxDigits` digits are taken
// (a date text whose year runs into the time gives its four year digits);
// the value is kept within 0 to 65535.
std::uint16_t leadingNumber(std::string_view text, int maxDigits = 5);
// The same, also telling how many digits were taken.
struct LeadingNumber {
  std::uint16_t value = 0;
  int digits = 0;
};
LeadingNumber leadingDigits(std::string_view text, int maxDigits = 5);

// A year given with two digits: 50-99 -> 1950-1999, 0-49 -> 2000-2049. Other
// years are returned as they are.
std::uint16_t centuryOfTwoDigitYear(std::uint16_t year);

} // namespace morvane
