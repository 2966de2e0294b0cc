// Curves drawn the fast way cover exactly the pixels of the painter's lines
// from each point to the next: dense patterns with many points per pixel
// column, steps of many rows, points far outside the image, single columns.
#include "tools/ui/plot_painter.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {
QImage blank() {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

QImage byPainter(const QPolygon& points) {
  QImage image = blank();
  QPainter painter(&image);
  painter.setPen(QPen(Qt::red, 1, Qt::SolidLine));
  for (qsizetype i = 0; i + 1 < points.size(); ++i) painter.drawLine(points[i], points[i + 1]);
  return image;
}

QImage byCurve(const QPolygon& points) {
  QImage image = blank();
  drawCurve(image, points, Qt::red);
  return image;
}

// A noisy pattern: `perColumn` points in each column, a peak in the middle.
QPolygon pattern(int perColumn, int columns, int noise, int x0 = 0) {
  QPolygon points;
  unsigned seed = 12345;
  for (int c = 0; c < columns; ++c)
    for (int k = 0; k < perColumn; ++k) {
      seed = seed * 1103515245u + 12345u;
      const int peak = std::abs(c - columns / 2) < 5 ? 100 - 20 * std::abs(c - columns / 2) : 0;
      points << QPoint(x0 + c, 100 - peak - static_cast<int>((seed >> 16) % static_cast<unsigned>(noise)));
    }
  return points;
}
} // namespace

TEST(PlotPainter, CurvesCoverThePixelsOfThePaintersLines) {
  struct Case {
    const char* what;
    QPolygon points;
  };
  const Case cases[] = {
      {"one point per column", pattern(1, 200, 30)},
      {"ninety points per column", pattern(90, 200, 30)},
      {"quiet background", pattern(40, 200, 2)},
      {"left of and beyond the image", pattern(20, 300, 50, -60)},
      {"far outside", QPolygon({QPoint(-(1 << 20), 50), QPoint(10, 10), QPoint(10, 110), QPoint(150, 1 << 20),
                                QPoint(160, -5), QPoint(1 << 20, 60)})},
      {"one column", QPolygon({QPoint(50, 10), QPoint(50, 90), QPoint(50, 40), QPoint(50, 60)})},
      {"steps back and forth", QPolygon({QPoint(10, 10), QPoint(30, 100), QPoint(20, 50), QPoint(20, 5),
                                         QPoint(60, 60), QPoint(60, 60), QPoint(61, 0)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QImage expected = byPainter(c.points);
    const QImage drawn = byCurve(c.points);
    int differing = 0;
    int red = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) {
        differing += expected.pixel(x, y) != drawn.pixel(x, y);
        red += drawn.pixel(x, y) == qRgb(255, 0, 0);
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(red, 0);
  }
}

TEST(PlotPainter, ThinnedPolylinesKeepFirstLowestHighestAndLastOfEachColumn) {
  const QPolygon points({QPoint(0, 5), QPoint(0, 9), QPoint(0, 1), QPoint(0, 7), QPoint(0, 6), QPoint(1, 3),
                         QPoint(2, 4), QPoint(2, 4), QPoint(1, 8)});
  EXPECT_EQ(thinnedPolyline(points), QPolygon({QPoint(0, 5), QPoint(0, 1), QPoint(0, 9), QPoint(0, 6), QPoint(1, 3),
                                                QPoint(2, 4), QPoint(1, 8)}));
  EXPECT_TRUE(thinnedPolyline(QPolygon()).isEmpty());
}
