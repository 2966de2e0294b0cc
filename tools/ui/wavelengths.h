#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quarnel {

// The table of X-ray tube anodes: choosing one shows its K-alpha1 and K-alpha2
// wavelengths; OK copies them and the anode's monochromator coefficient into
// the main window's `lambda1`, `lambda2` and `cthm`. Created once, hidden, at
// start-up; keeps its choice and its boxes between openings.
class Twavelengths : public QDialog {
  Q_OBJECT
public:
  Twavelengths();

  // The anode chosen in ListBox1 fills ka1, ka2 and angulo.
  void ListBox1Click();
  // Copies ka1, ka2 and angulo into lambda1, lambda2 and cthm, unless no anode
  // has been chosen yet.
  void OKClick();

  QListWidget* ListBox1 = nullptr; // "Cr", "Fe", "Co", "Cu", "Mo", "Ag"
  QLabel* Label1 = nullptr;        // "Ka1"
  QLineEdit* ka1 = nullptr;        // K-alpha1 of the chosen anode (disabled)
  QLabel* Label2 = nullptr;        // "Ka2"
  QLineEdit* ka2 = nullptr;        // K-alpha2 of the chosen anode (disabled)
  QLineEdit* angulo = nullptr;     // monochromator coefficient (hidden, disabled)
  QPushButton* OK = nullptr;       // "OK"
};

extern Twavelengths* wavelengths;

} // namespace quarnel
