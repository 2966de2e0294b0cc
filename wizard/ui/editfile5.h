#pragma once
#include <QDialog>

class QPushButton;

namespace quarnel {

// Step four of the wizard: the global parameters.
// Created once, hidden, at start-up. The buttons below are those the
// new-example dialog hides; the step's other controls and its handlers come
// with the step's own behaviour.
class TEditFile5 : public QDialog {
  Q_OBJECT
public:
  TEditFile5();

  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"
};

extern TEditFile5* EditFile5;

} // namespace quarnel
