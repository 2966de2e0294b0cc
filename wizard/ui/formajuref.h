#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace quarnel {

// "Help for refinable parameters": how refinable parameters are chosen by
// check boxes or by counts. Nothing shows it; OK closes it.
class Tformajuref : public QDialog {
  Q_OBJECT
public:
  Tformajuref();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Button1 = nullptr; // "OK"
};

extern Tformajuref* formajuref;

} // namespace quarnel
