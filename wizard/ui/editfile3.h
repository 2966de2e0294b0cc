#pragma once
#include <QDialog>

class QPushButton;

namespace quarnel {

// Step three of the wizard: refinement cycles, range, one point and region.
// Created once, hidden, at start-up. The buttons below are those the
// new-example dialog hides; the step's other controls and its handlers come
// with the step's own behaviour.
class TEditFile3 : public QDialog {
  Q_OBJECT
public:
  TEditFile3();

  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"
};

extern TEditFile3* EditFile3;

} // namespace quarnel
