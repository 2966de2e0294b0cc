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

} // namespace quarnel
