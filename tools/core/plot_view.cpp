#include "tools/core/plot_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quarnel {

namespace {

std::string fixedText(double value, int decimals) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[400];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, r.ptr);
}

} // namespace

double scaleIntensity(double value, IntensityScale scale) {
  switch (scale) {
  case IntensityScale::Linear:
    return value;
  case IntensityScale::Logarithmic:
    return value > 0 ? std::log10(value) : 0;
  case IntensityScale::SquareRoot:
    return value > 0 ? std::sqrt(value) : 0;
  }
  return value;
}

ZoomWindow zoomFromReleases(double leftTick, double rightTick, int firstX, int secondX, int width) {
  ZoomWindow zoom;
  if (width <= 0) return zoom;
  zoom.set = true;
  zoom.start = (rightTick - leftTick) * firstX / width + leftTick;
  zoom.end = (rightTick - leftTick) * secondX / width + leftTick;
  return zoom;
}

bool ReleasePair::release(int x) {
  ++count_;
  if (count_ == 1)
    firstX_ = x;
  else
    secondX_ = x;
  if (count_ < 2) return false;
  count_ = 0;
  return true;
}

double PlotView::spanX() const { return std::fabs(right - left); }
double PlotView::spanY() const { return std::fabs(top - 0); }

PlotView makePlotView(const PlotFile& file, IntensityScale scale, ZoomWindow& zoom) {
  PlotView view;
  const std::size_t n = std::min({file.twoTheta.size(), file.observed.size(), file.calculated.size()});
  view.twoTheta.assign(file.twoTheta.begin(), file.twoTheta.begin() + static_cast<std::ptrdiff_t>(n));
  view.observed.resize(n);
  view.calculated.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    view.observed[i] = scaleIntensity(file.observed[i], scale);
    view.calculated[i] = scaleIntensity(file.calculated[i], scale);
  }

  double ymax = 0;
  if (n > 0) {
    view.left = view.twoTheta.front();
    view.right = view.twoTheta.back();
    ymax = std::max(view.observed[0], view.calculated[0]);
    view.dmax = view.dmin = view.observed[0] - view.calculated[0];
    for (std::size_t i = 1; i < n; ++i) {
      ymax = std::max({ymax, view.observed[i], view.calculated[i]});
      const double d = view.observed[i] - view.calculated[i];
      view.dmax = std::max(view.dmax, d);
      view.dmin = std::min(view.dmin, d);
    }
  } else {
    view.left = view.right = file.firstTwoTheta;
  }
  view.first = 0;
  view.last = static_cast<int>(std::min<std::size_t>(n, static_cast<std::size_t>(std::max(file.announcedPoints, 0)))) - 1;
  view.top = ymax;

  if (zoom.set) {
    if (zoom.start > zoom.end) std::swap(zoom.start, zoom.end);
    if (zoom.end - zoom.start < 0.01) zoom.end += 0.5;
    std::size_t i = 0;
    while (i < n && view.twoTheta[i] < zoom.start) ++i;
    view.first = static_cast<int>(i);
    double top = 0;
    bool any = false;
    for (; i < n && view.twoTheta[i] <= zoom.end; ++i) {
      const double larger = std::max(view.observed[i], view.calculated[i]);
      top = any ? std::max(top, larger) : larger;
      any = true;
    }
    view.last = static_cast<int>(i) - 1;
    view.left = zoom.start;
    view.right = zoom.end;
    view.top = top;
  }
  return view;
}

DifferenceMap::DifferenceMap(const PlotView& view, int height) : height_(height) {
  const double span = view.dmax - view.dmin;
  flat_ = !(span > 0) || !std::isfinite(span) || height <= 0;
  if (flat_) {
    zeroRow_ = view.dmin > 0 ? height : (view.dmin < 0 ? 0 : height / 2);
    return;
  }
  unit_ = span / height;
  realZeroRow_ = height * view.dmin / span + height;
  zeroRow_ = toPixel(realZeroRow_);
}

std::string generalNumberText(double value, char decimalSeparator) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  // Fifteen significant digits: d.dddddddddddddde+x
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string text(buffer, r.ptr);
  const std::size_t e = text.find('e');
  const bool negative = text[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (text[i] != '.') digits += text[i];
  const int exponent = std::atoi(text.c_str() + e + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += decimalSeparator;
      out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(exponent);
  } else if (exponent < 0) {
    out += '0';
    out += decimalSeparator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out += decimalSeparator;
      out.append(digits, whole, std::string::npos);
    }
  }
  return out;
}

PlotTexts plotTexts(const PlotView& view, char decimalSeparator) {
  PlotTexts t;
  t.top = generalNumberText(view.top, decimalSeparator);
  t.dmax = generalNumberText(view.dmax, decimalSeparator);
  t.dmin = generalNumberText(view.dmin, decimalSeparator);
  const double sx = view.spanX();
  t.twoTheta[0] = fixedText(view.left, 2);
  for (int k = 1; k <= 7; ++k) t.twoTheta[static_cast<std::size_t>(k)] = fixedText(view.left + k * sx * 0.125, 2);
  t.twoTheta[8] = fixedText(view.right, 2);
  const double sy = view.spanY();
  for (int k = 1; k <= 3; ++k) t.intensity[static_cast<std::size_t>(k - 1)] = fixedText(k * sy * 0.25, 2);
  return t;
}

std::vector<ReflectionMark> reflectionMarks(const PlotFile& file, const PlotView& view, int width) {
  std::vector<ReflectionMark> marks;
  const ColumnMap column(view, width);
  for (std::size_t p = 0; p < file.phases.size(); ++p) {
    const int phase = static_cast<int>(p);
    const int row = toPixel(static_cast<double>(kMarkRowHeight) * phase);
    for (const PlotReflection& r : file.phases[p]) {
      if (r.kind != '1' && r.kind != '2') continue;
      ReflectionMark m;
      m.phase = phase;
      m.x = column(r.twoTheta);
      m.top = row;
      m.carriesHkl = r.kind == '1';
      m.bottom = row + (m.carriesHkl ? kLongMarkLength : kShortMarkLength);
      m.colour = phase % 8;
      if (m.carriesHkl) m.hkl = r.hkl;
      marks.push_back(std::move(m));
    }
  }
  return marks;
}

std::string hklHint(const std::vector<ReflectionMark>& marks, int x, int y) {
  std::string hint;
  for (const ReflectionMark& m : marks) {
    if (!m.carriesHkl) continue;
    const long long dx = static_cast<long long>(x) - m.x;
    const long long dy = static_cast<long long>(y) - m.top;
    if (dx >= -1 && dx <= 1 && dy >= 0 && dy <= kMarkRowHeight) {
      hint += m.hkl;
      hint += ' ';
    }
  }
  return hint;
}

const std::array<PlotColour, 9>& plotColourTable() {
  static const std::array<PlotColour, 9> table = {{
      {"White", 255, 255, 255},
      {"Yellow", 255, 255, 0},
      {"Gray", 128, 128, 128},
      {"Green", 0, 128, 0},
      {"Red", 255, 0, 0},
      {"Blue", 0, 0, 255},
      {"Black", 0, 0, 0},
      {"Maroon", 128, 0, 0},
      {"Purple", 128, 0, 128},
  }};
  return table;
}

PlotColours plotColours(const ColourChoices& c) {
  const auto entry = [](int choice, int fallback) {
    return choice >= 0 && choice < static_cast<int>(plotColourTable().size()) ? choice : fallback;
  };
  return {entry(c.background, kDefaultBackground), entry(c.calculated, kDefaultCalculated),
          entry(c.observed, kDefaultObserved), entry(c.difference, kDefaultDifference)};
}

PlotLayout plotLayout(int width, int height) {
  PlotLayout l;
  l.upperWidth = std::max(0, width - 120);
  l.upperHeight = std::max(0, height / 2);
  l.lowerTop = l.upperTop + l.upperHeight + 30;
  l.lowerWidth = l.upperWidth;
  l.lowerHeight = std::max(0, height - l.lowerTop - 60);
  l.topLabelTop = l.upperTop - kLabelRowHeight;
  l.zeroLabelTop = height / 2 + 68;
  l.dmaxLabelTop = l.lowerTop - kLabelRowHeight;
  l.dminLabelTop = l.lowerTop + l.lowerHeight + 2;
  l.tickTop = l.upperTop + l.upperHeight;
  for (int k = 0; k < 9; ++k) l.tickLeft[static_cast<std::size_t>(k)] = l.upperLeft + k * (l.upperWidth / 8);
  const int quarter = l.upperHeight / 4;
  l.intensityTickTop = {l.upperTop + 3 * quarter, l.upperTop + 2 * quarter, l.upperTop + quarter};
  return l;
}

} // namespace quarnel
