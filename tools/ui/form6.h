#pragma once
#include <QDialog>

namespace quarnel {

// The dialog of the engine run on the open document.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm6 : public QDialog {
  Q_OBJECT
public:
  TForm6();
};

extern TForm6* Form6;

} // namespace quarnel
