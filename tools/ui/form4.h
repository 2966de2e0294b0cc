#pragma once
#include <QDialog>

namespace quarnel {

// The dialog of the engine run on chosen data, ICF and output files.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm4 : public QDialog {
  Q_OBJECT
public:
  TForm4();
};

extern TForm4* Form4;

} // namespace quarnel
