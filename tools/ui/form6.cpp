#include "tools/ui/form6.h"

namespace quarnel {

TForm6* Form6 = nullptr;

TForm6::TForm6() {
  setWindowTitle(QStringLiteral("Run TARQ From Interface - Input Data"));
  resize(498, 176);
}

} // namespace quarnel
