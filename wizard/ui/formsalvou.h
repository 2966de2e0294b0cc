#pragma once
#include <QDialog>

namespace quarnel {

// The wizard's note that an example was saved.
// Created once, hidden, at start-up; its controls and handlers come with its
// own behaviour.
class TFormsalvou : public QDialog {
  Q_OBJECT
public:
  TFormsalvou();
};

extern TFormsalvou* Formsalvou;

} // namespace quarnel
