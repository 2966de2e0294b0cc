#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The dialog of the engine run on chosen files: the data file, the ICF and
// the output file. Each "File.." shows the chosen file in its box and puts
// its full path into a hidden label of the main window (Label190, Label191,
// Label192); OK ticks and Cancel clears the main window's hidden answer box
// rodar2. Created once, hidden, at start-up; keeps its choices between uses.
class TForm4 : public QDialog {
  Q_OBJECT
public:
  TForm4();

  void Button1Click(); // data file
  void Button4Click(); // input file (ICF)
  void Button7Click(); // output file
  void Button2Click(); // OK
  void Button3Click(); // Cancel

  QLabel* Label1 = nullptr;   // "Choose the Data File:"
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QLabel* Label2 = nullptr;   // "Choose the Input File:"
  QLineEdit* Edit2 = nullptr;
  QPushButton* Button4 = nullptr;
  QLabel* Label3 = nullptr;   // "Choose the Output File:"
  QLineEdit* Edit3 = nullptr;
  QPushButton* Button7 = nullptr;
  QPushButton* Button2 = nullptr; // "OK", enabled while all three boxes are filled
  QPushButton* Button3 = nullptr; // "Cancel"

private:
  void enableOk();
};

extern TForm4* Form4;

} // namespace quarnel
