#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The wizard's run dialog "Run TARQ" (modal): the engine program, the
// diffraction data file, the ICF and the output file the engine writes. The
// ICF text window's Save fills the ICF and output names. "Run TARQ" starts
// the engine without waiting, in the current folder, with the data file, the
// ICF and the output file as its three arguments, each whole; an engine that
// cannot be started is named in the error box. Empty engine, ICF or output
// names are listed in the missing-parameters dialog instead.
class TFormRun : public QDialog {
  Q_OBJECT
public:
  TFormRun();

  void Button1Click(); // choose the engine
  void Button2Click(); // choose the data file
  void Button3Click(); // choose the ICF
  void butrunClick();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;          // "TARQ exec file:"
  QLineEdit* tarqexec = nullptr;     // "tarq24k.exe" at first
  QPushButton* Button1 = nullptr;    // "Choose..."
  QLabel* Label3 = nullptr;          // "Data file name:"
  QLineEdit* datafilename = nullptr; // "QDATA" at first
  QPushButton* Button2 = nullptr;    // "Choose.."
  QLabel* Label4 = nullptr;          // "ICF file name:"
  QLineEdit* filename = nullptr;
  QPushButton* Button3 = nullptr;    // "Choose..."
  QLabel* Label5 = nullptr;          // "Output (refined) file name:"
  QLineEdit* outfilename = nullptr;
  QPushButton* butrun = nullptr;     // "Run TARQ"

private:
  void choose(QLineEdit* into);
};

extern TFormRun* FormRun;

} // namespace quarnel
