#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;

namespace quarnel {

// The wizard's phase window.
// Created once, hidden, at start-up. The controls below are those the
// completion window sets; the window's other controls and its handlers come
// with its own behaviour.
class TEditPhase : public QDialog {
  Q_OBJECT
public:
  TEditPhase();

  QLabel* Label5 = nullptr;   // number of the phase being entered
  QLabel* Label7 = nullptr;   // number of phases
  QLabel* Label11 = nullptr;  // label of the internal-standard weight; hidden at first
  QLineEdit* wtis = nullptr;  // weight of the internal-standard phase; hidden at first
};

extern TEditPhase* EditPhase;

} // namespace quarnel
