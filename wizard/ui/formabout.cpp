#include "wizard/ui/formabout.h"

namespace quarnel {

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout() {
  setWindowTitle(QStringLiteral("About Quarnel 2.4 Beta for Windows "));
}

} // namespace quarnel
