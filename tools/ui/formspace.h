#pragma once
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace quarnel {

// The space-group chooser: a crystal system, then one of its space groups; OK
// writes the chosen symbol into the main window's space-group edit `symb`.
// Created once, hidden, at start-up; both lists keep their contents and
// selections between openings, so OK at once writes the last symbol again.
class Tformspace : public QDialog {
  Q_OBJECT
public:
  Tformspace();

  // The system chosen in ListBox1 lists its symbols in ListBox2, none selected.
  void ListBox1Click();
  // Writes the symbol selected in ListBox2 into `symb`; with none selected
  // `symb` keeps its text.
  void Button1Click();

  QLabel* Label1 = nullptr;        // "Simmetry"
  QLabel* Label2 = nullptr;        // "Space group"
  QListWidget* ListBox1 = nullptr; // the seven crystal systems
  QListWidget* ListBox2 = nullptr; // the symbols of the chosen system
  QPushButton* Button1 = nullptr;  // "OK"
};

extern Tformspace* formspace;

} // namespace quarnel
