#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The dialog of Run > Plot > "From the File...": "File..." chooses a file,
// whose full name goes into Edit1 and into the main window's hidden label
// Label201; the confirmed choice makes the file's folder the current folder,
// so the plot window draws the "plotinfo" that lies there. OK closes the
// dialog and shows the plot window; Cancel closes it. Created once, hidden, at
// start-up; keeps its text between uses.
class TForm10 : public QDialog {
  Q_OBJECT
public:
  TForm10();

  void Button1Click(); // "File..."
  void Button2Click(); // "OK"
  void Button3Click(); // "Cancel"

  QLabel* Label1 = nullptr; // "Choose the plotinfo File:"
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
};

extern TForm10* Form10;

} // namespace quarnel
