#pragma once
// Looking up codeword rows the way their removal matches them: the phase and
// atom cells as decimal texts, the parameter name exactly.
#include <QString>
#include <QStringList>

namespace quarnel {

// The first row (1-based) with these cells, 0 when there is none.
int findRowByText(int phase, int atom, const QString& name);
// True when a row with these cells carries one of the names.
bool anyRowByText(int phase, int atom, const QStringList& names);

} // namespace quarnel
