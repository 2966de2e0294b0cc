#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// The physically based background dialog: asks for an absorption correction
// and a background module. Its choices stay in its two radio groups for the
// whole run; both start with nothing chosen. "OK" and the window's close box
// both close it and keep the choices.
class Tformostrel : public QDialog {
  Q_OBJECT
public:
  Tformostrel();

  QLabel* Label1 = nullptr;
  platform::RadioGroup* optias = nullptr;   // "Absorption correction"
  QLabel* Label2 = nullptr;
  platform::RadioGroup* optfondo = nullptr; // "'Alternate'-background module choice"
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr;           // "OK"
};

extern Tformostrel* formostrel;

} // namespace quarnel
