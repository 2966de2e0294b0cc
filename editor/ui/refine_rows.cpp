#include "editor/ui/refine_rows.h"

#include "editor/core/document.h"

namespace quarnel {

int findRowByText(int phase, int atom, const QString& name) {
  const QString phaseText = QString::number(phase);
  const QString atomText = QString::number(atom);
  for (int r = 1; r < theCodewords.rowCount(); ++r) {
    const CodewordRow& row = theCodewords.row(r);
    if (row.parameter == name && row.phase == phaseText && row.atom == atomText) return r;
  }
  return 0;
}

bool anyRowByText(int phase, int atom, const QStringList& names) {
  for (const QString& name : names)
    if (findRowByText(phase, atom, name) != 0) return true;
  return false;
}

namespace {

// A phase or atom cell as the whole number whose decimal text it is.
std::optional<int> indexOfCell(const QString& cell) {
  bool ok = false;
  const int v = cell.toInt(&ok);
  if (!ok || QString::number(v) != cell) return std::nullopt;
  return v;
}

} // namespace

bool yieldToLastRow(const RowReduction& reduce) {
  bool changed = false;
  // The last row is the new one; every pass over an earlier row either
  // leaves it, rewrites it (it then shares nothing with the new row, so it
  // is not reduced again) or removes it, so this ends.
  for (int r = 1; r < theCodewords.rowCount() - 1;) {
    const CodewordRow row = theCodewords.row(r);
    const std::optional<CodewordRow> next = reduce(row);
    if (!next) {
      ++r;
      continue;
    }
    changed = true;
    if (!next->parameter.isEmpty()) {
      theCodewords.setCell(r, CodewordTable::kPhase, next->phase);
      theCodewords.setCell(r, CodewordTable::kAtom, next->atom);
      theCodewords.setCell(r, CodewordTable::kParameter, next->parameter);
      ++r;
      continue;
    }
    const std::optional<int> phase = indexOfCell(row.phase);
    const std::optional<int> atom = indexOfCell(row.atom);
    if (!phase || !atom) {
      ++r;
      continue;
    }
    // The removal takes the first row with these cells: this very row is
    // marked so that no other row can be taken for it.
    const QString marker = QStringLiteral("\x01");
    theCodewords.setCell(r, CodewordTable::kParameter, marker);
    try {
      theCodewords.RemoveRefinedParameter(*phase, *atom, marker);
    } catch (...) {
      theCodewords.setCell(r, CodewordTable::kParameter, row.parameter);
      throw;
    }
  }
  return changed;
}

} // namespace quarnel
