#pragma once
#include <QString>
#include <QStringList>

namespace quarnel {

// Scattering-type names the engine knows (element symbols in capitals, some with
// an ionic charge, "CVAL" and "SIV" as valence forms). Filled once at start-up by
// the main window and never changed afterwards.
extern QStringList scatteringTypeNames;

// Appends the 208 names to scatteringTypeNames, in the engine's order.
void FillScatteringNames();

// The check applied to an atom's scattering-type name before it is stored: a
// text of blanks and control characters only becomes the empty text; any other
// text comes back unchanged and untrimmed, whether listed or not.
QString CheckScatteringName(const QString& text);

} // namespace quarnel
