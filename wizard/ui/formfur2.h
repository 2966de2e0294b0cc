#pragma once
#include <QDialog>

namespace quarnel {

// The second of the wizard's two further phase parameter windows.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformfur2 : public QDialog {
  Q_OBJECT
public:
  Tformfur2();
};

extern Tformfur2* formfur2;

} // namespace quarnel
