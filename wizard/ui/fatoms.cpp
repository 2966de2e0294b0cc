#include "wizard/ui/fatoms.h"

namespace quarnel {

Tfatoms* fatoms = nullptr;

Tfatoms::Tfatoms() {
  setWindowTitle(QStringLiteral("Atom-specific parameters"));
}

} // namespace quarnel
