#include "converter/core/philips_rd.h"

#include "converter/core/binary_common.h"
#include "converter/core/codecs.h"
#include "converter/core/file_io.h"
#include "converter/core/le_bytes.h"
#include "converter/core/text_file.h"
#include "converter/core/text_utils.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace morvane {

namespace {

// Header offsets of the VAX RD file.
constexpr std::size_t kVaxLambda1 = 14, kVaxKV = 18, kVaxMA = 20, kVaxFlags = 24, kVaxDate = 36;
constexpr std::size_t kVaxStart = 52, kVaxFinish = 54, kVaxStep = 58, kVaxTime = 60, kVaxMax = 64;
constexpr std::size_t kVaxLambda2 = 302, kVaxRatio = 306, kVaxAnode = 310, kVaxSample = 332;
constexpr std::size_t kVaxSampleWidth = 20;
// Data block offsets.
constexpr std::size_t kBlockFirst = 0, kBlockStep = 2, kBlockTime = 4, kBlockLast = 6, kBlockCounts = 12;

// Header offsets of the PC RD and SD file.
constexpr std::size_t kPcAnode = 85, kPcKV = 90, kPcMA = 92, kPcLambda1 = 94, kPcLambda2 = 102;
constexpr std::size_t kPcRatio = 110, kPcFlag = 120, kPcDate = 122, kPcStepWord = 128, kPcStartWord = 130;
constexpr std::size_t kPcFinishWord = 132, kPcTime = 134, kPcMax = 136, kPcSample = 146;
constexpr std::size_t kPcStripped = 212, kPcStep = 214, kPcStart = 222, kPcFinish = 230;
constexpr std::size_t kPcSampleWidth = 20;

bool reject(TScan& scan) {
  scan.freeCounts();
  return false;
}

// An anode number the record's lists know (1 to 6); any other number in a
// file stands for a tube outside the table.
std::uint8_t knownAnode(int anodeNo) {
  return (anodeNo >= 1 && anodeNo <= kAnodeOther) ? static_cast<std::uint8_t>(anodeNo) : kAnodeOther;
}

std::string nameOf(const QString& fileName) {
  return fileName.toLocal8Bit().toStdString();
}

// Points between two VAX angle codes (both ends included).
std::optional<std::uint16_t> vaxPointCount(std::int16_t first, std::int16_t last, std::int16_t step) {
  return pointCountFromAngles(DecodeVaxAngle(first), DecodeVaxAngle(last), DecodeVaxAngle(step));
}

double vaxCountTime(std::int16_t word) {
  return word < 0 ? -static_cast<double>(word) * 0.05 : static_cast<double>(word) * 0.001;
}

// The count time in the negative 0.05-second form.
std::int16_t vaxCountTimeWord(double stepTime, const QString& fileName) {
  const long long w = Round(-20.0L * static_cast<long double>(stepTime));
  if (w < -32768 || w > 0)
    throw std::range_error("Count time " + formatReal(stepTime, 0, 3) +
                           " s does not fit a Philips VAX RD file: " + nameOf(fileName));
  return static_cast<std::int16_t>(w);
}

// The angle code of an angle the VAX grid holds (within half a grid step).
std::int16_t vaxAngleCode(double angle, const QString& fileName) {
  const std::int16_t code = EncodeVaxAngle(angle);
  if (!(std::fabs(DecodeVaxAngle(code) - angle) <= 0.0013))
    throw std::range_error("2-theta " + formatReal(angle, 0, 4) +
                           " does not fit a Philips VAX RD file: " + nameOf(fileName));
  return code;
}

[[noreturn]] void gridMisfit(const QString& fileName) {
  throw std::range_error("The scan's step does not fit the 0.0025-degree grid of a Philips VAX RD file: " +
                         nameOf(fileName));
}

} // namespace

bool parsePhilipsVaxRD(std::string_view bytes, TScan& scan) {
  const LeView v(bytes);
  if (!v.holds(0, kVaxBlockSize) || v.ch(0) != '2' || v.ch(1) != 'D') return reject(scan);
  const std::int16_t startCode = v.i16(kVaxStart);
  const std::int16_t finishCode = v.i16(kVaxFinish);
  const std::int16_t stepCode = v.i16(kVaxStep);
  const std::optional<std::uint16_t> points = vaxPointCount(startCode, finishCode, stepCode);
  if (!points) return reject(scan);

  // The counts, block by block, each block giving its number of counts by
  // its own angles. Blocks after the last point are not read.
  std::vector<float> counts(*points, 0.0f);
  std::size_t n = 0;
  for (std::size_t block = kVaxBlockSize; n < counts.size(); block += kVaxBlockSize) {
    if (!v.holds(block, kVaxBlockSize)) return reject(scan);
    const std::optional<std::uint16_t> k =
        vaxPointCount(v.i16(block + kBlockFirst), v.i16(block + kBlockLast), v.i16(block + kBlockStep));
    if (!k || *k > kVaxCountsPerBlock || *k > counts.size() - n) return reject(scan);
    for (std::size_t j = 0; j < *k; ++j) counts[n++] = DecodeSqrtCounts(v.u16(block + kBlockCounts + 2 * j));
  }

  scan.Start = DecodeVaxAngle(startCode);
  scan.Finish = DecodeVaxAngle(finishCode);
  scan.Step = DecodeVaxAngle(stepCode);
  scan.StepTime = vaxCountTime(v.i16(kVaxTime));
  scan.MaxCounts = DecodeSqrtCounts(v.u16(kVaxMax));
  scan.AnodeNo = knownAnode(v.u8(kVaxAnode));
  scan.Lambda1 = VaxFloatToDouble(v.u32(kVaxLambda1));
  scan.Lambda2 = VaxFloatToDouble(v.u32(kVaxLambda2));
  scan.Alpha2Ratio = VaxFloatToDouble(v.u32(kVaxRatio));
  scan.Alpha2Stripped = v.ch(2) == '2';
  if (v.u16(kVaxFlags) & 1u) scan.HeaderFlag = 1;
  scan.Sample = CharsToStr(v.chars(kVaxSample, kVaxSampleWidth), kVaxSampleWidth);
  scan.KV = v.u16(kVaxKV);
  scan.MA = v.u16(kVaxMA);
  const PackedDateParts date = UnpackDate(v.u16(kVaxDate));
  scan.Year = date.year;
  scan.Month = date.month;
  scan.Day = date.day;
  scan.Counts = std::move(counts);
  scan.Points = *points;
  return true;
}

std::string buildPhilipsVaxRD(const TScan& scan, const QString& fileName) {
  const std::uint16_t n = writtenPointCount(scan, fileName);
  const std::int16_t timeWord = vaxCountTimeWord(scan.StepTime, fileName);
  const std::int16_t firstCode = vaxAngleCode(pointAngle(scan, scan.FirstIndex), fileName);
  const std::int16_t lastCode = vaxAngleCode(pointAngle(scan, scan.LastIndex), fileName);
  const std::int16_t stepCode = EncodeVaxAngle(scan.Step);
  // The step the file states must put every point within half a grid step
  // of its angle, and the stated angles must give back the point count.
  const long double drift = std::fabs(static_cast<long double>(DecodeVaxAngle(stepCode)) - scan.Step) * (n - 1);
  if (!(drift <= 0.0013L) || vaxPointCount(firstCode, lastCode, stepCode) != n) gridMisfit(fileName);

  LeBlock h(kVaxBlockSize);
  h.ch(0, '2');
  h.ch(1, 'D');
  h.ch(2, 'D');
  h.ch(3, 'R');
  h.u32(kVaxLambda1, DoubleToVaxFloat(scan.Lambda1));
  h.u16(kVaxDate, PackDate(scan.Year, scan.Month, scan.Day));
  h.i16(kVaxStart, firstCode);
  h.i16(kVaxFinish, lastCode);
  h.i16(kVaxStep, stepCode);
  h.i16(kVaxTime, timeWord);
  h.u16(kVaxMax, EncodeSqrtCounts(scan.MaxCounts));
  h.u32(kVaxLambda2, DoubleToVaxFloat(scan.Lambda2));
  h.u32(kVaxRatio, DoubleToVaxFloat(scan.Alpha2Ratio));
  h.u16(kVaxAnode, scan.AnodeNo);
  h.chars(kVaxSample, scan.Sample, kVaxSampleWidth);

  std::string out = h.bytes();
  const std::size_t blocks = (n + kVaxCountsPerBlock - 1) / kVaxCountsPerBlock;
  out.reserve(kVaxBlockSize * (1 + blocks));
  for (std::int32_t i = scan.FirstIndex; i <= scan.LastIndex; i += kVaxCountsPerBlock) {
    const std::int32_t last = std::min(scan.LastIndex, i + kVaxCountsPerBlock - 1);
    const std::int16_t blockFirst = vaxAngleCode(pointAngle(scan, i), fileName);
    const std::int16_t blockLast = vaxAngleCode(pointAngle(scan, last), fileName);
    if (vaxPointCount(blockFirst, blockLast, stepCode) != last - i + 1) gridMisfit(fileName);
    LeBlock b(kVaxBlockSize); // every block starts zero-filled: no stale counts after the last
    b.i16(kBlockFirst, blockFirst);
    b.i16(kBlockStep, stepCode);
    b.i16(kBlockTime, timeWord);
    b.i16(kBlockLast, blockLast);
    for (std::int32_t p = i; p <= last; ++p)
      b.u16(kBlockCounts + 2 * static_cast<std::size_t>(p - i), EncodeSqrtCounts(scan.Counts[p - 1]));
    out += b.bytes();
  }
  return out;
}

bool parsePhilipsPcRD(std::string_view bytes, TScan& scan) {
  const LeView v(bytes);
  const std::size_t countsAt = kPcHeaderSize + ((scan.Options & kOptionInputSd) ? kPcSdBlockSize : 0);
  if (!v.holds(0, countsAt)) return reject(scan);
  if (v.ch(0) != 'V' && v.ch(0) != 'D') return reject(scan);
  // The 64-bit angles win; a word angle stands in only for a 64-bit 0.0.
  const auto angle = [&v](std::size_t dbl, std::size_t word) {
    const double d = v.f64(dbl);
    return d == 0.0 ? DecodePcAngle(v.u16(word)) : d;
  };
  const double step = angle(kPcStep, kPcStepWord);
  const double start = angle(kPcStart, kPcStartWord);
  const double finish = angle(kPcFinish, kPcFinishWord);
  const std::optional<std::uint16_t> points = pointCountFromAngles(start, finish, step);
  if (!points) return reject(scan);
  const double lambda1 = v.f64(kPcLambda1), lambda2 = v.f64(kPcLambda2), ratio = v.f64(kPcRatio);
  if (!finite(lambda1) || !finite(lambda2) || !finite(ratio)) return reject(scan);
  if (!v.holds(countsAt, 2 * static_cast<std::size_t>(*points))) return reject(scan);

  std::vector<float> counts(*points);
  for (std::size_t i = 0; i < counts.size(); ++i) counts[i] = DecodeSqrtCounts(v.u16(countsAt + 2 * i));

  scan.Start = start;
  scan.Finish = finish;
  scan.Step = step;
  scan.StepTime = v.u16(kPcTime) * 0.05;
  scan.MaxCounts = DecodeSqrtCounts(v.u16(kPcMax));
  scan.AnodeNo = knownAnode(v.u8(kPcAnode) + 1);
  scan.Lambda1 = lambda1;
  scan.Lambda2 = lambda2;
  scan.Alpha2Ratio = ratio;
  scan.Alpha2Stripped = v.u8(kPcStripped) != 0;
  if (v.u8(kPcFlag) != 0) scan.HeaderFlag = 1;
  scan.Sample = CharsToStr(v.chars(kPcSample, kPcSampleWidth), kPcSampleWidth);
  scan.KV = v.u16(kPcKV);
  scan.MA = v.u16(kPcMA);
  const PackedDateParts date = UnpackDate(v.u16(kPcDate));
  scan.Year = date.year;
  scan.Month = date.month;
  scan.Day = date.day;
  scan.Counts = std::move(counts);
  scan.Points = *points;
  return true;
}

std::string buildPhilipsPcRD(const TScan& scan, const QString& fileName) {
  const std::uint16_t n = writtenPointCount(scan, fileName);
  const double first = pointAngle(scan, scan.FirstIndex);
  const double last = pointAngle(scan, scan.LastIndex);
  if (pointCountFromAngles(first, last, scan.Step) != n)
    throw std::range_error("The scan's angles do not describe its points: " + nameOf(fileName));
  const long long time = Round(20.0L * static_cast<long double>(scan.StepTime));
  if (time < 0 || time > 65535)
    throw std::range_error("Count time " + formatReal(scan.StepTime, 0, 3) +
                           " s does not fit a Philips PC RD file: " + nameOf(fileName));
  const bool sd = scan.Options & kOptionOutputSd;

  LeBlock h(kPcHeaderSize);
  h.ch(0, 'V');
  h.ch(1, sd ? '5' : '3');
  h.ch(2, 'R');
  h.ch(3, 'D');
  h.u8(kPcAnode, static_cast<std::uint8_t>(scan.AnodeNo - 1));
  h.u16(kPcKV, static_cast<std::uint16_t>(scan.KV));
  h.u16(kPcMA, static_cast<std::uint16_t>(scan.MA));
  h.f64(kPcLambda1, scan.Lambda1);
  h.f64(kPcLambda2, scan.Lambda2);
  h.f64(kPcRatio, scan.Alpha2Ratio);
  h.u8(kPcFlag, scan.HeaderFlag > 0 ? 1 : 0);
  h.u16(kPcDate, PackDate(scan.Year, scan.Month, scan.Day));
  h.u16(kPcStepWord, EncodePcAngle(scan.Step));
  h.u16(kPcStartWord, EncodePcAngle(first));
  h.u16(kPcFinishWord, EncodePcAngle(last));
  h.u16(kPcTime, static_cast<std::uint16_t>(time));
  h.u16(kPcMax, EncodeSqrtCounts(scan.MaxCounts));
  h.chars(kPcSample, scan.Sample, kPcSampleWidth);
  h.u8(kPcStripped, scan.Alpha2Stripped ? 1 : 0);
  h.f64(kPcStep, scan.Step);
  h.f64(kPcStart, first);
  h.f64(kPcFinish, last);

  std::string out = h.bytes();
  if (sd) out.append(kPcSdBlockSize, '\0');
  LeBlock counts(2 * static_cast<std::size_t>(n));
  for (std::int32_t i = scan.FirstIndex; i <= scan.LastIndex; ++i)
    counts.u16(2 * static_cast<std::size_t>(i - scan.FirstIndex), EncodeSqrtCounts(scan.Counts[i - 1]));
  out += counts.bytes();
  return out;
}

bool ReadPhilipsVaxRD(const QString& fileName, TScan& scan) {
  return parsePhilipsVaxRD(readWholeFile(fileName), scan);
}

void WritePhilipsVaxRD(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, buildPhilipsVaxRD(scan, fileName));
}

bool ReadPhilipsPcRD(const QString& fileName, TScan& scan) {
  return parsePhilipsPcRD(readWholeFile(fileName), scan);
}

void WritePhilipsPcRD(const QString& fileName, const TScan& scan) {
  writeWholeFile(fileName, buildPhilipsPcRD(scan, fileName));
}

} // namespace morvane
