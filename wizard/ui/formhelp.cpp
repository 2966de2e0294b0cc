#include "wizard/ui/formhelp.h"

namespace quarnel {

Tformhelp* formhelp = nullptr;

Tformhelp::Tformhelp() {
  setWindowTitle(QStringLiteral("Quarnel Help"));
}

} // namespace quarnel
