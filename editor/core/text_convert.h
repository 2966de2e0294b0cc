#pragma once
// Text helpers that every part of the editor uses: the one 1-based substring
// helper with its clipping rules, and the conversions of a value text to a
// number that raise the editor's own error when the text is not a number.
#include <QChar>
#include <QString>
#include <stdexcept>
#include <string>

// The editor's error: the message is what the standard error box shows.
class EditorError : public std::runtime_error {
public:
  explicit EditorError(const QString& message);
  QString message() const { return message_; }

private:
  QString message_;
};

// A text that is not a number where a number is needed.
class ConvertError : public EditorError {
public:
  using EditorError::EditorError;
};

// Characters [index, index + count) of a text, positions counting from 1.
// Clips at both ends: an index below 1 counts as 1 (the count stays as given),
// a count reaching past the end gives the shorter tail, an index past the end
// or a count of 0 or less gives the empty text.
QString SubText(const QString& text, int index, int count);

// 1-based position of the first occurrence of `what` in `text`, 0 when absent.
int PosOf(const QString& what, const QString& text);
int PosOf(QChar what, const QString& text);

// Text to integer: leading blanks, an optional sign, decimal digits, and
// nothing after them; the value must fit 32 bits. Otherwise raises
// ConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);

// Text to real, read with the user's decimal separator (see
// UserDecimalSeparator): blanks around it, an optional sign, digits with at
// most one separator, an optional exponent. Otherwise raises ConvertError
// "'<text>' is not a valid floating point value".
long double StrToFloat(const QString& text);
long double StrToFloat(const QString& text, QChar decimalSeparator);

// Same, but always with "." as the separator: for texts the program composed
// itself or read from a file.
long double StrToFloatDot(const QString& text);

// The user's decimal separator: from the system locale, "." when it gives
// none. Tests replace it; a null QChar restores the locale's.
QChar UserDecimalSeparator();
void SetUserDecimalSeparatorForTests(QChar separator);
