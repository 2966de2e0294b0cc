#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

// The dialog that chooses a phase for the structure viewer. Its answer goes
// to the main window's hidden box rodarJmol: OK ticks it, Cancel unticks it.
// Created once, hidden, at start-up.
class TForm12 : public QDialog {
  Q_OBJECT
public:
  TForm12();

  void Button2Click(); // OK
  void Button3Click(); // Cancel

  // The index of the phase the combo box names: its current item when the
  // text is that item's, else the first item with the typed text, else -1.
  int chosenIndex() const;

  QLabel* Label1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
};

extern TForm12* Form12;

} // namespace quarnel
