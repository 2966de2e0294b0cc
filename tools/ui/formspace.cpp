#include "tools/ui/formspace.h"

namespace quarnel {

Tformspace* formspace = nullptr;

Tformspace::Tformspace() {
  setWindowTitle(QStringLiteral("Space Group Selection"));
  resize(362, 199);
}

} // namespace quarnel
