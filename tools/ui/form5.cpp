#include "tools/ui/form5.h"

namespace quarnel {

TForm5* Form5 = nullptr;

TForm5::TForm5() {
  setWindowTitle(QStringLiteral("Scherrer"));
  resize(499, 312);
}

} // namespace quarnel
