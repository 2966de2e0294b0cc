#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace quarnel {

// The note "Example saved!" that step four shows after storing an example;
// step four puts the example's name into the red `Label2`. OK hides it.
// Shown without blocking.
class TFormsalvou : public QDialog {
  Q_OBJECT
public:
  TFormsalvou();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;      // the example's name, in red
  QPushButton* Button1 = nullptr; // "OK"
};

extern TFormsalvou* Formsalvou;

} // namespace quarnel
