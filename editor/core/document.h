#pragma once
// The one open document of the editor: the sample with its phases and atoms
// and the table of refined parameters. Both live for the whole run; the main
// window and every tool reach them here. The global ICF values (job options,
// wavelengths, background, ...) live in the main window's controls.
#include "editor/core/codeword_table.h"
#include "editor/core/model.h"

namespace quarnel {

// The sample: built with the empty name and no phases.
extern Amostra theAmostra;
// The codeword table with its MAXS.
extern CodewordTable theCodewords;

} // namespace quarnel
