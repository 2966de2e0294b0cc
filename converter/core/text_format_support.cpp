#include "converter/core/text_format_support.h"

#include "converter/core/text_utils.h"

#include <cmath>

namespace morvane {

void refuseWrite(const std::string& why, const QString& fileName) {
  throw WriteRefusedError(why + "; file not written: " + fileName.toLocal8Bit().toStdString());
}

double readStatedCount(TextReader& in) {
  if (in.onlyBlanksLeft()) throw CountsMissingError();
  return in.readReal();
}

double fixedCount(const std::string& line, std::size_t position, std::size_t width, const TextReader& in) {
  bool textFollows = !in.onlyBlanksLeft();
  for (std::size_t i = position - 1; !textFollows && i < line.size(); ++i)
    textFollows = static_cast<unsigned char>(line[i]) > 32;
  if (!textFollows) throw CountsMissingError();
  if (position > line.size()) return 0.0;
  return convertReal(std::string_view(line).substr(position - 1, width)).value;
}

bool usableStep(double step) { return std::isfinite(step) && step > 0.0; }

std::uint16_t pointsFromAngles(double start, double finish, double step) {
  if (!usableStep(step) || !std::isfinite(start) || !std::isfinite(finish)) return 0;
  const long double quotient = (static_cast<long double>(finish) - start) / step;
  if (!(quotient > -1.0L && quotient < 65535.0L)) return 0;
  const long long points = Round(quotient) + 1;
  return points >= 1 && points <= 65535 ? static_cast<std::uint16_t>(points) : 0;
}

WriteRange writeRange(const TScan& scan) {
  WriteRange r;
  r.first = scan.FirstIndex;
  r.count = scan.LastIndex >= scan.FirstIndex ? scan.LastIndex - scan.FirstIndex + 1 : 0;
  if (r.count > 0 && (scan.FirstIndex < 1 || static_cast<std::size_t>(scan.LastIndex) > scan.Counts.size()))
    throw std::out_of_range("The points to write lie outside the scan");
  r.firstAngle = scan.Start + static_cast<long double>(scan.FirstIndex - 1) * scan.Step;
  r.lastAngle = scan.Start + static_cast<long double>(scan.LastIndex - 1) * scan.Step;
  return r;
}

namespace {
// What a reader makes of the value written with d decimals.
long double readBack(long double value, int decimals, long double scale) {
  return static_cast<long double>(convertReal(formatReal(value * scale, 0, decimals)).value) / scale;
}
} // namespace

int angleDecimals(long double start, long double step, int points, int minDecimals, long double scale) {
  constexpr int kMaxDecimals = 6;
  constexpr long double kTolerance = 5e-7L; // half of the millionth of a degree kept
  const long double spans = points > 1 ? points - 1 : 0;
  for (int d = minDecimals; d < kMaxDecimals; ++d) {
    const long double error =
        std::fabs(readBack(start, d, scale) - start) + spans * std::fabs(readBack(step, d, scale) - step);
    if (error <= kTolerance) return d;
  }
  return minDecimals > kMaxDecimals ? minDecimals : kMaxDecimals;
}

long double statedLastAngle(const std::string& startText, const std::string& stepText, int spans) {
  return static_cast<long double>(convertReal(startText).value) +
         static_cast<long double>(spans) * convertReal(stepText).value;
}

std::string lineText(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\x1A') c = ' ';
  return out;
}

std::vector<std::string> blankFields(std::string_view text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) fields.emplace_back(text.substr(start, i - start));
  }
  return fields;
}

std::string nthField(std::string_view text, int n, char delimiter, bool collapse) {
  // Delimiters as ExtractField counts them (runs as one when collapsing).
  int delimiters = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == delimiter && !(collapse && i > 0 && text[i - 1] == delimiter)) ++delimiters;
  if (n < 1 || delimiters < n - 1) return {};
  return ExtractField(text, n, delimiter, collapse);
}

std::vector<std::string_view> leadingTokens(std::string_view line, std::size_t most) {
  std::vector<std::string_view> tokens;
  std::size_t i = 0;
  while (tokens.size() < most) {
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= 32) ++i;
    if (i >= line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && static_cast<unsigned char>(line[i]) > 32) ++i;
    tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

std::string upperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

} // namespace morvane
