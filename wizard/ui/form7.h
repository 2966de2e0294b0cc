#pragma once
#include <QDialog>

namespace quarnel {

// An empty plot window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm7 : public QDialog {
  Q_OBJECT
public:
  TForm7();
};

extern TForm7* Form7;

} // namespace quarnel
