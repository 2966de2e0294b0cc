#include "wizard/ui/formver.h"

namespace quarnel {

Tformver* formver = nullptr;

Tformver::Tformver() {
  setWindowTitle(QStringLiteral("TARQ Version"));
}

} // namespace quarnel
