#include "wizard/ui/forminputfile.h"

namespace quarnel {

Tforminputfile* forminputfile = nullptr;

Tforminputfile::Tforminputfile() {
  setWindowTitle(QStringLiteral("Input File"));
}

} // namespace quarnel
