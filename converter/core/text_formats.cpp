#include "converter/core/text_formats.h"

#include "converter/core/column_formats.h"
#include "converter/core/format_table.h"
#include "converter/core/header_formats.h"

namespace morvane {

void registerTextFormats() {
  registerReader(ReaderKind::Ascii, ReadAscii);
  registerReader(ReaderKind::SietronicsCpi, ReadSietronicsCpi);
  registerReader(ReaderKind::Gsas, ReadGsas);
  registerReader(ReaderKind::TarqData, ReadTarqData);
  registerReader(ReaderKind::ScanPi, ReadScanPi);
  registerReader(ReaderKind::JadeMdi, ReadJadeMdi);
  registerReader(ReaderKind::BrukerUxd, ReadBrukerUxd);
  registerWriter(WriterKind::Ascii, WriteAscii);
  registerWriter(WriterKind::SietronicsCpi, WriteSietronicsCpi);
  registerWriter(WriterKind::Gsas, WriteGsas);
  registerWriter(WriterKind::TarqData, WriteTarqData);
  registerWriter(WriterKind::ScanPi, WriteScanPi);
  registerWriter(WriterKind::JadeMdi, WriteJadeMdi);
  registerWriter(WriterKind::BrukerUxd, WriteBrukerUxd);
}

} // namespace morvane
