#pragma once
// Text-file primitives of the converter's text formats: line read, line skip,
// number read, end test, field conversion, formatted write w:d, integer write
// and Round.
//
// File texts are bytes (Latin-1). Lines may end with CR LF, LF or CR; a
// character 26 (Ctrl-Z) ends the file. Numbers always use "." whatever the
// user's locale: nothing here calls a locale-dependent C library routine.

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {

// Field conversion of a text to a number. errorPos is 0 on success, else the
// 1-based position of the first character that does not fit (the text's
// length + 1 when the text ends too early). Leading blanks (code 32 only) are
// skipped. A real is an optional sign, digits, an optional "." with digits and
// an optional exponent "E"/"e" with optional sign and digits; an integer is an
// optional sign and digits (32-bit). On failure the value is the mantissa
// digits met before the bad character read as one whole number, without the
// sign and without the decimal point's scaling ("12.5 " gives 125 at 5, "-3x"
// gives 3 at 3); an empty text gives 0 at position 1.
struct RealConversion {
  double value = 0.0;
  int errorPos = 0;
};
struct IntegerConversion {
  std::int32_t value = 0;
  int errorPos = 0;
};
RealConversion convertReal(std::string_view text);
IntegerConversion convertInteger(std::string_view text);

// A number read found text that is not a number. Readers treat it as a file
// not of their format.
class NumberReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a text file held whole in memory.
class TextReader {
public:
  explicit TextReader(std::string bytes);
  // The file's bytes; open and read errors throw FileError (file_io.h).
  static TextReader fromFile(const QString& fileName);

  // The characters up to the next line end (CR LF, LF or CR), moving past it.
  // At the end of the file: an empty text, no failure.
  std::string readLine();
  // Moves past the next line end, or to the end of the file.
  void skipLine();
  // Skips every character of code 32 or lower (so it may cross lines), then
  // converts the characters up to the next such character (at most 64 for a
  // real, 32 for an integer; the ending character stays unread). At the end
  // of the file: 0, no failure. Text that does not convert throws
  // NumberReadError.
  double readReal();
  std::int32_t readInteger();
  // The next n characters as they stand, fewer when the line (or the file)
  // ends first; the line end stays unread.
  std::string readChars(std::size_t n);
  // Moves past every character of code 32 or lower (blanks, tabs, line ends).
  // A number read that follows finds text, or the end of the file.
  void skipBlanks();
  // True when no character is left.
  bool atEnd() const { return pos_ >= data_.size(); }
  // True when nothing but characters of code 32 or lower (blanks, tabs, line
  // ends) is left: a number read would find the end of the file.
  bool onlyBlanksLeft() const { return pos_ >= textEnd_; }
  // Back to the first character.
  void rewind() { pos_ = 0; }

private:
  std::string_view nextToken(std::size_t maxLength);

  std::string data_; // cut at the first Ctrl-Z
  std::size_t pos_ = 0;
  std::size_t textEnd_ = 0; // just past the last character above code 32
};

// Formatted write w:d: the number in fixed notation with d decimals (none and
// no point for d = 0), right-aligned in w characters, widened when it needs
// more room (w = 0: no padding). The value is taken to 18 significant digits
// (ties to even) and rounded at the last written decimal with halves away
// from zero: 2.5 as 0:0 gives "3", 10.0 as 7:3 gives " 10.000". A negative
// value is written with "-".
std::string formatReal(long double value, int width, int decimals);
// The same appended to `out`.
void appendReal(std::string& out, long double value, int width, int decimals);
// Integer write Iw: the decimal integer right-aligned in w characters.
std::string formatInteger(long long value, int width);

// Nearest integer, halves to even. NaN and values beyond the 64-bit range
// throw std::domain_error("Invalid floating point operation").
long long Round(long double value);

// Builds a text file in memory; lines end with CR LF. Every NUL is left out
// of what is written.
class TextWriter {
public:
  TextWriter& text(std::string_view s);
  TextWriter& real(long double value, int width, int decimals) {
    appendReal(bytes_, value, width, decimals);
    return *this;
  }
  // Room for `bytes` more bytes.
  TextWriter& reserve(std::size_t bytes) {
    bytes_.reserve(bytes_.size() + bytes);
    return *this;
  }
  TextWriter& integer(long long value, int width) { return text(formatInteger(value, width)); }
  TextWriter& lineEnd() { bytes_ += "\r\n"; return *this; }
  const std::string& bytes() const { return bytes_; }
  // Creates or replaces the file with the text written so far (whole or not
  // at all). Throws FileError (file_io.h).
  void saveTo(const QString& fileName) const;

private:
  std::string bytes_;
};

} // namespace morvane
