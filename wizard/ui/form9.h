#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's plot-file dialog.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm9 : public QDialog {
  Q_OBJECT
public:
  TForm9();
};

extern TForm9* Form9;

} // namespace quarnel
