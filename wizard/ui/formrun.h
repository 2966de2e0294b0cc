#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's engine run dialog.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TFormRun : public QDialog {
  Q_OBJECT
public:
  TFormRun();
};

extern TFormRun* FormRun;

} // namespace quarnel
