#include "wizard/ui/formajuref.h"

namespace quarnel {

Tformajuref* formajuref = nullptr;

Tformajuref::Tformajuref() {
  setWindowTitle(QStringLiteral("Help for refinable parameters"));
}

} // namespace quarnel
