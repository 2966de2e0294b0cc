#pragma once
#include <QDialog>

namespace quarnel {

// The space-group chooser: a crystal system, then one of its space groups.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformspace : public QDialog {
  Q_OBJECT
public:
  Tformspace();
};

extern Tformspace* formspace;

} // namespace quarnel
