// The plot window's numbers without pixels: scales, the part in view, zoom
// windows from mouse releases, the mapping to pixels, tick and value texts,
// mark rows and colours, hkl hints, colour choices and the layout; on small
// hand-written plot files and on the engine's real one.
#include "tests/support/samples.h"
#include "tools/core/plot_view.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {
PlotFile fixture(const std::string& name) {
  return parsePlotFile(qmtest::readFileBytes(qmtest::testDataDir() + "/plot/" + name));
}

PlotView view(const PlotFile& f, IntensityScale scale = IntensityScale::Linear, ZoomWindow zoom = {}) {
  return makePlotView(f, scale, zoom);
}

std::vector<std::string> ticks(const PlotTexts& t) { return {t.twoTheta.begin(), t.twoTheta.end()}; }
std::vector<std::string> intensities(const PlotTexts& t) { return {t.intensity.begin(), t.intensity.end()}; }

// Nine phases, points at 20, 25, 30, 35 of (observed, calculated) (100, 90),
// (200, 210), (400, 380), (100, 100). On an image 120 wide a pixel is 0.125
// of 2-theta; on one 100 high a pixel is 4 counts.
constexpr int kWidth = 120;
constexpr int kHeight = 100;
constexpr int kLowerHeight = 60;
} // namespace

TEST(PlotView, ScalesPutValuesAtOrBelowZeroAtTheFoot) {
  struct Case {
    double value;
    IntensityScale scale;
    double shown;
  };
  const Case cases[] = {
      {250, IntensityScale::Linear, 250},      {-3, IntensityScale::Linear, -3},
      {0, IntensityScale::Linear, 0},          {1000, IntensityScale::Logarithmic, 3},
      {1, IntensityScale::Logarithmic, 0},     {0, IntensityScale::Logarithmic, 0},
      {-5, IntensityScale::Logarithmic, 0},    {0.01, IntensityScale::Logarithmic, -2},
      {16, IntensityScale::SquareRoot, 4},     {0, IntensityScale::SquareRoot, 0},
      {-4, IntensityScale::SquareRoot, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " scale " << static_cast<int>(c.scale));
    const double shown = scaleIntensity(c.value, c.scale);
    EXPECT_FALSE(std::isnan(shown));
    EXPECT_DOUBLE_EQ(shown, c.shown);
  }
}

TEST(PlotView, WholePatternOfNinePhases) {
  const PlotFile f = fixture("nine_phases.plotinfo");
  const PlotView v = view(f);
  EXPECT_EQ(v.first, 0);
  EXPECT_EQ(v.last, 3);
  EXPECT_EQ(v.left, 20);
  EXPECT_EQ(v.right, 35);
  EXPECT_EQ(v.top, 400);
  EXPECT_EQ(v.dmax, 20);
  EXPECT_EQ(v.dmin, -10);

  const std::vector<int> columns = {0, 40, 80, 120};
  const std::vector<int> observedRows = {75, 50, 0, 75};
  const std::vector<int> calculatedRows = {78, 48, 5, 75};
  const std::vector<int> differenceRows = {20, 60, 0, 40};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(mapX(v, v.twoTheta[i], kWidth), columns[i]);
    EXPECT_EQ(mapY(v, v.observed[i], kHeight), observedRows[i]);
    EXPECT_EQ(mapY(v, v.calculated[i], kHeight), calculatedRows[i]);
    EXPECT_EQ(differenceRow(v, v.observed[i] - v.calculated[i], kLowerHeight), differenceRows[i]);
  }
  EXPECT_EQ(differenceZeroRow(v, kLowerHeight), 40);

  const PlotTexts t = plotTexts(v, '.');
  EXPECT_EQ(t.top, "400");
  EXPECT_EQ(t.dmax, "20");
  EXPECT_EQ(t.dmin, "-10");
  // "%.2f" as printf rounds: an exact half goes to the even digit.
  EXPECT_EQ(ticks(t), (std::vector<std::string>{"20.00", "21.88", "23.75", "25.62", "27.50", "29.38", "31.25",
                                                "33.12", "35.00"}));
  EXPECT_EQ(intensities(t), (std::vector<std::string>{"100.00", "200.00", "300.00"}));
}

TEST(PlotView, OneRowOfMarksPerPhaseInTheColoursOfTheTable) {
  const PlotFile f = fixture("nine_phases.plotinfo");
  const std::vector<ReflectionMark> marks = reflectionMarks(f, view(f), kWidth);
  struct Expected {
    int phase, x, top, bottom, colour;
    bool carriesHkl;
    const char* hkl;
  };
  // The reflection of kind '3' of phase nine draws nothing; the ninth phase
  // is marked in entry 0, "White", in rows 136 to 151, and its mark at 40
  // stays in the list though it falls right of the image.
  const Expected expected[] = {
      {0, 0, 0, 15, 0, true, "110"},     {0, 0, 0, 10, 0, false, ""},        {1, 80, 17, 32, 1, true, "10 0 -2"},
      {2, 16, 34, 49, 2, true, "002"},   {3, 32, 51, 66, 3, true, "999"},     {4, 48, 68, 78, 4, false, ""},
      {5, 64, 85, 100, 5, true, "100 0 0"}, {6, 80, 102, 117, 6, true, "200"}, {7, 96, 119, 134, 7, true, "310"},
      {8, 160, 136, 151, 0, true, "-1 12 3"},
  };
  ASSERT_EQ(marks.size(), std::size(expected));
  for (std::size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(i);
    const ReflectionMark& m = marks[i];
    const Expected& e = expected[i];
    EXPECT_EQ(m.phase, e.phase);
    EXPECT_EQ(m.x, e.x);
    EXPECT_EQ(m.top, e.top);
    EXPECT_EQ(m.bottom, e.bottom);
    EXPECT_EQ(m.colour, e.colour);
    EXPECT_EQ(m.carriesHkl, e.carriesHkl);
    EXPECT_EQ(m.hkl, e.hkl);
  }
  EXPECT_STREQ(plotColourTable()[static_cast<std::size_t>(marks.back().colour)].name, "White");
}

TEST(PlotView, HklHintsUnderTheMouse) {
  const PlotFile f = fixture("nine_phases.plotinfo");
  const std::vector<ReflectionMark> marks = reflectionMarks(f, view(f), kWidth);
  struct Case {
    int x, y;
    const char* hint;
  };
  const Case cases[] = {
      {80, 17, "10 0 -2 "},  // top row of phase two's mark
      {81, 34, "10 0 -2 "},  // one column right, 17 rows below its top
      {79, 20, "10 0 -2 "},  // one column left
      {82, 20, ""},          // two columns off
      {80, 35, ""},          // 18 rows below phase two's top, above phase seven's
      {80, 110, "200 "},     // phase seven shares the column
      {80, 16, ""},          // above phase two's row
      {0, 5, "110 "},        // the short mark beside it gives no hint
      {48, 70, ""},          // only a short mark there
      {160, 140, "-1 12 3 "}, // the ninth phase, right of the image
      {-5000, -5000, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(hklHint(marks, c.x, c.y), c.hint) << c.x << ", " << c.y;
}

TEST(PlotView, ZoomWindowsFromTwoReleases) {
  const PlotFile f = fixture("nine_phases.plotinfo");
  struct Case {
    const char* what;
    int firstX, secondX;
    double start, end; // as ordered and widened
    int first, last;
    double top;
  };
  // Ticks 20.00 and 35.00 on an image 120 wide: a pixel is 0.125.
  const Case cases[] = {
      {"forward", 8, 56, 21, 27, 1, 1, 210},
      {"reversed", 56, 8, 21, 27, 1, 1, 210},
      {"same place", 40, 40, 25, 25.5, 1, 1, 210},
      {"two points", 40, 80, 25, 30, 1, 2, 400},
      {"no point inside", 48, 72, 26, 29, 2, 1, 0},
      {"right of the pattern", 200, 240, 45, 50, 4, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZoomWindow zoom = zoomFromReleases(20.00, 35.00, c.firstX, c.secondX, kWidth);
    ASSERT_TRUE(zoom.set);
    const PlotView v = makePlotView(f, IntensityScale::Linear, zoom);
    EXPECT_DOUBLE_EQ(zoom.start, c.start);
    EXPECT_DOUBLE_EQ(zoom.end, c.end);
    EXPECT_DOUBLE_EQ(v.left, c.start);
    EXPECT_DOUBLE_EQ(v.right, c.end);
    EXPECT_EQ(v.first, c.first);
    EXPECT_EQ(v.last, c.last);
    EXPECT_EQ(v.top, c.top);
    // The differences keep the range of all points.
    EXPECT_EQ(v.dmax, 20);
    EXPECT_EQ(v.dmin, -10);
  }
  // A window narrower than 0.01 is widened by 0.5; one of 0.01 or more is not.
  ZoomWindow narrow{true, 25, 25.005};
  makePlotView(f, IntensityScale::Linear, narrow);
  EXPECT_DOUBLE_EQ(narrow.end, 25.505);
  ZoomWindow wide{true, 25, 25.02};
  makePlotView(f, IntensityScale::Linear, wide);
  EXPECT_DOUBLE_EQ(wide.end, 25.02);
  // An image without width gives no window.
  EXPECT_FALSE(zoomFromReleases(20, 35, 1, 2, 0).set);
}

TEST(PlotView, ZoomInsideAZoomedViewNarrowsIt) {
  const PlotFile f = fixture("nine_phases.plotinfo");
  ZoomWindow zoom = zoomFromReleases(20.00, 35.00, 16, 64, kWidth); // 22 to 28
  const PlotTexts first = plotTexts(makePlotView(f, IntensityScale::Linear, zoom), '.');
  EXPECT_EQ(first.twoTheta.front(), "22.00");
  EXPECT_EQ(first.twoTheta.back(), "28.00");
  ZoomWindow inner = zoomFromReleases(std::stod(first.twoTheta.front()), std::stod(first.twoTheta.back()), 60, 0,
                                      kWidth);
  const PlotView v = makePlotView(f, IntensityScale::Linear, inner);
  EXPECT_DOUBLE_EQ(v.left, 22);
  EXPECT_DOUBLE_EQ(v.right, 25);
  EXPECT_EQ(ticks(plotTexts(v, '.')),
            (std::vector<std::string>{"22.00", "22.38", "22.75", "23.12", "23.50", "23.88", "24.25", "24.62",
                                      "25.00"}));
}

TEST(PlotView, FewerPointsThanAnnouncedDrawWhatIsThereAndMoreAreReachedByZoom) {
  // Six announced, four read.
  const PlotView touching = view(fixture("touching_fields.plotinfo"));
  EXPECT_EQ(touching.first, 0);
  EXPECT_EQ(touching.last, 3);
  EXPECT_EQ(touching.right, 12);
  EXPECT_EQ(touching.top, 12345678);

  // Two announced, three read: the range reaches the third, only two are
  // drawn; a zoom window takes the third too.
  const PlotFile zero = fixture("zero_counts.plotinfo");
  const PlotView whole = view(zero);
  EXPECT_EQ(whole.last, 1);
  EXPECT_EQ(whole.left, 5);
  EXPECT_EQ(whole.right, 7);
  const PlotView zoomed = view(zero, IntensityScale::Linear, ZoomWindow{true, 5, 7});
  EXPECT_EQ(zoomed.first, 0);
  EXPECT_EQ(zoomed.last, 2);
}

TEST(PlotView, ZeroSpansAreNeverDividedBy) {
  // All counts 0 on the logarithmic scale: no intensity span, no difference
  // span. Every point stands at the foot, the difference curve and its zero
  // line along the middle row.
  const PlotFile zero = fixture("zero_counts.plotinfo");
  for (IntensityScale scale : {IntensityScale::Logarithmic, IntensityScale::SquareRoot, IntensityScale::Linear}) {
    SCOPED_TRACE(static_cast<int>(scale));
    const PlotView v = view(zero, scale);
    EXPECT_EQ(v.top, 0);
    for (std::size_t i = 0; i < v.observed.size(); ++i) EXPECT_EQ(mapY(v, v.observed[i], kHeight), kHeight);
    EXPECT_EQ(differenceZeroRow(v, kLowerHeight), 30);
    EXPECT_EQ(differenceRow(v, 0, kLowerHeight), 30);
    const PlotTexts t = plotTexts(v, '.');
    EXPECT_EQ(t.top, "0");
    EXPECT_EQ(t.dmax, "0");
    EXPECT_EQ(t.dmin, "0");
    EXPECT_EQ(intensities(t), (std::vector<std::string>{"0.00", "0.00", "0.00"}));
    EXPECT_EQ(ticks(t), (std::vector<std::string>{"5.00", "5.25", "5.50", "5.75", "6.00", "6.25", "6.50", "6.75",
                                                  "7.00"}));
  }

  // A single point: no 2-theta span; every column is 0.
  PlotFile single;
  single.announcedPoints = 1;
  single.firstTwoTheta = 30;
  single.twoTheta = {30};
  single.observed = {50};
  single.calculated = {40};
  const PlotView one = view(single);
  EXPECT_EQ(one.spanX(), 0);
  EXPECT_EQ(mapX(one, 30, kWidth), 0);
  EXPECT_EQ(mapY(one, 50, kHeight), 0);
  // One difference of 10 above 0: the curve in the middle, the zero line at the foot.
  EXPECT_EQ(differenceRow(one, 10, kLowerHeight), 30);
  EXPECT_EQ(differenceZeroRow(one, kLowerHeight), kLowerHeight);
  single.observed = {30};
  EXPECT_EQ(differenceZeroRow(view(single), kLowerHeight), 0);

  // A file without points, and images without size.
  PlotFile empty;
  empty.firstTwoTheta = 10;
  const PlotView none = view(empty);
  EXPECT_EQ(none.last, -1);
  EXPECT_EQ(none.left, 10);
  EXPECT_EQ(none.right, 10);
  EXPECT_EQ(mapX(none, 10, kWidth), 0);
  const PlotView nine = view(fixture("nine_phases.plotinfo"));
  EXPECT_EQ(mapX(nine, 30, 0), 0);
  EXPECT_EQ(mapY(nine, 200, 0), 0);
  EXPECT_EQ(differenceRow(nine, 10, 0), 0);
}

TEST(PlotView, HugeValuesStayInsideTheIntegers) {
  PlotFile f;
  f.announcedPoints = 3;
  f.twoTheta = {0, 1e-300, 1e300};
  f.observed = {-1e308, 1e308, 0};
  f.calculated = {1e308, -1e308, 0};
  const PlotView v = view(f);
  for (std::size_t i = 0; i < 3; ++i) {
    const int x = mapX(v, v.twoTheta[i], kWidth);
    const int y = mapY(v, v.observed[i], kHeight);
    const int d = differenceRow(v, v.observed[i] - v.calculated[i], kLowerHeight);
    EXPECT_LE(std::abs(x), 1 << 20);
    EXPECT_LE(std::abs(y), (1 << 20) + kHeight);
    EXPECT_LE(std::abs(d), 1 << 20);
  }
}

TEST(PlotView, GeneralNumberTexts) {
  struct Case {
    double value;
    char separator;
    const char* text;
  };
  const Case cases[] = {
      {0, '.', "0"},
      {323, '.', "323"},
      {-276, '.', "-276"},
      {2104112, '.', "2104112"},
      {0.25, '.', "0.25"},
      {0.25, ',', "0,25"},
      {std::log10(323.0), '.', "2.5092025223311"},
      {std::sqrt(323.0), ',', "17,9722007556114"},
      {1.0 / 3, '.', "0.333333333333333"},
      {2.0 / 3, '.', "0.666666666666667"},
      {-0.0969100130080564, '.', "-0.0969100130080564"},
      {0.0001, '.', "0.0001"},
      {0.00001, '.', "1E-5"},
      {-1.5e-7, ',', "-1,5E-7"},
      {123456789012345, '.', "123456789012345"},
      {1e15, '.', "1E15"},
      {1.5e20, '.', "1.5E20"},
  };
  for (const Case& c : cases) EXPECT_EQ(generalNumberText(c.value, c.separator), c.text) << c.text;
}

TEST(PlotView, ReleasesCountInPairs) {
  ReleasePair r;
  EXPECT_FALSE(r.release(10));
  EXPECT_EQ(r.count(), 1);
  EXPECT_TRUE(r.release(50));
  EXPECT_EQ(r.firstX(), 10);
  EXPECT_EQ(r.secondX(), 50);
  EXPECT_EQ(r.count(), 0);
  EXPECT_FALSE(r.release(70));
  EXPECT_TRUE(r.release(30));
  EXPECT_EQ(r.firstX(), 70);
  EXPECT_EQ(r.secondX(), 30);
}

TEST(PlotView, ColourChoicesAndTheirDefaults) {
  const char* names[] = {"White", "Yellow", "Gray", "Green", "Red", "Blue", "Black", "Maroon", "Purple"};
  const int rgb[][3] = {{255, 255, 255}, {255, 255, 0}, {128, 128, 128}, {0, 128, 0}, {255, 0, 0},
                        {0, 0, 255},     {0, 0, 0},     {128, 0, 0},     {128, 0, 128}};
  ASSERT_EQ(plotColourTable().size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_STREQ(plotColourTable()[i].name, names[i]);
    EXPECT_EQ(plotColourTable()[i].red, rgb[i][0]);
    EXPECT_EQ(plotColourTable()[i].green, rgb[i][1]);
    EXPECT_EQ(plotColourTable()[i].blue, rgb[i][2]);
  }
  const PlotColours none = plotColours({});
  EXPECT_STREQ(plotColourTable()[static_cast<std::size_t>(none.background)].name, "Black");
  EXPECT_STREQ(plotColourTable()[static_cast<std::size_t>(none.calculated)].name, "Blue");
  EXPECT_STREQ(plotColourTable()[static_cast<std::size_t>(none.observed)].name, "Red");
  EXPECT_STREQ(plotColourTable()[static_cast<std::size_t>(none.difference)].name, "Red");
  const PlotColours chosen = plotColours({0, 3, 8, 1});
  EXPECT_EQ(chosen.background, 0);
  EXPECT_EQ(chosen.calculated, 3);
  EXPECT_EQ(chosen.observed, 8);
  EXPECT_EQ(chosen.difference, 1);
  const PlotColours outside = plotColours({9, -1, 100, -7});
  EXPECT_EQ(outside.background, kDefaultBackground);
  EXPECT_EQ(outside.calculated, kDefaultCalculated);
  EXPECT_EQ(outside.observed, kDefaultObserved);
  EXPECT_EQ(outside.difference, kDefaultDifference);
}

TEST(PlotView, LayoutOfTheWindow) {
  const PlotLayout l = plotLayout(1058, 672);
  EXPECT_EQ(l.upperLeft, 60);
  EXPECT_EQ(l.upperTop, 76);
  EXPECT_EQ(l.upperWidth, 938);
  EXPECT_EQ(l.upperHeight, 336);
  EXPECT_EQ(l.lowerTop, 442);
  EXPECT_EQ(l.lowerWidth, 938);
  EXPECT_EQ(l.lowerHeight, 170);
  EXPECT_EQ(l.topLabelTop, 62);
  EXPECT_EQ(l.zeroLabelTop, 404);
  EXPECT_EQ(l.dmaxLabelTop, 428);
  EXPECT_EQ(l.dminLabelTop, 614);
  EXPECT_EQ(l.tickTop, 412);
  EXPECT_EQ(l.tickLeft, (std::array<int, 9>{60, 177, 294, 411, 528, 645, 762, 879, 996}));
  EXPECT_EQ(l.intensityTickTop, (std::array<int, 3>{328, 244, 160}));
  // A window too small for its images gives empty ones, never negative sizes.
  const PlotLayout tiny = plotLayout(50, 100);
  EXPECT_EQ(tiny.upperWidth, 0);
  EXPECT_EQ(tiny.lowerHeight, 0);
}

TEST(PlotView, RealFileOfTheEngine) {
  QM_REQUIRE_SAMPLE(path, "engine/two-phases-one-cycle.plotinfo");
  const PlotFile f = parsePlotFile(qmtest::readFileBytes(path));
  const PlotView linear = view(f);
  EXPECT_EQ(linear.first, 0);
  EXPECT_EQ(linear.last, 3900);
  EXPECT_EQ(linear.left, 22);
  EXPECT_EQ(linear.right, 100);
  const PlotTexts t = plotTexts(linear, '.');
  EXPECT_EQ(t.top, "323");
  EXPECT_EQ(t.dmax, "95");
  EXPECT_EQ(t.dmin, "-276");
  EXPECT_EQ(ticks(t), (std::vector<std::string>{"22.00", "31.75", "41.50", "51.25", "61.00", "70.75", "80.50",
                                                "90.25", "100.00"}));
  EXPECT_EQ(intensities(t), (std::vector<std::string>{"80.75", "161.50", "242.25"}));

  EXPECT_EQ(plotTexts(view(f, IntensityScale::Logarithmic), '.').top, "2.5092025223311");
  EXPECT_EQ(plotTexts(view(f, IntensityScale::SquareRoot), ',').top, "17,9722007556114");

  // On the window's upper image (938 wide): the two long marks of phase one
  // at 76.107 share a column, and the mouse there reads both in file order.
  const std::vector<ReflectionMark> marks = reflectionMarks(f, linear, 938);
  ASSERT_EQ(marks.size(), 39u);
  EXPECT_EQ(marks.front().x, 20);
  EXPECT_EQ(hklHint(marks, 650, 5), "003 122 ");
  EXPECT_EQ(hklHint(marks, 194, 20), "111 ");
  EXPECT_EQ(hklHint(marks, 943, 0), "123 ");
  EXPECT_EQ(marks.back().phase, 1);
  EXPECT_EQ(marks.back().x, 919);
  EXPECT_EQ(marks.back().top, 17);
  EXPECT_EQ(marks.back().bottom, 27);
  EXPECT_EQ(marks.back().colour, 1);

  // The largest value, 323 calculated at 41.70, is at the top row of a
  // 336-high image; its observed 71 lower down.
  EXPECT_EQ(mapY(linear, linear.calculated[985], 336), 0);
  EXPECT_EQ(mapY(linear, linear.observed[985], 336), 263);
  EXPECT_EQ(mapX(linear, linear.twoTheta[985], 938), 236);
}
