#pragma once
#include "wizard/core/phase_lines.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The wizard's atom window "Atom-specific parameters": takes the atoms of the
// phase being entered one at a time. "Next atom  >>" ("Finish" on the last
// atom) turns the scattering type to upper case, appends the atom's four
// lines and empties every input; after the last atom it hides, empties the
// phase window for the next phase and shows the first further-parameters
// window. "Defaults" fills B, occupancy, betas and every codeword with their
// usual starting values. `Label2` counts the atoms, `Label4` the atoms that
// follow the current one. Shown without blocking; its close box only hides
// it.
class Tfatoms : public QDialog {
  Q_OBJECT
public:
  Tfatoms();

  // Ready for atom 1 of a phase of `count` atoms (1 or more).
  void startAtoms(int count);
  // The phase's atoms are written: hides this window, makes the phase window
  // ready for the next phase and shows the first further-parameters window.
  void endOfPhaseAtoms();
  // The atom as the window holds it.
  AtomFields fields() const;

  void butnextClick();
  void butdefClick();

  QLabel* Label1 = nullptr; // "You are now editing atom number"
  QLabel* Label2 = nullptr; // number of the current atom
  QLabel* Label3 = nullptr; // "for this phase. Atoms remaining:"
  QLabel* Label4 = nullptr; // atoms that follow the current one
  QLineEdit* label = nullptr; // LBL
  QLineEdit* m = nullptr;     // site multiplicity (9807 only)
  QLineEdit* ntyp = nullptr;  // scattering type
  QLineEdit* x = nullptr;
  QLineEdit* y = nullptr;
  QLineEdit* z = nullptr;
  QLineEdit* cx = nullptr;
  QLineEdit* cy = nullptr;
  QLineEdit* cz = nullptr;
  QLineEdit* b = nullptr;  // isotropic B
  QLineEdit* cb = nullptr;
  QLineEdit* n = nullptr;  // occupancy
  QLineEdit* cn = nullptr;
  QLineEdit* b11 = nullptr;
  QLineEdit* b22 = nullptr;
  QLineEdit* b33 = nullptr;
  QLineEdit* b12 = nullptr;
  QLineEdit* b13 = nullptr;
  QLineEdit* b23 = nullptr;
  QLineEdit* cb11 = nullptr;
  QLineEdit* cb22 = nullptr;
  QLineEdit* cb33 = nullptr;
  QLineEdit* cb12 = nullptr;
  QLineEdit* cb13 = nullptr;
  QLineEdit* cb23 = nullptr;
  std::array<QCheckBox*, 11> checkBoxes{}; // CheckBox1 .. CheckBox11, beside the codewords; nothing reads them
  QPushButton* butnext = nullptr; // "Next atom  >>" or "Finish"
  QPushButton* butdef = nullptr;  // "Defaults"

private:
  std::array<QLineEdit*, 25> inputs() const;
};

extern Tfatoms* fatoms;

} // namespace quarnel
