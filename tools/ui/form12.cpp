#include "tools/ui/form12.h"

namespace quarnel {

TForm12* Form12 = nullptr;

TForm12::TForm12() {
  setWindowTitle(QStringLiteral("Jmol"));
  resize(498, 175);
}

} // namespace quarnel
