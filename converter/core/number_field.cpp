#include "converter/core/number_field.h"

#include "converter/core/text_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace morvane {

namespace {

bool isAsciiDigit(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// One section of a display pattern, taken apart.
struct PatternSection {
  QString prefix;      // literal text before the digit positions
  QString suffix;      // literal text after them (and literals among them)
  int integerZeros = 0;
  int fractionZeros = 0;
  int fractionPositions = 0; // "0" and "#" after the point
  bool grouping = false;
};

QStringList splitSections(const QString& pattern) {
  QStringList sections;
  QString current;
  QChar quote;
  for (QChar c : pattern) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      current += c;
    } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
      current += c;
    } else if (c == QLatin1Char(';')) {
      sections << current;
      current.clear();
    } else {
      current += c;
    }
  }
  sections << current;
  return sections;
}

PatternSection parseSection(const QString& section) {
  PatternSection s;
  bool inDigits = false, afterDigits = false, pointSeen = false;
  QChar quote;
  QString pendingLiteral; // literals met after the digit positions began
  for (QChar c : section) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
      else (inDigits ? pendingLiteral : s.prefix) += c;
      continue;
    }
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      quote = c;
      continue;
    }
    const bool position = c == QLatin1Char('0') || c == QLatin1Char('#') ||
                          c == QLatin1Char(',') || (c == QLatin1Char('.') && !pointSeen);
    if (!position) {
      (inDigits ? pendingLiteral : s.prefix) += c;
      continue;
    }
    inDigits = true;
    afterDigits = true;
    if (c == QLatin1Char(',')) s.grouping = true;
    else if (c == QLatin1Char('.')) pointSeen = true;
    else if (pointSeen) {
      ++s.fractionPositions;
      if (c == QLatin1Char('0')) ++s.fractionZeros;
    } else if (c == QLatin1Char('0')) {
      ++s.integerZeros;
    }
  }
  if (afterDigits) s.suffix = pendingLiteral;
  return s;
}

// |value| rounded to `decimals` places as "digits.digits" (no sign).
QString roundedDigits(long double magnitude, int decimals) {
  return QString::fromStdString(formatReal(magnitude, 0, decimals));
}

bool allZero(const QString& digits) {
  for (QChar c : digits)
    if (isAsciiDigit(c) && c != QLatin1Char('0')) return false;
  return true;
}

QString renderSection(const PatternSection& s, const QString& rounded, const NumberSeparators& seps) {
  const int point = rounded.indexOf(QLatin1Char('.'));
  QString integer = point < 0 ? rounded : rounded.left(point);
  QString fraction = point < 0 ? QString() : rounded.mid(point + 1);
  while (integer.size() > 1 && integer.startsWith(QLatin1Char('0'))) integer.remove(0, 1);
  if (integer == QLatin1String("0") && s.integerZeros == 0) integer.clear();
  while (integer.size() < s.integerZeros) integer.prepend(QLatin1Char('0'));
  if (s.grouping) {
    for (int k = integer.size() - 3; k > 0; k -= 3) integer.insert(k, seps.thousands);
  }
  while (fraction.size() > s.fractionZeros && fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
  QString out = s.prefix + integer;
  if (!fraction.isEmpty()) out += seps.decimal + fraction;
  return out + s.suffix;
}

// General number form with at most 15 significant digits ("1E20").
QString generalForm(long double value, const NumberSeparators& seps) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const std::size_t e = sci.find('e');
  std::string mantissa = sci.substr(0, e);
  int exponent = 0;
  const char* expBegin = sci.data() + e + 1;
  if (*expBegin == '+') ++expBegin;
  std::from_chars(expBegin, sci.data() + sci.size(), exponent);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  QString out = QString::fromStdString(mantissa);
  out.replace(QLatin1Char('.'), seps.decimal);
  out += QLatin1Char('E') + QString::number(exponent);
  return value < 0 ? QLatin1Char('-') + out : out;
}

} // namespace

NumberSeparators separatorsOf(const QLocale& locale) {
  NumberSeparators seps;
  const QString dec = locale.decimalPoint();
  const QString group = locale.groupSeparator();
  if (!dec.isEmpty()) seps.decimal = dec.at(0);
  if (!group.isEmpty()) seps.thousands = group.at(0);
  return seps;
}

long double BoundValue(long double x, long double minValue, long double maxValue) {
  if (minValue == maxValue) return x;
  if (maxValue > minValue) {
    if (x < minValue) return minValue;
    if (x > maxValue) return maxValue;
    return x;
  }
  if (maxValue == 0) return x < minValue ? minValue : x;
  if (minValue == 0) return x > maxValue ? maxValue : x;
  return x;
}

QString NormalizeNumberText(const QString& text, const NumberSeparators& seps) {
  // Blanks and control characters at both ends go.
  QString t = text;
  while (!t.isEmpty() && t.front().unicode() <= 32) t.remove(0, 1);
  while (!t.isEmpty() && t.back().unicode() <= 32) t.chop(1);
  if (seps.decimal != seps.thousands) t.remove(seps.thousands);
  if (seps.decimal != QLatin1Char('.') && seps.thousands != QLatin1Char('.'))
    t.replace(QLatin1Char('.'), seps.decimal);
  if (seps.decimal != QLatin1Char(',') && seps.thousands != QLatin1Char(','))
    t.replace(QLatin1Char(','), seps.decimal);
  if (t.isEmpty()) return QStringLiteral("0");
  if (t == QLatin1String("-")) return QStringLiteral("-0");
  return t;
}

std::optional<long double> parseNumberText(const QString& s, QChar decimal) {
  const int n = s.size();
  int i = 0;
  std::string ascii;
  if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
    if (s[i] == QLatin1Char('-')) ascii += '-';
    ++i;
  }
  std::string integerDigits, fractionDigits;
  while (i < n && isAsciiDigit(s[i])) integerDigits += static_cast<char>(s[i++].unicode());
  bool separator = false;
  if (i < n && s[i] == decimal) {
    separator = true;
    ++i;
    while (i < n && isAsciiDigit(s[i])) fractionDigits += static_cast<char>(s[i++].unicode());
  }
  if (integerDigits.empty() && fractionDigits.empty() && !separator) return std::nullopt;
  int exponent = 0;
  bool negativeExponent = false;
  if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
    ++i;
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) negativeExponent = s[i++] == QLatin1Char('-');
    while (i < n && isAsciiDigit(s[i]) && exponent < 500) exponent = exponent * 10 + (s[i++].unicode() - '0');
  }
  if (i != n) return std::nullopt;

  ascii += integerDigits.empty() ? std::string("0") : integerDigits;
  if (!fractionDigits.empty()) ascii += '.' + fractionDigits;
  ascii += negativeExponent ? "e-" : "e";
  ascii += std::to_string(exponent);
  long double value = 0;
  const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, std::chars_format::general);
  if (res.ec == std::errc::result_out_of_range) {
    // Decimal place of the leading non-zero digit decides overflow or underflow.
    long place = 0;
    const std::size_t nz = integerDigits.find_first_not_of('0');
    if (nz != std::string::npos) {
      place = static_cast<long>(integerDigits.size() - nz);
    } else {
      const std::size_t fz = fractionDigits.find_first_not_of('0');
      place = fz == std::string::npos ? 0 : -static_cast<long>(fz);
    }
    place += negativeExponent ? -exponent : exponent;
    if (place > 0) return std::nullopt;
    return ascii[0] == '-' ? -0.0L : 0.0L;
  }
  if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size() || std::isinf(value)) return std::nullopt;
  return value;
}

bool IsNumberText(const QString& s, QChar decimal) {
  for (QChar c : s) {
    const bool allowed = c == QLatin1Char('+') || c == QLatin1Char('-') || isAsciiDigit(c) ||
                         c == QLatin1Char('E') || c == QLatin1Char('e') || c == decimal;
    if (!allowed) return false;
  }
  return parseNumberText(s.left(63), decimal).has_value();
}

QString formatWithPattern(long double value, const QString& pattern, const NumberSeparators& seps) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (std::fabs(value) >= 1e18L) return generalForm(value, seps);
  const QStringList sections = splitSections(pattern);
  auto present = [&](int k) { return k < sections.size() && !sections[k].isEmpty(); };
  const int zeroIndex = present(2) ? 2 : 0;
  int index = 0;
  if (value < 0) index = present(1) ? 1 : 0;
  else if (value == 0) index = zeroIndex;
  PatternSection section = parseSection(sections.value(index));
  QString rounded = roundedDigits(std::fabs(value), section.fractionPositions);
  bool minus = value < 0 && index == 0;
  if (allZero(rounded) && index != zeroIndex) {
    index = zeroIndex;
    section = parseSection(sections.value(index));
    rounded = roundedDigits(std::fabs(value), section.fractionPositions);
    minus = false;
  } else if (allZero(rounded)) {
    minus = false;
  }
  const QString out = renderSection(section, rounded, seps);
  return minus ? QLatin1Char('-') + out : out;
}

QString editPattern(unsigned decimalPlaces) {
  QString p = QStringLiteral("0");
  if (decimalPlaces > 0) p += QLatin1Char('.') + QString(static_cast<qsizetype>(decimalPlaces), QLatin1Char('#'));
  return p;
}

QString defaultDisplayPattern(const QLocale& locale) {
  QString symbol;
  for (QChar c : locale.currencySymbol()) {
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) symbol += QLatin1Char('\'') + QString(c) + QLatin1Char('\'');
    else symbol += c;
  }
  // Where the locale puts the symbol: before or after, with or without a blank.
  const QString sample = locale.toCurrencyString(1.0);
  const QString bare = locale.currencySymbol();
  const int at = bare.isEmpty() ? -1 : sample.indexOf(bare);
  const QString number = QStringLiteral(",0.00");
  QString p = number;
  if (at == 0) {
    const bool blank = sample.size() > bare.size() && sample.at(bare.size()).isSpace();
    p = symbol + (blank ? QStringLiteral(" ") : QString()) + number;
  } else if (at > 0) {
    const bool blank = sample.at(at - 1).isSpace();
    p = number + (blank ? QStringLiteral(" ") : QString()) + symbol;
  }
  return p + QLatin1String(";-") + p;
}

QString notANumberMessage(const QString& normalized) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(normalized);
}

bool KeyKeepsNumber(const QString& editText, int selStart, int selLength, QChar ch,
                    unsigned decimalPlaces, long double minValue, long double maxValue,
                    const NumberSeparators& seps) {
  selStart = std::clamp(selStart, 0, static_cast<int>(editText.size()));
  selLength = std::clamp(selLength, 0, static_cast<int>(editText.size()) - selStart);
  QString t = editText.left(selStart) + ch + editText.mid(selStart + selLength);
  t = NormalizeNumberText(t, seps);
  const int p = t.indexOf(seps.decimal) + 1;
  if (p > 0) {
    int e = 0;
    for (int k = 0; k < t.size(); ++k)
      if (t[k] == QLatin1Char('E') || t[k] == QLatin1Char('e')) {
        e = k + 1;
        break;
      }
    const long decimals = e > p ? e - p - 1 : t.size() - p;
    if (decimals > static_cast<long>(decimalPlaces)) return false;
  }
  if (!IsNumberText(t, seps.decimal)) return false;
  if (minValue >= 0 && maxValue > 0) {
    std::optional<long double> v = parseNumberText(t, seps.decimal);
    if (!v) v = parseNumberText(t.left(63), seps.decimal);
    if (v && *v < 0) return false;
  }
  return true;
}

} // namespace morvane
