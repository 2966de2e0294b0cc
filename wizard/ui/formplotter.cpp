#include "wizard/ui/formplotter.h"

namespace quarnel {

Tformplotter* formplotter = nullptr;

Tformplotter::Tformplotter() {
  setWindowTitle(QStringLiteral("Plotter controls"));
}

} // namespace quarnel
