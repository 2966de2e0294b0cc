#pragma once
#include <QDialog>

namespace quarnel {

// The dialog of the crystallite-size report.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm5 : public QDialog {
  Q_OBJECT
public:
  TForm5();
};

extern TForm5* Form5;

} // namespace quarnel
