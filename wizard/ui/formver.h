#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's engine-version dialog.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformver : public QDialog {
  Q_OBJECT
public:
  Tformver();
};

extern Tformver* formver;

} // namespace quarnel
