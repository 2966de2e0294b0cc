#pragma once
#include <QWidget>

namespace quarnel {

// The step-by-step wizard's menu window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TMainform : public QWidget {
  Q_OBJECT
public:
  TMainform();
};

extern TMainform* Mainform;

} // namespace quarnel
