#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace quarnel {

// The about box of the wizard (modal): authorship, contact, the engine's
// authors, terms of use, a citation request and a picture. OK closes it.
class TFormAbout : public QDialog {
  Q_OBJECT
public:
  TFormAbout();

  QLabel* Image1 = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Label1 = nullptr; // authorship
  QLabel* Label2 = nullptr; // contact
  QLabel* Label3 = nullptr; // the engine's authors
  QLabel* Label4 = nullptr; // terms of use
  QLabel* Label5 = nullptr; // citation request
  QPushButton* butok = nullptr; // "OK"
};

extern TFormAbout* FormAbout;

} // namespace quarnel
