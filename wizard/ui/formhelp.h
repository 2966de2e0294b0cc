#pragma once
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarnel {

// The wizard's help window "Quarnel Help" (modal): each topic button puts its
// whole text into `memohelp`, replacing the topic shown before.
class Tformhelp : public QDialog {
  Q_OBJECT
public:
  Tformhelp();

  void Button4Click(); // "TARQ and Quarnel"
  void Button5Click(); // "TARQ Versions"
  void Button2Click(); // "Errors regarding TARQ and Plivor"
  void Button3Click(); // "Assembling an Input Control File (ICF)"

  QLabel* Label1 = nullptr; // "Choose one of the following topics:"
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button1 = nullptr; // "Close"
  QPlainTextEdit* memohelp = nullptr; // empty until a topic is chosen
};

extern Tformhelp* formhelp;

} // namespace quarnel
