#pragma once
#include <QDialog>

namespace quarnel {

// Step three of the wizard: refinement cycles, range, one point and region.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TEditFile3 : public QDialog {
  Q_OBJECT
public:
  TEditFile3();
};

extern TEditFile3* EditFile3;

} // namespace quarnel
