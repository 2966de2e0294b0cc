#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// A window "TARQ" asking where the engine's program is; nothing shows it.
// OK closes it and ticks the main window's hidden box `rodar`; "Cancelar"
// closes it and unticks the box; "Arquivo.." does nothing.
class TForm3 : public QDialog {
  Q_OBJECT
public:
  TForm3();

  void Button2Click(); // OK
  void Button3Click(); // Cancelar

  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr; // "Arquivo.."
  QPushButton* Button2 = nullptr; // "OK"
  QPushButton* Button3 = nullptr; // "Cancelar"
};

extern TForm3* Form3;

} // namespace quarnel
