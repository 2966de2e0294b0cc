#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace quarnel {

// The refined-parameters window, shown without blocking by step three for
// the pattern-calculation job types and never hidden again. Its blue label
// `maxs` is the wizard's refined-parameter count, "0" for the whole run.
// Nothing fills its grids; it has no buttons.
class Tformrefine : public QDialog {
  Q_OBJECT
public:
  Tformrefine();

  QLabel* Label1 = nullptr;             // "Total parameters being refined:"
  QLabel* maxs = nullptr;               // "0", in blue
  QLabel* Label2 = nullptr;             // "General parameters:"
  QTableWidget* General = nullptr;
  QLabel* Label3 = nullptr;             // "Phase-specific parameters:"
  QTableWidget* phasepar = nullptr;
  QLabel* Label4 = nullptr;             // "Atom-specific parameters:"
  QTableWidget* StringGrid1 = nullptr;
  QSpinBox* UpDownpha = nullptr;        // phase number, from 0, no wrap
  QLineEdit* phasenum = nullptr;        // the edit of UpDownpha
  QSpinBox* UpDownat = nullptr;         // atom number, from 0, no wrap
  QLineEdit* atomname = nullptr;        // the edit of UpDownat
};

extern Tformrefine* formrefine;

} // namespace quarnel
