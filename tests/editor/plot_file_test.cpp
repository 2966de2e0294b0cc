// The engine's plot file as the plot window reads it: hand-written files with
// nine phases, indexes of 10 and more and negative ones, pattern fields that
// touch, a trailing empty line and fewer points than announced; the files
// that cannot be drawn, with their messages; and the engine's real file.
#include "tests/support/samples.h"
#include "tools/core/plot_file.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {
std::string fixture(const std::string& name) { return qmtest::readFileBytes(qmtest::testDataDir() + "/plot/" + name); }

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t p = 0; (p = text.find(from, p)) != std::string::npos; p += to.size()) text.replace(p, from.size(), to);
  return text;
}

struct Point {
  double twoTheta, observed, calculated;
};

void expectPoints(const PlotFile& f, const std::vector<Point>& points) {
  ASSERT_EQ(f.twoTheta.size(), points.size());
  ASSERT_EQ(f.observed.size(), points.size());
  ASSERT_EQ(f.calculated.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(f.twoTheta[i], points[i].twoTheta);
    EXPECT_EQ(f.observed[i], points[i].observed);
    EXPECT_EQ(f.calculated[i], points[i].calculated);
  }
}

const std::string kHeader = "Title\n NO. OF PHASESZ     1\n  NO. OF REFLECTIONS IN EACH PHASEQ     1\n"
                            " BRAGG POSITIONSZ\n\n Phase\n   20.000 K1+001+001+000+10.00\n";
const std::string kPattern = " NPTSZ     2\n THMINZ 20.0000\n STEPZ  0.5000\n YOBS    YCALCZ\n"
                             "      10.      9.\n      20.     21.\n";
} // namespace

TEST(PlotFile, NinePhasesWithTheirReflectionsAndIndexes) {
  const PlotFile f = parsePlotFile(fixture("nine_phases.plotinfo"));
  EXPECT_EQ(f.title, "Nine phases for the marks");
  EXPECT_EQ(f.announcedPoints, 4);
  EXPECT_EQ(f.firstTwoTheta, 20.0);
  EXPECT_EQ(f.step, 5.0);
  expectPoints(f, {{20, 100, 90}, {25, 200, 210}, {30, 400, 380}, {35, 100, 100}});

  struct Expected {
    std::size_t phase, index;
    double twoTheta;
    char kind;
    const char* hkl;
  };
  // The counts of the nine phases run over two lines: 2, seven times 1, 2.
  const std::vector<std::size_t> counts = {2, 1, 1, 1, 1, 1, 1, 1, 2};
  ASSERT_EQ(f.phases.size(), counts.size());
  for (std::size_t p = 0; p < counts.size(); ++p) EXPECT_EQ(f.phases[p].size(), counts[p]) << "phase " << p;
  const Expected cases[] = {
      {0, 0, 20.0, '1', "110"},     {0, 1, 20.01, '2', "110"},   {1, 0, 30.0, '1', "10 0 -2"},
      {2, 0, 22.0, '1', "002"},     {3, 0, 24.0, '1', "999"},     {4, 0, 26.0, '2', "100"},
      {5, 0, 28.0, '1', "100 0 0"}, {6, 0, 30.0, '1', "200"},     {7, 0, 32.0, '1', "310"},
      {8, 0, 40.0, '1', "-1 12 3"}, {8, 1, 30.0, '3', "222"},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " reflection " << c.index);
    const PlotReflection& r = f.phases[c.phase][c.index];
    EXPECT_DOUBLE_EQ(r.twoTheta, c.twoTheta);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.hkl, c.hkl);
  }
}

TEST(PlotFile, TouchingFieldsAreReadByColumnsAndLinesWithoutTwoNumbersAddNoPoint) {
  const PlotFile f = parsePlotFile(fixture("touching_fields.plotinfo"));
  EXPECT_EQ(f.title, "Touching fields, fewer points than announced");
  // Six announced, five pattern lines and a trailing empty one: the line of
  // stars and the empty line add no point, and the line after the stars keeps
  // its own 2-theta.
  EXPECT_EQ(f.announcedPoints, 6);
  expectPoints(f, {{10.0, 253, 2104112}, {10.5, 1234567, 12345678}, {11.0, 24, 18}, {12.0, 10, 12}});
  ASSERT_EQ(f.phases.size(), 1u);
  ASSERT_EQ(f.phases[0].size(), 1u);
  EXPECT_EQ(f.phases[0][0].hkl, "100");
}

TEST(PlotFile, PatternLinesAreTakenByTheirColumns) {
  struct Case {
    const char* line;
    bool point;
    double observed, calculated;
  };
  const Case cases[] = {
      {"      48.     18.", true, 48, 18},
      {"     253.2104112.", true, 253, 2104112},
      {" 99999999.       0.", false, 0, 0}, // nine characters do not fit a field
      {"    1.5E3    2.25", true, 1500, 2.25},
      {"      48.", false, 0, 0},
      {"      48.     18.   extra columns", true, 48, 18},
      {"48.     18.", false, 0, 0}, // no leading blank: the columns hold "8.     1" and "8."
      {"", false, 0, 0},
      {"      nan      inf", false, 0, 0},
      {"     -12.      0.", true, -12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const PlotFile f = parsePlotFile(kHeader + " NPTSZ 1\n THMINZ 1.0\n STEPZ 1.0\n YOBS YCALC\n" + c.line + "\n");
    ASSERT_EQ(f.observed.size(), c.point ? 1u : 0u);
    if (c.point) {
      EXPECT_EQ(f.observed[0], c.observed);
      EXPECT_EQ(f.calculated[0], c.calculated);
    }
  }
}

TEST(PlotFile, AllLineEndsReadAlike) {
  const std::string lf = fixture("nine_phases.plotinfo");
  const PlotFile expected = parsePlotFile(lf);
  for (const std::string& ending : {std::string("\r\n"), std::string("\r")}) {
    SCOPED_TRACE(ending.size());
    const PlotFile f = parsePlotFile(replaceAll(lf, "\n", ending));
    EXPECT_EQ(f.title, expected.title);
    EXPECT_EQ(f.twoTheta, expected.twoTheta);
    EXPECT_EQ(f.observed, expected.observed);
    EXPECT_EQ(f.calculated, expected.calculated);
    ASSERT_EQ(f.phases.size(), expected.phases.size());
    for (std::size_t p = 0; p < f.phases.size(); ++p) {
      ASSERT_EQ(f.phases[p].size(), expected.phases[p].size());
      for (std::size_t r = 0; r < f.phases[p].size(); ++r) EXPECT_EQ(f.phases[p][r].hkl, expected.phases[p][r].hkl);
    }
  }
  // The zero-count fixture is written with CR LF and has three pattern lines
  // for two announced points.
  const PlotFile zero = parsePlotFile(fixture("zero_counts.plotinfo"));
  EXPECT_EQ(zero.title, "All counts zero");
  EXPECT_EQ(zero.announcedPoints, 2);
  expectPoints(zero, {{5, 0, 0}, {6, 0, 0}, {7, 0, 0}});
  ASSERT_EQ(zero.phases.size(), 1u);
  EXPECT_TRUE(zero.phases[0].empty());
}

TEST(PlotFile, ReflectionLinesAndTheirMarks) {
  struct Case {
    const char* line;
    double twoTheta;
    char kind;
    const char* hkl;
  };
  const Case cases[] = {
      {"   23.713 K1+000+000+001+20.20    ", 23.713, '1', "001"},
      {"   23.772 K2+000+000+001+10.05", 23.772, '2', "001"},
      {"  100.490 K1+001+002+003+4.222", 100.49, '1', "123"},
      {"   12.480 K1+000+001-010+12.48", 12.48, '1', "0 1 -10"},
      {"   50.000 K1+011+000+000+1.000", 50, '1', "11 0 0"},
      {"   50.000 K1-001-001-001+1.000", 50, '1', "-1 -1 -1"},
      {"   50.000 K1+001+001", 50, '1', "1 1"}, // the last field is missing
      {"   50.000 K1+0x1+001+001", 50, '1', "+0x1 1 1"}, // a field that is no number is shown as it stands
      {"   50.000", 50, ' ', ""},                        // nothing after the 2-theta
      {"   50.000 K7+001+001+001", 50, '7', "111"},
      {"  BRAGG", 0, ' ', ""},                      // no 2-theta: no mark
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const PlotFile f = parsePlotFile("Title\n NO. OF PHASESZ     1\n  NO. OF REFLECTIONS IN EACH PHASEQ     1\n"
                                     " BRAGG POSITIONSZ\n\n Phase\n" +
                                     std::string(c.line) + "\n" + kPattern);
    ASSERT_EQ(f.phases.size(), 1u);
    ASSERT_EQ(f.phases[0].size(), 1u);
    const PlotReflection& r = f.phases[0][0];
    EXPECT_DOUBLE_EQ(r.twoTheta, c.twoTheta);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.hkl, c.hkl);
  }
}

TEST(PlotFile, HklTextIsJoinedOnlyForSingleDigits) {
  struct Case {
    int h, k, l;
    const char* text;
  };
  const Case cases[] = {{1, 1, 0, "110"},   {0, 0, 0, "000"},    {9, 9, 9, "999"},
                        {10, 0, 0, "10 0 0"}, {0, 1, -10, "0 1 -10"}, {-1, 0, 0, "-1 0 0"}};
  for (const Case& c : cases) EXPECT_EQ(hklText(c.h, c.k, c.l), c.text) << c.h << " " << c.k << " " << c.l;
}

TEST(PlotFile, FilesThatCannotBeDrawnAreRefusedWithTheLineAtFault) {
  const std::string counts2 = "Title\n NO. OF PHASESZ     2\n  NO. OF REFLECTIONS IN EACH PHASEQ     1\n";
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"empty file", "", "no line begins with \"NPTSZ\""},
      {"no pattern", kHeader, "no line begins with \"NPTSZ\""},
      {"NPTSZ glued to its count", kHeader + " NPTSZ3901\n", "no line begins with \"NPTSZ\""},
      {"no point count", kHeader + " NPTSZ\n THMINZ 1\n STEPZ 1\n", "line 8: no point count after \"NPTSZ\""},
      {"negative point count", kHeader + " NPTSZ -3\n THMINZ 1\n STEPZ 1\n", "line 8: the point count is negative"},
      {"no first 2-theta", kHeader + " NPTSZ 3\n THMINZ\n STEPZ 1\n", "line 9: no first 2-theta after its first word"},
      {"file ends before the step", kHeader + " NPTSZ 3\n THMINZ 1\n", "line 10: the file ends before its 2-theta step"},
      {"step not a number", kHeader + " NPTSZ 3\n THMINZ 1\n STEPZ x\n", "line 10: no 2-theta step after its first word"},
      {"pattern without header", kPattern, "the lines before \"NPTSZ\" hold no phase and reflection counts"},
      {"no phase count", "Title\n NO. OF PHASESZ\n x\n" + kPattern,
       "line 2: no phase count after its first 16 characters"},
      {"negative phase count", "Title\n NO. OF PHASESZ    -1\n x\n" + kPattern,
       "line 2: no phase count after its first 16 characters"},
      {"too few counts", counts2 + kPattern,
       "2 phases announced, but the reflection counts of only 1 stand before \"NPTSZ\""},
      {"count not a number", counts2.substr(0, counts2.size() - 1) + " x\n" + kPattern,
       "line 3: the reflection count of phase 2 is not a whole number of 0 or more"},
      {"more reflections than lines",
       "Title\n NO. OF PHASESZ     1\n  NO. OF REFLECTIONS IN EACH PHASEQ     3\n BRAGG\n\n P\n"
       "   20.0 K1+001+001+000\n" + kPattern,
       "phase 1 announces 3 reflections, more than the lines before \"NPTSZ\" hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      parsePlotFile(c.bytes);
      ADD_FAILURE() << "read without error";
    } catch (const PlotFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(PlotFile, RealFileOfTheEngine) {
  QM_REQUIRE_SAMPLE(path, "engine/two-phases-one-cycle.plotinfo");
  const PlotFile f = parsePlotFile(qmtest::readFileBytes(path));
  EXPECT_EQ(f.title, "Cu3Au-1 converted by the project, Cu Ka");
  EXPECT_EQ(f.announcedPoints, 3901);
  EXPECT_EQ(f.firstTwoTheta, 22.0);
  EXPECT_EQ(f.step, 0.02);
  ASSERT_EQ(f.observed.size(), 3901u);
  EXPECT_EQ(f.observed.front(), 48);
  EXPECT_EQ(f.calculated.front(), 18);
  EXPECT_EQ(f.observed.back(), 11);
  EXPECT_EQ(f.calculated.back(), 12);
  EXPECT_NEAR(f.twoTheta.back(), 100.0, 1e-9);
  EXPECT_EQ(f.observed[985], 71);
  EXPECT_EQ(f.calculated[985], 323); // the largest value, at 41.70
  EXPECT_NEAR(f.twoTheta[985], 41.7, 1e-9);

  ASSERT_EQ(f.phases.size(), 2u);
  ASSERT_EQ(f.phases[0].size(), 27u);
  ASSERT_EQ(f.phases[1].size(), 12u);
  EXPECT_DOUBLE_EQ(f.phases[0][0].twoTheta, 23.713);
  EXPECT_EQ(f.phases[0][0].kind, '1');
  EXPECT_EQ(f.phases[0][0].hkl, "001");
  EXPECT_EQ(f.phases[0][1].kind, '2');
  EXPECT_EQ(f.phases[0][26].hkl, "123");
  EXPECT_DOUBLE_EQ(f.phases[0][26].twoTheta, 100.49);
  EXPECT_EQ(f.phases[1][0].hkl, "111");
  EXPECT_DOUBLE_EQ(f.phases[1][11].twoTheta, 98.455);
  EXPECT_EQ(f.phases[1][11].kind, '2');
  int longMarks = 0;
  for (const auto& phase : f.phases)
    for (const PlotReflection& r : phase) longMarks += r.kind == '1';
  EXPECT_EQ(longMarks, 14 + 6);
}
