#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's completion window with its progress bar.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tonecomplete : public QDialog {
  Q_OBJECT
public:
  Tonecomplete();
};

extern Tonecomplete* onecomplete;

} // namespace quarnel
