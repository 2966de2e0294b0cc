#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's refined-parameters window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformrefine : public QDialog {
  Q_OBJECT
public:
  Tformrefine();
};

extern Tformrefine* formrefine;

} // namespace quarnel
