#include "wizard/ui/form3.h"

namespace quarnel {

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  setWindowTitle(QStringLiteral("TARQ"));
}

} // namespace quarnel
