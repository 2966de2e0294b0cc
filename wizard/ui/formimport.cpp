#include "wizard/ui/formimport.h"

namespace quarnel {

Tformimport* formimport = nullptr;

Tformimport::Tformimport() {
  setWindowTitle(QStringLiteral("Import phase"));
}

} // namespace quarnel
