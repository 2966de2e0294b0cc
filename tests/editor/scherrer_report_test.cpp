// The crystallite-size report made from engine listings: exact report texts
// from hand-written listings, and the listings that cannot give a report.
#include "tests/support/samples.h"
#include "tools/core/scherrer_report.h"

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

// Header keys in their own order, the cell of the last cycle only, the first
// tables only (as many as cycles), repeated table heads, rows of other codes,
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
      {"no phase count: no line for it",
       "WAVELENGTHS= 1.54056\nNUMBER OF CYCLES = 1\n0NO.  CODE\n", kLab6,
       crlf({" WAVELENGTHS=    1.54056", " NUMBER OF CYCLES =    1"}) + tableHead(kDefaultUvw)},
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
      {"no cycle block of the last cycle: no cell",
       kListingHead + " CYCLE NUMBER=    2\n0PHASE 1\n Volume= 1\n", kLab6, kHeader},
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
      {"empty", "", "no \"NUMBER OF CYCLES =\" line among its first header lines"},
      {"no wavelength", "NUMBER OF CYCLES = 1\n", "no \"WAVELENGTHS=\" line among its first header lines"},
      {"three matches end the header",
       "NUMBER OF PHASES= 1\nNUMBER OF PHASES= 1\nNUMBER OF CYCLES = 1\nWAVELENGTHS= 1.5\n",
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
