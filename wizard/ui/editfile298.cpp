#include "wizard/ui/editfile298.h"

namespace quarnel {

TEditFile298* EditFile298 = nullptr;

TEditFile298::TEditFile298() : StepTwoWindow(true) {}

} // namespace quarnel
