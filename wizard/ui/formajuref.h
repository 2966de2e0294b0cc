#pragma once
#include <QDialog>

namespace quarnel {

// Help on how refinable parameters are chosen.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformajuref : public QDialog {
  Q_OBJECT
public:
  Tformajuref();
};

extern Tformajuref* formajuref;

} // namespace quarnel
