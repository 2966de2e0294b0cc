#include "editor/ui/arqdata.h"
#include "editor/ui/startup.h"

namespace quarnel {

std::vector<WindowSlot> programWindows() {
  std::vector<WindowSlot> table{windowSlot(QStringLiteral("Tformdata"), QStringLiteral("formdata"), formdata)};
  for (WindowSlot& slot : windowsAfterMain()) table.push_back(std::move(slot));
  return table;
}

} // namespace quarnel
