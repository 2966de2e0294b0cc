#pragma once
#include "wizard/core/phase_lines.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// The first further-phase-parameters window: scale factor and overall B, the
// profile-width values and the cell, each with its codeword. "More
// parameters..." appends the six lines of these values, prepares the second
// window for the orientation function and the profile chosen in step one,
// hides this window and shows the second. "Defaults" fills the nine values of
// the scale and profile from the chosen example. The inputs keep their texts
// from phase to phase. Shown without blocking.
class Tformfur : public QDialog {
  Q_OBJECT
public:
  Tformfur();

  ScaleProfileCell fields() const;

  void butnextClick();
  void Button1Click();

  QLineEdit* sf = nullptr; // scale factor
  QLineEdit* q = nullptr;  // overall thermal parameter
  QLineEdit* u = nullptr;
  QLineEdit* v = nullptr;
  QLineEdit* w = nullptr;
  QLineEdit* ct = nullptr;
  QLineEdit* z = nullptr;
  QLineEdit* x = nullptr;
  QLineEdit* y = nullptr;
  QLineEdit* a = nullptr;
  QLineEdit* b = nullptr;
  QLineEdit* c = nullptr;
  QLineEdit* alpha = nullptr;
  QLineEdit* beta = nullptr;
  QLineEdit* gamma = nullptr;
  QLineEdit* cs = nullptr;
  QLineEdit* cq = nullptr;
  QLineEdit* cu = nullptr;
  QLineEdit* cv = nullptr;
  QLineEdit* cw = nullptr;
  QLineEdit* cct = nullptr;
  QLineEdit* cz = nullptr;
  QLineEdit* cx = nullptr;
  QLineEdit* cy = nullptr;
  QLineEdit* ca = nullptr;     // ".00" at first
  QLineEdit* cb = nullptr;     // ".00" at first
  QLineEdit* cc = nullptr;     // ".00" at first
  QLineEdit* calpha = nullptr; // ".00" at first
  QLineEdit* cbeta = nullptr;  // ".00" at first
  QLineEdit* cgamma = nullptr; // ".00" at first
  std::array<QCheckBox*, 15> checkBoxes{}; // CheckBox1 .. CheckBox15 beside the codewords; nothing reads them
  QPushButton* butnext = nullptr; // "More parameters..."
  QPushButton* Button1 = nullptr; // "Defaults"
};

extern Tformfur* formfur;

} // namespace quarnel
