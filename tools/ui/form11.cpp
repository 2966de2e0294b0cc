#include "tools/ui/form11.h"

namespace quarnel {

TForm11* Form11 = nullptr;

TForm11::TForm11() {
  setWindowTitle(QStringLiteral("Jmol"));
  resize(498, 176);
}

} // namespace quarnel
