#pragma once
// Option fields of the conversion window that a reader can take over.
//
// The window's CountTime, Anode, Wavelength and A2Ratio fields hold values for
// formats that lack them. A reader whose file supplies such a value (the UXD
// reader: "_STEPTIME", "_ANODE", "_WL1", "_WLRATIO") reports it here while it
// reads; the window listens and disables the field, which stays disabled until
// the user chooses the input format again (the format table then enables it).

#include <functional>

namespace morvane {

enum class OptionField { CountTime, Anode, Wavelength, A2Ratio };

// The window's listener; an empty function removes it. Only one listener is
// kept (the window is the one user).
void setFieldSuppliedListener(std::function<void(OptionField)> listener);

// Called by readers: the file being read supplies this field's value.
void reportFieldSupplied(OptionField field);

} // namespace morvane
