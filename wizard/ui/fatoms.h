#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's atom window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tfatoms : public QDialog {
  Q_OBJECT
public:
  Tfatoms();
};

extern Tfatoms* fatoms;

} // namespace quarnel
