#pragma once
#include <QDialog>

namespace quarnel {

// The table of X-ray tube anodes and their wavelengths.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class Twavelengths : public QDialog {
  Q_OBJECT
public:
  Twavelengths();
};

extern Twavelengths* wavelengths;

} // namespace quarnel
