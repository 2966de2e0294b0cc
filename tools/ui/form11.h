#pragma once
#include <QDialog>

namespace quarnel {

// The dialog that shows a chosen CIF file in the structure viewer.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm11 : public QDialog {
  Q_OBJECT
public:
  TForm11();
};

extern TForm11* Form11;

} // namespace quarnel
