// Drives the converter's text-file primitives and text routines with any
// bytes: line reads, number reads, field conversions and formatted writes.
#include "converter/core/codecs.h"
#include "converter/core/text_file.h"
#include "converter/core/text_utils.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvane;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TextReader r(bytes);
  // Each line is taken apart as the header readers do.
  while (!r.atEnd()) {
    const std::string line = r.readLine();
    if (line.find('\r') != std::string::npos || line.find('\n') != std::string::npos) std::abort();
    const RealConversion real = convertReal(line);
    const IntegerConversion integer = convertInteger(line);
    if (real.errorPos < 0 || real.errorPos > static_cast<int>(line.size()) + 1) std::abort();
    if (integer.errorPos < 0 || integer.errorPos > static_cast<int>(line.size()) + 1) std::abort();
    if (real.errorPos == 0 && std::isfinite(real.value)) {
      // A converted number written in fixed notation converts back.
      const std::string text = formatReal(real.value, 0, 3);
      if (convertReal(text).errorPos != 0) std::abort();
    }
    for (int n = 1; n <= 4; ++n) {
      const std::string field = ExtractField(line, n, ' ', n % 2 == 0);
      if (field.size() > line.size()) std::abort();
    }
    std::string edited = line;
    StripQuotes(edited);
    TrimLeadingBlanks(edited);
    DeleteChar(',', edited);
    (void)MonthNumber(edited);
    (void)AnodeNumber(edited);
    (void)CharsToStr(line, 8);
  }
  // Free-format number reads over the whole text.
  r.rewind();
  for (int i = 0; i < 4096 && !r.atEnd(); ++i) {
    try {
      const double v = (i % 3 == 2) ? r.readInteger() : r.readReal();
      if (std::isfinite(v)) {
        (void)formatReal(v, 8, 3);
        (void)EncodeSqrtCounts(static_cast<float>(v));
        (void)EncodeVaxAngle(v);
        (void)EncodePcAngle(v);
        (void)Round(std::fmod(v, 1e15));
      }
    } catch (const NumberReadError&) {
      r.skipLine();
    }
  }
  return 0;
}
