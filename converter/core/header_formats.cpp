#include "converter/core/header_formats.h"

#include "converter/core/codecs.h"
#include "converter/core/date_time.h"
#include "converter/core/file_io.h"
#include "converter/core/option_fields.h"
#include "converter/core/text_format_support.h"
#include "converter/core/text_file.h"
#include "converter/core/text_utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane {

namespace {

std::string twoDigits(int value) {
  std::string s = formatInteger(value, 0);
  return value < 10 ? "0" + s : s;
}

// A count of a free-format count list written w:d: a count that fills its
// field gets a blank before it, so that it never runs into the one before.
std::string freeCount(float count, int width) {
  std::string s = countText(count, width);
  if (s.front() != ' ') s.insert(s.begin(), ' ');
  return s;
}

void writeCounts(TextWriter& out, const TScan& scan, const WriteRange& range, int perLine, int width) {
  for (int k = 0; k < range.count; ++k) {
    out.text(freeCount(range.at(scan, k), width));
    if ((k + 1) % perLine == 0) out.lineEnd();
  }
}

std::uint16_t toWord(std::int32_t value) { return static_cast<std::uint16_t>(value); }

// The number a UXD header value begins with, after its leading blanks and
// tabs, read as far as it goes: a blank, unit or comment after it ends it
// ("0.05 ; step" is 0.05, never 5). A value that does not begin with a number
// gives 0 (a number in quotes among them).
std::string_view leadingNumber(std::string_view value, bool real) {
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  const std::size_t begin = i;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < value.size() && value[i] >= '0' && value[i] <= '9') ++i;
    return i - from;
  };
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
  std::size_t mantissa = digits();
  if (real && i < value.size() && value[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return {};
  if (real && i < value.size() && (value[i] == 'E' || value[i] == 'e')) {
    const std::size_t mark = i++;
    if (i < value.size() && (value[i] == '+' || value[i] == '-')) ++i;
    if (digits() == 0) i = mark; // no exponent after all
  }
  return value.substr(begin, i - begin);
}

double headerReal(std::string_view value) { return convertReal(leadingNumber(value, true)).value; }
std::int32_t headerInteger(std::string_view value) { return convertInteger(leadingNumber(value, false)).value; }

} // namespace

std::string CleanValue(std::string text) {
  TrimLeadingBlanks(text);
  StripQuotes(text);
  return text;
}

// ---------------------------------------------------------------- Jade MDI

bool ReadJadeMdi(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    scan.Sample.clear();
    const std::string title = in.readLine();
    const std::size_t dif = title.find("DIF ");
    if (dif == std::string::npos) return false;
    scan.Sample = title.substr(dif + 4);
    std::string date = title.substr(0, dif);
    const std::size_t at = date.find('@');
    if (at != std::string::npos) {
      const std::string time = date.substr(at + 1);
      date.resize(at);
      scan.Hour = toWord(convertInteger(time.substr(0, time.find(':'))).value);
      scan.Minute = toWord(convertInteger(nthField(time, 2, ':', true)).value);
    }
    // Month, day and year separated by "/" or, without one, by "-"; a date
    // with neither is left as it was.
    const char separator = date.find('/') != std::string::npos ? '/' : '-';
    if (date.find(separator) != std::string::npos) {
      scan.Month = toWord(convertInteger(nthField(date, 1, separator, false)).value);
      scan.Day = toWord(convertInteger(nthField(date, 2, separator, false)).value);
      const std::int32_t year = convertInteger(nthField(date, 3, separator, false)).value;
      // Two-digit years are 1950 to 2049; longer ones stand as they are.
      if (year >= 0 && year < 50) scan.Year = toWord(year + 2000);
      else if (year >= 50 && year < 100) scan.Year = toWord(year + 1900);
      else scan.Year = toWord(year);
    }
    // Start, step, count time, anode (the three characters after the count
    // time: one blank and the name), K-alpha1, finish and the point count.
    scan.Start = in.readReal();
    scan.Step = in.readReal();
    scan.StepTime = in.readReal();
    const std::string anode = in.readChars(3);
    scan.AnodeNo = static_cast<std::uint8_t>(AnodeNumber(anode));
    scan.Lambda1 = in.readReal();
    scan.Lambda2 = isTableAnode(scan.AnodeNo) ? Lambda2Table[scan.AnodeNo] : 0.0;
    scan.Finish = in.readReal();
    const std::int32_t points = in.readInteger();
    in.skipLine();
    if (points < 1 || points > 65535 || !usableStep(scan.Step)) return false;
    scan.allocateCounts(static_cast<std::uint16_t>(points));
    for (float& count : scan.Counts) count = static_cast<float>(readStatedCount(in));
    return true;
  });
}

std::string composeJadeMdi(const TScan& scan) {
  const WriteRange range = writeRange(scan);
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 3);
  TextWriter out;
  out.text(" ").text(twoDigits(scan.Month)).text("/").text(twoDigits(scan.Day)).text("/");
  out.text(twoDigits(scan.Year % 100)).text(" ");
  if (scan.Hour + scan.Minute > 0)
    out.text("@").text(twoDigits(scan.Hour)).text(":").text(twoDigits(scan.Minute)).text(" ");
  else
    out.text("      ");
  out.text("DIF ").text(lineText(scan.Sample)).lineEnd();
  // An anode outside the table is written as a name the reader takes for
  // "Other".
  const std::string anode = isTableAnode(scan.AnodeNo) ? upperAscii(AnodeNames[scan.AnodeNo]) : "XX";
  out.real(range.firstAngle, 0, decimals).text(" ").real(scan.Step, 0, decimals).text(" ");
  out.real(scan.StepTime, 0, 2).text(" ").text(anode).text(" ").real(scan.Lambda1, 0, 5).text(" ");
  out.real(range.lastAngle, 0, decimals).text(" ").integer(range.count, 0).lineEnd();
  writeCounts(out, scan, range, 8, 8);
  return out.bytes();
}

void WriteJadeMdi(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeJadeMdi(scan));
}

// ---------------------------------------------------------------- Bruker UXD

namespace {

void readUxdDate(const std::string& raw, TScan& scan) {
  const std::string value = CleanValue(raw);
  const std::string date = nthField(value, 1, ' ', true);
  const std::string time = nthField(value, 2, ' ', true);
  scan.Day = toWord(convertInteger(nthField(date, 1, '-', false)).value);
  scan.Month = toWord(MonthNumber(nthField(date, 2, '-', false)));
  std::int32_t year = convertInteger(nthField(date, 3, '-', false)).value;
  if (year < 80) year += 2000;
  else if (year < 100) year += 1900;
  scan.Year = toWord(year);
  scan.Hour = toWord(convertInteger(nthField(time, 1, ':', true)).value);
  scan.Minute = toWord(convertInteger(nthField(time, 2, ':', true)).value);
  scan.Second = toWord(convertInteger(nthField(time, 3, ':', true)).value);
}

// The layout in which every count follows its angle on a line of its own
// (after "_2THETACOUNTS"): the angles must lie on the header's scan, start
// plus a whole number of steps, within half a step; the start is the header's
// or, when it has none, the first angle. A line with ";" in its first column
// is a comment, here as in the header.
bool readAngleCountPairs(TextReader& in, TScan& scan, bool startGiven, std::vector<float>& counts) {
  if (!usableStep(scan.Step)) return false;
  while (!in.atEnd()) {
    const std::string line = in.readLine();
    if (line.starts_with(';')) continue;
    const std::vector<std::string_view> tokens = leadingTokens(line, 2);
    if (tokens.empty()) continue;
    if (tokens.size() < 2) return false;
    const RealConversion angle = convertReal(tokens[0]);
    const RealConversion count = convertReal(tokens[1]);
    if (angle.errorPos != 0 || count.errorPos != 0) return false;
    if (counts.size() >= 65535) return false;
    if (counts.empty() && !startGiven) scan.Start = angle.value;
    const double expected = scan.Start + static_cast<double>(counts.size()) * scan.Step;
    if (!(std::fabs(angle.value - expected) <= scan.Step / 2)) return false;
    counts.push_back(static_cast<float>(count.value));
  }
  return true;
}

} // namespace

bool ReadBrukerUxd(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    // Header: "key=value" lines (the key without blanks and in any case) up to
    // "_COUNTS"; lines of other keys, comments and anything else are passed
    // over. A numeric value is the number it begins with; a value that is no
    // number gives 0 and never rejects the file.
    bool pairs = false;
    bool startGiven = false;
    for (;;) {
      const std::string line = in.readLine();
      std::string key = upperAscii(ExtractField(line, 1, '=', true));
      DeleteChar(' ', key);
      const std::string raw = ExtractField(line, 2, '=', true);
      if (key == "_COUNTS") break;
      if (key == "_2THETACOUNTS") {
        pairs = true;
        break;
      }
      if (key == "_START") {
        scan.Start = headerReal(raw);
        startGiven = true;
      } else if (key == "_STEPSIZE") {
        scan.Step = headerReal(raw);
      } else if (key == "_STEPTIME") {
        scan.StepTime = headerReal(raw);
        reportFieldSupplied(OptionField::CountTime);
      } else if (key == "_SAMPLE") {
        scan.Sample = CleanValue(raw);
      } else if (key == "_USER") {
        scan.User = CleanValue(raw);
      } else if (key == "_ANODE") {
        scan.AnodeNo = static_cast<std::uint8_t>(AnodeNumber(CleanValue(raw)));
        reportFieldSupplied(OptionField::Anode);
      } else if (key == "_WL1") {
        scan.Lambda1 = headerReal(raw);
        reportFieldSupplied(OptionField::Wavelength);
      } else if (key == "_WL2") {
        scan.Lambda2 = headerReal(raw);
      } else if (key == "_WLRATIO") {
        scan.Alpha2Ratio = headerReal(raw);
        reportFieldSupplied(OptionField::A2Ratio);
      } else if (key == "_STEPMODE") {
        scan.ScanMode = CleanValue(raw).starts_with('C') ? 1 : 0;
      } else if (key == "_KV") {
        scan.KV = headerInteger(raw);
      } else if (key == "_MA") {
        scan.MA = headerInteger(raw);
      } else if (key == "_DATEMEASURED") {
        readUxdDate(raw, scan);
      }
      if (in.atEnd()) break;
    }
    // Counts, free format, to the end of the file; at most 65535 of them.
    std::vector<float> counts;
    if (pairs && !readAngleCountPairs(in, scan, startGiven, counts)) return false;
    while (!pairs) {
      in.skipBlanks();
      if (in.atEnd()) break;
      if (counts.size() >= 65535) return false;
      counts.push_back(static_cast<float>(in.readReal()));
    }
    if (counts.empty() || !usableStep(scan.Step)) return false;
    scan.allocateCounts(static_cast<std::uint16_t>(counts.size()));
    std::copy(counts.begin(), counts.end(), scan.Counts.begin());
    scan.Finish = (scan.Points - 1) * scan.Step + scan.Start;
    return true;
  });
}

namespace {

// The start angle in the seven columns 10 to 16 of the "_2THETA =" line,
// right-justified with as many decimals (at most four) as fit: readers that
// take the start from those columns get it whole.
std::string twoThetaColumns(long double start) {
  for (int decimals = 4; decimals > 0; --decimals) {
    std::string text = formatReal(start, 7, decimals);
    if (text.size() <= 7) return text;
  }
  return formatReal(start, 7, 0);
}

} // namespace

std::string composeBrukerUxd(const TScan& scan) {
  const WriteRange range = writeRange(scan);
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 4);
  TextWriter out;
  if (!scan.Sample.empty()) out.text("_SAMPLE='").text(lineText(scan.Sample)).text("'").lineEnd();
  if (!scan.User.empty()) out.text("_USER='").text(lineText(scan.User)).text("'").lineEnd();
  if (!scan.Site.empty()) out.text("_SITE='").text(lineText(scan.Site)).text("'").lineEnd();
  if (isTableAnode(scan.AnodeNo)) out.text("_ANODE='").text(AnodeNames[scan.AnodeNo]).text("'").lineEnd();
  if (scan.Lambda1 != 0.0) out.text("_WL1=").real(scan.Lambda1, 0, 5).lineEnd();
  if (scan.Lambda2 != 0.0) out.text("_WL2=").real(scan.Lambda2, 0, 5).lineEnd();
  if (scan.Alpha2Ratio != 0.0) out.text("_WLRATIO=").real(scan.Alpha2Ratio, 0, 5).lineEnd();
  if (scan.Day != 0) {
    // A date or time that does not exist (month 0, hour 24) is left out.
    std::string when;
    try {
      when = formatDateTime(scan.Year, scan.Month, scan.Day, scan.Hour, scan.Minute, scan.Second);
    } catch (const std::invalid_argument&) {
    }
    if (!when.empty()) out.text("_DATEMEASURED='").text(when).text("'").lineEnd();
  }
  if (scan.KV > 0) out.text("_KV=").integer(scan.KV, 0).lineEnd();
  if (scan.MA > 0) out.text("_MA=").integer(scan.MA, 0).lineEnd();
  // The range header. "_DRIVE" is what general readers look for to know a
  // range; "_2THETA" and "_STEPCOUNT" hold the start and the number of points
  // in the columns that readers taking fixed columns expect.
  out.text("_DRIVE='COUPLED'").lineEnd();
  out.text(scan.ScanMode == 1 ? "_STEPMODE='C'" : "_STEPMODE='S'").lineEnd();
  out.text("_START=").real(range.firstAngle, 0, decimals).lineEnd();
  out.text("_2THETA =").text(twoThetaColumns(range.firstAngle)).lineEnd();
  out.text("_STEPSIZE=").real(scan.Step, 0, decimals).lineEnd();
  out.text("_STEPTIME=").real(scan.StepTime, 0, 2).lineEnd();
  out.text("_STEPCOUNT = ").integer(range.count, 0).lineEnd();
  out.text("_COUNTS").lineEnd();
  writeCounts(out, scan, range, 8, 8);
  return out.bytes();
}

void WriteBrukerUxd(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeBrukerUxd(scan));
}

} // namespace morvane
