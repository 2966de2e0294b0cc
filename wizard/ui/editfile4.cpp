#include "wizard/ui/editfile4.h"

namespace quarnel {

TEditFile4* EditFile4 = nullptr;

TEditFile4::TEditFile4() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Entering scattering sets"));
}

} // namespace quarnel
