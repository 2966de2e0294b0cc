#include "wizard/ui/error_form.h"

namespace quarnel {

Terror* error = nullptr;

Terror::Terror() {
  setWindowTitle(QStringLiteral("Parameters missing!"));
}

} // namespace quarnel
