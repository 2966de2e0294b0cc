#include "tools/ui/form10.h"

namespace quarnel {

TForm10* Form10 = nullptr;

TForm10::TForm10() {
  setWindowTitle(QStringLiteral("Plotinfo"));
  resize(410, 160);
}

} // namespace quarnel
