#include "converter/core/binary_formats.h"

#include "converter/core/diffrac_raw.h"
#include "converter/core/format_table.h"
#include "converter/core/philips_rd.h"

namespace morvane {

namespace {

// The format table's writer of a build function.
template <std::string (*build)(const TScan&, const QString&)>
std::string built(const QString& fileName, const TScan& scan) {
  return build(scan, fileName);
}

} // namespace

void registerBinaryFormats() {
  registerReader(ReaderKind::PhilipsVaxRD, ReadPhilipsVaxRD);
  registerWriter(WriterKind::PhilipsVaxRD, built<buildPhilipsVaxRD>);
  registerReader(ReaderKind::PhilipsPcRD, ReadPhilipsPcRD);
  registerWriter(WriterKind::PhilipsPcRD, built<buildPhilipsPcRD>);
  registerReader(ReaderKind::DiffracPlusRaw, ReadDiffracPlusRaw);
  registerWriter(WriterKind::DiffracPlusRaw, built<buildDiffracPlusRaw>);
  registerReader(ReaderKind::DiffracAtRaw, ReadDiffracAtRaw);
  registerWriter(WriterKind::DiffracAtRaw, built<buildDiffracAtRaw>);
  registerReader(ReaderKind::DiffracV1Raw, ReadDiffracV1Raw);
  registerWriter(WriterKind::DiffracV1Raw, built<buildDiffracV1Raw>);
}

} // namespace morvane
