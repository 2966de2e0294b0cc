#include "wizard/ui/editfile3.h"

namespace quarnel {

TEditFile3* EditFile3 = nullptr;

TEditFile3::TEditFile3() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Three"));
}

} // namespace quarnel
