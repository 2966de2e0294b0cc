#include "wizard/ui/form2.h"

namespace quarnel {

TForm2* Form2 = nullptr;

TForm2::TForm2() {
  setWindowTitle(QStringLiteral("Form2"));
}

} // namespace quarnel
