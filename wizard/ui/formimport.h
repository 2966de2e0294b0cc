#pragma once
#include <QDialog>

namespace quarnel {

// The phase import window for the text format of ICSD for WWW.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformimport : public QDialog {
  Q_OBJECT
public:
  Tformimport();
};

extern Tformimport* formimport;

} // namespace quarnel
