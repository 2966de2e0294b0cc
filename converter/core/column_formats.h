#pragma once
// Plain-text data files whose points stand in columns: ASCII 2theta,I,
// Sietronics CPI, GSAS, the refinement engine's own 10- and 8-column layout
// ("TARQ-type") and ScanPI.
//
// Readers answer true when they read the file and false when they reject it
// (not of their format, not readable as a scan, or ending before the points
// its header states: no count is invented); open errors are raised.
// Writers write the points FirstIndex to LastIndex; they raise FileError when
// the file cannot be written and WriteRefusedError when a value does not fit
// its field, in which case nothing is written.

#include "converter/core/scan.h"

#include <QString>

#include <string>

namespace morvane {

bool ReadAscii(const QString& fileName, TScan& scan);
void WriteAscii(const QString& fileName, const TScan& scan);

bool ReadSietronicsCpi(const QString& fileName, TScan& scan);
void WriteSietronicsCpi(const QString& fileName, const TScan& scan);

bool ReadGsas(const QString& fileName, TScan& scan);
void WriteGsas(const QString& fileName, const TScan& scan);

// One reader for both layouts; the writer writes 8 counts a line when
// Options holds kOptionTarq8Columns, else 10.
bool ReadTarqData(const QString& fileName, TScan& scan);
void WriteTarqData(const QString& fileName, const TScan& scan);

bool ReadScanPi(const QString& fileName, TScan& scan);
void WriteScanPi(const QString& fileName, const TScan& scan);

// The same formats composed in memory (the writers save this text).
std::string composeAscii(const TScan& scan, const QString& fileName);
std::string composeSietronicsCpi(const TScan& scan, const QString& fileName);
std::string composeGsas(const TScan& scan, const QString& fileName);
std::string composeTarqData(const TScan& scan, const QString& fileName);
std::string composeScanPi(const TScan& scan, const QString& fileName);

} // namespace morvane
