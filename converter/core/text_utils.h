#pragma once
// Small text routines for fixed character fields of binary headers and for
// splitting header lines. Texts are byte strings (Latin-1); positions in the
// descriptions count from 1.

#include <span>
#include <string>
#include <string_view>

namespace morvane {

// The part of a text from 1-based position `pos`, `count` characters long,
// clipped at both ends: a part beyond the end is shorter or empty, never an
// error; a position below 1 counts from 1 (characters before it are lost
// from the count, as with any clipped range).
std::string copyText(std::string_view text, int pos, int count);

// Text of a fixed character field: its characters up to the first NUL, at
// most `count` of them (a count of 0 or less sets no limit but the field's
// size). A field that begins with NUL gives an empty text, so no NUL of a
// file header ever gets into a text.
std::string CharsToStr(std::string_view field, int count);

// Copies the first min(length of text, count) characters of the text to the
// start of the field (never past the field's end); writes no terminator and
// leaves the rest of the field as it was.
void StrToChars(std::string_view text, std::span<char> field, int count);

// Field n (from 1) of the text between delimiters. With collapse on, runs of
// the delimiter count as one (a leading run too, so field 1 of a text that
// begins with delimiters is empty). When fewer than n - 1 delimiters exist the
// field starts at the first character; a field past the last delimiter is
// the whole rest.
std::string ExtractField(std::string_view text, int n, char delimiter, bool collapse);

// Deletes every occurrence of the character.
void DeleteChar(char c, std::string& text);
// Deletes leading blanks.
void TrimLeadingBlanks(std::string& text);
// Deletes a first character that is '"' or '\'', then a last character that is
// one of them; the ends are handled independently.
void StripQuotes(std::string& text);

// 1 to 12 when the first three characters, upper-cased, are a month name
// "JAN" to "DEC"; otherwise 0.
int MonthNumber(std::string_view text);

} // namespace morvane
