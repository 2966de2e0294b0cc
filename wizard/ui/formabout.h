#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's about box.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TFormAbout : public QDialog {
  Q_OBJECT
public:
  TFormAbout();
};

extern TFormAbout* FormAbout;

} // namespace quarnel
