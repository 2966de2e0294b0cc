#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's scattering-set window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditFile4 : public QDialog {
  Q_OBJECT
public:
  TEditFile4();
};

extern TEditFile4* EditFile4;

} // namespace quarnel
