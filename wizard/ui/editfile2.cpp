#include "wizard/ui/editfile2.h"

namespace quarnel {

TEditFile2* EditFile2 = nullptr;

TEditFile2::TEditFile2() : StepTwoWindow(false) {}

} // namespace quarnel
