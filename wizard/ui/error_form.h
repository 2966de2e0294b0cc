#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's missing-parameters dialog.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Terror : public QDialog {
  Q_OBJECT
public:
  Terror();
};

extern Terror* error;

} // namespace quarnel
