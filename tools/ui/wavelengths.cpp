#include "tools/ui/wavelengths.h"

namespace quarnel {

Twavelengths* wavelengths = nullptr;

Twavelengths::Twavelengths() {
  setWindowTitle(QStringLiteral("Wavelengths"));
  resize(225, 185);
}

} // namespace quarnel
