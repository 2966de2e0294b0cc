#include "editor/core/text_convert.h"

#include <QLocale>
#include <charconv>
#include <climits>
#include <optional>

namespace {

QChar g_separatorOverride;

// Parses [sign] digits [sep digits] [(e|E) [sign] digits] between optional
// blanks; returns nothing when the text has any other shape.
std::optional<long double> parseReal(const QString& text, QChar sep) {
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(text.size()));
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && text[i] == u' ') ++i;
  int end = n;
  while (end > i && text[end - 1] == u' ') --end;
  if (i < end && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') ascii.push_back('-');
    ++i;
  }
  int digits = 0;
  bool seenSep = false;
  for (; i < end; ++i) {
    const QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      ascii.push_back(static_cast<char>(c.unicode()));
      ++digits;
    } else if (c == sep && !seenSep) {
      ascii.push_back('.');
      seenSep = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < end && (text[i] == u'e' || text[i] == u'E')) {
    ascii.push_back('e');
    ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) {
      ascii.push_back(static_cast<char>(text[i].unicode()));
      ++i;
    }
    int expDigits = 0;
    for (; i < end && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      ascii.push_back(static_cast<char>(text[i].unicode()));
      ++expDigits;
    }
    if (expDigits == 0) return std::nullopt;
  }
  if (i != end) return std::nullopt;
  long double value = 0;
  const char* first = ascii.data();
  const char* last = ascii.data() + ascii.size();
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

} // namespace

EditorError::EditorError(const QString& message)
    : std::runtime_error(message.toLocal8Bit().toStdString()), message_(message) {}

QString SubText(const QString& text, int index, int count) {
  if (index < 1) index = 1;
  const int len = static_cast<int>(text.size());
  if (index > len || count <= 0) return QString();
  if (count > len - index + 1) count = len - index + 1;
  return text.mid(index - 1, count);
}

int PosOf(const QString& what, const QString& text) {
  if (what.isEmpty()) return 0;
  return static_cast<int>(text.indexOf(what)) + 1;
}

int PosOf(QChar what, const QString& text) { return static_cast<int>(text.indexOf(what)) + 1; }

int StrToInt(const QString& text) {
  const auto fail = [&]() -> int {
    throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
  };
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  if (i == n) return fail();
  long long value = 0;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c < u'0' || c > u'9') return fail();
    value = value * 10 + (c.unicode() - u'0');
    if (value > static_cast<long long>(INT_MAX) + 1) return fail();
  }
  if (negative) value = -value;
  if (value > INT_MAX || value < INT_MIN) return fail();
  return static_cast<int>(value);
}

long double StrToFloat(const QString& text, QChar decimalSeparator) {
  if (auto v = parseReal(text, decimalSeparator)) return *v;
  throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

long double StrToFloat(const QString& text) { return StrToFloat(text, UserDecimalSeparator()); }

long double StrToFloatDot(const QString& text) { return StrToFloat(text, QChar(u'.')); }

QChar UserDecimalSeparator() {
  if (!g_separatorOverride.isNull()) return g_separatorOverride;
  const QString point = QLocale::system().decimalPoint();
  return point.size() == 1 ? point[0] : QChar(u'.');
}

void SetUserDecimalSeparatorForTests(QChar separator) { g_separatorOverride = separator; }
