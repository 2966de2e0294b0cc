#include "wizard/ui/onecomplete.h"

namespace quarnel {

Tonecomplete* onecomplete = nullptr;

Tonecomplete::Tonecomplete() {
  setWindowTitle(QStringLiteral("First block completed!"));
}

} // namespace quarnel
