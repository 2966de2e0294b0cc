#pragma once
#include <QDialog>

namespace quarnel {

// The window that asks where the engine program is.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm3 : public QDialog {
  Q_OBJECT
public:
  TForm3();
};

extern TForm3* Form3;

} // namespace quarnel
