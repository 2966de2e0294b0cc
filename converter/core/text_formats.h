#pragma once
// Registration of the text formats' readers and writers in the format tables.

namespace morvane {

// Registers ASCII 2theta,I, Sietronics CPI, GSAS, TARQ-type, ScanPI, Jade MDI
// and Bruker UXD (readers and writers). Called once at program start; calling
// it again changes nothing.
void registerTextFormats();

} // namespace morvane
