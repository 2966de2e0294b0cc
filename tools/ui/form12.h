#pragma once
#include <QDialog>

namespace quarnel {

// The dialog that chooses a phase for the structure viewer.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm12 : public QDialog {
  Q_OBJECT
public:
  TForm12();
};

extern TForm12* Form12;

} // namespace quarnel
