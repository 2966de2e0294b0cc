// The engine's screen output split into lines: whatever the bytes, no line
// holds a line-end character, every other byte reaches a line, and the lines
// are the same whether the bytes come at once, in two pieces or one by one.
#include "tools/core/screen_output.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList lines = quarnel::ScreenOutputLines(bytes);

  qsizetype characters = 0;
  for (const QString& line : lines) {
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) __builtin_trap();
    characters += line.size();
  }
  qsizetype lineEnds = 0;
  for (const char c : bytes)
    if (c == '\r' || c == '\n') ++lineEnds;
  if (characters != bytes.size() - lineEnds) __builtin_trap();

  const qsizetype cut = size == 0 ? 0 : static_cast<qsizetype>(data[0] % (size + 1));
  quarnel::OutputLineSplitter two;
  QStringList inTwo = two.add(bytes.first(cut));
  inTwo += two.add(bytes.sliced(cut));
  inTwo += two.finish();
  if (inTwo != lines) __builtin_trap();

  quarnel::OutputLineSplitter single;
  QStringList oneByOne;
  for (qsizetype i = 0; i < bytes.size(); ++i) oneByOne += single.add(bytes.sliced(i, 1));
  oneByOne += single.finish();
  if (oneByOne != lines) __builtin_trap();
  return 0;
}
