#include "converter/core/binary_common.h"

#include "converter/core/text_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace morvane {

double pointAngle(const TScan& scan, std::int32_t index) {
  return static_cast<double>(static_cast<long double>(scan.Start) +
                             static_cast<long double>(index - 1) * static_cast<long double>(scan.Step));
}

std::uint16_t writtenPointCount(const TScan& scan, const QString& fileName) {
  const long long first = scan.FirstIndex;
  const long long last = scan.LastIndex;
  const long long held = static_cast<long long>(std::min<std::size_t>(scan.Counts.size(), scan.Points));
  if (first < 1 || last < first || last > held)
    throw std::out_of_range("No points to write (points " + std::to_string(first) + " to " +
                            std::to_string(last) + " of " + std::to_string(held) +
                            "): " + fileName.toLocal8Bit().toStdString());
  return static_cast<std::uint16_t>(last - first + 1);
}

std::optional<std::uint16_t> pointCountFromAngles(long double start, long double finish, long double step) {
  if (!std::isfinite(start) || !std::isfinite(finish) || !std::isfinite(step) || !(step > 0.0L))
    return std::nullopt;
  const long double q = (finish - start) / step;
  // Beyond the point limit, and NaN or infinity from a tiny step: no count.
  if (!(q > -2.0L && q < 65536.0L)) return std::nullopt;
  const long long n = Round(q) + 1;
  if (n < 1 || n > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(n);
}

float largestCount(const TScan& scan) {
  float m = 0.0f;
  for (float c : scan.Counts)
    if (c > m) m = c;
  return m;
}

LeadingNumber leadingDigits(std::string_view text, int maxDigits) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  long v = 0;
  int taken = 0;
  for (; i < text.size() && taken < maxDigits && text[i] >= '0' && text[i] <= '9'; ++i, ++taken)
    v = std::min(v * 10 + (text[i] - '0'), 65535L);
  return {static_cast<std::uint16_t>(v), taken};
}

std::uint16_t leadingNumber(std::string_view text, int maxDigits) {
  return leadingDigits(text, maxDigits).value;
}

std::uint16_t centuryOfTwoDigitYear(std::uint16_t year) {
  if (year < 50) return static_cast<std::uint16_t>(year + 2000);
  if (year < 100) return static_cast<std::uint16_t>(year + 1900);
  return year;
}

} // namespace morvane
