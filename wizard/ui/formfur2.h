#pragma once
#include "wizard/core/phase_lines.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The second further-phase-parameters window: the preferred-orientation and
// asymmetry parameters, the mixing parameters of the low and of the high
// angle side and the Pearson asymmetry factor, each with its codeword.
// "Finish" appends their eight lines and ends the phase: the phase window
// comes back for the next phase (with the weight input for the internal
// standard of the 9807 dialect), or after the last phase the plotter window
// (9411, and 9807 with the line-printer plot asked for) or the ICF text
// window (9807) is shown. "Defaults" sets G1, G2, P and
// the low side's NA and NB to "0.0". Shown without blocking.
class Tformfur2 : public QDialog {
  Q_OBJECT
public:
  Tformfur2();

  // The formula and the no-orientation value above G1 and G2.
  void setOrientationTexts(const OrientationTexts& texts);
  // The mixing inputs and their captions for the profile in use.
  void setMixingPreset(const MixingPreset& preset);
  OrientationMixing fields() const;

  void butfinClick();
  void Button1Click();

  QLabel* Label7 = nullptr;  // orientation formula
  QLabel* Label9 = nullptr;  // value of G1 for no orientation
  QLabel* Label10 = nullptr; // what Alphak is
  QLabel* Label12 = nullptr; // mixing formula
  QLabel* Label13 = nullptr; // which mixing parameters are refinable
  QLabel* Label14 = nullptr; // "Low angle side of SP7:"
  QLineEdit* g1 = nullptr;
  QLineEdit* g2 = nullptr;
  QLineEdit* p = nullptr;
  QLineEdit* nal = nullptr;
  QLineEdit* nbl = nullptr;
  QLineEdit* ncl = nullptr;
  QLineEdit* nah = nullptr;
  QLineEdit* nbh = nullptr;
  QLineEdit* nch = nullptr;
  QLineEdit* a = nullptr; // Pearson asymmetry factor
  QLineEdit* cg1 = nullptr; // every codeword ".00" at first
  QLineEdit* cg2 = nullptr;
  QLineEdit* cp = nullptr;
  QLineEdit* cnal = nullptr;
  QLineEdit* cnbl = nullptr;
  QLineEdit* cncl = nullptr;
  QLineEdit* cnah = nullptr;
  QLineEdit* cnbh = nullptr;
  QLineEdit* cnch = nullptr;
  QLineEdit* ca = nullptr;
  std::array<QCheckBox*, 10> checkBoxes{}; // CheckBox1 .. CheckBox10 beside the codewords; nothing reads them
  QPushButton* butfin = nullptr;  // "Finish"
  QPushButton* Button1 = nullptr; // "Defaults"
};

extern Tformfur2* formfur2;

} // namespace quarnel
