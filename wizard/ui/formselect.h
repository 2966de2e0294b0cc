#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's example chooser.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformselect : public QDialog {
  Q_OBJECT
public:
  Tformselect();
};

extern Tformselect* formselect;

} // namespace quarnel
