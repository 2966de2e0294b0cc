#include "tools/ui/plot_painter.h"

#include <QPainter>
#include <QPolygon>

namespace quarnel {

namespace {

// An observed point: a ring five pixels across in the observed colour around
// three by three pixels of the background. Written straight into the image:
// a large pattern holds tens of thousands of points, and one redraw must stay
// well inside a screen frame.
constexpr const char* kCircle[5] = {
    ".ooo.",
    "o   o",
    "o   o",
    "o   o",
    ".ooo.",
};

void stampCircle(QImage& image, int cx, int cy, QRgb ring, QRgb inside) {
  const int w = image.width();
  const int h = image.height();
  if (cx + 2 < 0 || cy + 2 < 0 || cx - 2 >= w || cy - 2 >= h) return;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  for (int dy = 0; dy < 5; ++dy) {
    const int y = cy - 2 + dy;
    if (y < 0 || y >= h) continue;
    auto* row = reinterpret_cast<QRgb*>(bits + stride * y);
    for (int dx = 0; dx < 5; ++dx) {
      const int x = cx - 2 + dx;
      if (x < 0 || x >= w) continue;
      const char c = kCircle[dy][dx];
      if (c == 'o')
        row[x] = ring;
      else if (c == ' ')
        row[x] = inside;
    }
  }
}

} // namespace

QPolygon thinnedPolyline(const QPolygon& points) {
  QPolygon out;
  out.reserve(std::min<qsizetype>(points.size(), 4096));
  const auto put = [&out](int x, int y) {
    if (out.isEmpty() || out.last() != QPoint(x, y)) out << QPoint(x, y);
  };
  qsizetype i = 0;
  while (i < points.size()) {
    const int x = points[i].x();
    const int first = points[i].y();
    int low = first;
    int high = first;
    int last = first;
    for (++i; i < points.size() && points[i].x() == x; ++i) {
      last = points[i].y();
      low = std::min(low, last);
      high = std::max(high, last);
    }
    put(x, first);
    put(x, low);
    put(x, high);
    put(x, last);
  }
  return out;
}

void drawCurve(QImage& image, const QPolygon& points, const QColor& colour) {
  if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
  const QPolygon thin = thinnedPolyline(points);
  const int w = image.width();
  const int h = image.height();
  const QRgb rgb = colour.rgb();
  QList<QLine> steps;
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  qsizetype i = 0;
  while (i < thin.size()) {
    const int x = thin[i].x();
    int low = thin[i].y();
    int high = low;
    qsizetype j = i + 1;
    for (; j < thin.size() && thin[j].x() == x; ++j) {
      low = std::min(low, thin[j].y());
      high = std::max(high, thin[j].y());
    }
    if (x >= 0 && x < w)
      for (int y = std::max(low, 0); y <= std::min(high, h - 1); ++y)
        reinterpret_cast<QRgb*>(bits + stride * y)[x] = rgb;
    if (j < thin.size()) steps << QLine(thin[j - 1], thin[j]);
    i = j;
  }
  if (steps.isEmpty()) return;
  QPainter painter(&image);
  painter.setPen(QPen(colour, 1, Qt::SolidLine));
  painter.drawLines(steps);
}

QColor plotColour(int tableEntry) {
  const PlotColour& c = plotColourTable().at(static_cast<std::size_t>(tableEntry));
  return QColor(c.red, c.green, c.blue);
}

void paintBackground(QImage& image, const QColor& colour) { image.fill(colour); }

std::vector<ReflectionMark> paintPlot(QImage& upper, QImage& lower, const PlotFile& file, const PlotView& view,
                                      const PlotColours& colours, bool observedAsLine) {
  for (QImage* image : {&upper, &lower})
    if (image->format() != QImage::Format_RGB32) *image = image->convertToFormat(QImage::Format_RGB32);
  const QColor background = plotColour(colours.background);
  const QColor observed = plotColour(colours.observed);
  const QColor calculated = plotColour(colours.calculated);
  const QColor difference = plotColour(colours.difference);
  const int wg = upper.width();
  const int hg = upper.height();
  const int wd = lower.width();
  const int hd = lower.height();

  paintBackground(upper, background);
  const int first = std::max(view.first, 0);
  const int last = std::min(view.last, static_cast<int>(view.twoTheta.size()) - 1);
  const int count = last >= first ? last - first + 1 : 0;

  const ColumnMap column(view, wg);
  const RowMap row(view, hg);
  QPolygon curve(count);
  QPoint* points = curve.data();
  // Observed: circles, or a line.
  if (!observedAsLine) {
    const QRgb ring = observed.rgb();
    const QRgb inside = background.rgb();
    for (int i = first; i <= last; ++i) {
      const std::size_t p = static_cast<std::size_t>(i);
      stampCircle(upper, column(view.twoTheta[p]), row(view.observed[p]), ring, inside);
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const std::size_t p = static_cast<std::size_t>(first + i);
      points[i] = QPoint(column(view.twoTheta[p]), row(view.observed[p]));
    }
    drawCurve(upper, curve, observed);
  }
  // Calculated.
  for (int i = 0; i < count; ++i) {
    const std::size_t p = static_cast<std::size_t>(first + i);
    points[i] = QPoint(column(view.twoTheta[p]), row(view.calculated[p]));
  }
  drawCurve(upper, curve, calculated);

  // Difference, over its white zero line.
  paintBackground(lower, background);
  const DifferenceMap differenceRow(view, hd);
  const ColumnMap lowerColumn(view, wd);
  {
    QPainter painter(&lower);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter.drawLine(0, differenceRow.zeroRow(), wd, differenceRow.zeroRow());
  }
  for (int i = 0; i < count; ++i) {
    const std::size_t p = static_cast<std::size_t>(first + i);
    points[i] = QPoint(lowerColumn(view.twoTheta[p]), differenceRow(view.observed[p] - view.calculated[p]));
  }
  drawCurve(lower, curve, difference);

  // Reflection marks, one row per phase.
  std::vector<ReflectionMark> marks = reflectionMarks(file, view, wg);
  {
    QPainter painter(&upper);
    int pen = -1;
    for (const ReflectionMark& m : marks) {
      if (m.colour != pen) {
        pen = m.colour;
        painter.setPen(QPen(plotColour(pen), 1, Qt::SolidLine));
      }
      painter.drawLine(m.x, m.top, m.x, m.bottom);
    }
  }
  return marks;
}

} // namespace quarnel
