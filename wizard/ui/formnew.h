#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's new-example dialog.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Tformnew : public QDialog {
  Q_OBJECT
public:
  Tformnew();
};

extern Tformnew* formnew;

} // namespace quarnel
