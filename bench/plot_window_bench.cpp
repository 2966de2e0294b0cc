// One redraw of the plot window on the engine's largest pattern, 90,000
// points with two phases of reflections: reading the plot file from disk,
// parsing it, computing the view and drawing both images of the window's size
// (938 x 336 and 938 x 170). The window must redraw within a 16 ms frame.
#include "tools/core/plot_file.h"
#include "tools/core/plot_view.h"
#include "tools/ui/plot_painter.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kPoints = 90000;

// A plot file as the engine writes it: a background with peaks every few
// degrees, counts large enough that the two 8-column fields touch.
std::string largePlotFile() {
  std::string text = "Large pattern for timing\n NO. OF PHASESZ     2\n"
                     "  NO. OF REFLECTIONS IN EACH PHASEQ   120   120\n BRAGG POSITIONSZ\n";
  char line[64];
  for (int p = 0; p < 2; ++p) {
    text += "\n Phase\n";
    for (int r = 0; r < 120; ++r) {
      std::snprintf(line, sizeof line, "%9.3f K%d+%03d+%03d+%03d+10.00    \n", 5.0 + r * 0.75 + p * 0.3, 1 + r % 2,
                    r % 12, (r / 12) % 10, r % 7);
      text += line;
    }
  }
  text += " NPTSZ 90000\n THMINZ 5.0000\n STEPZ  0.0010\n YOBS    YCALCZ\n";
  for (int i = 0; i < kPoints; ++i) {
    const double t = 5.0 + i * 0.001;
    const double phase = std::fmod(t, 3.0) - 1.5;
    const double calculated = 200 + 2500000.0 * std::exp(-phase * phase / 0.002);
    const double observed = calculated + ((i * 7919) % 401) - 200;
    std::snprintf(line, sizeof line, " %7.0f.%7.0f.\n", observed, calculated);
    text += line;
  }
  return text;
}

struct Redraw {
  QImage upper{938, 336, QImage::Format_RGB32};
  QImage lower{938, 170, QImage::Format_RGB32};
};

void drawOnce(Redraw& images, std::string_view bytes, bool asLine) {
  const quarnel::PlotFile file = quarnel::parsePlotFile(bytes);
  quarnel::ZoomWindow zoom;
  const quarnel::PlotView view = quarnel::makePlotView(file, quarnel::IntensityScale::Linear, zoom);
  const std::vector<quarnel::ReflectionMark> marks =
      quarnel::paintPlot(images.upper, images.lower, file, view, quarnel::plotColours({}), asLine);
  benchmark::DoNotOptimize(marks.data());
}

void BM_ParsePlotFile_90000(benchmark::State& state) {
  const std::string bytes = largePlotFile();
  if (quarnel::parsePlotFile(bytes).observed.size() != kPoints) state.SkipWithError("pattern not read whole");
  for (auto _ : state) {
    quarnel::PlotFile file = quarnel::parsePlotFile(bytes);
    benchmark::DoNotOptimize(file.observed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParsePlotFile_90000)->Unit(benchmark::kMillisecond);

// The whole redraw, the plot file read from disk each time as the window does;
// argument 0 draws the observed points as circles, 1 as a line.
void BM_PlotRedraw_90000(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("plotinfo"));
  {
    const std::string bytes = largePlotFile();
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
      state.SkipWithError("cannot write the plot file");
      return;
    }
  }
  const bool asLine = state.range(0) != 0;
  Redraw images;
  for (auto _ : state) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
      state.SkipWithError("cannot read the plot file");
      return;
    }
    const QByteArray bytes = in.readAll();
    drawOnce(images, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), asLine);
  }
}
BENCHMARK(BM_PlotRedraw_90000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
