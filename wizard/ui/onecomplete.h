#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace quarnel {

// The completion window "First block completed!", shown by step four while
// it composes the first block: step four and the scattering-set window move
// its progress bar (0 to 100, never reset) and step four gives it the number
// of phases it wrote into line 2 (setPhaseCount), shown in `Label3`.
// "Proceed to phase-specific parameters" hides step four and this window and
// starts the phase windows on that number. Shown without blocking.
class Tonecomplete : public QDialog {
  Q_OBJECT
public:
  Tonecomplete();

  void Button1Click();

  // The number of phases line 2 announces: the phase loop runs over it.
  void setPhaseCount(int phases);
  int phaseCount() const { return phases_; }

  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QLabel* Label2 = nullptr; // "Number of phases to be entered:"
  QLabel* Label3 = nullptr; // "X" until step four sets it
  QPushButton* Button1 = nullptr; // "Proceed to phase-specific parameters"

private:
  int phases_ = 0;
};

extern Tonecomplete* onecomplete;

} // namespace quarnel
