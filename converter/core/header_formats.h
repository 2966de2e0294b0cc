#pragma once
// Text data files whose header names its values: Jade MDI (a dated title
// line and one line of scan values) and Bruker UXD (one "_KEY=value" line per
// value, then the counts after "_COUNTS", or angle and count pairs, one a
// line, after "_2THETACOUNTS").
//
// Readers answer true when they read the file and false when they reject it;
// open errors are raised. Writers write the points FirstIndex to LastIndex and
// raise FileError when the file cannot be written.

#include "converter/core/scan.h"

#include <QString>

#include <functional>
#include <string>

namespace morvane {

bool ReadJadeMdi(const QString& fileName, TScan& scan);
void WriteJadeMdi(const QString& fileName, const TScan& scan);

bool ReadBrukerUxd(const QString& fileName, TScan& scan);
void WriteBrukerUxd(const QString& fileName, const TScan& scan);

std::string composeJadeMdi(const TScan& scan);
std::string composeBrukerUxd(const TScan& scan);

// A header value with its leading blanks removed and then one quote (' or ")
// removed at its start and one at its end.
std::string CleanValue(std::string text);

} // namespace morvane
