#include "wizard/ui/editphase.h"

namespace quarnel {

TEditPhase* EditPhase = nullptr;

TEditPhase::TEditPhase() {
  setWindowTitle(QStringLiteral("Phase-specific parameters"));
}

} // namespace quarnel
