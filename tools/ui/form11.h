#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The dialog of Run > Jmol > "From cif File...": the user picks any CIF file
// and OK starts the structure viewer on it. The chosen file stays from one
// showing to the next. Created once, hidden, at start-up.
class TForm11 : public QDialog {
  Q_OBJECT
public:
  TForm11();

  void Button1Click(); // "File.."
  void Button2Click(); // OK
  void Button3Click(); // Cancel

  QLabel* Label1 = nullptr;       // "Choose the cif File:"
  QLineEdit* Edit1 = nullptr;     // the chosen file; read-only and disabled
  QPushButton* Button1 = nullptr; // "File.."
  QPushButton* Button2 = nullptr; // "OK", enabled once a file is chosen
  QPushButton* Button3 = nullptr; // "Cancel"
};

extern TForm11* Form11;

} // namespace quarnel
