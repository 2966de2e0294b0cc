#include "editor/core/number_text.h"

#include "editor/core/text_convert.h"

QString PadLeft(const QString& text, int width) {
  const int n = width - static_cast<int>(text.size());
  return n > 0 ? QString(n, u' ') + text : text;
}

QString PadRight(const QString& text, int width) {
  const int n = width - static_cast<int>(text.size());
  return n > 0 ? text + QString(n, u' ') : text;
}

QString AlignDecimal(const QString& text, int column, int decimals) {
  QString t = text;
  int p = PosOf(QChar(u'.'), t);
  if (p == 0) {
    p = static_cast<int>(t.size());
    t += u'.';
  }
  int blanks = 0;
  while (p < column) {
    ++blanks;
    ++p;
  }
  const int len = static_cast<int>(t.size());
  const int k = p < len ? len - p : 0;
  QString result(blanks, u' ');
  result += t;
  if (decimals > k) result += QString(decimals - k, u'0');
  return result;
}

QString ToICFDecimal(const QString& text) {
  if (text.contains(u',')) {
    QString t = text;
    t.replace(u',', u'.');
    return t;
  }
  if (!text.contains(u'.')) return text + u'.';
  return text;
}

QString ToLocaleDecimal(const QString& text, QChar separator) {
  if (text.isEmpty()) return QStringLiteral("0") + separator + QStringLiteral("0");
  QString t = text;
  for (QChar& c : t)
    if (c == u',' || c == u'.') c = separator;
  return t;
}

QString ToLocaleDecimal(const QString& text) { return ToLocaleDecimal(text, UserDecimalSeparator()); }

QString FileNameOfPath(const QString& path) {
  for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i)
    if (path[i] == u'\\' || path[i] == u'/') return path.mid(i + 1);
  return path;
}
