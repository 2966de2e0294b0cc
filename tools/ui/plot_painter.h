#pragma once
// Draws one view of a plot file on the plot window's two images: observed
// points (circles, or a line), the calculated curve and the reflection marks
// on the upper image, the difference curve and its white zero line on the
// lower one, each on its background colour.
#include "tools/core/plot_view.h"

#include <QColor>
#include <QImage>
#include <QPolygon>

namespace quarnel {

QColor plotColour(int tableEntry);

// Paints `upper` and `lower` whole. Returns the marks drawn (in drawing
// order), which the hkl hint looks at.
std::vector<ReflectionMark> paintPlot(QImage& upper, QImage& lower, const PlotFile& file, const PlotView& view,
                                      const PlotColours& colours, bool observedAsLine);

// The same polyline with fewer points: of each run of points in one pixel
// column only the first, the lowest, the highest and the last are kept. Drawn
// with a one-pixel pen it covers the same pixels (a run covers its column
// from its lowest to its highest row either way), and a pattern of tens of
// thousands of points on an image a thousand pixels wide draws in a fraction
// of the time.
QPolygon thinnedPolyline(const QPolygon& points);

// Draws a polyline with a one-pixel pen in the colour: the same pixels as
// QPainter::drawPolyline, but the runs of points in one column are written as
// straight pixel columns and only the steps between columns go through the
// painter (a pixel column drawn by the painter costs a call per pixel).
void drawCurve(QImage& image, const QPolygon& points, const QColor& colour);

// Fills an image with one colour (the look of an image without a plot).
void paintBackground(QImage& image, const QColor& colour);

} // namespace quarnel
