// The crystallite-size report made from engine listings: exact report texts
// from hand-written listings, and the listings that cannot give a report.
#include "tests/support/samples.h"
#include "tools/core/scherrer_report.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace quarnel;

namespace {
const CagliotiParameters kLab6{0.001617, -0.001751, 0.001663};

std::string readFixture(const std::string& name) {
  std::ifstream in(qmtest::testDataDir() + "/scherrer/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string out;
  for (std::string_view l : lines) (out += l) += "\r\n";
  return out;
}

const std::string kHeader = crlf({" NUMBER OF PHASES=    1", " WAVELENGTHS=    1.54056", " NUMBER OF CYCLES =    1"});
const std::string kListingHead = "NUMBER OF PHASES= 1\nWAVELENGTHS= 1.54056\nNUMBER OF CYCLES = 1\n";

std::string tableHead(std::string_view uvw) {
  return crlf({"Scherrer\xB4s equation:", "D=lambda/(beta*cos(theta))", "WH plotting",
               "beta*cos(theta)/lambda=1/D+4*eps*sin(theta)/lambda", "U,V,W parameters for LaB6 sample fitting",
               "Laborat\xF3rio de Raios-X - Departamento de F\xEDsica - ZRK", uvw,
               "beta_inst=sqrt(U*tan(thetai)**2+V*tan(thetai)+W",
               " no.       H   K   L    2theta   FWHM(graus) D(nm)      ErrD     WH(Ang-1) ErrWH  Sin(theta)"});
}
const std::string kDefaultUvw = "U = 0.001617, V = -0.001751, W = 0.001663";
} // namespace

// Header keys in their own order, the cell of the last cycle block the
// listing holds (two blocks where five cycles were asked for), the first
// tables only (as many as phases), repeated table heads, rows of other codes,
// the dropped line after a table's end, a row narrower than the instrument.
TEST(ScherrerReport, TwoCycleListingGivesTheExactReport) {
  const std::string listing = readFixture("two_cycles.out");
  const ScherrerReport report = composeScherrerReport(listing, kLab6);
  EXPECT_EQ(report.text, readFixture("two_cycles.expected.dat"));
  ASSERT_EQ(report.rowsWithoutSize.size(), 1u);
  EXPECT_EQ(report.rowsWithoutSize[0], "row 3 of table 1 (line 35)");
}

TEST(ScherrerReport, LineEndsDoNotMatter) {
  const std::string listing = readFixture("two_cycles.out");
  const std::string expected = readFixture("two_cycles.expected.dat");
  for (const char* end : {"\n", "\r"}) {
    std::string other;
    for (std::size_t i = 0; i < listing.size(); ++i) {
      if (listing[i] == '\r' && i + 1 < listing.size() && listing[i + 1] == '\n') {
        other += end;
        ++i;
      } else {
        other += listing[i];
      }
    }
    EXPECT_EQ(composeScherrerReport(other, kLab6).text, expected) << (end[0] == '\n' ? "LF" : "CR");
  }
}

TEST(ScherrerReport, SmallListings) {
  struct Case {
    const char* name;
    std::string listing;
    CagliotiParameters caglioti;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"header keys in listing order, no table",
       "  WAVELENGTHS=  0.7093\n NUMBER OF CYCLES =   12\n NUMBER OF PHASES=  3\n NUMBER OF PHASES= 4\n",
       kLab6, crlf({" WAVELENGTHS=    0.70930", " NUMBER OF CYCLES =   12", " NUMBER OF PHASES=    3"})},
      {"no cycle count: no line for it",
       "WAVELENGTHS= 1.54056\nNUMBER OF PHASES= 1\n0NO.  CODE\n", kLab6,
       crlf({" WAVELENGTHS=    1.54056", " NUMBER OF PHASES=    1"}) + tableHead(kDefaultUvw)},
      {"one table per phase, whatever the number of cycles",
       "NUMBER OF PHASES= 2\nWAVELENGTHS= 1.54056\nNUMBER OF CYCLES = 1\n"
       "1PHASE NO. = 1\n0NO.  CODE\n    1   1      1   0   0  0.2  40\n0 DERIVED BRAGG R-FACTOR = 1\n0 R-F\n"
       "1PHASE NO. = 2\n0NO.  CODE\n    1   1      2   0   0  0.2  40\n0 DERIVED BRAGG R-FACTOR = 1\n0 R-F\n"
       "1PHASE NO. = 3\n0NO.  CODE\n    1   1      3   0   0  0.2  40\n",
       {0, 0, 0},
       crlf({" NUMBER OF PHASES=    2", " WAVELENGTHS=    1.54056", " NUMBER OF CYCLES =    1",
             "1PHASE NO. = 1"}) +
           tableHead("U = 0.000000, V = 0.000000, W = 0.000000") +
           crlf({"    1      1   0   0    40.000     0.200   46.9662    2.5193   0.00213   0.00011    0.3420",
                 "1PHASE NO. = 2"}) +
           tableHead("U = 0.000000, V = 0.000000, W = 0.000000") +
           crlf({"    1      2   0   0    40.000     0.200   46.9662    2.5193   0.00213   0.00011    0.3420"})},
      {"short h k l columns are right-aligned, zero instrument width",
       kListingHead + "0NO.  CODE\n1 1 1 1 1 0.2 40\n", {0, 0, 0},
       kHeader + tableHead("U = 0.000000, V = 0.000000, W = 0.000000") +
           crlf({"    1 0.2 40            40.000     0.200   46.9662    2.5193   0.00213   0.00011    0.3420"})},
      {"rows numbered from 1 whatever the listing's numbers",
       kListingHead + "0NO.  CODE\n   40   1      1   0   0  0.2  40\n   41   1      2   0   0  0.2  40\n",
       {0, 0, 0},
       kHeader + tableHead("U = 0.000000, V = 0.000000, W = 0.000000") +
           crlf({"    1      1   0   0    40.000     0.200   46.9662    2.5193   0.00213   0.00011    0.3420",
                 "    2      2   0   0    40.000     0.200   46.9662    2.5193   0.00213   0.00011    0.3420"})},
      {"no cycle block: no cell", kListingHead + "0PHASE 1\n Volume= 1\n", kLab6, kHeader},
      {"the last cycle block, whatever its number",
       kListingHead + " CYCLE NUMBER=    1\n0PHASE A\n CYCLE NUMBER=    7\n0PHASE B\n PHASE = B\n", kLab6,
       kHeader + crlf({"0PHASE B", " PHASE = B"})},
      {"a listing line longer than a read is read in pieces",
       kListingHead + std::string(254, 'x') + "0NO.  CODE\n", kLab6, kHeader + tableHead(kDefaultUvw)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(composeScherrerReport(c.listing, c.caglioti).text, c.expected);
  }
}

TEST(ScherrerReport, ListingsWithoutWhatTheReportNeedsAreRefused) {
  struct Case {
    const char* name;
    std::string listing;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"empty", "", "no \"NUMBER OF PHASES=\" line among its first header lines"},
      {"no phase count", "WAVELENGTHS= 1.5\nNUMBER OF CYCLES = 1\n",
       "no \"NUMBER OF PHASES=\" line among its first header lines"},
      {"no wavelength", "NUMBER OF PHASES= 1\n", "no \"WAVELENGTHS=\" line among its first header lines"},
      {"three matches end the header",
       "NUMBER OF PHASES= 1\nNUMBER OF CYCLES = 1\nNUMBER OF CYCLES = 1\nWAVELENGTHS= 1.5\n",
       "no \"WAVELENGTHS=\" line among its first header lines"},
      {"unreadable cycles", "WAVELENGTHS= 1.5\nNUMBER OF CYCLES = ****\n",
       "line 2: no whole number after \"NUMBER OF CYCLES =\""},
      {"unreadable phases", "NUMBER OF PHASES= x\n", "line 1: no whole number after \"NUMBER OF PHASES=\""},
      {"zero wavelength", "WAVELENGTHS= 0.0\n", "line 1: no positive wavelength after \"WAVELENGTHS=\""},
      {"nan wavelength", "WAVELENGTHS= nan\n", "line 1: no positive wavelength after \"WAVELENGTHS=\""},
      {"cell cut short", kListingHead + " CYCLE NUMBER=    1\n0CELL PARAMETERS=\n1 2 3\n1 2 3\n",
       "line 8: cell parameter 3 of 6 is not three numbers"},
      {"cell line of two numbers",
       kListingHead + " CYCLE NUMBER=    1\n0CELL PARAMETERS=\n1 2\n", "line 6: cell parameter 1 of 6 is not three numbers"},
      {"code 1 row without position", kListingHead + "0NO.  CODE\n    1   1   1   1   1   0.12\n",
       "line 5: a reflection row without its width and position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      composeScherrerReport(c.listing, kLab6);
      ADD_FAILURE() << "no error";
    } catch (const ScherrerListingError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(ScherrerReport, FormattedReadsStopWhereTheNumberEnds) {
  struct Case {
    const char* text;
    bool isInt;
    bool ok;
    double value;
    std::size_t end;
  };
  const std::vector<Case> cases = {
      {"  42abc", true, true, 42, 4},       {" -7 ", true, true, -7, 3},
      {"+3", true, true, 3, 2},             {"12.5", true, true, 12, 2},
      {"  ", true, false, 0, 0},            {"-", true, false, 0, 0},
      {"99999999999", true, false, 0, 0},   {" 1.5e3x", false, true, 1500, 6},
      {".25", false, true, 0.25, 3},        {"7.", false, true, 7, 2},
      {"1.5e", false, true, 1.5, 3},        {"-0.125E-1", false, true, -0.0125, 9},
      {"inf", false, false, 0, 0},          {"1e999", false, false, 0, 0},
      {".", false, false, 0, 0},            {"\t\n+2", false, true, 2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::size_t pos = 0;
    if (c.isInt) {
      int v = -1;
      ASSERT_EQ(scanInt(c.text, pos, v), c.ok);
      if (c.ok) {
        EXPECT_EQ(v, static_cast<int>(c.value));
      }
    } else {
      double v = -1;
      ASSERT_EQ(scanReal(c.text, pos, v), c.ok);
      if (c.ok) {
        EXPECT_DOUBLE_EQ(v, c.value);
      }
    }
    EXPECT_EQ(pos, c.end);
  }
}

namespace {
// The report's lines without their line ends and trailing blanks.
std::vector<std::string> reportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The reflection tables of a report: the rows after each table's column
// heading, up to the next line that is not a row.
std::vector<std::vector<std::string>> reportTables(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> tables;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(" no.       H   K   L", 0) != 0) continue;
    tables.emplace_back();
    while (i + 1 < lines.size() && lines[i + 1].size() > 5 && lines[i + 1][4] >= '0' && lines[i + 1][4] <= '9' &&
           lines[i + 1][0] == ' ')
      tables.back().push_back(lines[++i]);
  }
  return tables;
}

std::vector<std::string> hklOf(const std::vector<std::string>& rows) {
  std::vector<std::string> hkl;
  for (const std::string& r : rows) hkl.push_back(r.substr(5, 15));
  return hkl;
}

std::string sampleReport(const std::string& path) {
  const ScherrerReport report = composeScherrerReport(qmtest::readFileBytes(path), kLab6);
  EXPECT_TRUE(report.rowsWithoutSize.empty());
  return report.text;
}
} // namespace

// The rows checked one by one below were computed apart from the program, from
// the report's formulas with pi = 3.141592654, lambda 1.54060 and the LaB6
// U, V, W:
//   2theta 100.490, FWHM 0.173: theta 0.876941 rad, beta_inst 0.043530,
//     beta 0.167434, D 82.437416 nm, ErrD 4.798228, WH 0.0012130,
//     ErrWH 0.0000727, sin theta 0.768786;
//   2theta 38.188, FWHM 0.173: theta 0.333253, beta_inst 0.035364,
//     beta 0.169347, D 55.158345, ErrD 2.838146, WH 0.0018130,
//     ErrWH 0.0001072, sin theta 0.327119;
//   2theta 70.819, FWHM 0.410: theta 0.618012, beta_inst 0.035149,
//     beta 0.408491, D 26.512820, ErrD 0.784078, WH 0.0037718,
//     ErrWH 0.0000928, sin theta 0.579416.

// A real run of two phases and one cycle: the engine prints both reflection
// tables once, after the cycle; both are in the report, with both cells.
TEST(ScherrerReportSamples, TwoPhasesOfOneCycleGiveBothTables) {
  QM_REQUIRE_SAMPLE(path, "engine/two-phases-one-cycle.out");
  const std::vector<std::string> lines = reportLines(sampleReport(path));
  const std::vector<std::string> head(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 24));
  const std::vector<std::string> expectedHead = {
      " NUMBER OF PHASES=    2",
      " WAVELENGTHS=    1.54060",
      " NUMBER OF CYCLES =    1",
      "0PHASE  1: Cu3Au",
      "0CELL PARAMETERS=",
      "   3.749013   0.000181",
      "   3.749013   0.000181",
      "   3.749013   0.000181",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "Volume=    52.693(+/-)  0.009 UCW=  387.59 U.C.Density =  12.219 gr/cm^3",
      "0PHASE  2: Au (fixed, small)",
      "0CELL PARAMETERS=",
      "   4.078600   0.000000",
      "   4.078600   0.000000",
      "   4.078600   0.000000",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "Volume=    67.847(+/-)  0.000 UCW=  787.87 U.C.Density =  19.290 gr/cm^3",
      " PHASE =  1 => %MASS =  76.34(+/-) 48.53  %MOLAR =  62.12(+/-) 39.49",
      " PHASE =  2 => %MASS =  23.66(+/-)  0.00  %MOLAR =  37.88(+/-)  0.00",
      "1PHASE NO. =   1     PHASE NAME Cu3Au",
  };
  EXPECT_EQ(head, expectedHead);

  const auto tables = reportTables(lines);
  ASSERT_EQ(tables.size(), 2u);
  // Only the CODE 1 rows of each table (the alpha-2 rows are left out).
  const std::vector<std::string> hkl1 = {
      "      0   0   1", "      0   1   1", "      1   1   1", "      0   0   2", "      0   1   2",
      "      1   1   2", "      0   2   2", "      0   0   3", "      1   2   2", "      0   1   3",
      "      1   1   3", "      2   2   2", "      0   2   3", "      1   2   3"};
  const std::vector<std::string> hkl2 = {"      1   1   1", "      0   0   2", "      0   2   2",
                                         "      1   1   3", "      2   2   2", "      0   0   4"};
  EXPECT_EQ(hklOf(tables[0]), hkl1);
  EXPECT_EQ(hklOf(tables[1]), hkl2);
  ASSERT_EQ(tables[0].size(), 14u);
  EXPECT_EQ(tables[0][13], "   14      1   2   3   100.490     0.173   82.4374    4.7982   0.00121   0.00007    0.7688");
  EXPECT_EQ(tables[1][0], "    1      1   1   1    38.188     0.173   55.1583    2.8381   0.00181   0.00011    0.3271");
  // The second table comes after the second phase's heading line.
  const auto second = std::find(lines.begin(), lines.end(), "1PHASE NO. =   2     PHASE NAME Au (fixed, small)");
  ASSERT_NE(second, lines.end());
  EXPECT_EQ(*(second + 1), "Scherrer\xB4s equation:");
}

// A real run that converged after 10 of the 30 cycles asked for: the cell is
// that of cycle 10, the last the listing holds.
TEST(ScherrerReportSamples, EarlyConvergedRunGivesTheCellOfItsLastCycle) {
  QM_REQUIRE_SAMPLE(path, "engine/converged-early.out");
  const std::vector<std::string> lines = reportLines(sampleReport(path));
  const std::vector<std::string> head(lines.begin(), lines.begin() + std::min<std::size_t>(lines.size(), 15));
  const std::vector<std::string> expectedHead = {
      " NUMBER OF PHASES=    1",
      " WAVELENGTHS=    1.54060",
      " NUMBER OF CYCLES =   30",
      "0PHASE  1: Cu3Au",
      "0CELL PARAMETERS=",
      "   3.750300   0.000525",
      "   3.750300   0.000525",
      "   3.750300   0.000525",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "    90.0000     0.0000",
      "Volume=    52.747(+/-)  0.025 UCW=  387.59 U.C.Density =  12.206 gr/cm^3",
      " PHASE =  1 => %MASS = 100.00(+/-)  0.00  %MOLAR = 100.00(+/-)  0.00",
      "1PHASE NO. =   1     PHASE NAME Cu3Au",
      "Scherrer\xB4s equation:",
  };
  EXPECT_EQ(head, expectedHead);
  const auto tables = reportTables(lines);
  ASSERT_EQ(tables.size(), 1u);
  ASSERT_EQ(tables[0].size(), 14u);
  EXPECT_EQ(tables[0][6], "    7      0   2   2    70.819     0.410   26.5128    0.7841   0.00377   0.00009    0.5794");
  EXPECT_EQ(lines.back(), tables[0].back());
}
