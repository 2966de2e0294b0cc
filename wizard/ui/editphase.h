#pragma once
#include "wizard/core/phase_lines.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The wizard's phase window "Phase-specific parameters": opens the block of
// each phase in turn. "Edit atoms" turns the space-group symbol to upper
// case, checks that the eight fields a phase needs are filled (and, where the
// counts line carries it, the weight of the internal standard), that the
// number of atoms is a whole number of 0 or more and that the formula units,
// the absorption factor and the orientation fit their columns on the counts
// line (what is missing or wrong is listed in the
// missing-parameters dialog, and nothing is written), then
// appends the name, counts and space-group lines and shows the atom window
// for atom 1; a phase without atoms goes on to the further-parameter windows
// at once. The phase lines are written once per phase: pressing "Edit atoms"
// again only brings the atom window back. "Defaults" empties the orientation
// and absorption fields. Shown without blocking; it stays open behind the
// atom window until the phase's last atom is written.
class TEditPhase : public QDialog {
  Q_OBJECT
public:
  TEditPhase();

  // Starts the phase loop: `count` phases (the number line 2 announces,
  // shown in Label7), the window ready for phase 1.
  void startPhases(int count);
  // The number of phases of the loop.
  int phaseCount() const { return phaseCount_; }
  // Makes the window ready for phase `number` (its lines not yet written).
  void startPhase(const QString& number);
  // The fields of the phase as the window holds them.
  PhaseFields fields() const;
  // Empties the eight phase fields (the weight keeps its text).
  void clearPhaseFields();

  void butatomsClick();
  void Button1Click();

  QLabel* Label4 = nullptr;   // "Editing phase"
  QLabel* Label5 = nullptr;   // number of the phase being entered
  QLabel* Label6 = nullptr;   // "of"
  QLabel* Label7 = nullptr;   // number of phases
  QLabel* Label1 = nullptr;
  QLineEdit* phsnm = nullptr; // phase name
  QLabel* Label2 = nullptr;
  QLineEdit* n = nullptr;     // number of atoms in the asymmetric unit
  QLabel* Label9 = nullptr;
  QLineEdit* fu = nullptr;    // formula units in the cell
  QLabel* Label3 = nullptr;
  QLineEdit* pref1 = nullptr; // preferred-orientation direction
  QLineEdit* pref2 = nullptr;
  QLineEdit* pref3 = nullptr;
  QLabel* Label8 = nullptr;
  QLineEdit* symb = nullptr;  // space-group symbol
  QLabel* Label10 = nullptr;
  QLineEdit* afqpa = nullptr; // particle absorption factor
  QLabel* Label11 = nullptr;  // label of the internal-standard weight; hidden at first
  QLineEdit* wtis = nullptr;  // weight of the internal-standard phase; hidden at first
  QPushButton* butatoms = nullptr; // "Edit atoms"
  QPushButton* Button1 = nullptr;  // "Defaults"

private:
  bool linesWritten_ = false; // the lines of the phase in Label5 are in the text
  int phaseCount_ = 0;
};

extern TEditPhase* EditPhase;

} // namespace quarnel
