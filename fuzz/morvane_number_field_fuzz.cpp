// The numeric field's text rules on arbitrary input: byte 0 chooses the
// separators and the decimal places, the rest up to a line feed is an edit
// text, the remainder a display pattern. Every number read must come back
// from its own edit text.
#include "converter/core/number_field.h"

#include <cstdint>
#include <cstdlib>

using namespace morvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const NumberSeparators kSeps[] = {
      {QLatin1Char('.'), QLatin1Char(',')}, {QLatin1Char(','), QLatin1Char('.')}, {QLatin1Char(','), QLatin1Char(' ')}};
  const NumberSeparators seps = kSeps[data[0] % 3];
  const unsigned decimals = (data[0] >> 2) % 8;
  const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  const qsizetype cut = rest.indexOf('\n');
  const QString text = QString::fromLatin1(cut < 0 ? rest : rest.left(cut));
  const QString pattern = cut < 0 ? QString() : QString::fromLatin1(rest.mid(cut + 1));

  const QString normalized = NormalizeNumberText(text, seps);
  (void)IsNumberText(normalized, seps.decimal);
  const auto value = parseNumberText(normalized, seps.decimal);
  if (value) {
    (void)formatWithPattern(*value, pattern.left(200), seps);
    const QString edit = formatWithPattern(*value, editPattern(decimals), seps);
    if (!parseNumberText(NormalizeNumberText(edit, seps), seps.decimal)) std::abort();
    (void)BoundValue(*value, -1, 1);
  }
  if (!text.isEmpty()) {
    const QChar typed = text.back();
    for (int pos = 0; pos <= static_cast<int>(text.size()) && pos < 70; ++pos)
      (void)KeyKeepsNumber(text.left(text.size() - 1), pos, 1, typed, decimals, 0, 160, seps);
  }
  return 0;
}
