// Fuzzes the Philips PC RD reader, as an RD and as an SD file, and the writer
// on what it accepts.
#include "converter/core/philips_rd.h"

#include "binary_round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::readWriteRead(data, size, morvane::parsePhilipsPcRD, morvane::buildPhilipsPcRD, false);
  fuzzsupport::readWriteRead(data, size, morvane::parsePhilipsPcRD, morvane::buildPhilipsPcRD, false,
                             morvane::kOptionInputSd | morvane::kOptionOutputSd);
  return 0;
}
