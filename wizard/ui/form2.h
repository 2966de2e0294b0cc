#pragma once
#include <QDialog>

namespace quarnel {

// An empty window.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TForm2 : public QDialog {
  Q_OBJECT
public:
  TForm2();
};

extern TForm2* Form2;

} // namespace quarnel
