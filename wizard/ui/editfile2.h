#pragma once
#include "wizard/ui/step_two.h"

namespace quarnel {

// Step two of the wizard for engine version 9411: thirteen output-control
// flags and the eight wavelength and instrument values.
class TEditFile2 : public StepTwoWindow {
  Q_OBJECT
public:
  TEditFile2();
};

extern TEditFile2* EditFile2;

} // namespace quarnel
