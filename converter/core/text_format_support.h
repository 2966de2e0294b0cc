#pragma once
// Pieces shared by the readers and writers of the text data formats: the
// reader's own error handling, the written range of points, the number of
// decimals a header needs for its angles, and refusals of writes whose
// numbers do not fit their fields.

#include "converter/core/scan.h"
#include "converter/core/text_file.h"

#include <QString>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// A writer refuses a file because a value cannot be written so that it reads
// back as itself (a count too wide for its fixed field). The message names the
// file; nothing is written. Like any writer error it ends the batch.
class WriteRefusedError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void refuseWrite(const std::string& why, const QString& fileName);

// Runs a reader's body on the file's text. Errors of opening and reading the
// file go to the caller; anything that fails afterwards (a number read that
// finds text, a division by zero, an allocation failure, a check of the body)
// rejects the file: no count array is left and the answer is false. The body
// answers false to reject the file itself.
template <class Body>
bool readTextFile(const QString& fileName, TScan& scan, Body body) {
  TextReader in = TextReader::fromFile(fileName);
  try {
    if (body(in)) return true;
  } catch (const std::exception&) {
  }
  scan.freeCounts();
  return false;
}

// A file ends before the counts its header states: the reader rejects it
// rather than inventing counts of 0 for the points it lacks.
class CountsMissingError : public std::runtime_error {
public:
  CountsMissingError() : std::runtime_error("The file ends before the points its header states") {}
};

// The next count of a free-format count list: a number read. When nothing but
// blanks and line ends is left, the count is missing: CountsMissingError.
double readStatedCount(TextReader& in);

// The count in a fixed field of a line of counts (1-based position, width
// characters) as its field conversion gives it: conversion errors give the
// digits read, a blank field or one past a short line's end gives 0. A field
// with nothing but blanks from its start to the end of the file (the rest of
// its line and every line after it, which `in` has still to read) is a count
// the file lacks: CountsMissingError.
double fixedCount(const std::string& line, std::size_t position, std::size_t width, const TextReader& in);

// Scan values a reader found unusable: a step that is not a positive finite
// number, a point count outside 1 to 65535.
bool usableStep(double step);
// Round((finish - start) / step) + 1 when it lies in 1 to 65535, else 0.
std::uint16_t pointsFromAngles(double start, double finish, double step);

// The points a writer writes: FirstIndex to LastIndex (1-based, inclusive).
// An empty range (LastIndex below FirstIndex) writes no point; a non-empty
// range that reaches outside the count array throws std::out_of_range.
struct WriteRange {
  int first = 1;          // 1-based index of the first point written
  int count = 0;          // number of points written, 0 or more
  long double firstAngle; // Start + (FirstIndex - 1) * Step
  long double lastAngle;  // Start + (LastIndex - 1) * Step
  float at(const TScan& scan, int k) const { return scan.Counts[static_cast<std::size_t>(first - 1 + k)]; }
};
WriteRange writeRange(const TScan& scan);

// The fewest decimals, from minDecimals up to 6, with which start and step
// written as numbers (scaled by `scale` in the file, as GSAS's centidegrees)
// give back every angle start + i * step, i below `points`, within half a
// millionth of a degree. When even 6 decimals do not reach that, 6.
int angleDecimals(long double start, long double step, int points, int minDecimals, long double scale = 1.0L);

// The last angle a header states: the first angle plus `spans` steps, both as
// a reader takes them from their written texts, so that a reader that counts
// the points as (finish - start) / step + 1 finds the points written even
// where the written step is rounded.
long double statedLastAngle(const std::string& startText, const std::string& stepText, int spans);

// A text for one line of a written file: CR, LF and Ctrl-Z, which would end
// the line or the file for a reader, become blanks (NULs are left out by
// TextWriter).
std::string lineText(std::string_view text);

// The text of a count written as whole number (w:0).
inline std::string countText(float count, int width) { return formatReal(count, width, 0); }

// Blank-separated fields of a text (runs of blanks count as one, leading and
// trailing blanks give no field).
std::vector<std::string> blankFields(std::string_view text);

// Field n (from 1) of the text between delimiters as ExtractField gives it,
// except that a field the text does not have is empty (ExtractField would give
// the whole text).
std::string nthField(std::string_view text, int n, char delimiter, bool collapse);

// The first `most` texts of a line separated by characters of code 32 or
// lower (blanks, tabs).
std::vector<std::string_view> leadingTokens(std::string_view line, std::size_t most);

// Upper case of the letters a-z only, whatever the locale.
std::string upperAscii(std::string_view text);

} // namespace morvane
