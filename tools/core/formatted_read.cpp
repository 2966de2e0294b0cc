#include "tools/core/formatted_read.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quarnel {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

bool scanInt(std::string_view text, std::size_t& pos, int& value) {
  std::size_t p = pos;
  while (p < text.size() && isBlank(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
    negative = text[p] == '-';
    ++p;
  }
  const std::size_t digits = p;
  while (p < text.size() && isDigit(text[p])) ++p;
  if (p == digits) return false;
  long long v = 0;
  for (std::size_t i = digits; i < p; ++i) {
    v = v * 10 + (text[i] - '0');
    if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  value = static_cast<int>(v);
  pos = p;
  return true;
}

bool scanReal(std::string_view text, std::size_t& pos, double& value) {
  std::size_t p = pos;
  while (p < text.size() && isBlank(text[p])) ++p;
  const std::size_t start = p;
  if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  std::size_t mantissa = 0;
  while (p < text.size() && isDigit(text[p])) ++p, ++mantissa;
  std::size_t decimals = 0;
  if (p < text.size() && text[p] == '.') {
    ++p;
    while (p < text.size() && isDigit(text[p])) ++p, ++mantissa, ++decimals;
  }
  if (mantissa == 0) return false;
  // An exponent counts only when digits follow it ("1.5e" reads 1.5).
  bool exponent = false;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
    if (q < text.size() && isDigit(text[q])) {
      while (q < text.size() && isDigit(text[q])) ++q;
      p = q;
      exponent = true;
    }
  }
  std::string_view token = text.substr(start, p - start);
  bool negative = false;
  if (token.front() == '+' || token.front() == '-') {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  // Up to 15 digits without exponent: the digits as an integer, which a
  // double holds exactly, divided by an exactly held power of ten gives the
  // correctly rounded value, as the general conversion does, several times
  // faster (a plot file holds two numbers on each of up to 90,000 lines).
  if (!exponent && mantissa <= 15) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t digits = 0;
    for (const char c : token)
      if (c != '.') digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
    const double v = static_cast<double>(digits) / kPowers[decimals];
    value = negative ? -v : v;
    pos = p;
    return true;
  }
  double v = 0;
  const auto r = std::from_chars(token.data(), token.data() + token.size(), v, std::chars_format::general);
  if (r.ec != std::errc() || r.ptr != token.data() + token.size() || !std::isfinite(v)) return false;
  value = negative ? -v : v;
  pos = p;
  return true;
}

} // namespace quarnel
