#include "wizard/ui/form9.h"

namespace quarnel {

TForm9* Form9 = nullptr;

TForm9::TForm9() {
  setWindowTitle(QStringLiteral("Form9"));
}

} // namespace quarnel
