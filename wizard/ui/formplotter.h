#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// The plotter window "Plotter controls", shown after the last phase in the
// 9411 dialect. "Show Input Control File" appends the line-printer line when
// that part is enabled and the plot-control line when the plot part is
// enabled, then hides the window and shows the ICF text window. Step two
// enables or disables the parts as its "Line Printer Plot" and "Calcomp
// plot-file to be created" boxes change. With the plot part enabled, every
// one of its five groups must have an item chosen (the line holds one digit
// per group): unchosen groups are listed in the missing-parameters dialog
// and nothing is appended.
class Tformplotter : public QDialog {
  Q_OBJECT
public:
  Tformplotter();

  // `iscale`, `idif` and their labels; disabled at first.
  void setLinePrinterPartEnabled(bool enabled);
  // The five groups, `expand` and its two labels; enabled at first.
  void setCalcompPartEnabled(bool enabled);

  void butshowClick();

  QLabel* Label2 = nullptr; // "Line printer plot options:"
  QLabel* Label1 = nullptr;
  QLineEdit* iscale = nullptr; // counts per character position, observed and calculated
  QLabel* Label3 = nullptr;
  QLineEdit* idif = nullptr;   // counts per character, difference curve
  QLabel* Label4 = nullptr; // "Calcomp, Versatec, etc. plots options:"
  platform::RadioGroup* ifobs = nullptr;
  platform::RadioGroup* ifcalc = nullptr;
  platform::RadioGroup* ifrefl = nullptr;
  platform::RadioGroup* ifdiff = nullptr;
  platform::RadioGroup* ifb = nullptr;
  QLabel* Label5 = nullptr;
  QLineEdit* expand = nullptr; // "0.95" at first
  QLabel* Label6 = nullptr;
  QPushButton* butshow = nullptr; // "Show Input Control File"
};

extern Tformplotter* formplotter;

} // namespace quarnel
