#include "converter/core/binary_formats.h"

#include "converter/core/diffrac_raw.h"
#include "converter/core/format_table.h"
#include "converter/core/philips_rd.h"

namespace morvane {

void registerBinaryFormats() {
  registerReader(ReaderKind::PhilipsVaxRD, ReadPhilipsVaxRD);
  registerWriter(WriterKind::PhilipsVaxRD, WritePhilipsVaxRD);
  registerReader(ReaderKind::PhilipsPcRD, ReadPhilipsPcRD);
  registerWriter(WriterKind::PhilipsPcRD, WritePhilipsPcRD);
  registerReader(ReaderKind::DiffracPlusRaw, ReadDiffracPlusRaw);
  registerWriter(WriterKind::DiffracPlusRaw, WriteDiffracPlusRaw);
  registerReader(ReaderKind::DiffracAtRaw, ReadDiffracAtRaw);
  registerWriter(WriterKind::DiffracAtRaw, WriteDiffracAtRaw);
  registerReader(ReaderKind::DiffracV1Raw, ReadDiffracV1Raw);
  registerWriter(WriterKind::DiffracV1Raw, WriteDiffracV1Raw);
}

} // namespace morvane
