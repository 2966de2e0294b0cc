#include "wizard/ui/formsalvou.h"

namespace quarnel {

TFormsalvou* Formsalvou = nullptr;

TFormsalvou::TFormsalvou() {
  setWindowTitle(QStringLiteral("Example saved!"));
}

} // namespace quarnel
