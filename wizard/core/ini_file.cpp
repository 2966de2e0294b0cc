#include "wizard/core/ini_file.h"

#include <stdexcept>

namespace quarnel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

QByteArray trimmedBlanks(const QByteArray& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && isBlank(text[from])) ++from;
  while (to > from && isBlank(text[to - 1])) --to;
  return text.mid(from, to - from);
}

// A name read from the file (its blanks already dropped) against a name asked
// for: case and the blanks around the asked name do not count, as the file's
// own blanks do not (a section " Further Parameters 1" is "[ Further
// Parameters 1]" in the file).
bool sameName(const QString& inFile, const QString& asked) {
  qsizetype from = 0;
  qsizetype to = asked.size();
  while (from < to && (asked[from] == u' ' || asked[from] == u'\t')) ++from;
  while (to > from && (asked[to - 1] == u' ' || asked[to - 1] == u'\t')) --to;
  return inFile.compare(QStringView(asked).mid(from, to - from), Qt::CaseInsensitive) == 0;
}

bool isQuote(QChar c) { return c == u'"' || c == u'\''; }

const QByteArray kUtf8Mark("\xEF\xBB\xBF");

} // namespace

IniFile IniFile::fromBytes(const QByteArray& bytes) {
  IniFile file;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  while (start < n) {
    qsizetype i = start;
    while (i < n && bytes[i] != '\r' && bytes[i] != '\n') ++i;
    Line line{bytes.mid(start, i - start), {}};
    if (i < n) {
      const qsizetype endLength = (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
      line.end = bytes.mid(i, endLength);
      i += endLength;
    }
    file.lines_.push_back(std::move(line));
    start = i;
  }
  return file;
}

QByteArray IniFile::toBytes() const {
  QByteArray out;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.end;
  }
  return out;
}

IniFile::Parsed IniFile::parse(std::size_t index) const {
  QByteArray text = lines_[index].text;
  // A file saved by an editor as UTF-8 may start with its byte-order mark.
  if (index == 0 && text.startsWith(kUtf8Mark)) text.remove(0, kUtf8Mark.size());
  const QByteArray t = trimmedBlanks(text);
  Parsed p;
  if (t.isEmpty()) {
    p.kind = Kind::Blank;
  } else if (t[0] == ';') {
    p.kind = Kind::Comment;
  } else if (t[0] == '[') {
    p.kind = Kind::Section;
    qsizetype close = t.indexOf(']');
    if (close < 0) close = t.size();
    p.name = QString::fromLatin1(trimmedBlanks(t.mid(1, close - 1)));
  } else if (const qsizetype eq = t.indexOf('='); eq >= 0) {
    p.kind = Kind::Key;
    p.name = QString::fromLatin1(trimmedBlanks(t.left(eq)));
    p.value = QString::fromLatin1(trimmedBlanks(t.mid(eq + 1)));
    if (p.value.size() >= 2 && isQuote(p.value.front()) && p.value.back() == p.value.front())
      p.value = p.value.mid(1, p.value.size() - 2);
  }
  return p;
}

std::optional<QString> IniFile::find(const QString& section, const QString& key) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed p = parse(i);
    if (p.kind == Kind::Section) {
      inSection = sameName(p.name, section);
    } else if (inSection && p.kind == Kind::Key && sameName(p.name, key)) {
      return p.value;
    }
  }
  return std::nullopt;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
  return find(section, key).value_or(fallback);
}

bool IniFile::hasKeys(const QString& section) const {
  bool inSection = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed p = parse(i);
    if (p.kind == Kind::Section)
      inSection = sameName(p.name, section);
    else if (inSection && p.kind == Kind::Key)
      return true;
  }
  return false;
}

QByteArray IniFile::lineEnd() const {
  // New lines take the file's own line end; a new file gets CR LF.
  for (const Line& line : lines_)
    if (!line.end.isEmpty()) return line.end;
  return QByteArrayLiteral("\r\n");
}

QByteArray IniFile::encodeValue(const QString& value) {
  QString v = value;
  v.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  v.replace(u'\r', u' ');
  v.replace(u'\n', u' ');
  const bool blankAtEnd = !v.isEmpty() && (v.front() == u' ' || v.front() == u'\t' ||
                                           v.back() == u' ' || v.back() == u'\t');
  const bool quoted = v.size() >= 2 && isQuote(v.front()) && v.back() == v.front();
  const QByteArray bytes = v.toLatin1();
  return (blankAtEnd || quoted) ? '"' + bytes + '"' : bytes;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
  const auto bad = [](const QString& name, bool isKey) {
    for (QChar c : name)
      if (c == u'\r' || c == u'\n' || c == u'[' || c == u']' || (isKey && c == u'='))
        return true;
    return false;
  };
  if (bad(section, false) || bad(key, true))
    throw std::invalid_argument("a section or key name that an initialization file cannot hold");

  const QByteArray encoded = encodeValue(value);
  bool inSection = false;
  bool inFirstSection = false;
  std::optional<std::size_t> firstSection; // header of the first section of that name
  std::optional<std::size_t> lastKey;      // the last key line of that first section
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Parsed p = parse(i);
    if (p.kind == Kind::Section) {
      inSection = sameName(p.name, section);
      if (inSection && !firstSection) firstSection = i;
      inFirstSection = firstSection && *firstSection == i;
      continue;
    }
    if (!inSection || p.kind != Kind::Key) continue;
    if (sameName(p.name, key)) {
      // The key keeps its spelling; only its value changes.
      lines_[i].text = p.name.toLatin1() + '=' + encoded;
      return;
    }
    if (inFirstSection) lastKey = i;
  }

  const QByteArray end = lineEnd();
  const QByteArray keyLine = key.toLatin1() + '=' + encoded;
  if (firstSection) {
    const std::size_t after = lastKey ? *lastKey : *firstSection;
    if (lines_[after].end.isEmpty()) lines_[after].end = end;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(after + 1), Line{keyLine, end});
    return;
  }
  if (!lines_.empty()) {
    if (lines_.back().end.isEmpty()) lines_.back().end = end;
    // A blank line between the last section and the new one.
    if (!trimmedBlanks(lines_.back().text).isEmpty()) lines_.push_back(Line{{}, end});
  }
  lines_.push_back(Line{'[' + section.toLatin1() + ']', end});
  lines_.push_back(Line{keyLine, end});
}

} // namespace quarnel
