#pragma once
// Registers the readers and writers of the binary data files (Philips VAX RD,
// PC RD and SD; DiffracPlus, Diffrac-AT and Diffrac-V1 RAW) in the format
// tables. Called once at program start; calling it again changes nothing.

namespace morvane {

void registerBinaryFormats();

} // namespace morvane
