// The formatted number reads of the engine's files: the quick reading of short
// decimal texts gives the very same double as the general conversion, for
// every kind of text a file holds.
#include "tools/core/formatted_read.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

using namespace quarnel;

namespace {
double general(const std::string& text) {
  std::string_view t = text;
  const bool negative = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  return negative ? -v : v;
}

std::uint64_t bits(double v) {
  std::uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
} // namespace

TEST(FormattedRead, ShortDecimalsReadAsTheGeneralConversionReadsThem) {
  // Texts of 1 to 17 digits with the point anywhere (or nowhere), both signs:
  // the quick way takes up to 15 digits, the general conversion the rest.
  std::uint64_t seed = 88172645463325252ull;
  for (int digits = 1; digits <= 17; ++digits)
    for (int point = -1; point <= digits; ++point)
      for (int round = 0; round < 40; ++round) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        std::string text = round % 3 == 0 ? "-" : (round % 3 == 1 ? "+" : "");
        std::string body;
        std::uint64_t r = seed;
        for (int d = 0; d < digits; ++d, r /= 10) body += static_cast<char>('0' + r % 10);
        if (round == 0) body.assign(static_cast<std::size_t>(digits), '9');
        if (point >= 0) body.insert(static_cast<std::size_t>(point), ".");
        text += body;
        SCOPED_TRACE(text);
        std::size_t pos = 0;
        double value = 0;
        ASSERT_TRUE(scanReal(text, pos, value));
        EXPECT_EQ(pos, text.size());
        EXPECT_EQ(bits(value), bits(general(text)));
      }
}
