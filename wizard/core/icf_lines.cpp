#include "wizard/core/icf_lines.h"

#include "editor/core/icf_writer.h"
#include "editor/core/number_text.h"

namespace quarnel {

IcfLine& IcfLine::text(const QString& value) {
  line_ += value;
  return *this;
}

IcfLine& IcfLine::right(const QString& value, int width) {
  line_ += PadLeft(value, width);
  return *this;
}

IcfLine& IcfLine::left(const QString& value, int width) {
  line_ += PadRight(value, width);
  return *this;
}

IcfLine& IcfLine::real(const QString& typed, int width) { return right(IcfRealText(typed), width); }

IcfLine& IcfLine::integer(const QString& typed, int width) { return right(typed.trimmed(), width); }

IcfLine& IcfLine::codeword(const QString& typed, int width) {
  const QString text = IcfRealText(typed);
  codewords_ << text;
  return right(text, width);
}

IcfLine& IcfLine::choice(int itemIndex) {
  line_ += choiceField(itemIndex);
  return *this;
}

IcfLine& IcfLine::flag(bool ticked) {
  line_ += ticked ? QLatin1Char('1') : QLatin1Char('0');
  return *this;
}

IcfLine& IcfLine::comment(int blanks, const QString& label) {
  line_ += QString(blanks, QLatin1Char(' ')) + label;
  return *this;
}

QString choiceField(int itemIndex) {
  return itemIndex < 0 ? QStringLiteral("  -1") : QStringLiteral("   ") + QString::number(itemIndex);
}

QString linePrinterLine(int iscale, int idif) {
  return IcfLine().right(QString::number(iscale), 8).right(QString::number(idif), 8).line();
}

QString calcompLine(const std::array<int, 5>& choices, const QString& expand) {
  IcfLine line;
  for (int c : choices) line.text(QString::number(c));
  return line.comment(4, QString()).real(expand, 8).comment(40, QStringLiteral("CALCOMP INFO")).line();
}

} // namespace quarnel
