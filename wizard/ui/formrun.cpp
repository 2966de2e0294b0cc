#include "wizard/ui/formrun.h"

namespace quarnel {

TFormRun* FormRun = nullptr;

TFormRun::TFormRun() {
  setWindowTitle(QStringLiteral("Run TARQ"));
}

} // namespace quarnel
