#include "wizard/ui/formrefine.h"

namespace quarnel {

Tformrefine* formrefine = nullptr;

Tformrefine::Tformrefine() {
  setWindowTitle(QStringLiteral("Refined Parameters"));
}

} // namespace quarnel
