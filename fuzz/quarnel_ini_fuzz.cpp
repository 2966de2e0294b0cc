// Reading arbitrary bytes as the wizard's "quarnel.ini": the bytes come back
// unchanged, and writing a key gives a file from which that key reads back
// as written while other keys keep their values.
#include "wizard/core/ini_file.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  quarnel::IniFile ini = quarnel::IniFile::fromBytes(bytes);
  if (ini.toBytes() != bytes) __builtin_trap();

  // A value taken from the input itself; a line break inside becomes a blank.
  QString value = QString::fromLatin1(bytes.right(12));
  const std::optional<QString> other = ini.find(QStringLiteral("Settings"), QStringLiteral("ExampleNames"));
  ini.setValue(QStringLiteral("SETTINGS"), QStringLiteral("version"), value);
  value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  value.replace(QLatin1Char('\r'), QLatin1Char(' '));
  value.replace(QLatin1Char('\n'), QLatin1Char(' '));

  const quarnel::IniFile back = quarnel::IniFile::fromBytes(ini.toBytes());
  if (back.value(QStringLiteral("Settings"), QStringLiteral("Version")) != value) __builtin_trap();
  if (back.find(QStringLiteral("Settings"), QStringLiteral("ExampleNames")) != other) __builtin_trap();
  if (!back.hasKeys(QStringLiteral("Settings"))) __builtin_trap();
  // A file grows by at most the new section, key and value with their line ends.
  if (ini.toBytes().size() > bytes.size() + 2 * value.size() + 40) __builtin_trap();
  return 0;
}
