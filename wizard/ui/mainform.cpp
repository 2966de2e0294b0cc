#include "wizard/ui/mainform.h"

namespace quarnel {

TMainform* Mainform = nullptr;

TMainform::TMainform() {
  setWindowTitle(QStringLiteral("Quarnel 2.4 Beta"));
}

} // namespace quarnel
