#pragma once
#include <QDialog>

namespace quarnel {

// Step four of the wizard: the global parameters.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditFile5 : public QDialog {
  Q_OBJECT
public:
  TEditFile5();
};

extern TEditFile5* EditFile5;

} // namespace quarnel
