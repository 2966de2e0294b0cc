#include "wizard/ui/editfile5.h"

namespace quarnel {

TEditFile5* EditFile5 = nullptr;

TEditFile5::TEditFile5() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Four"));
}

} // namespace quarnel
