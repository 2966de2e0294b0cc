#pragma once
#include <QDialog>

namespace quarnel {

// The dialog that chooses a plot file to show.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm10 : public QDialog {
  Q_OBJECT
public:
  TForm10();
};

extern TForm10* Form10;

} // namespace quarnel
