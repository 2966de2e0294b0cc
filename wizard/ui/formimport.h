#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quarnel {

// "Import phase": describes a phase text format as provided by ICSD for WWW
// and shows an example of it; nothing shows the window. The first click into
// the example after each showing empties it. "Browse..." reads the chosen
// file's first line and, when it is a phase title line ("N " and the title),
// puts the title into the main window's phase-name edit `phsnm`. "GO" closes
// the window with OK.
class Tformimport : public QDialog {
  Q_OBJECT
public:
  Tformimport();

  void FormShow();
  void Button1Click(); // Browse...

  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr; // the example
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button1 = nullptr; // "Browse..."
  QPushButton* Button3 = nullptr; // "GO"

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool memoClicked_ = false;
};

extern Tformimport* formimport;

} // namespace quarnel
