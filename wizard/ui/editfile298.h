#pragma once
#include "wizard/ui/step_two.h"

namespace quarnel {

// Step two of the wizard for engine version 9807: twenty-one output-control
// flags (plot files included), the eight wavelength and instrument values
// and the sample thickness `sw`. Step one's asymmetry choice sets the text
// beside `rlim` (`Label7`).
class TEditFile298 : public StepTwoWindow {
  Q_OBJECT
public:
  TEditFile298();
};

extern TEditFile298* EditFile298;

} // namespace quarnel
