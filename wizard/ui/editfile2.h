#pragma once
#include <QDialog>

namespace quarnel {

// Step two of the wizard for engine version 9411.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditFile2 : public QDialog {
  Q_OBJECT
public:
  TEditFile2();
};

extern TEditFile2* EditFile2;

} // namespace quarnel
