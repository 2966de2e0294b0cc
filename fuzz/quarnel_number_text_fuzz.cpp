// The editor's readers of typed numbers on arbitrary texts: byte 0 chooses the
// user's decimal separator, the rest is the text as typed (Latin-1). What one
// reader takes, the others must read alike: an integer is the same number as
// a real, a real typed with one separator is the same number with the other,
// and a text turned into the file's decimal point reads the same with ".".
#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

std::optional<long double> real(const QString& text, QChar separator) {
  try {
    return StrToFloat(text, separator);
  } catch (const ConvertError&) {
    return std::nullopt;
  }
}

bool same(long double a, long double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const QChar separator = (data[0] & 1) ? QChar(u',') : QChar(u'.');
  const QChar other = separator == u'.' ? QChar(u',') : QChar(u'.');
  const QString text =
      QString::fromLatin1(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

  try {
    const int n = StrToInt(text);
    if (StrToInt(QString::number(n)) != n) __builtin_trap();
    const std::optional<long double> r = real(text, separator);
    if (!r || *r != n) __builtin_trap();
  } catch (const ConvertError& e) {
    if (!e.message().contains(QStringLiteral("is not a valid integer value"))) __builtin_trap();
  }

  const std::optional<long double> value = real(text, separator);
  if (!value) return 0;
  // An accepted text holds no other separator; with each of its separators
  // changed it reads the same number with the other one.
  if (text.contains(other)) __builtin_trap();
  const std::optional<long double> swapped = real(ToLocaleDecimal(text, other), other);
  if (!swapped || !same(*swapped, *value)) __builtin_trap();
  // Turned into the file's form (a comma becomes the point) it reads the same
  // with ".", when it had a separator to turn.
  if (text.contains(separator)) {
    const QString icf = ToICFDecimal(text);
    if (icf.contains(u',')) __builtin_trap();
    const std::optional<long double> dot = real(icf, QChar(u'.'));
    if (!dot || !same(*dot, *value)) __builtin_trap();
  }
  // Aligned for a fixed-column field, nothing is cut.
  const QString aligned = AlignDecimal(ToICFDecimal(text), 2, 5);
  if (aligned.size() < text.size() || !aligned.contains(ToICFDecimal(text))) __builtin_trap();
  return 0;
}
