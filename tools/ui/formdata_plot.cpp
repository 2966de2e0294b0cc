// Run > Plot: the plot window on the "plotinfo" of the current folder, or on
// the one beside a chosen file.
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"
#include "tools/ui/form10.h"
#include "tools/ui/form8.h"

#include <QAction>

namespace quarnel {

void Tformdata::Fromthelastdata1Click() { Form8->showCurrentPlot(); }

void Tformdata::FromtheFile1Click() { platform::runModal(*Form10); }

void Tformdata::connectPlotMenu() {
  auto on = [](auto&& fn) { return [fn]() { platform::guarded(fn); }; };
  connect(Fromthelastdata1, &QAction::triggered, this, on([this] { Fromthelastdata1Click(); }));
  connect(FromtheFile1, &QAction::triggered, this, on([this] { FromtheFile1Click(); }));
}

} // namespace quarnel
