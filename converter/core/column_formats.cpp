#include "converter/core/column_formats.h"

#include "converter/core/codecs.h"
#include "converter/core/file_io.h"
#include "converter/core/text_format_support.h"
#include "converter/core/text_utils.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane {

namespace {

// A header number of a free-format line: w:d, with a blank put before it when
// it fills its width, so that it never runs into the number before it.
std::string separatedReal(long double value, int width, int decimals) {
  std::string s = formatReal(value, width, decimals);
  if (s.front() != ' ') s.insert(s.begin(), ' ');
  return s;
}

} // namespace

// ---------------------------------------------------------------- ASCII

bool ReadAscii(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    scan.Points = 1;
    scan.Start = 0.0;
    scan.Sample = in.readLine();
    // Every line after the title whose first number is above 0 is a point: its
    // angle and, on the same line, its count. Lines whose first number is 0 or
    // negative and empty lines are passed over; a line with text where a
    // number stands, or with an angle but no count, rejects the file (a count
    // taken from the next line would shift every later point).
    std::vector<float> counts;
    double first = 0.0;
    double last = 0.0;
    while (!in.atEnd()) {
      const std::string line = in.readLine();
      const std::vector<std::string_view> numbers = leadingTokens(line, 2);
      if (numbers.empty()) continue;
      const RealConversion angle = convertReal(numbers[0]);
      if (angle.errorPos != 0) return false;
      RealConversion count;
      if (numbers.size() >= 2) {
        count = convertReal(numbers[1]);
        if (count.errorPos != 0) return false;
      }
      if (!(angle.value > 0.0)) continue;
      if (numbers.size() < 2) return false;
      if (counts.size() >= 65535) return false;
      if (counts.empty()) first = angle.value;
      last = angle.value;
      counts.push_back(static_cast<float>(count.value));
    }
    // A scan needs two points to give its step.
    if (counts.size() < 2) return false;
    scan.Start = first;
    scan.Finish = last;
    scan.Points = static_cast<std::uint16_t>(counts.size());
    scan.Step = (scan.Finish - scan.Start) / (scan.Points - 1);
    if (!usableStep(scan.Step)) return false;
    scan.allocateCounts(scan.Points);
    std::copy(counts.begin(), counts.end(), scan.Counts.begin());
    return true;
  });
}

std::string composeAscii(const TScan& scan, const QString&) {
  const WriteRange range = writeRange(scan);
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 3);
  TextWriter out;
  out.reserve(scan.Sample.size() + 24 * static_cast<std::size_t>(range.count));
  out.text(lineText(scan.Sample)).lineEnd();
  // Each angle is the previous one plus the step, as the instrument moved.
  double angle = static_cast<double>(range.firstAngle);
  for (int k = 0; k < range.count; ++k) {
    out.real(angle, 7, decimals).text(" ").real(range.at(scan, k), 0, 0).lineEnd();
    angle += scan.Step;
  }
  return out.bytes();
}

void WriteAscii(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeAscii(scan, fileName));
}

// ---------------------------------------------------------------- Sietronics CPI

namespace {
constexpr std::string_view kCpiTitle = "SIETRONICS XRD SCAN";

// Years of two digits are 1950 to 2049; years of three digits count from
// 1900; years of four digits stand as they are.
std::uint16_t fullYear(std::int32_t year) {
  if (year >= 0 && year < 50) return static_cast<std::uint16_t>(year + 2000);
  if (year >= 50 && year < 100) return static_cast<std::uint16_t>(year + 1900);
  if (year >= 100 && year < 1000) return static_cast<std::uint16_t>(year + 1900);
  return static_cast<std::uint16_t>(year);
}
// The scan rate in degrees a minute, 60 * step / count time, from the step as
// written: three decimals, or as many more (up to ten) as the reader needs to
// get the count time back within a millionth of itself. Three alone would
// turn 100 s at 0.0025 degrees into 75 s, and 200 s at 0.001 degrees into a
// rate of 0.000 that no reader takes.
std::string cpiScanRate(const std::string& stepText, double stepTime) {
  const long double step = convertReal(stepText).value;
  const long double rate = step * 60.0L / stepTime;
  std::string text;
  for (int decimals = 3; decimals <= 10; ++decimals) {
    text = formatReal(rate, 0, decimals);
    const double written = convertReal(text).value;
    if (written != 0.0 && std::fabs(step * 60.0L / written - stepTime) <= 1e-6L * stepTime) break;
  }
  return text;
}
} // namespace

bool ReadSietronicsCpi(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    if (in.readLine() != kCpiTitle) return false;
    scan.Start = in.readReal();
    in.skipLine();
    scan.Finish = in.readReal();
    in.skipLine();
    scan.Step = in.readReal();
    in.skipLine();
    const std::uint16_t points = pointsFromAngles(scan.Start, scan.Finish, scan.Step);
    if (points == 0) return false;
    scan.Points = points;
    const std::string anode = in.readLine();
    scan.AnodeNo = static_cast<std::uint8_t>(AnodeNumber(std::string_view(anode).substr(0, 2)));
    scan.Lambda1 = in.readReal();
    in.skipLine();
    scan.Lambda2 = isTableAnode(scan.AnodeNo) ? Lambda2Table[scan.AnodeNo] : 0.0;
    const std::string date = in.readLine();
    scan.Day = static_cast<std::uint16_t>(convertInteger(ExtractField(date, 1, '-', false)).value);
    scan.Month = static_cast<std::uint16_t>(convertInteger(ExtractField(date, 2, '-', false)).value);
    scan.Year = fullYear(convertInteger(ExtractField(date, 3, '-', false)).value);
    const double rate = in.readReal(); // degrees per minute
    in.skipLine();
    if (!(rate != 0.0) || !std::isfinite(rate)) return false;
    scan.StepTime = 60.0 * scan.Step / rate;
    scan.Sample = in.readLine();
    bool found = false;
    while (!found && !in.atEnd()) {
      std::string line = in.readLine();
      DeleteChar(' ', line);
      found = line == "SCANDATA";
    }
    if (!found) return false;
    scan.allocateCounts(scan.Points);
    for (float& count : scan.Counts) {
      count = static_cast<float>(readStatedCount(in));
      in.skipLine();
    }
    return true;
  });
}

std::string composeSietronicsCpi(const TScan& scan, const QString& fileName) {
  const WriteRange range = writeRange(scan);
  if (!(scan.StepTime > 0.0))
    refuseWrite("A count time of " + formatReal(scan.StepTime, 0, 2) + " s gives no scan rate", fileName);
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 3);
  TextWriter out;
  out.text(kCpiTitle).lineEnd();
  const std::string start = formatReal(range.firstAngle, 0, decimals);
  const std::string step = formatReal(scan.Step, 0, decimals);
  out.text(start).lineEnd();
  out.real(statedLastAngle(start, step, range.count - 1), 0, decimals).lineEnd();
  out.text(step).lineEnd();
  out.text(isTableAnode(scan.AnodeNo) ? AnodeNames[scan.AnodeNo] : std::string_view("Other")).lineEnd();
  out.real(scan.Lambda1, 0, 5).lineEnd();
  out.integer(scan.Day, 0).text("-").integer(scan.Month, 0).text("-").integer(scan.Year, 0).lineEnd();
  out.text(cpiScanRate(step, scan.StepTime)).lineEnd();
  out.text(lineText(scan.Sample)).lineEnd();
  out.text("SCANDATA").lineEnd();
  for (int k = 0; k < range.count; ++k) out.text(countText(range.at(scan, k), 0)).lineEnd();
  return out.bytes();
}

void WriteSietronicsCpi(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeSietronicsCpi(scan, fileName));
}

// ---------------------------------------------------------------- GSAS

bool ReadGsas(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    scan.Sample = in.readLine();
    // BANK ibank nchan nrec bintyp bcoef1 bcoef2 bcoef3 bcoef4 [type]. Only
    // constant bins (bcoef1 the start and bcoef2 the step, in centidegrees)
    // with the counts in the standard fixed columns or as count and deviation
    // pairs are read.
    const std::vector<std::string> bank = blankFields(in.readLine());
    if (bank.size() < 7 || bank[0] != "BANK") return false;
    if (bank[4] != "CONST" && bank[4] != "CONS") return false;
    const bool pairs = bank.size() >= 10 && bank[9] == "ESD";
    if (bank.size() >= 10 && !pairs && bank[9] != "STD") return false;
    const IntegerConversion points = convertInteger(bank[2]);
    if (points.errorPos != 0 || points.value < 1 || points.value > 65535) return false;
    const RealConversion start = convertReal(bank[5]);
    if (start.errorPos != 0) return false;
    const RealConversion step = convertReal(bank[6]);
    if (step.errorPos != 0) return false;
    scan.Points = static_cast<std::uint16_t>(points.value);
    scan.Start = start.value / 100.0;
    scan.Step = step.value / 100.0;
    if (!usableStep(scan.Step)) return false;
    scan.Finish = (scan.Points - 1) * scan.Step + scan.Start;
    scan.allocateCounts(scan.Points);
    if (pairs) {
      for (float& count : scan.Counts) {
        count = static_cast<float>(readStatedCount(in));
        readStatedCount(in); // the standard deviation
      }
      return true;
    }
    // Ten fields of 8 characters a line: 2 for the number of counters, then
    // 6 for the count.
    std::string line = in.readLine();
    int k = 0;
    for (float& count : scan.Counts) {
      if (++k > 10) {
        line = in.readLine();
        k = 1;
      }
      count = static_cast<float>(fixedCount(line, static_cast<std::size_t>(8 * k - 5), 6, in));
    }
    return true;
  });
}

std::string composeGsas(const TScan& scan, const QString& fileName) {
  const WriteRange range = writeRange(scan);
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 2, 100.0L);
  std::string title = lineText(scan.Sample).substr(0, 80);
  title.resize(80, ' ');
  TextWriter out;
  out.text(title).lineEnd();
  out.text("BANK    1 ").integer(range.count, 10).integer((range.count + 9) / 10, 10).text(" CONST    ");
  out.text(separatedReal(100.0L * range.firstAngle, 10, decimals));
  out.text(separatedReal(100.0L * scan.Step, 10, decimals));
  out.text("     0.000     0.000").lineEnd();
  for (int k = 0; k < range.count; ++k) {
    const std::string count = countText(range.at(scan, k), 6);
    if (count.size() > 6) refuseWrite("Count " + count + " does not fit the 6 characters of a GSAS count", fileName);
    out.text(" 1").text(count);
    if ((k + 1) % 10 == 0) out.lineEnd();
  }
  if (range.count % 10 != 0) out.text(std::string(static_cast<std::size_t>(8 * (10 - range.count % 10)), ' '));
  return out.bytes();
}

void WriteGsas(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeGsas(scan, fileName));
}

// ---------------------------------------------------------------- TARQ-type

bool ReadTarqData(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    // The header line holds start, step and finish in columns 1-8, 9-16 and
    // 17-24 and a title from column 25; lines before it are titles. A file
    // without a header line within its first five lines is not of this format.
    scan.Sample.clear();
    int failed = 0;
    bool header = false;
    while (!header && failed < 5) {
      const std::string line = in.readLine();
      const std::string_view view(line);
      auto column = [&](std::size_t from) {
        return convertReal(from < view.size() ? view.substr(from, 8) : std::string_view());
      };
      const RealConversion start = column(0);
      const RealConversion step = column(8);
      const RealConversion finish = column(16);
      scan.Start = start.value;
      scan.Step = step.value;
      scan.Finish = finish.value;
      if (start.errorPos != 0 || step.errorPos != 0 || finish.errorPos != 0) {
        ++failed;
        scan.Sample += line;
        scan.Sample += ',';
      } else {
        if (view.size() > 24) scan.Sample.append(view.substr(24));
        header = true;
      }
      if (!header && in.atEnd()) break;
    }
    if (!header) return false;
    const std::uint16_t points = pointsFromAngles(scan.Start, scan.Finish, scan.Step);
    if (points == 0) return false;
    scan.allocateCounts(points);
    for (float& count : scan.Counts) count = static_cast<float>(readStatedCount(in));
    return true;
  });
}

std::string composeTarqData(const TScan& scan, const QString& fileName) {
  const WriteRange range = writeRange(scan);
  // The reader takes the header's numbers from fixed 8-character columns:
  // each with as many decimals as the angles need, as far as it fits.
  const int decimals = angleDecimals(range.firstAngle, scan.Step, range.count, 3);
  auto column = [&](long double value) {
    for (int d = decimals; d >= 3; --d) {
      std::string text = formatReal(value, 8, d);
      if (text.size() <= 8) return text;
    }
    refuseWrite("The angle " + formatReal(value, 0, 3) + " does not fit an 8-character header column", fileName);
  };
  const std::string start = column(range.firstAngle);
  const std::string step = column(scan.Step);
  const std::string header = start + step + column(statedLastAngle(start, step, range.count - 1));
  const bool eight = (scan.Options & kOptionTarq8Columns) != 0;
  const int perLine = eight ? 8 : 10;
  TextWriter out;
  out.text(header).text(lineText(scan.Sample)).lineEnd();
  for (int k = 0; k < range.count; ++k) {
    if (eight) {
      out.text(countText(range.at(scan, k), 7)).text(" ");
    } else {
      // Ten counts of 8 characters: a count needs a blank before it to stay
      // apart from the one before.
      const std::string count = countText(range.at(scan, k), 8);
      if (count.front() != ' ')
        refuseWrite("Count " + count + " does not fit the 8-character columns of the 10-column layout", fileName);
      out.text(count);
    }
    if ((k + 1) % perLine == 0) out.lineEnd();
  }
  return out.bytes();
}

void WriteTarqData(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeTarqData(scan, fileName));
}

// ---------------------------------------------------------------- ScanPI

bool ReadScanPi(const QString& fileName, TScan& scan) {
  return readTextFile(fileName, scan, [&](TextReader& in) {
    scan.Start = in.readReal();
    scan.Step = in.readReal();
    scan.Finish = in.readReal();
    in.skipLine();
    const std::uint16_t points = pointsFromAngles(scan.Start, scan.Finish, scan.Step);
    if (points == 0) return false;
    scan.allocateCounts(points);
    // Ten fields of 6 characters a line.
    std::string line = in.readLine();
    int k = 0;
    for (float& count : scan.Counts) {
      if (++k > 10) {
        line = in.readLine();
        k = 1;
      }
      count = static_cast<float>(fixedCount(line, static_cast<std::size_t>(6 * k - 5), 6, in));
    }
    return true;
  });
}

std::string composeScanPi(const TScan& scan, const QString& fileName) {
  const WriteRange range = writeRange(scan);
  // The step has 7 decimals; the angles as many as they need from 4.
  const std::string start = formatReal(range.firstAngle, 10, angleDecimals(range.firstAngle, 0.0L, 1, 4));
  const std::string step = separatedReal(scan.Step, 10, 7);
  const long double last = statedLastAngle(start, step, range.count - 1);
  TextWriter out;
  out.text(start).text(step).text(separatedReal(last, 10, angleDecimals(last, 0.0L, 1, 4))).lineEnd();
  for (int k = 0; k < range.count; ++k) {
    const std::string count = countText(range.at(scan, k), 5);
    if (count.size() > 5) refuseWrite("Count " + count + " does not fit the 6 characters of a ScanPI count", fileName);
    out.text(count).text(".");
    if ((k + 1) % 10 == 0) out.lineEnd();
  }
  return out.bytes();
}

void WriteScanPi(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, composeScanPi(scan, fileName));
}

} // namespace morvane
