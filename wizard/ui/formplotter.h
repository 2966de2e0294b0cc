#pragma once
#include <QDialog>
#include <QList>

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
// plot-file to be created" boxes change. With the line-printer part enabled,
// both scales must be whole numbers of 1 or more (the engine divides by
// them); with the plot part enabled, every one of its five groups must have
// an item chosen (the line holds one digit per group). What is wrong is
// listed in the missing-parameters dialog and nothing is appended.
//
// The 9807 engine reads no plot-control line; it reads the line-printer line
// after the last phase whenever the "Line Printer Plot" flag of line 3 is
// set. In that dialect the window shows its line-printer part alone, and
// only when the 9807 step two has that box ticked; it then writes the
// line-printer line only.
class Tformplotter : public QDialog {
  Q_OBJECT
public:
  Tformplotter();

  // `iscale`, `idif` and their labels; disabled at first.
  void setLinePrinterPartEnabled(bool enabled);
  // The five groups, `expand` and its two labels; enabled at first.
  void setCalcompPartEnabled(bool enabled);

  // After the last phase: the 9411 dialect shows this window; the 9807
  // dialect shows its line-printer part when step two's "Line Printer Plot"
  // is ticked, and otherwise goes straight on to the ICF text window.
  void showAfterLastPhase();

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

private:
  // Label4, the five groups, `expand` and its two labels.
  QList<QWidget*> calcompPart() const;
};

extern Tformplotter* formplotter;

} // namespace quarnel
