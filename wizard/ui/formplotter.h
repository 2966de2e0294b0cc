#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's plotter window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformplotter : public QDialog {
  Q_OBJECT
public:
  Tformplotter();
};

extern Tformplotter* formplotter;

} // namespace quarnel
