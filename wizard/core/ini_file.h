#pragma once
// An initialization file of named sections holding "key=value" lines, read
// and written the way files written on Windows expect:
// - section and key names match without regard to case;
// - a value is the text after "=" with the blanks around it taken off and
//   one pair of enclosing double or single quotes removed; everything else
//   (commas, semicolons, backslashes) is kept as typed;
// - lines starting with ";" are comments; lines of no known form are kept;
// - writing one key changes only that key's line (or inserts one line, or
//   appends its section at the end): every other byte of the file, its line
//   ends (CR LF, LF or CR) and the order of its sections stay as they were.
// Texts are Latin-1 bytes, one byte a character.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quarnel {

class IniFile {
public:
  IniFile() = default;
  // Any bytes are accepted; nothing in them is an error.
  static IniFile fromBytes(const QByteArray& bytes);
  // The file as it is now: the bytes it was read from with the writes applied.
  QByteArray toBytes() const;

  // The value of `key` in the first section named `section` that holds it;
  // nothing when no such section holds the key.
  std::optional<QString> find(const QString& section, const QString& key) const;
  // Same, with `fallback` for a key that is not there.
  QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
  // True when a section of that name holds at least one key.
  bool hasKeys(const QString& section) const;

  // Gives `key` the value: the first line holding the key in a section of
  // that name is rewritten; otherwise a line is inserted after the last key of
  // the first section of that name; otherwise the section is appended at the
  // end. A value with a blank or tab at either end, or enclosed in a pair of
  // equal quotes, is written within double quotes, so that it reads back
  // exactly as given. Line breaks inside a value become blanks (a value is one
  // line). Names holding a line break, "[" , "]" or (in a key) "=" cannot be
  // written and raise std::invalid_argument.
  void setValue(const QString& section, const QString& key, const QString& value);

  // How a written value appears after its "=" in the file.
  static QByteArray encodeValue(const QString& value);

private:
  struct Line {
    QByteArray text; // without its line end
    QByteArray end;  // "\r\n", "\n", "\r" or empty for a last line without one
  };
  enum class Kind { Blank, Comment, Section, Key, Other };
  struct Parsed {
    Kind kind = Kind::Other;
    QString name;  // section or key name, blanks taken off
    QString value; // key value, blanks and enclosing quotes taken off
  };
  Parsed parse(std::size_t index) const;
  QByteArray lineEnd() const;

  std::vector<Line> lines_;
};

} // namespace quarnel
