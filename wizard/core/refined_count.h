#pragma once
// The line that tells the engine how many parameters it refines. The wizard
// composes it before the codewords it counts are known, so the ICF text
// window sets the count when it saves: the highest parameter number among
// the codeword fields written after that line (the engine numbers the
// refined parameters from 1 on, and a codeword 10*k + m refines parameter k).
#include <QString>
#include <QStringList>

namespace quarnel {

// Parameter number that a codeword refines: "21.00" gives 2, "-121.00" (a
// parameter linked with the opposite sign) 12, ".00", "00.0000", "1.00" and
// a text that is no codeword give 0.
int refinedParameterNumber(const QString& codeword);

// The highest of refinedParameterNumber over `codewords`; 0 for none.
int highestRefinedParameter(const QStringList& codewords);

// The count right-justified in 8 columns, 49 blanks and "PARAMS REFINED".
QString refinedCountLine(int count);

// True for a line composed as the count line, whatever its count field holds.
bool isRefinedCountLine(const QString& line);

} // namespace quarnel
