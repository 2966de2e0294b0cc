#include "tools/core/plot_file.h"

#include "tools/core/formatted_read.h"

namespace quarnel {

namespace {

// Width of the line head the phase count stands after, and of the one the
// reflection counts stand after.
constexpr std::size_t kPhaseCountColumn = 16;
constexpr std::size_t kReflectionCountColumn = 36;
// A pattern line: one blank, then two fields of this width.
constexpr std::size_t kPatternField = 8;
// A reflection line after its 2-theta: mark kind at 1 (0-based), then the
// three index fields of four characters each.
constexpr std::size_t kReflectionCodeLength = 14;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::vector<std::string_view> splitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  lines.reserve(bytes.size() / 16 + 1);
  std::size_t start = 0;
  const std::size_t n = bytes.size();
  while (start < n) {
    std::size_t end = start;
    while (end < n && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    lines.push_back(bytes.substr(start, end - start));
    if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool onlyBlanksFrom(std::string_view text, std::size_t pos) {
  for (; pos < text.size(); ++pos)
    if (!isSpace(text[pos])) return false;
  return true;
}

// Position after the line's first blank-delimited token ("%s"), or npos when
// the line holds none.
std::size_t afterFirstToken(std::string_view line) {
  std::size_t p = 0;
  while (p < line.size() && isSpace(line[p])) ++p;
  if (p == line.size()) return std::string_view::npos;
  while (p < line.size() && !isSpace(line[p])) ++p;
  return p;
}

std::string_view firstToken(std::string_view line) {
  const std::size_t end = afterFirstToken(line);
  if (end == std::string_view::npos) return {};
  return trimmed(line.substr(0, end));
}

std::string lineName(std::size_t index) { return "line " + std::to_string(index + 1); }

// A field that holds one number and nothing else but blanks.
bool wholeReal(std::string_view field, double& value) {
  std::size_t pos = 0;
  return scanReal(field, pos, value) && onlyBlanksFrom(field, pos);
}

bool wholeInt(std::string_view field, int& value) {
  std::size_t pos = 0;
  return scanInt(field, pos, value) && onlyBlanksFrom(field, pos);
}

std::string_view columns(std::string_view line, std::size_t first, std::size_t count) {
  if (first >= line.size()) return {};
  return line.substr(first, count);
}

// The number after the first token of a pattern header line ("%s %lf").
double headerReal(const std::vector<std::string_view>& lines, std::size_t index, const char* what) {
  if (index >= lines.size()) throw PlotFileError(lineName(index) + ": the file ends before its " + what);
  const std::string_view line = lines[index];
  std::size_t pos = afterFirstToken(line);
  double value = 0;
  if (pos == std::string_view::npos || !scanReal(line, pos, value))
    throw PlotFileError(lineName(index) + ": no " + what + " after its first word");
  return value;
}

PlotReflection readReflection(std::string_view line) {
  PlotReflection r;
  std::size_t pos = 0;
  if (!scanReal(line, pos, r.twoTheta)) return r;
  while (pos < line.size() && isSpace(line[pos])) ++pos;
  std::string code(line.substr(pos, kReflectionCodeLength));
  code.resize(kReflectionCodeLength, ' ');
  r.kind = code[1];
  int index[3] = {0, 0, 0};
  bool allRead = true;
  std::string parts[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view field = std::string_view(code).substr(2 + 4 * i, 4);
    if (wholeInt(field, index[i]))
      parts[i] = std::to_string(index[i]);
    else {
      allRead = false;
      parts[i] = std::string(trimmed(field)); // shown as it stands
    }
  }
  if (allRead) {
    r.hkl = hklText(index[0], index[1], index[2]);
  } else {
    for (const std::string& part : parts) {
      if (part.empty()) continue;
      if (!r.hkl.empty()) r.hkl += ' ';
      r.hkl += part;
    }
  }
  return r;
}

} // namespace

std::string hklText(int h, int k, int l) {
  const auto digit = [](int v) { return v >= 0 && v <= 9; };
  if (digit(h) && digit(k) && digit(l)) return std::to_string(h) + std::to_string(k) + std::to_string(l);
  return std::to_string(h) + ' ' + std::to_string(k) + ' ' + std::to_string(l);
}

PlotFile parsePlotFile(std::string_view bytes) {
  const std::vector<std::string_view> lines = splitLines(bytes);
  PlotFile plot;

  // The pattern: from the first line whose first item is "NPTSZ" to the end.
  std::size_t nptsz = 0;
  while (nptsz < lines.size() && firstToken(lines[nptsz]) != "NPTSZ") ++nptsz;
  if (nptsz == lines.size()) throw PlotFileError("no line begins with \"NPTSZ\"");
  {
    const std::string_view line = lines[nptsz];
    std::size_t pos = afterFirstToken(line);
    if (!scanInt(line, pos, plot.announcedPoints))
      throw PlotFileError(lineName(nptsz) + ": no point count after \"NPTSZ\"");
    if (plot.announcedPoints < 0) throw PlotFileError(lineName(nptsz) + ": the point count is negative");
  }
  plot.firstTwoTheta = headerReal(lines, nptsz + 1, "first 2-theta");
  plot.step = headerReal(lines, nptsz + 2, "2-theta step");
  const std::size_t firstPoint = nptsz + 4; // after the heading line
  if (firstPoint < lines.size()) {
    plot.twoTheta.reserve(lines.size() - firstPoint);
    plot.observed.reserve(lines.size() - firstPoint);
    plot.calculated.reserve(lines.size() - firstPoint);
  }
  for (std::size_t i = firstPoint; i < lines.size(); ++i) {
    double observed = 0;
    double calculated = 0;
    if (!wholeReal(columns(lines[i], 1, kPatternField), observed) ||
        !wholeReal(columns(lines[i], 1 + kPatternField, kPatternField), calculated))
      continue;
    plot.twoTheta.push_back(plot.firstTwoTheta + static_cast<double>(i - firstPoint) * plot.step);
    plot.observed.push_back(observed);
    plot.calculated.push_back(calculated);
  }

  // The header and the reflections: only the lines before "NPTSZ".
  if (nptsz < 3) throw PlotFileError("the lines before \"NPTSZ\" hold no phase and reflection counts");
  plot.title = std::string(lines[0]);
  while (!plot.title.empty() && isSpace(plot.title.back())) plot.title.pop_back();

  int phaseCount = 0;
  {
    const std::string_view rest = columns(lines[1], kPhaseCountColumn, std::string_view::npos);
    std::size_t pos = 0;
    if (!scanInt(rest, pos, phaseCount) || phaseCount < 0)
      throw PlotFileError(lineName(1) + ": no phase count after its first 16 characters");
  }
  // The reflection counts, one after another; they may run over several lines.
  std::vector<int> counts;
  std::size_t line = 2;
  std::string_view text = columns(lines[line], kReflectionCountColumn, std::string_view::npos);
  std::size_t pos = 0;
  while (static_cast<int>(counts.size()) < phaseCount) {
    if (onlyBlanksFrom(text, pos)) {
      if (++line >= nptsz)
        throw PlotFileError(std::to_string(phaseCount) + " phases announced, but the reflection counts of only " +
                            std::to_string(counts.size()) + " stand before \"NPTSZ\"");
      text = lines[line];
      pos = 0;
      continue;
    }
    int count = 0;
    if (!scanInt(text, pos, count) || count < 0)
      throw PlotFileError(lineName(line) + ": the reflection count of phase " + std::to_string(counts.size() + 1) +
                          " is not a whole number of 0 or more");
    counts.push_back(count);
  }
  // The rest of the line of the last count and one more line are passed over.
  line += 2;
  for (std::size_t p = 0; p < counts.size(); ++p) {
    line += 2; // a blank line and the phase's name
    std::vector<PlotReflection> reflections;
    const std::size_t count = static_cast<std::size_t>(counts[p]);
    if (line > nptsz || nptsz - line < count)
      throw PlotFileError("phase " + std::to_string(p + 1) + " announces " + std::to_string(count) +
                          " reflections, more than the lines before \"NPTSZ\" hold");
    reflections.reserve(count);
    for (std::size_t r = 0; r < count; ++r) reflections.push_back(readReflection(lines[line + r]));
    line += count;
    plot.phases.push_back(std::move(reflections));
  }
  return plot;
}

} // namespace quarnel
