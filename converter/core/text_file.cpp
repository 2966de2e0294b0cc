#include "converter/core/text_file.h"

#include "converter/core/file_io.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <system_error>

namespace morvane {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }
int pos1(std::size_t index) { return static_cast<int>(index) + 1; }

} // namespace

RealConversion convertReal(std::string_view text) {
  RealConversion r;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  const std::size_t begin = i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double digits = 0.0; // the mantissa digits as one whole number
  int mantissaDigits = 0;
  int magnitude = 0;   // decimal exponent estimate of the mantissa's leading digit
  bool leading = true;
  auto fail = [&](std::size_t at) {
    r.value = digits;
    r.errorPos = pos1(at);
    return r;
  };
  for (; i < text.size() && isDigit(text[i]); ++i) {
    digits = digits * 10.0 + (text[i] - '0');
    ++mantissaDigits;
    if (leading && text[i] == '0') continue;
    leading = false;
    ++magnitude;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    for (; i < text.size() && isDigit(text[i]); ++i) {
      digits = digits * 10.0 + (text[i] - '0');
      ++mantissaDigits;
      if (leading && text[i] == '0') {
        --magnitude;
        continue;
      }
      leading = false;
    }
  }
  if (mantissaDigits == 0) return fail(i);
  long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    const std::size_t expStart = i;
    for (; i < text.size() && isDigit(text[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    if (i == expStart) return fail(i);
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return fail(i);

  std::size_t from = begin;
  if (text[from] == '+') ++from; // from_chars takes no plus sign
  double value = 0.0;
  const auto res = std::from_chars(text.data() + from, text.data() + text.size(), value,
                                   std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    if (!leading && magnitude + exponent > 0) return fail(text.size()); // too large for a double
    value = negative ? -0.0 : 0.0;                                         // too small: zero
  } else if (res.ec != std::errc() || res.ptr != text.data() + text.size()) {
    return fail(text.size());
  }
  r.value = value;
  return r;
}

IntegerConversion convertInteger(std::string_view text) {
  IntegerConversion r;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long digits = 0;
  const std::size_t start = i;
  const long long limit = negative ? 2147483648LL : 2147483647LL;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    const long long next = digits * 10 + (text[i] - '0');
    if (next > limit) break; // overflow: this digit is the bad character
    digits = next;
  }
  if (i == start || i != text.size()) {
    r.value = static_cast<std::int32_t>(std::min<long long>(digits, 2147483647LL));
    r.errorPos = pos1(i);
    return r;
  }
  r.value = static_cast<std::int32_t>(negative ? -digits : digits);
  return r;
}

TextReader::TextReader(std::string bytes) : data_(std::move(bytes)) {
  const std::size_t eof = data_.find('\x1A');
  if (eof != std::string::npos) data_.resize(eof);
  textEnd_ = data_.size();
  while (textEnd_ > 0 && isSeparator(data_[textEnd_ - 1])) --textEnd_;
}

TextReader TextReader::fromFile(const QString& fileName) {
  return TextReader(readWholeFile(fileName));
}

std::string TextReader::readLine() {
  const std::size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
  std::string line = data_.substr(start, pos_ - start);
  skipLine();
  return line;
}

void TextReader::skipLine() {
  while (pos_ < data_.size() && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
}

std::string TextReader::readChars(std::size_t n) {
  const std::size_t start = pos_;
  while (pos_ < data_.size() && pos_ - start < n && data_[pos_] != '\r' && data_[pos_] != '\n') ++pos_;
  return data_.substr(start, pos_ - start);
}

void TextReader::skipBlanks() {
  while (pos_ < data_.size() && isSeparator(data_[pos_])) ++pos_;
}

std::string_view TextReader::nextToken(std::size_t maxLength) {
  while (pos_ < data_.size() && isSeparator(data_[pos_])) ++pos_;
  const std::size_t start = pos_;
  while (pos_ < data_.size() && pos_ - start < maxLength && !isSeparator(data_[pos_])) ++pos_;
  return std::string_view(data_).substr(start, pos_ - start);
}

double TextReader::readReal() {
  const std::string_view token = nextToken(64);
  if (token.empty()) return 0.0; // end of the file
  const RealConversion c = convertReal(token);
  if (c.errorPos != 0) throw NumberReadError("Invalid numeric input");
  return c.value;
}

std::int32_t TextReader::readInteger() {
  const std::string_view token = nextToken(32);
  if (token.empty()) return 0;
  const IntegerConversion c = convertInteger(token);
  if (c.errorPos != 0) throw NumberReadError("Invalid numeric input");
  return c.value;
}

namespace {

constexpr std::uint64_t kPowersOf10[] = {1ull,         10ull,         100ull,         1000ull,
                                         10000ull,     100000ull,     1000000ull,     10000000ull,
                                         100000000ull, 1000000000ull, 10000000000ull, 100000000000ull,
                                         1000000000000ull, 10000000000000ull, 100000000000000ull,
                                         1000000000000000ull};

// The value times 10^decimals rounded as formatReal rounds it, for the usual
// case: a value that a double holds, below 10^(15 - decimals), with at most 9
// decimals. The exact binary value is scaled in integers; its rounding at the
// last decimal equals that of its 18 significant digits unless the part
// dropped lies within 1/512 of a half (18 digits of a number below
// 10^(15 - decimals) are exact to 10^-3 of the last decimal written), and
// then the general way is taken. False: take the general way.
bool scaledFast(double magnitude, int decimals, std::uint64_t& scaled) {
  if (decimals > 9 || !(magnitude < static_cast<double>(kPowersOf10[15 - decimals]))) return false;
  if (magnitude == std::trunc(magnitude)) { // a whole number (a count): exact as it stands
    scaled = static_cast<std::uint64_t>(magnitude) * kPowersOf10[decimals];
    return true;
  }
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) { // zero, or too small to matter here
    if (bits != 0) return false;
    scaled = 0;
    return true;
  }
  // magnitude = mantissa / 2^shift, with shift above 0 as magnitude < 2^52
  const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int shift = 1075 - biased;
  if (shift <= 0 || shift > 120) return false;
  const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * kPowersOf10[decimals];
  const unsigned __int128 whole = product >> shift;
  const unsigned __int128 rest = product - (whole << shift);
  const unsigned __int128 unit = static_cast<unsigned __int128>(1) << shift;
  const unsigned __int128 twice = rest << 1;
  const unsigned __int128 offHalf = twice > unit ? twice - unit : unit - twice; // |2 rest - unit|
  if (offHalf <= (unit >> 8)) return false;
  scaled = static_cast<std::uint64_t>(whole) + (twice > unit ? 1 : 0);
  return true;
}

// The general way: the value's 18 significant digits, rounded at the last
// decimal. Gives the digits of the value times 10^decimals without sign,
// leading zeros removed.
std::string scaledDigits(long double magnitude, int decimals) {
  // 18 significant digits of the exact value, ties to even: d.ddd...e+XX
  char buf[64];
  // A value that a double holds exactly takes the much faster double
  // conversion; both give the exact value's digits rounded half to even.
  const double asDouble = static_cast<double>(magnitude);
  const auto res = static_cast<long double>(asDouble) == magnitude
                       ? std::to_chars(buf, buf + sizeof buf, asDouble, std::chars_format::scientific, 17)
                       : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
  const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));
  std::string digits;
  digits += sci[0];
  digits.append(sci.substr(2, 17));
  int exp10 = 0;
  std::from_chars(sci.data() + 20 + (sci[20] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);
  // Digits kept: places 10^exp10 down to 10^-decimals.
  const long kept = static_cast<long>(exp10) + 1 + decimals;
  std::string n; // the value times 10^decimals, rounded, as decimal digits
  if (kept <= 0) {
    n.assign(1, (kept == 0 && digits[0] >= '5') ? '1' : '0');
  } else if (kept >= 18) {
    n = digits + std::string(static_cast<std::size_t>(kept - 18), '0');
  } else {
    n = digits.substr(0, static_cast<std::size_t>(kept));
    if (digits[static_cast<std::size_t>(kept)] >= '5') { // halves away from zero
      std::size_t k = n.size();
      while (k > 0 && n[k - 1] == '9') n[--k] = '0';
      if (k == 0) n.insert(n.begin(), '1');
      else ++n[k - 1];
    }
  }
  const std::size_t nz = n.find_first_not_of('0');
  n.erase(0, nz == std::string::npos ? n.size() : nz);
  return n;
}

} // namespace

namespace {

void appendPadded(std::string& out, const char* text, std::size_t length, int width) {
  if (width > 0 && length < static_cast<std::size_t>(width)) out.append(static_cast<std::size_t>(width) - length, ' ');
  out.append(text, length);
}

// Writes the rounded value times 10^decimals as the formatted write shows it:
// the sign, at least one digit before the point, `decimals` after it. The
// text is built backwards from the last digit.
void appendScaled(std::string& out, std::uint64_t scaled, bool negative, int width, int decimals) {
  char buf[32];
  char* p = buf + sizeof buf;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  }
  if (decimals > 0) *--p = '.';
  do {
    *--p = static_cast<char>('0' + scaled % 10);
    scaled /= 10;
  } while (scaled != 0);
  if (negative) *--p = '-';
  appendPadded(out, p, static_cast<std::size_t>(buf + sizeof buf - p), width);
}

// The same for the digits of the general way (no leading zeros).
void appendScaled(std::string& out, std::string_view digits, bool negative, int width, int decimals) {
  const std::size_t shown = std::max(digits.size(), static_cast<std::size_t>(decimals) + 1);
  std::string text(negative ? 1 : 0, '-');
  text.append(shown - digits.size(), '0');
  text.append(digits);
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  appendPadded(out, text.data(), text.size(), width);
}

} // namespace

void appendReal(std::string& out, long double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  const double asDouble = static_cast<double>(value);
  std::uint64_t scaled = 0;
  if (static_cast<long double>(asDouble) == value && scaledFast(std::fabs(asDouble), decimals, scaled)) {
    appendScaled(out, scaled, asDouble < 0, width, decimals);
    return;
  }
  if (std::isnan(value) || std::isinf(value)) {
    const std::string_view text = std::isnan(value) ? "Nan" : value < 0 ? "-Inf" : "+Inf";
    appendPadded(out, text.data(), text.size(), width);
    return;
  }
  appendScaled(out, scaledDigits(std::fabs(value), decimals), value < 0, width, decimals);
}

std::string formatReal(long double value, int width, int decimals) {
  std::string out;
  appendReal(out, value, width, decimals);
  return out;
}

std::string formatInteger(long long value, int width) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string out(buf, res.ptr);
  if (width > 0 && out.size() < static_cast<std::size_t>(width)) out.insert(0, width - out.size(), ' ');
  return out;
}

long long Round(long double value) {
  const long double r = std::nearbyint(value);
  // 2^63 is exact in long double; values at or past it do not fit.
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
    throw std::domain_error("Invalid floating point operation");
  return static_cast<long long>(r);
}

TextWriter& TextWriter::text(std::string_view s) {
  // NULs are left out.
  while (!s.empty()) {
    const void* nul = std::memchr(s.data(), '\0', s.size());
    const std::size_t run = nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - s.data()) : s.size();
    bytes_.append(s.data(), run);
    s.remove_prefix(nul ? run + 1 : run);
  }
  return *this;
}

void TextWriter::saveTo(const QString& fileName) const {
  writeWholeFile(fileName, bytes_);
}

} // namespace morvane
