#pragma once
#include <QDialog>

class QPushButton;

namespace quarnel {

// Step two of the wizard for engine version 9411.
// Created once, hidden, at start-up. The buttons below are those the
// new-example dialog hides; the step's other controls and its handlers come
// with the step's own behaviour.
class TEditFile2 : public QDialog {
  Q_OBJECT
public:
  TEditFile2();

  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"
};

extern TEditFile2* EditFile2;

} // namespace quarnel
