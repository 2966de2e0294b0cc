#include "converter/core/binary_formats.h"

#include "converter/core/format_table.h"
#include "converter/core/philips_rd.h"

namespace morvane {

void registerBinaryFormats() {
  registerReader(ReaderKind::PhilipsVaxRD, ReadPhilipsVaxRD);
  registerWriter(WriterKind::PhilipsVaxRD, WritePhilipsVaxRD);
  registerReader(ReaderKind::PhilipsPcRD, ReadPhilipsPcRD);
  registerWriter(WriterKind::PhilipsPcRD, WritePhilipsPcRD);
}

} // namespace morvane
