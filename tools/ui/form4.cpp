#include "tools/ui/form4.h"

namespace quarnel {

TForm4* Form4 = nullptr;

TForm4::TForm4() {
  setWindowTitle(QStringLiteral("Run TARQ From FIle - Input Data"));
  resize(500, 294);
}

} // namespace quarnel
