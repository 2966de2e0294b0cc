// Fuzzes the DiffracPlus RAW reader, and the writer on what it accepts.
#include "converter/core/diffrac_raw.h"

#include "binary_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::readWriteRead(data, size, morvane::parseDiffracPlusRaw, morvane::buildDiffracPlusRaw, true);
  return 0;
}
