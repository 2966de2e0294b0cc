#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The dialog of the crystallite-size report: the Caglioti parameters U, V and
// W of the instrument, the engine listing to read and the report file to
// write. The "File.." buttons put the chosen full paths into the main
// window's hidden labels Label139 (listing) and Label140 (report); OK ticks
// and Cancel clears the main window's hidden answer box rodar3. Created once,
// hidden, at start-up; keeps its texts between uses.
class TForm5 : public QDialog {
  Q_OBJECT
public:
  TForm5();

  void Button1Click(); // choose the listing
  void Button2Click(); // choose the report file
  void Button3Click(); // OK
  void Button4Click(); // Cancel

  QLabel* Label6 = nullptr;  // "Choose U, V, W parameters:"
  QLabel* Label3 = nullptr;  // "U:"
  QLineEdit* Edit3 = nullptr;
  QLabel* Label4 = nullptr;  // "V:"
  QLineEdit* Edit4 = nullptr;
  QLabel* Label5 = nullptr;  // "W:"
  QLineEdit* Edit5 = nullptr;
  QLabel* Label1 = nullptr;  // "Choose the TARQ Output File:"
  QLineEdit* Edit1 = nullptr; // the chosen listing, read-only; disabled until one is chosen
  QPushButton* Button1 = nullptr;
  QLabel* Label2 = nullptr;  // "Choose the Output File:"
  QLineEdit* Edit2 = nullptr; // the chosen report, read-only; disabled until one is chosen
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr; // "OK", enabled while both paths are filled
  QPushButton* Button4 = nullptr; // "Cancel"

private:
  void enableOk();
};

extern TForm5* Form5;

} // namespace quarnel
