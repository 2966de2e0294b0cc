#include "wizard/ui/editfile2.h"

namespace quarnel {

TEditFile2* EditFile2 = nullptr;

TEditFile2::TEditFile2() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Two"));
}

} // namespace quarnel
