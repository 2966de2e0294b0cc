// Reading arbitrary plot files and computing what the plot window would show
// of them: every input either gives a plot or raises the plot-file error; the
// view, its mapping, texts, marks and hints never divide by zero, never read
// outside the series and never overflow a pixel coordinate.
#include "tools/core/plot_view.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  quarnel::PlotFile file;
  try {
    file = quarnel::parsePlotFile(bytes);
  } catch (const quarnel::PlotFileError&) {
    return 0;
  }
  if (file.twoTheta.size() != file.observed.size() || file.observed.size() != file.calculated.size())
    __builtin_trap();
  const quarnel::PlotLayout layout = quarnel::plotLayout(1058, 672);
  for (const quarnel::IntensityScale scale :
       {quarnel::IntensityScale::Linear, quarnel::IntensityScale::Logarithmic, quarnel::IntensityScale::SquareRoot}) {
    for (int z = 0; z < 3; ++z) {
      quarnel::ZoomWindow zoom;
      if (z == 1) zoom = quarnel::zoomFromReleases(file.firstTwoTheta, file.firstTwoTheta + 10, 700, 100, 938);
      if (z == 2) zoom = quarnel::zoomFromReleases(file.firstTwoTheta, file.firstTwoTheta, 5, 5, 938);
      const quarnel::PlotView view = quarnel::makePlotView(file, scale, zoom);
      if (view.last >= static_cast<int>(view.twoTheta.size())) __builtin_trap();
      for (int i = std::max(view.first, 0); i <= view.last; ++i) {
        const std::size_t p = static_cast<std::size_t>(i);
        (void)quarnel::mapX(view, view.twoTheta[p], layout.upperWidth);
        (void)quarnel::mapY(view, view.observed[p], layout.upperHeight);
        (void)quarnel::differenceRow(view, view.observed[p] - view.calculated[p], layout.lowerHeight);
      }
      (void)quarnel::differenceZeroRow(view, layout.lowerHeight);
      const quarnel::PlotTexts texts = quarnel::plotTexts(view, ',');
      if (texts.top.empty() || texts.twoTheta[8].empty()) __builtin_trap();
      const std::vector<quarnel::ReflectionMark> marks = quarnel::reflectionMarks(file, view, layout.upperWidth);
      for (const quarnel::ReflectionMark& m : marks) (void)quarnel::hklHint(marks, m.x, m.top + 3);
    }
  }
  return 0;
}
