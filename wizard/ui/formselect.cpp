#include "wizard/ui/formselect.h"

namespace quarnel {

Tformselect* formselect = nullptr;

Tformselect::Tformselect() {
  setWindowTitle(QStringLiteral("Select from User-Defined Defaults"));
}

} // namespace quarnel
