#include "wizard/ui/formnew.h"

namespace quarnel {

Tformnew* formnew = nullptr;

Tformnew::Tformnew() {
  setWindowTitle(QStringLiteral("Create New Example"));
}

} // namespace quarnel
