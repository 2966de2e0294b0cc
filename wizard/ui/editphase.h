#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's phase window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditPhase : public QDialog {
  Q_OBJECT
public:
  TEditPhase();
};

extern TEditPhase* EditPhase;

} // namespace quarnel
