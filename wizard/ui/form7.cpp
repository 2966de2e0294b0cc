#include "wizard/ui/form7.h"

namespace quarnel {

TForm7* Form7 = nullptr;

TForm7::TForm7() {
  setWindowTitle(QStringLiteral("Powder Difraction"));
}

} // namespace quarnel
