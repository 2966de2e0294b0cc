#pragma once
// Diffrac RAW scan files of three generations, all little-endian IEEE:
//
// - DiffracPlus ("RAW1.01"): a 712-byte file header, a 304-byte range header,
//   a supplementary record whose length the range header gives, then 32-bit
//   float counts. Only the first range of a file is read.
// - Diffrac-AT ("RAW2"): a 256-byte file header, a range header whose length
//   (60 bytes and its supplementary records) it gives itself, then 32-bit
//   float counts.
// - Diffrac-V1 ("RAW "): a 156-byte header, then 32-bit float counts.
//
// The parse functions read a file held in memory and answer false for a file
// that is not of the format or cannot be read whole and sound (identification,
// point count outside 1 to 65535, step not a finite number above 0, header
// numbers that are not finite, records running past their range, a file
// shorter than its headers and counts); the record is then left as it was,
// without counts. The build functions give the bytes of a file of points
// FirstIndex to LastIndex.

#include "converter/core/scan.h"

#include <QString>

#include <string>
#include <string_view>

namespace morvane {

bool parseDiffracPlusRaw(std::string_view bytes, TScan& scan);
std::string buildDiffracPlusRaw(const TScan& scan, const QString& fileName = {});
bool parseDiffracAtRaw(std::string_view bytes, TScan& scan);
// A date or time that does not exist leaves the 20-byte date field zero.
std::string buildDiffracAtRaw(const TScan& scan, const QString& fileName = {});
bool parseDiffracV1Raw(std::string_view bytes, TScan& scan);
std::string buildDiffracV1Raw(const TScan& scan, const QString& fileName = {});

// Readers and writers of the format table. Open, read and write errors throw
// FileError (file_io.h).
bool ReadDiffracPlusRaw(const QString& fileName, TScan& scan);
void WriteDiffracPlusRaw(const QString& fileName, const TScan& scan);
bool ReadDiffracAtRaw(const QString& fileName, TScan& scan);
void WriteDiffracAtRaw(const QString& fileName, const TScan& scan);
bool ReadDiffracV1Raw(const QString& fileName, TScan& scan);
void WriteDiffracV1Raw(const QString& fileName, const TScan& scan);

} // namespace morvane
