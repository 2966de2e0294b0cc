#include "wizard/ui/formfur2.h"

namespace quarnel {

Tformfur2* formfur2 = nullptr;

Tformfur2::Tformfur2() {
  setWindowTitle(QStringLiteral("Further phase-specific parameters"));
}

} // namespace quarnel
