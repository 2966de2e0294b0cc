// The lines of the wizard's first block, the rest of the global block and
// the scattering sets, composed from plain values: counts read as numbers,
// both engine dialects, unchosen choices, the background models, the
// first wavelength of the 9411 dialect.
#include "wizard/core/first_block.h"

#include "tests/editor/qstring_print.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {
QString blanks(int n) { return QString(n, u' '); }

// A block with every choice made and the values of the Defaults buttons.
FirstBlockValues typical(bool dialect9411) {
  FirstBlockValues v;
  v.dialect9411 = dialect9411;
  v.title = "Title";
  v.jobType = 0;
  v.profile = 5;
  v.background = 0;
  v.instrument = 0;
  v.orientation = 1;
  v.asymmetry = 0;
  v.roughness = 1;
  v.dataFormat = 0;
  v.phases = 2;
  v.internalStandard = "0";
  v.instrument9 = {"1.5405", "1.5443", ".5000", "90.0000", "8.0000", ".8009", "1.0000", "35.0000", "00.0000"};
  v.cycles = {"1", ".10", ".95", ".95", ".95", ".95"};
  return v;
}
} // namespace

TEST(Counts, TypedCountsAreReadAsNumbers) {
  const struct {
    const char* typed;
    std::optional<int> value;
  } cases[] = {
      {"2", 2},        {"02", 2},          {" 2", 2},           {"2 ", 2},   {"+3", 3},          {"0", 0},
      {"00", 0},       {" 0", 0},          {"9999", 9999},      {"", {}},    {" ", {}},          {"-1", {}},
      {"2.0", {}},     {"2,", {}},         {"two", {}},         {"2 2", {}}, {"+", {}},          {"1e3", {}},
      {"99999999999", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(countValue(c.typed), c.value);
  }
}

TEST(FirstBlock, TheFirstWavelengthOfThe9411DialectGainsAPointOnlyWhenItHasNone) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {{"1", "1."},        {"1.5405", "1.5405"}, {"1.", "1."}, {"1,5405", "1,5405"},
               {"15405", "15405."}, {"", ""},             {" ", " "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(wavelengthWithPoint(c.typed), c.written);
    // A second pass leaves it as the first made it.
    EXPECT_EQ(wavelengthWithPoint(wavelengthWithPoint(c.typed)), c.written);
  }
}

TEST(FirstBlock, LineTwoInBothDialects) {
  // 9807: twelve fields, the roughness model counted from 1.
  EXPECT_EQ(firstBlockLines(typical(false))[1],
            "   0   5   2   0   0   0   0   1   0   2   0   0" + blanks(9) + "LINE 2.1");
  // 9411: no asymmetry, data format or internal standard.
  EXPECT_EQ(firstBlockLines(typical(true))[1], "   0   5   2   0   0   0   0   1   2" + blanks(28) + "LINE 2");
  // The internal-standard phase is a whole number: no blank after its digits.
  FirstBlockValues standard = typical(false);
  standard.internalStandard = " 2 ";
  EXPECT_EQ(firstBlockLines(standard)[1].mid(40, 8), "   0   2");

  const struct {
    const char* name;
    int roughness;
    const char* field;
  } roughness[] = {{"combination", 0, "   1"}, {"Pitschke", 3, "   4"}, {"none chosen", -1, "  -1"}};
  for (const auto& r : roughness) {
    SCOPED_TRACE(r.name);
    FirstBlockValues v = typical(false);
    v.roughness = r.roughness;
    EXPECT_EQ(firstBlockLines(v)[1].mid(36, 4), r.field);
    v.dialect9411 = true;
    EXPECT_EQ(firstBlockLines(v)[1].mid(32, 4), r.field);
  }
}

// Step one lets only the profile stay unchosen ("Uncheck"): a negative
// profile asks the engine to convert a 9411 file.
TEST(FirstBlock, AnUncheckedProfileWritesMinusOne) {
  FirstBlockValues v = typical(false);
  v.profile = -1;
  v.phases = 1;
  EXPECT_EQ(firstBlockLines(v)[1], "   0  -1   1   0   0   0   0   1   0   2   0   0" + blanks(9) + "LINE 2.1");
  v.dialect9411 = true;
  EXPECT_EQ(firstBlockLines(v)[1], "   0  -1   1   0   0   0   0   1   2" + blanks(28) + "LINE 2");
}

TEST(FirstBlock, TheNumberOfCyclesIsWrittenWithoutTheBlanksAroundIt) {
  for (const char* typed : {"5 ", " 5", "5"}) {
    SCOPED_TRACE(typed);
    FirstBlockValues v = typical(false);
    v.cycles[0] = typed;
    EXPECT_EQ(firstBlockLines(v)[4], "   5 .10 .95 .95 .95 .95" + blanks(33) + "CYCLS EPS RELAX P_CALC");
  }
}

TEST(FirstBlock, BackgroundModelsAndTheLinesTheyAnnounce) {
  const std::vector<TextPair> points = {{"20.0", "100"}, {"60.0", "80"}, {"100.", "90"}};
  struct Case {
    const char* name;
    int background;
    QString field;
    QStringList extra; // the lines after line 5
    bool line22;
  };
  const Case cases[] = {
      {"refined polynomial", 0, "   0", {}, false},
      {"read from a file", 1, "   1", {}, false},
      {"interpolated", 2, "   3", {"    20.0    100.", "    60.0     80.", "    100.     90."}, false},
      // The physically based background announces no points and gets none.
      {"physically based", 3, "  -1", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstBlockValues v = typical(false);
    v.background = c.background;
    v.backgroundPoints = points;
    v.absorption = 1;
    v.backgroundModule = 2;
    const QStringList lines = firstBlockLines(v);
    EXPECT_EQ(lines[1].mid(12, 4), c.field);
    const int line3 = c.line22 ? 3 : 2;
    if (c.line22) {
      EXPECT_EQ(lines[2], "   1   2" + blanks(49) + "LINE 2.2");
    }
    EXPECT_TRUE(lines[line3].endsWith("LINE 3"));
    EXPECT_EQ(lines.mid(line3 + 3), c.extra);
  }
  // A background dialog left without a choice gives the engine's first items.
  FirstBlockValues v = typical(false);
  v.background = 3;
  EXPECT_EQ(firstBlockLines(v)[2], "   0   0" + blanks(49) + "LINE 2.2");
}

TEST(FirstBlock, EveryExcludedRegionIsWrittenAndAnnounced) {
  FirstBlockValues v = typical(false);
  v.excludedRegions = {{"0.0", "10.0"}, {"140", "180"}, {"", ""}};
  v.scatteringSets = 12;
  const QStringList lines = firstBlockLines(v);
  EXPECT_EQ(lines[1].mid(16, 8), "   3  12");
  EXPECT_EQ(lines.mid(5), (QStringList{"     0.0    10.0", "    140.    180.", blanks(16)}));
}

TEST(FirstBlock, OutputFlagsOfBothDialects) {
  struct Case {
    const char* name;
    OutputFlags flags;
    const char* line9411; // the 11 flag columns
    const char* line9807; // the 21 flag columns
  };
  OutputFlags all;
  for (bool* b : {&all.iot, &all.ipl, &all.ipc1, &all.ipc2, &all.ipc3, &all.mat, &all.nxt, &all.lst, &all.ecalst2,
                  &all.ecalst3, &all.ipl1, &all.ipl2, &all.iplst1, &all.iplst2, &all.ploss, &all.plcal, &all.plpol,
                  &all.plcom, &all.pldis, &all.plam, &all.plotbig})
    *b = true;
  OutputFlags ipc1, ipc3, ipl2, iplst1, plots;
  ipc1.ipc1 = true;
  ipc3.ipc3 = true;
  ipl2.ipl2 = true;
  iplst1.iplst1 = true;
  plots.ploss = plots.plcom = plots.plotbig = true;
  const Case cases[] = {
      {"none", OutputFlags{}, "00000000000", "00000 00000 00000 000"},
      {"all", all, "11211111112", "11311 11110 21111 111"},
      {"ipc1 only", ipc1, "00100000000", "00100 00000 00000 000"},
      {"ipc3 only", ipc3, "00000000000", "00300 00000 00000 000"},
      // The 9807 column 11 stays 0: that dialect's wizard writes no plot-control line.
      {"ipl2 only", ipl2, "00000000010", "00000 00000 00000 000"},
      {"iplst1 only", iplst1, "00000000001", "00000 00000 10000 000"},
      {"plot files", plots, "00000000000", "00000 00000 01001 001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FirstBlockValues v = typical(true);
    v.flags = c.flags;
    EXPECT_EQ(firstBlockLines(v)[2], QString(c.line9411) + blanks(57) + "LINE 3");
    v.dialect9411 = false;
    EXPECT_EQ(firstBlockLines(v)[2], QString(c.line9807) + blanks(36) + "LINE 3");
  }
}

TEST(FirstBlock, WavelengthsAndCyclesLines) {
  FirstBlockValues v = typical(false);
  // Real values, each with a decimal point; a longer one is written whole.
  v.instrument9 = {"1,5405", "", "123456789", "90", "8", ".8", "1", " 35 ", ".2"};
  EXPECT_EQ(firstBlockLines(v)[3], "  1.5405        123456789.     90.      8.      .8      1.     35.      .2");
  v.dialect9411 = true;
  EXPECT_EQ(firstBlockLines(v)[3], "  1.5405        123456789.     90.      8.      .8      1.     35.    LINE 4");
  // The number of cycles is a count; the convergence limit, the relaxation
  // factors and the range are real values.
  v.cycles = {"10", "1", "1,0", ".95", " .9", ""};
  v.jobType = 2;
  v.range = {"10", ".02", "100"};
  EXPECT_EQ(firstBlockLines(v)[4], "  10  1. 1.0 .95  .9         10.     .02    100." + blanks(9) + "CYCLS EPS RELAX P_CALC");

  // Cycles; the pattern-calculation job types add the range and a shorter gap.
  const struct {
    int jobType;
    QString line;
  } cases[] = {
      {0, "   1 .10 .95 .95 .95 .95" + blanks(33) + "CYCLS EPS RELAX P_CALC"},
      {1, "   1 .10 .95 .95 .95 .95" + blanks(33) + "CYCLS EPS RELAX P_CALC"},
      {2, "   1 .10 .95 .95 .95 .95    10.0    .020   100.0" + blanks(9) + "CYCLS EPS RELAX P_CALC"},
      {3, "   1 .10 .95 .95 .95 .95    10.0    .020   100.0" + blanks(9) + "CYCLS EPS RELAX P_CALC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jobType);
    FirstBlockValues w = typical(false);
    w.jobType = c.jobType;
    w.range = {"10.0", ".020", "100.0"};
    EXPECT_EQ(firstBlockLines(w)[4], c.line);
  }
}

TEST(FirstBlock, RestOfTheGlobalBlock) {
  GlobalBlockValues v;
  v.refinedCount = "0";
  // Every value and codeword is a real: typed without a point it gains one.
  v.values = {".0000", "-.0183", ".0000", "0", ".0000", "1", ".0000"};
  v.codewords = {"00.0000", "11", "", "", "", "", ""};
  v.background = {"38.6419", "116.9530", "134.7693", ".0000", "0", "1234567890"};
  v.backgroundCodewords = {"31.0000", "41.0000", "181", ".0000", ".0000", ".0000"};
  v.monochromator = {"1", ".01", ",02"};
  v.monochromatorCodewords = {"21.00", "", "0"};
  const QStringList plain = {
      "       0" + blanks(49) + "PARAMS REFINED",
      "   .0000  -.0183   .0000      0.   .0000      1.   .0000 ZER DISP TRANS p q r t",
      " 00.0000     11." + blanks(40) + " CODEWORDS",
      "  38.6419 116.9530 134.7693    .0000       0.1234567890.   BACKGROUND",
      "  31.0000  41.0000     181.    .0000    .0000    .0000   CODEWORDS",
  };
  EXPECT_EQ(globalBlockLines(v), plain);
  EXPECT_EQ(globalBlockCodewords(v), QStringList({"00.0000", "11", "", "", "", "", "", "31.0000", "41.0000", "181",
                                                  ".0000", ".0000", ".0000"}));
  // The physically based background adds am, mon1, mon2 and their codewords
  // after the global codewords.
  v.backgroundModel = 3;
  QStringList physical = plain;
  physical.insert(3, "      1.     .01     .02" + blanks(33) + "AM MON1 MON2");
  physical.insert(4, "   21.00              0." + blanks(33) + "CODEWORDS");
  EXPECT_EQ(globalBlockLines(v), physical);
  EXPECT_EQ(globalBlockCodewords(v).mid(7, 3), QStringList({"21.00", "", "0"}));
  EXPECT_EQ(globalBlockCodewords(v).size(), 16);

  // A background read from a file or interpolated between points (or none
  // chosen) has no coefficients for the engine to read: neither they nor
  // their codewords are written, and those codewords refine nothing.
  for (int model : {1, 2, -1}) {
    SCOPED_TRACE(model);
    v.backgroundModel = model;
    EXPECT_EQ(globalBlockLines(v), plain.mid(0, 3));
    EXPECT_EQ(globalBlockCodewords(v), QStringList({"00.0000", "11", "", "", "", "", ""}));
  }
}

TEST(ScatteringSets, SymbolLeftJustifiedAndFieldsNeverCut) {
  EXPECT_EQ(scatteringSetHeader("Fe", "-1.179", "3.204", "55.847"), "Fe    -1.179   3.204  55.847");
  EXPECT_EQ(scatteringSetHeader("O2-", "", "", ""), "O2- " + blanks(24));
  // The fields after the symbol are reals: each gains a point where it has none.
  EXPECT_EQ(scatteringSetHeader("Fe3+X", "1", "2", "3"), "Fe3+X      1.      2.      3.");
  EXPECT_EQ(neutronScatteringSet("Ti", "-.3438", "47.88"), "Ti    -.3438   47.88");
  EXPECT_EQ(neutronScatteringSet("Fe", "0,945", "56"), "Fe     0.945     56.");
  EXPECT_EQ(neutronScatteringSet("", "", ""), blanks(20));
  EXPECT_EQ(scatteringCoefficients({"11.7695", "4.7611", "7.3573", ".3072", "3.5222", "15.3535", "2.3045", "77",
                                    "1.0369"}),
            " 11.7695  4.7611  7.3573   .3072  3.5222 15.3535  2.3045     77.  1.0369");
  EXPECT_EQ(scatteringPoint("0.1", "8,5"), "     0.1     8.5");
  EXPECT_EQ(scatteringPoint("0", "12"), "      0.     12.");
  EXPECT_EQ(scatteringPoint("", ""), blanks(16));
  EXPECT_EQ(kEndOfPointTable, "-100");
  for (int job : {1, 3}) EXPECT_TRUE(neutronJob(job)) << job;
  for (int job : {-1, 0, 2}) EXPECT_FALSE(neutronJob(job)) << job;
}
