#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The dialog of the engine run on the open document: the data file to refine
// against. "File.." shows the chosen file in Edit1 and puts its full path
// into the main window's hidden label Label190; OK ticks and Cancel clears
// the main window's hidden answer box rodar5. Created once, hidden, at
// start-up; keeps its choice between uses, so a second use starts with it
// shown and OK enabled.
class TForm6 : public QDialog {
  Q_OBJECT
public:
  TForm6();

  void Button1Click(); // "File.."
  void Button2Click(); // OK
  void Button3Click(); // Cancel

  QLabel* Label1 = nullptr;   // "Choose the Data File:"
  QLineEdit* Edit1 = nullptr; // the chosen data file; only "File.." fills it
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr; // "OK", enabled while Edit1 is filled
  QPushButton* Button3 = nullptr; // "Cancel"
};

extern TForm6* Form6;

} // namespace quarnel
