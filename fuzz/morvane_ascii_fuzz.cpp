// The Ascii reader (and writer on what it reads) driven with any bytes.
#include "converter/core/column_formats.h"

#include "text_format_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzing::runTextFormat("ascii", data, size, morvane::ReadAscii, morvane::WriteAscii,
                                /*anglesAboveZero=*/true);
}
