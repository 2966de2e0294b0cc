#pragma once
// Reshaping of number texts for the fixed-column ICF: justification to a
// width, a decimal point at a fixed column, comma to point and back to the
// user's separator, and the file name of a path. All are pure; none fails,
// and none shortens its input except FileNameOfPath.
#include <QString>

// The text right-justified in `width` (blanks in front); never cut.
QString PadLeft(const QString& text, int width);
// The text left-justified in `width` (blanks after); never cut.
QString PadRight(const QString& text, int width);

// Moves the text's decimal point to `column` by blanks in front and appends
// zeros up to `decimals` digits after the column. A text without a point gets
// one after its last character; digits are counted from the column, so a
// text moved right gets more decimals than asked (".25" at 2, 5 gives
// " .250000"). Nothing is ever cut.
QString AlignDecimal(const QString& text, int column, int decimals);

// "," becomes "." ("1,5" gives "1.5"); a text with neither gets a "." at its
// end ("15" gives "15.", "" gives ".").
QString ToICFDecimal(const QString& text);

// Every "," and "." becomes the user's decimal separator, ready for
// StrToFloat; the empty text gives "0" separator "0".
QString ToLocaleDecimal(const QString& text);
QString ToLocaleDecimal(const QString& text, QChar separator);

// The characters after the last "\" or "/" (the whole text when it has none).
QString FileNameOfPath(const QString& path);
