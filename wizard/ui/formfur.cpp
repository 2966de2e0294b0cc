#include "wizard/ui/formfur.h"

namespace quarnel {

Tformfur* formfur = nullptr;

Tformfur::Tformfur() {
  setWindowTitle(QStringLiteral("Further phase-specific parameters"));
}

} // namespace quarnel
