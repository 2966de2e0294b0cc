#include "wizard/ui/editfile.h"

namespace quarnel {

TEditfile* Editfile = nullptr;

TEditfile::TEditfile() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step One"));
}

} // namespace quarnel
