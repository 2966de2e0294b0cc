#pragma once
#include "wizard/core/first_block.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace quarnel {

// Step four of the wizard: the global parameters (zero point, displacement,
// transparency, roughness p q r t, six background coefficients, the
// amorphous scale and monochromator band-pass values) and their codewords.
//
// Next, normal mode: checks step one's choices and counts and step three's
// number of cycles (an unchosen group, a bad count or number of cycles, or
// the physically based background in the 9411 dialect, is listed in the
// missing-parameters dialog; nothing is appended and this window stays),
// then composes the first block from the four step windows into the ICF
// text, shows the completion window with the number of phases written, and
// either hands over to the
// scattering-set window (the completion window's Proceed stays disabled
// until the last set is written) or writes the rest of the global block
// itself. New-example mode: stores this window as the example's fourth
// section and shows the note.
class TEditFile5 : public QDialog {
  Q_OBJECT
public:
  TEditFile5();

  void butnextClick();
  void butdefaultClick();
  void butprevClick();
  void butcancelClick();
  void CheckBox1Click();

  // The rest of the global block from this window, the refined-parameter
  // count and step one's background (the scattering-set window writes it
  // after the last set).
  QStringList globalLines() const;
  GlobalBlockValues globalValues() const;
  // Appends the global lines to the ICF text, their codewords with them;
  // `afterLine(i)` runs after line i.
  void appendGlobalLines(const std::function<void(int)>& afterLine = {}) const;

  QGroupBox* GroupBox1 = nullptr; // "Global parameters"
  QLineEdit* zer = nullptr;
  QLineEdit* disp = nullptr;
  QLineEdit* transp = nullptr;
  QLineEdit* p = nullptr;
  QLineEdit* q = nullptr;
  QLineEdit* r = nullptr;
  QLineEdit* t = nullptr;
  QLineEdit* flgzer = nullptr;
  QLineEdit* fldisp = nullptr;
  QLineEdit* fltrns = nullptr;
  QLineEdit* flgp = nullptr;
  QLineEdit* flgq = nullptr;
  QLineEdit* flgr = nullptr;
  QLineEdit* flgt = nullptr;
  QLineEdit* back1 = nullptr;
  QLineEdit* back2 = nullptr;
  QLineEdit* back3 = nullptr;
  QLineEdit* back4 = nullptr;
  QLineEdit* back5 = nullptr;
  QLineEdit* back6 = nullptr;
  QLineEdit* fback1 = nullptr;
  QLineEdit* fback2 = nullptr;
  QLineEdit* fback3 = nullptr;
  QLineEdit* fback4 = nullptr;
  QLineEdit* fback5 = nullptr;
  QLineEdit* fback6 = nullptr;
  QLineEdit* am = nullptr;
  QLineEdit* mon1 = nullptr;
  QLineEdit* mon2 = nullptr;
  QLineEdit* flam = nullptr;
  QLineEdit* flmon1 = nullptr;
  QLineEdit* flmon2 = nullptr;
  // "Optional parameters (used only in TARQ 9807)": disabled, never ticked.
  QCheckBox* CheckBox1 = nullptr;
  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"
};

extern TEditFile5* EditFile5;

} // namespace quarnel
