#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// Step one of the wizard: the job-level choices.
// Created once, hidden, at start-up. The buttons below are those the
// new-example dialog hides; the step's other controls and its handlers come
// with the step's own behaviour.
class TEditfile : public QDialog {
  Q_OBJECT
public:
  TEditfile();

  QLabel* Label4 = nullptr;     // "Number of phases (up to 8):"
  QLineEdit* nphase = nullptr;  // number of phases, as typed (at most 2 characters)
  QLabel* label = nullptr;      // "Number of the phase used as internal standard (IST):"
  QLineEdit* isphase = nullptr; // number of the internal-standard phase, as typed
  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"
};

extern TEditfile* Editfile;

} // namespace quarnel
