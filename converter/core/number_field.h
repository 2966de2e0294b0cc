#pragma once
// The widget-free rules of the converter's numeric edit field: bounds, the
// number grammar of typed text, the display patterns and the test of a typed
// character. The field itself (converter/ui/currency_edit.h) only calls these.
//
// Numbers typed by the user carry the user's decimal and thousands
// separators; the field's texts are QStrings, values extended precision.

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

namespace morvane {

struct NumberSeparators {
  QChar decimal = QLatin1Char('.');
  QChar thousands = QLatin1Char(',');
};
// The separators of a locale (the first character of each).
NumberSeparators separatorsOf(const QLocale& locale);

// The value held within the bounds: Min = Max bounds nothing; Max > Min bounds
// both ways; Min > Max with Max = 0 bounds from below only, with Min = 0 from
// above only; Min > Max with neither 0 bounds nothing.
long double BoundValue(long double x, long double minValue, long double maxValue);

// Blanks at both ends removed, thousands separators deleted (when they differ
// from the decimal separator), "." and "," turned into the decimal separator
// where neither separator is that character; "" becomes "0" and "-" "-0".
QString NormalizeNumberText(const QString& text, const NumberSeparators& seps);

// The number of a normalised text by the field's grammar: optional sign,
// digits, optional decimal separator with digits (a lone separator and a
// trailing one, as in "1.", are numbers), optional exponent letter with
// optional sign and digits (absent digits: exponent 0). Exponent digits are
// read until the exponent reaches 500; digits left then make it no number,
// and so does a value beyond the extended range. Empty answer: not a number.
std::optional<long double> parseNumberText(const QString& normalized, QChar decimal);

// True when every character is a sign, a digit, an exponent letter or the
// decimal separator and the first 63 characters follow the grammar.
bool IsNumberText(const QString& normalized, QChar decimal);

// Writes the value with a display pattern: ";"-separated sections for
// positive, negative and zero values; "0" and "#" digit positions, the first
// "." the decimal separator's place, "," anywhere groups the integer digits
// by three; quoted text is written without its quotes. Rounds halves away
// from zero on the first 18 significant digits; magnitudes of 10^18 or more
// are written in the general form with at most 15 significant digits.
QString formatWithPattern(long double value, const QString& pattern, const NumberSeparators& seps);

// "0", followed for decimals above 0 by "." and that many "#".
QString editPattern(unsigned decimalPlaces);

// The display pattern of a field whose window sets none, built from the
// locale's currency settings.
QString defaultDisplayPattern(const QLocale& locale);

// The message of a text that is not a number (the normalised text in it).
QString notANumberMessage(const QString& normalized);

// Whether a typed character keeps the edit text a number: the text with its
// selection [selStart, selStart + selLength) replaced by ch must follow the
// grammar, hold at most decimalPlaces decimals before any exponent letter and,
// in a field with MinValue >= 0 and MaxValue > 0, not be below 0.
bool KeyKeepsNumber(const QString& editText, int selStart, int selLength, QChar ch,
                    unsigned decimalPlaces, long double minValue, long double maxValue,
                    const NumberSeparators& seps);

} // namespace morvane
