#pragma once
// The numbers of the plot window, without pixels drawn: the intensity scale,
// the part of the pattern in view (whole or a zoom window), the mapping of
// 2-theta and intensity to image pixels, the tick and value texts, the
// reflection marks of each phase, the hkl hint under the mouse, the colour
// choices and where the window's images and labels go.
//
// No mapping ever divides by a zero span, and no scale takes the logarithm or
// the square root of a value at or below 0: such a value is put at the foot.
#include "tools/core/plot_file.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace quarnel {

enum class IntensityScale { Linear, Logarithmic, SquareRoot };

// The value as the scale shows it: unchanged, its common logarithm or its
// square root; 0 (the foot of the image) for a value at or below 0 on the
// logarithmic and square-root scales.
double scaleIntensity(double value, IntensityScale scale);

// The 2-theta window of a zoom; `set` false means the whole pattern.
struct ZoomWindow {
  bool set = false;
  double start = 0;
  double end = 0;
};

// The zoom window of two mouse releases on an image `width` pixels wide whose
// ends show the 2-theta ticks `leftTick` and `rightTick`. In the order of the
// releases; the view puts it in order and widens a narrow one. None when the
// image has no width.
ZoomWindow zoomFromReleases(double leftTick, double rightTick, int firstX, int secondX, int width);

// Counts mouse releases in pairs: release() gives true on the second release
// of a pair (then firstX and secondX hold the two places) and starts a new
// pair. Nothing else resets it.
class ReleasePair {
public:
  bool release(int x);
  int count() const { return count_; }
  int firstX() const { return firstX_; }
  int secondX() const { return secondX_; }

private:
  int count_ = 0;
  int firstX_ = 0;
  int secondX_ = 0;
};

// What one redraw shows.
struct PlotView {
  // The series as the scale shows them, one entry per point of the file.
  std::vector<double> twoTheta;
  std::vector<double> observed;
  std::vector<double> calculated;
  // The points drawn, first to last inclusive (none when last < first).
  int first = 0;
  int last = -1;
  // The 2-theta range of the view, left and right end.
  double left = 0;
  double right = 0;
  // The intensity range of the view: 0 to top.
  double top = 0;
  // Largest and smallest observed minus calculated over all points.
  double dmax = 0;
  double dmin = 0;

  double spanX() const; // |right - left|
  double spanY() const; // |top|
};

// The view of a plot file on a scale. Without a zoom window: the first
// announced points (all when fewer stand in the file), the 2-theta range of
// all points and 0 to the largest value of all points. With one: the window is
// first put in order (start before end) and widened by 0.5 when narrower than
// 0.01; the points inside it, its own 2-theta range and 0 to the largest value
// inside it. The zoom window is changed in place as ordered and widened.
PlotView makePlotView(const PlotFile& file, IntensityScale scale, ZoomWindow& zoom);

// A real pixel coordinate truncated toward zero, as drawing takes it; values
// far outside any image are held 2^20 pixels out, so that no huge or undefined
// value overflows an integer (they still fall off the image).
inline int toPixel(double v) {
  constexpr double kFar = 1 << 20;
  if (std::isnan(v)) return 0;
  return static_cast<int>(v < -kFar ? -kFar : (v > kFar ? kFar : v));
}

// std::floor(q) as a pixel, held the same way (without a library call: the
// mapping runs for every point of a pattern of up to 90,000).
inline int floorPixel(double q) {
  constexpr double kFar = 1 << 20;
  if (std::isnan(q)) return 0;
  if (q <= -kFar) return -(1 << 20);
  if (q >= kFar) return 1 << 20;
  const int t = static_cast<int>(q);
  return t - (q < t ? 1 : 0);
}

// Pixel column of a 2-theta on an image `width` wide: 0 when the view has no
// 2-theta span. Worked out once per image, then applied to every point.
class ColumnMap {
public:
  ColumnMap(const PlotView& view, int width)
      : left_(view.left), flat_(!(view.spanX() > 0) || width <= 0) {
    if (!flat_) unit_ = view.spanX() / width;
  }
  int operator()(double twoTheta) const { return flat_ ? 0 : floorPixel((twoTheta - left_) / unit_); }

private:
  double left_;
  double unit_ = 1;
  bool flat_;
};

// Pixel row of a value on the upper image `height` high: the foot (height)
// for 0 and for every value when the view has no intensity span.
class RowMap {
public:
  RowMap(const PlotView& view, int height) : height_(height), flat_(!(view.spanY() > 0) || height <= 0) {
    if (!flat_) unit_ = view.spanY() / height;
  }
  int operator()(double value) const {
    return flat_ ? height_ : height_ - floorPixel((value - 0) / unit_);
  }

private:
  int height_;
  double unit_ = 1;
  bool flat_;
};

// The lower image, `height` high: the zero row and the row of a difference.
// With equal differences (no span) the curve runs along the middle row and
// the zero row is the middle, the foot or the top row as that difference is
// 0, above 0 or below it.
class DifferenceMap {
public:
  DifferenceMap(const PlotView& view, int height);
  int zeroRow() const { return zeroRow_; }
  int operator()(double difference) const {
    return flat_ ? height_ / 2 : toPixel(realZeroRow_ - floorPixel(difference / unit_));
  }

private:
  int height_;
  double unit_ = 0;
  double realZeroRow_ = 0;
  int zeroRow_ = 0;
  bool flat_ = true;
};

inline int mapX(const PlotView& view, double twoTheta, int width) { return ColumnMap(view, width)(twoTheta); }
inline int mapY(const PlotView& view, double value, int height) { return RowMap(view, height)(value); }
inline int differenceZeroRow(const PlotView& view, int height) { return DifferenceMap(view, height).zeroRow(); }
inline int differenceRow(const PlotView& view, double difference, int height) {
  return DifferenceMap(view, height)(difference);
}

// The texts of the window's value and tick labels. General numbers carry the
// given decimal separator; the tick texts are "%.2f" with ".".
struct PlotTexts {
  std::string top;                     // the view's largest value
  std::string dmax;                    // largest difference
  std::string dmin;                    // smallest difference
  std::array<std::string, 9> twoTheta; // left end, seven eighths between, right end
  std::array<std::string, 3> intensity; // a quarter, a half and three quarters of the top
};
PlotTexts plotTexts(const PlotView& view, char decimalSeparator);

// A number in the general form with up to 15 significant digits: fixed
// ("2104112", "0.25", "6.32314011345678") unless its exponent is below -4 or
// 15 and more ("1E-5", "1.5E20").
std::string generalNumberText(double value, char decimalSeparator);

// One reflection mark on the upper image: a vertical line at column x from
// row top to row bottom in the colour-table entry `colour`. Long marks carry
// their hkl text.
struct ReflectionMark {
  int phase = 0;
  int x = 0;
  int top = 0;
  int bottom = 0;
  int colour = 0;
  bool carriesHkl = false;
  std::string hkl;
};
constexpr int kMarkRowHeight = 17;
constexpr int kLongMarkLength = 15;
constexpr int kShortMarkLength = 10;
// Every mark of every phase in drawing order: phase p in row 17 p, colour
// entry p mod 8; marks outside the view are kept (they fall off the image).
std::vector<ReflectionMark> reflectionMarks(const PlotFile& file, const PlotView& view, int width);

// The hkl hint at mouse pixel (x, y): the hkl text and one blank of every long
// mark, in drawing order, within one column of x whose row holds y (its top
// row to 17 below it). Empty when none is near.
std::string hklHint(const std::vector<ReflectionMark>& marks, int x, int y);

// The colour table of the colour boxes and the marks.
struct PlotColour {
  const char* name;
  int red;
  int green;
  int blue;
};
const std::array<PlotColour, 9>& plotColourTable();

// The four colour choices (entries of the table, -1 for the default) and the
// colours they give.
struct ColourChoices {
  int background = -1;
  int calculated = -1;
  int observed = -1;
  int difference = -1;
};
struct PlotColours {
  int background; // table entries
  int calculated;
  int observed;
  int difference;
};
PlotColours plotColours(const ColourChoices& choices);
constexpr int kDefaultBackground = 6; // "Black"
constexpr int kDefaultCalculated = 5; // "Blue"
constexpr int kDefaultObserved = 4;   // "Red"
constexpr int kDefaultDifference = 4; // "Red"

// Where the images and the labels beside them go in a window of client size
// width x height. The upper image keeps its place at 60, 76 and takes half
// the height; the lower one stands 30 below it and ends 60 above the foot.
// The values of the view's ends stand just outside the images' corners, the
// 2-theta ticks under the upper image an eighth of its width apart, the
// intensity ticks beside it at three quarters, a half and a quarter.
constexpr int kLabelRowHeight = 14;
struct PlotLayout {
  int upperLeft = 60;
  int upperTop = 76;
  int upperWidth = 0;
  int upperHeight = 0;
  int lowerTop = 0;
  int lowerWidth = 0;
  int lowerHeight = 0;
  int topLabelTop = 0;                   // the view's largest value, above the upper image
  int zeroLabelTop = 0;                  // the "0" at the foot of the upper image
  int dmaxLabelTop = 0;                  // largest difference, above the lower image
  int dminLabelTop = 0;                  // smallest difference, under it
  int tickTop = 0;                       // the 2-theta ticks under the upper image
  std::array<int, 9> tickLeft{};         // each an eighth of the width further right
  std::array<int, 3> intensityTickTop{}; // a quarter, a half, three quarters of the top
};
PlotLayout plotLayout(int width, int height);

} // namespace quarnel
