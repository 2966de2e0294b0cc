#pragma once
#include "wizard/core/example_store.h"
#include "wizard/core/first_block.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// What the two step-two windows (one per engine dialect) share: the
// output-control flags, the wavelengths and instrument values, and their
// buttons. Neither window composes a line: step four reads its boxes for
// line 3 and its edits for line 4. Next stores the flags and edits as the
// example's "Output Control Flags" and "Second Parameter Window" sections in
// new-example mode, then shows step three; Defaults fills them from the
// chosen example. The "Line Printer Plot" and "Calcomp plot-file" boxes
// enable the matching parts of the plotter window whenever they change.
class StepTwoWindow : public QDialog {
  Q_OBJECT
public:
  // The boxes of this window's dialect, in the order Next stores them.
  const std::vector<StoredValue>& storedFlags() const;
  OutputFlags outputFlags() const;

  void butnextClick();
  void butprevClick();
  void butcancelClick();
  void butdefaultClick();
  void iplClick();
  void ipl2Click();

  QCheckBox* iot = nullptr;
  QCheckBox* ipl = nullptr;
  QCheckBox* ipc1 = nullptr;
  QCheckBox* ipc2 = nullptr;
  QCheckBox* ipc3 = nullptr; // 9807 only
  QCheckBox* mat = nullptr;
  QCheckBox* nxt = nullptr;
  QCheckBox* lst = nullptr;
  QCheckBox* ecalst2 = nullptr;
  QCheckBox* ecalst3 = nullptr;
  QCheckBox* ipl1 = nullptr;
  QCheckBox* ipl2 = nullptr;
  QCheckBox* iplst1 = nullptr;
  QCheckBox* iplst2 = nullptr;
  // 9807 only.
  QCheckBox* ploss = nullptr;
  QCheckBox* plcal = nullptr;
  QCheckBox* plpol = nullptr;
  QCheckBox* plcom = nullptr;
  QCheckBox* pldis = nullptr;
  QCheckBox* plam = nullptr;
  QCheckBox* plotbig = nullptr;

  QLineEdit* lambda1 = nullptr;
  QLineEdit* lambda2 = nullptr;
  QLineEdit* ratio = nullptr;
  QLineEdit* bkpos = nullptr;
  QLineEdit* wdt = nullptr;
  QLineEdit* cthm = nullptr;
  QLineEdit* tmr = nullptr;
  QLineEdit* rlim = nullptr;
  QLineEdit* sw = nullptr; // 9807 only: measured sample thickness
  QLabel* Label7 = nullptr; // the text beside rlim

  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"

protected:
  explicit StepTwoWindow(bool dialect9807);

private:
  bool dialect9807_;
};

} // namespace quarnel
