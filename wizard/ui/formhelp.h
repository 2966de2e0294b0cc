#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's help window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformhelp : public QDialog {
  Q_OBJECT
public:
  Tformhelp();
};

extern Tformhelp* formhelp;

} // namespace quarnel
