#pragma once
// Looking up codeword rows the way their removal matches them: the phase and
// atom cells as decimal texts, the parameter name exactly; and making a new
// row the only one that refines its values.
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "editor/core/codeword_table.h"

namespace quarnel {

// The first row (1-based) with these cells, 0 when there is none.
int findRowByText(int phase, int atom, const QString& name);
// True when a row with these cells carries one of the names.
bool anyRowByText(int phase, int atom, const QStringList& names);

// What an earlier row becomes once it no longer refines the values of the
// row just appended: std::nullopt when it shares none of them (it stays as
// it is); a row with an empty name when it refines nothing else (it goes);
// otherwise the cells of what it still refines.
using RowReduction = std::function<std::optional<CodewordRow>(const CodewordRow&)>;

// Makes the last row of the table (the one just appended) the only row that
// refines its values, so that each value is refined once, under that row's
// number: every earlier row that shares values with it gives them up. A row
// left with nothing to refine is removed, and every later row moves up and
// takes the number of its place, as an untick does; a row that still refines
// other values keeps its number and multiplier under the cells `reduce`
// gives. Returns true when any row changed.
bool yieldToLastRow(const RowReduction& reduce);

} // namespace quarnel
