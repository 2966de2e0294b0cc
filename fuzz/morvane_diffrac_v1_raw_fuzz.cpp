// Fuzzes the Diffrac-V1 RAW reader, and the writer on what it accepts.
#include "converter/core/diffrac_raw.h"

#include "binary_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::readWriteRead(data, size, morvane::parseDiffracV1Raw, morvane::buildDiffracV1Raw, true);
  return 0;
}
