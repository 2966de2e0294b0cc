// Fuzzes the Philips VAX RD reader, and the writer on what it accepts.
#include "converter/core/philips_rd.h"

#include "binary_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::readWriteRead(data, size, morvane::parsePhilipsVaxRD, morvane::buildPhilipsVaxRD, false);
  return 0;
}
