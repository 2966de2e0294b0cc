#include "converter/core/text_formats.h"

#include "converter/core/column_formats.h"
#include "converter/core/format_table.h"
#include "converter/core/header_formats.h"

namespace morvane {

namespace {

// The format table's writer of a compose function.
template <std::string (*compose)(const TScan&, const QString&)>
std::string composed(const QString& fileName, const TScan& scan) {
  return compose(scan, fileName);
}
template <std::string (*compose)(const TScan&)>
std::string composedUnnamed(const QString&, const TScan& scan) {
  return compose(scan);
}

} // namespace

void registerTextFormats() {
  registerReader(ReaderKind::Ascii, ReadAscii);
  registerReader(ReaderKind::SietronicsCpi, ReadSietronicsCpi);
  registerReader(ReaderKind::Gsas, ReadGsas);
  registerReader(ReaderKind::TarqData, ReadTarqData);
  registerReader(ReaderKind::ScanPi, ReadScanPi);
  registerReader(ReaderKind::JadeMdi, ReadJadeMdi);
  registerReader(ReaderKind::BrukerUxd, ReadBrukerUxd);
  registerWriter(WriterKind::Ascii, composed<composeAscii>);
  registerWriter(WriterKind::SietronicsCpi, composed<composeSietronicsCpi>);
  registerWriter(WriterKind::Gsas, composed<composeGsas>);
  registerWriter(WriterKind::TarqData, composed<composeTarqData>);
  registerWriter(WriterKind::ScanPi, composed<composeScanPi>);
  registerWriter(WriterKind::JadeMdi, composedUnnamed<composeJadeMdi>);
  registerWriter(WriterKind::BrukerUxd, composedUnnamed<composeBrukerUxd>);
}

} // namespace morvane
