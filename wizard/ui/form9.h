#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// A window asking for the plot file; nothing shows it. "File..." runs the
// open dialog and uses nothing of its result; OK and "Cancell" do nothing.
class TForm9 : public QDialog {
  Q_OBJECT
public:
  TForm9();

  void Button1Click();

  QLabel* Label1 = nullptr; // "Choose the plotinfo file:"
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr; // "File..."
  QPushButton* Button2 = nullptr; // "OK"
  QPushButton* Button3 = nullptr; // "Cancell"
};

extern TForm9* Form9;

} // namespace quarnel
