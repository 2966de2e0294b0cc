#pragma once
#include <QDialog>

namespace quarnel {

// Step two of the wizard for engine version 9807.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditFile298 : public QDialog {
  Q_OBJECT
public:
  TEditFile298();
};

extern TEditFile298* EditFile298;

} // namespace quarnel
