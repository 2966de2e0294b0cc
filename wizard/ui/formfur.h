#pragma once
#include <QDialog>

namespace quarnel {

// The first of the wizard's two further phase parameter windows.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformfur : public QDialog {
  Q_OBJECT
public:
  Tformfur();
};

extern Tformfur* formfur;

} // namespace quarnel
