#pragma once
// Philips binary scan files.
//
// VAX RD: a 512-byte header block (VAX floats, angle codes on a 0.0025-degree
// grid), then data blocks of 512 bytes holding up to 250 square-root coded
// counts each. PC RD: a 250-byte header (IEEE doubles and word angles), then
// one square-root coded count per point; a PC SD file has 560 more bytes
// after the header, which nothing in the file itself announces: the input
// and output choices tell (TScan::Options).
//
// The parse functions read a file held in memory and answer false for a file
// that is not of the format or cannot be read whole and sound (bad
// identification, step not above 0, point count outside 1 to 65535, file
// shorter than its header promises, data blocks claiming more counts than
// they hold); the record is then left as it was, without counts. The build
// functions give the bytes of a file of points FirstIndex to LastIndex.

#include "converter/core/scan.h"

#include <QString>

#include <string>
#include <string_view>

namespace morvane {

inline constexpr std::size_t kVaxBlockSize = 512;
inline constexpr int kVaxCountsPerBlock = 250;
inline constexpr std::size_t kPcHeaderSize = 250;
inline constexpr std::size_t kPcSdBlockSize = 560;

bool parsePhilipsVaxRD(std::string_view bytes, TScan& scan);
std::string buildPhilipsVaxRD(const TScan& scan, const QString& fileName = {});
// Options bit kOptionInputSd: the 560 bytes after the header are skipped.
bool parsePhilipsPcRD(std::string_view bytes, TScan& scan);
// Options bit kOptionOutputSd: an SD file ("5" in byte 1, 560 zero bytes).
std::string buildPhilipsPcRD(const TScan& scan, const QString& fileName = {});

// Readers and writers of the format table. Open, read and write errors throw
// FileError (file_io.h); a record the format cannot hold throws (see the .cpp).
bool ReadPhilipsVaxRD(const QString& fileName, TScan& scan);
void WritePhilipsVaxRD(const QString& fileName, const TScan& scan);
bool ReadPhilipsPcRD(const QString& fileName, TScan& scan);
void WritePhilipsPcRD(const QString& fileName, const TScan& scan);

} // namespace morvane
