#include "converter/core/diffrac_raw.h"

#include "converter/core/binary_common.h"
#include "converter/core/codecs.h"
#include "converter/core/date_time.h"
#include "converter/core/file_io.h"
#include "converter/core/le_bytes.h"
#include "converter/core/text_file.h"
#include "converter/core/text_utils.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace morvane {

namespace {

// DiffracPlus file header.
constexpr std::size_t kPlusFileHeader = 712, kPlusRangeHeader = 304;
constexpr std::size_t kPlusDate = 16, kPlusTime = 26, kPlusUser = 36, kPlusSite = 108, kPlusSample = 326;
constexpr std::size_t kPlusUserWidth = 72, kPlusSiteWidth = 218, kPlusSampleWidth = 60;
constexpr std::size_t kPlusFlag = 604, kPlusAnode = 608, kPlusMeanLambda = 616, kPlusLambda1 = 624;
constexpr std::size_t kPlusLambda2 = 632, kPlusRatio = 648, kPlusA = 656;
// DiffracPlus range header (from its start).
constexpr std::size_t kPlusRangeLength = 0, kPlusPoints = 4, kPlusTheta = 8, kPlusStart = 16;
constexpr std::size_t kPlusScanMode = 168, kPlusStep = 176, kPlusStepTime = 192, kPlusKV = 224;
constexpr std::size_t kPlusMA = 228, kPlusRangeLambda = 240, kPlusFour = 252, kPlusSupplementary = 256;

// Diffrac-AT file header.
constexpr std::size_t kAtFileHeader = 256, kAtRangeHeader = 60, kAtWrittenRange = 68;
constexpr std::size_t kAtSample = 8, kAtSampleWidth = 32, kAtDate = 168, kAtDateWidth = 20;
constexpr std::size_t kAtAnode = 188, kAtLambda1 = 190, kAtLambda2 = 194, kAtRatio = 198;
// Diffrac-AT range header (from its start).
constexpr std::size_t kAtRangeLength = 0, kAtPoints = 2, kAtScanMode = 6, kAtStepTime = 8;
constexpr std::size_t kAtStep = 12, kAtStart = 16, kAtTheta = 20;
constexpr std::uint16_t kAtGeneratorRecord = 2;

// Diffrac-V1 header.
constexpr std::size_t kV1Header = 156, kV1Points = 4, kV1StepTime = 8, kV1Step = 12, kV1ScanMode = 16;
constexpr std::size_t kV1Start = 24, kV1Theta = 28, kV1Sample = 40, kV1SampleWidth = 32;
constexpr std::size_t kV1Lambda1 = 72, kV1Lambda2 = 76;
constexpr std::int32_t kV1ContinuousBit = 1 << 10;

bool reject(TScan& scan) {
  scan.freeCounts();
  return false;
}

// The three values every reader needs, checked: a point count of 1 to 65535,
// a finite start, a finite step above 0 and a finite last angle.
struct Axis {
  std::uint16_t points = 0;
  double start = 0.0;
  double step = 0.0;
  double finish = 0.0;
};

std::optional<Axis> axisOf(long long points, double start, double step) {
  if (points < 1 || points > 65535 || !finite(start) || !finite(step) || !(step > 0.0)) return std::nullopt;
  Axis a;
  a.points = static_cast<std::uint16_t>(points);
  a.start = start;
  a.step = step;
  a.finish = static_cast<double>(static_cast<long double>(start) +
                                 static_cast<long double>(points - 1) * static_cast<long double>(step));
  if (!finite(a.finish)) return std::nullopt;
  return a;
}

// A count that is not a finite number marks a damaged file: converting it
// would write "Nan" or "+Inf" into text formats that no reader takes back.
bool countsFinite(const LeView& v, std::size_t at, std::uint16_t points) {
  for (std::size_t i = 0; i < points; ++i)
    if (!finite(v.f32(at + 4 * i))) return false;
  return true;
}

std::vector<float> floatCounts(const LeView& v, std::size_t at, std::uint16_t points) {
  std::vector<float> counts(points);
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = v.f32(at + 4 * i);
  return counts;
}

void setAxisAndCounts(TScan& scan, const Axis& a, std::vector<float> counts) {
  scan.Start = a.start;
  scan.Step = a.step;
  scan.Finish = a.finish;
  scan.Counts = std::move(counts);
  scan.Points = a.points;
  scan.MaxCounts = largestCount(scan);
}

std::string textOf(const LeView& v, std::size_t off, std::size_t width) {
  return CharsToStr(v.chars(off, width), static_cast<int>(width));
}

void floatCountsOut(std::string& out, const TScan& scan) {
  LeBlock counts(4 * static_cast<std::size_t>(scan.LastIndex - scan.FirstIndex + 1));
  for (std::int32_t i = scan.FirstIndex; i <= scan.LastIndex; ++i)
    counts.f32(4 * static_cast<std::size_t>(i - scan.FirstIndex), scan.Counts[i - 1]);
  out += counts.bytes();
}

void anodeNameOut(LeBlock& h, std::size_t off, int anodeNo) {
  if (isTableAnode(anodeNo)) h.chars(off, AnodeNames[anodeNo], 2);
}

// Field n of a date or time text, or an empty text when the text has fewer
// fields (a time "14:05" has no seconds, rather than its hours again).
std::string part(std::string_view text, int n, char delimiter, bool collapse) {
  int delimiters = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == delimiter && !(collapse && i > 0 && text[i - 1] == delimiter)) ++delimiters;
  if (n - 1 > delimiters) return {};
  return ExtractField(text, n, delimiter, collapse);
}

// Hour, minute and second of a text "h:m:s".
void readTime(std::string_view text, TScan& scan) {
  scan.Hour = leadingNumber(part(text, 1, ':', false));
  scan.Minute = leadingNumber(part(text, 2, ':', false));
  scan.Second = leadingNumber(part(text, 3, ':', false));
}

std::string twoWide(int v) {
  return formatInteger(v, 2);
}

} // namespace

// ---------------------------------------------------------------------------
// DiffracPlus

bool parseDiffracPlusRaw(std::string_view bytes, TScan& scan) {
  const LeView v(bytes);
  if (!v.holds(0, kPlusFileHeader) || textOf(v, 0, 8) != "RAW1.01") return reject(scan);
  const std::size_t range = kPlusFileHeader;
  if (!v.holds(range, kPlusRangeHeader)) return reject(scan);
  const std::optional<Axis> axis =
      axisOf(v.i32(range + kPlusPoints), v.f64(range + kPlusStart), v.f64(range + kPlusStep));
  if (!axis) return reject(scan);
  const double stepTime = v.f32(range + kPlusStepTime);
  const double lambda1 = v.f64(kPlusLambda1), lambda2 = v.f64(kPlusLambda2), ratio = v.f64(kPlusRatio);
  if (!finite(stepTime) || !finite(lambda1) || !finite(lambda2) || !finite(ratio)) return reject(scan);
  // The counts follow the range header and its supplementary record.
  const std::int32_t supplementary = v.i32(range + kPlusSupplementary);
  if (supplementary < 0) return reject(scan);
  const std::size_t countsAt = range + kPlusRangeHeader + static_cast<std::size_t>(supplementary);
  if (!v.holds(countsAt, 4 * static_cast<std::size_t>(axis->points))) return reject(scan);
  if (!countsFinite(v, countsAt, axis->points)) return reject(scan);

  scan.StepTime = stepTime;
  scan.KV = v.i32(range + kPlusKV);
  scan.MA = v.i32(range + kPlusMA);
  scan.ScanMode = v.i32(range + kPlusScanMode);
  scan.AnodeNo = static_cast<std::uint8_t>(AnodeNumber(textOf(v, kPlusAnode, 4)));
  scan.Lambda1 = lambda1;
  scan.Lambda2 = lambda2;
  scan.Alpha2Ratio = ratio;
  scan.HeaderFlag = v.i32(kPlusFlag);
  scan.Sample = textOf(v, kPlusSample, kPlusSampleWidth);
  scan.Site = textOf(v, kPlusSite, kPlusSiteWidth);
  scan.User = textOf(v, kPlusUser, kPlusUserWidth);
  // Date "month/day/year": a two-digit year is 1950-2049, a year below 1900
  // of more digits counts from 1900.
  const std::string date = textOf(v, kPlusDate, 10);
  scan.Month = leadingNumber(part(date, 1, '/', false));
  scan.Day = leadingNumber(part(date, 2, '/', false));
  std::uint16_t year = leadingNumber(part(date, 3, '/', false), 4);
  if (year < 100) year = centuryOfTwoDigitYear(year);
  else if (year < 1900) year = static_cast<std::uint16_t>(year + 1900);
  scan.Year = year;
  readTime(textOf(v, kPlusTime, 10), scan);
  setAxisAndCounts(scan, *axis, floatCounts(v, countsAt, axis->points));
  return true;
}

std::string buildDiffracPlusRaw(const TScan& scan, const QString& fileName) {
  const std::uint16_t n = writtenPointCount(scan, fileName);
  const double first = pointAngle(scan, scan.FirstIndex);

  LeBlock h(kPlusFileHeader);
  h.chars(0, "RAW1.01", 8);
  h.i32(8, 1);
  h.i32(12, 1);
  h.chars(kPlusDate, twoWide(scan.Month) + "/" + twoWide(scan.Day) + "/" + formatInteger(scan.Year, 4), 10);
  h.chars(kPlusTime, twoWide(scan.Hour) + ":" + twoWide(scan.Minute) + ":" + twoWide(scan.Second), 8);
  h.chars(kPlusUser, scan.User, kPlusUserWidth);
  h.chars(kPlusSite, scan.Site, kPlusSiteWidth);
  h.chars(kPlusSample, scan.Sample, kPlusSampleWidth);
  h.i32(548, 9999);
  h.i32(556, 9999);
  h.i32(560, 9999);
  h.f32(564, 173.0f);
  h.i32(kPlusFlag, scan.HeaderFlag);
  anodeNameOut(h, kPlusAnode, scan.AnodeNo);
  h.f64(kPlusMeanLambda, (scan.Lambda1 + scan.Alpha2Ratio * scan.Lambda2) / (1.0 + scan.Alpha2Ratio));
  h.f64(kPlusLambda1, scan.Lambda1);
  h.f64(kPlusLambda2, scan.Lambda2);
  h.f64(kPlusRatio, scan.Alpha2Ratio);
  h.ch(kPlusA, 'A');

  LeBlock r(kPlusRangeHeader);
  r.i32(kPlusRangeLength, static_cast<std::int32_t>(kPlusRangeHeader));
  r.i32(kPlusPoints, n);
  r.f64(kPlusTheta, first / 2.0);
  r.f64(kPlusStart, first);
  r.i32(kPlusScanMode, scan.ScanMode);
  r.f64(kPlusStep, scan.Step);
  r.f32(kPlusStepTime, static_cast<float>(scan.StepTime));
  r.i32(kPlusKV, scan.KV);
  r.i32(kPlusMA, scan.MA);
  r.f64(kPlusRangeLambda, scan.Lambda1);
  r.i32(kPlusFour, 4);

  std::string out = h.bytes();
  out.reserve(kPlusFileHeader + kPlusRangeHeader + 4 * static_cast<std::size_t>(n));
  out += r.bytes();
  floatCountsOut(out, scan);
  return out;
}

// ---------------------------------------------------------------------------
// Diffrac-AT

bool parseDiffracAtRaw(std::string_view bytes, TScan& scan) {
  const LeView v(bytes);
  if (!v.holds(0, kAtFileHeader) || textOf(v, 0, 4) != "RAW2") return reject(scan);
  const std::size_t range = kAtFileHeader;
  if (!v.holds(range, kAtRangeHeader)) return reject(scan);
  const std::int16_t rangeLength = v.i16(range + kAtRangeLength);
  if (rangeLength < static_cast<std::int16_t>(kAtRangeHeader) || !v.holds(range, rangeLength)) return reject(scan);
  const std::optional<Axis> axis =
      axisOf(v.u16(range + kAtPoints), v.f32(range + kAtStart), v.f32(range + kAtStep));
  if (!axis) return reject(scan);
  const double stepTime = v.f32(range + kAtStepTime);
  const double lambda1 = v.f32(kAtLambda1), lambda2 = v.f32(kAtLambda2), ratio = v.f32(kAtRatio);
  if (!finite(stepTime) || !finite(lambda1) || !finite(lambda2) || !finite(ratio)) return reject(scan);

  // Supplementary records: type, data length, data; each must end inside the
  // range. A generator record (type 2) gives kV and mA in its first 4 bytes.
  std::optional<std::pair<std::int16_t, std::int16_t>> generator;
  for (std::size_t p = kAtRangeHeader; p < static_cast<std::size_t>(rangeLength);) {
    if (p + 4 > static_cast<std::size_t>(rangeLength)) return reject(scan);
    const std::uint16_t type = v.u16(range + p);
    const std::size_t length = v.u16(range + p + 2);
    if (p + 4 + length > static_cast<std::size_t>(rangeLength)) return reject(scan);
    if (type == kAtGeneratorRecord) {
      if (length < 4) return reject(scan);
      generator = std::make_pair(v.i16(range + p + 4), v.i16(range + p + 6));
    }
    p += 4 + length;
  }
  const std::size_t countsAt = range + static_cast<std::size_t>(rangeLength);
  if (!v.holds(countsAt, 4 * static_cast<std::size_t>(axis->points))) return reject(scan);
  if (!countsFinite(v, countsAt, axis->points)) return reject(scan);

  scan.StepTime = stepTime;
  scan.ScanMode = v.u16(range + kAtScanMode) & 1u;
  if (generator) {
    scan.KV = generator->first;
    scan.MA = generator->second;
  }
  scan.AnodeNo = static_cast<std::uint8_t>(AnodeNumber(textOf(v, kAtAnode, 2)));
  scan.Lambda1 = lambda1;
  scan.Lambda2 = lambda2;
  scan.Alpha2Ratio = ratio;
  scan.Sample = textOf(v, kAtSample, kAtSampleWidth);
  // "dd-mmm-yyyy hh:nn:ss". A month given by its number is taken too, and a
  // year of two digits is 1950-2049.
  const std::string stamp = textOf(v, kAtDate, kAtDateWidth);
  const std::string date = part(stamp, 1, ' ', true);
  scan.Day = leadingNumber(part(date, 1, '-', false));
  const std::string monthText = part(date, 2, '-', false);
  int month = MonthNumber(monthText);
  if (month == 0) {
    const LeadingNumber m = leadingDigits(monthText, 3);
    if (m.digits > 0 && m.digits == static_cast<int>(monthText.size()) && m.value >= 1 && m.value <= 12)
      month = m.value;
  }
  scan.Month = static_cast<std::uint16_t>(month);
  const LeadingNumber year = leadingDigits(part(date, 3, '-', false), 4);
  scan.Year = (year.digits >= 1 && year.digits <= 2) ? centuryOfTwoDigitYear(year.value) : year.value;
  readTime(part(stamp, 2, ' ', true), scan);
  setAxisAndCounts(scan, *axis, floatCounts(v, countsAt, axis->points));
  return true;
}

std::string buildDiffracAtRaw(const TScan& scan, const QString& fileName) {
  const std::uint16_t n = writtenPointCount(scan, fileName);
  const double first = pointAngle(scan, scan.FirstIndex);

  LeBlock h(kAtFileHeader);
  h.chars(0, "RAW2", 4);
  h.u16(4, 1);
  h.chars(kAtSample, scan.Sample, kAtSampleWidth);
  try {
    h.chars(kAtDate, formatDateTime(scan.Year, scan.Month, scan.Day, scan.Hour, scan.Minute, scan.Second),
            kAtDateWidth);
  } catch (const std::invalid_argument&) {
    // No such date or time (none was read, or the file held none): the field stays zero.
  }
  anodeNameOut(h, kAtAnode, scan.AnodeNo);
  h.f32(kAtLambda1, static_cast<float>(scan.Lambda1));
  h.f32(kAtLambda2, static_cast<float>(scan.Lambda2));
  h.f32(kAtRatio, static_cast<float>(scan.Alpha2Ratio));

  LeBlock r(kAtWrittenRange);
  r.i16(kAtRangeLength, static_cast<std::int16_t>(kAtWrittenRange));
  r.u16(kAtPoints, n);
  r.u16(kAtScanMode, scan.ScanMode == 1 ? 1 : 0);
  r.f32(kAtStepTime, static_cast<float>(scan.StepTime));
  r.f32(kAtStep, static_cast<float>(scan.Step));
  r.f32(kAtStart, static_cast<float>(first));
  r.f32(kAtTheta, static_cast<float>(first / 2.0));
  r.u16(kAtRangeHeader, kAtGeneratorRecord);
  r.u16(kAtRangeHeader + 2, 4);
  r.u16(kAtRangeHeader + 4, static_cast<std::uint16_t>(scan.KV));
  r.u16(kAtRangeHeader + 6, static_cast<std::uint16_t>(scan.MA));

  std::string out = h.bytes();
  out.reserve(kAtFileHeader + kAtWrittenRange + 4 * static_cast<std::size_t>(n));
  out += r.bytes();
  floatCountsOut(out, scan);
  return out;
}

// ---------------------------------------------------------------------------
// Diffrac-V1

bool parseDiffracV1Raw(std::string_view bytes, TScan& scan) {
  const LeView v(bytes);
  if (!v.holds(0, kV1Header) || textOf(v, 0, 4) != "RAW ") return reject(scan);
  const std::optional<Axis> axis = axisOf(v.i32(kV1Points), v.f32(kV1Start), v.f32(kV1Step));
  if (!axis) return reject(scan);
  const double stepTime = v.f32(kV1StepTime);
  const double lambda1 = v.f32(kV1Lambda1), lambda2 = v.f32(kV1Lambda2);
  if (!finite(stepTime) || !finite(lambda1) || !finite(lambda2)) return reject(scan);
  if (!v.holds(kV1Header, 4 * static_cast<std::size_t>(axis->points))) return reject(scan);
  if (!countsFinite(v, kV1Header, axis->points)) return reject(scan);

  scan.StepTime = stepTime;
  scan.ScanMode = (v.i32(kV1ScanMode) & kV1ContinuousBit) ? 1 : 0;
  scan.Sample = textOf(v, kV1Sample, kV1SampleWidth);
  scan.Lambda1 = lambda1;
  // A negative K-alpha2 marks alpha-2 stripped data; the flag comes from this
  // file alone.
  scan.Lambda2 = std::fabs(lambda2);
  scan.Alpha2Stripped = lambda2 < 0.0;
  std::uint8_t anode = kAnodeOther;
  for (int a = 1; a <= kTableAnodes; ++a)
    if (std::fabs(Lambda1Table[a] - lambda1) < 0.001) anode = static_cast<std::uint8_t>(a);
  scan.AnodeNo = anode;
  setAxisAndCounts(scan, *axis, floatCounts(v, kV1Header, axis->points));
  return true;
}

std::string buildDiffracV1Raw(const TScan& scan, const QString& fileName) {
  const std::uint16_t n = writtenPointCount(scan, fileName);
  const double first = pointAngle(scan, scan.FirstIndex);

  LeBlock h(kV1Header);
  h.chars(0, "RAW ", 4);
  h.i32(kV1Points, n);
  h.f32(kV1StepTime, static_cast<float>(scan.StepTime));
  h.f32(kV1Step, static_cast<float>(scan.Step));
  h.i32(kV1ScanMode, scan.ScanMode == 1 ? kV1ContinuousBit : 0);
  h.f32(kV1Start, static_cast<float>(first));
  h.f32(kV1Theta, static_cast<float>(first / 2.0));
  h.chars(kV1Sample, scan.Sample, kV1SampleWidth);
  h.f32(kV1Lambda1, static_cast<float>(scan.Lambda1));
  h.f32(kV1Lambda2, static_cast<float>(scan.Alpha2Stripped ? -scan.Lambda2 : scan.Lambda2));

  std::string out = h.bytes();
  out.reserve(kV1Header + 4 * static_cast<std::size_t>(n));
  floatCountsOut(out, scan);
  return out;
}

// ---------------------------------------------------------------------------

bool ReadDiffracPlusRaw(const QString& fileName, TScan& scan) {
  return parseDiffracPlusRaw(readWholeFile(fileName), scan);
}
void WriteDiffracPlusRaw(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, buildDiffracPlusRaw(scan, fileName));
}
bool ReadDiffracAtRaw(const QString& fileName, TScan& scan) {
  return parseDiffracAtRaw(readWholeFile(fileName), scan);
}
void WriteDiffracAtRaw(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, buildDiffracAtRaw(scan, fileName));
}
bool ReadDiffracV1Raw(const QString& fileName, TScan& scan) {
  return parseDiffracV1Raw(readWholeFile(fileName), scan);
}
void WriteDiffracV1Raw(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, buildDiffracV1Raw(scan, fileName));
}

} // namespace morvane
