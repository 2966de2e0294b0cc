#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// The scattering-set window: the sets the user adds by hand for scatterers
// the engine's tables lack, one at a time, each line appended to the ICF
// text as its button is pressed. After the last set it writes the rest of
// the global block (step four's lines from "PARAMS REFINED" on) and enables
// the completion window's Proceed again.
//
// X-ray jobs: "Enter data" writes the set's header (symbol left-justified in
// columns 1-4, f', f'', atomic weight) and opens either the nine
// coefficients, which "Next scattering set"/"Finish" writes as one line, or
// a table of (Posi, Scat) points, one line per "Next", which "Finish" ends
// with "-100". Coefficients whose A2 reads as zero are refused (the engine
// would read them as a table): the set stays open. Neutron jobs (job types 1
// and 3): each press of the button writes one whole set (symbol, scattering
// length, atomic weight).
//
// Step four opens it through startSets, which starts every pass clean. The
// set number and the count are numbers. While sets are still open the
// window does not close.
class TEditFile4 : public QDialog {
  Q_OBJECT
public:
  TEditFile4();

  // Shows the window for `count` sets (at least 1) of the job type.
  void startSets(int count, int jobType);
  // True from startSets until the last set is written.
  bool setsOpen() const { return open_; }
  int currentSet() const { return current_; }

  void Button1Click();
  void butnextClick();
  void butokClick();
  void butfinClick();

  void reject() override;

  QLabel* Label1 = nullptr;
  QLabel* Label6 = nullptr; // "You are now entering scattering set number"
  QLabel* Label8 = nullptr; // the number of the set being entered
  QLabel* Label7 = nullptr; // "of"
  QLabel* Label9 = nullptr; // the number of sets
  QLabel* Label2 = nullptr;
  QLineEdit* nam = nullptr;  // symbol of the set
  QLabel* Label3 = nullptr;
  QLineEdit* dfp = nullptr;  // f' (neutrons: the scattering length)
  QLabel* Label4 = nullptr;
  QLineEdit* dfpp = nullptr; // f''
  QLabel* Label5 = nullptr;
  QLineEdit* aw = nullptr;   // atomic weight
  platform::RadioGroup* RadioGroup1 = nullptr; // coefficients (0) or a table of points (1)
  QPushButton* Button1 = nullptr; // "Enter data"
  QLabel* Label10 = nullptr;      // over the coefficients
  QLineEdit* a1 = nullptr;
  QLineEdit* b1 = nullptr;
  QLineEdit* a2 = nullptr;
  QLineEdit* b2 = nullptr;
  QLineEdit* a3 = nullptr;
  QLineEdit* b3 = nullptr;
  QLineEdit* a4 = nullptr;
  QLineEdit* b4 = nullptr;
  QLineEdit* c = nullptr;
  QLabel* Label11 = nullptr; // "Posi:"
  QLineEdit* posi = nullptr;
  QLabel* Label12 = nullptr; // "Scat:"
  QLineEdit* scat = nullptr;
  QPushButton* butnext = nullptr; // "Next": one point
  QPushButton* butfin = nullptr;  // "Finish": ends a table
  QPushButton* butok = nullptr;   // "Next scattering set" / "Finish"

private:
  QList<QWidget*> coefficientInputs() const;
  QList<QWidget*> pointInputs() const;
  bool lastSet() const { return current_ >= count_; }
  void showSetNumber();
  void readyForNextSet();
  void finishSets();

  int count_ = 0;
  int current_ = 0;
  bool neutron_ = false;
  bool open_ = false;
};

extern TEditFile4* EditFile4;

} // namespace quarnel
