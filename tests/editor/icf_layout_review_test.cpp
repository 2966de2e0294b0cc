// Column-by-column checks of the composed ICF: every line type written out by
// hand from the layout tables (fields, widths, justification, comments) and
// compared with what ComposeIcf produces. Values and codewords are chosen
// distinct so that a field in the wrong place or order shows.
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

struct LayoutDoc {
  IcfGlobals g;
  Amostra s;
  CodewordTable t;

  LayoutDoc() {
    t.cutToTitleRow();
    t.writeTitles();
  }
  QStringList compose() const { return ComposeIcf(g, s, t); }
  Fase& addPhase(const QString& name) {
    Fase f(s.numFases() + 1);
    f.setName(name);
    s.addFase(f);
    g.Label49 = QString::number(s.numFases());
    return s.fases.back();
  }
  Atomo& addAtom(int k, const QString& label) {
    Fase& f = s.fases[static_cast<std::size_t>(k)];
    Atomo a(f.numAtomos() + 1);
    a.setLabel(label);
    f.addAtomo(a);
    f.setAtomCountText(QString::number(f.numAtomos()));
    return f.atomos.back();
  }
  void refine(int phase, int atom, std::initializer_list<const char*> names) {
    for (const char* n : names) t.AddRefinedParameter(phase, atom, QString::fromLatin1(n));
  }
};

// Compares the lines with their lengths, so trailing blanks and shifted
// columns show.
void expectLines(const QStringList& got, int from, const QStringList& want) {
  ASSERT_GE(got.size(), from + want.size());
  for (int i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[from + i], want[i]) << "line " << from + i + 1;
    EXPECT_EQ(got[from + i].size(), want[i].size()) << "length of line " << from + i + 1;
  }
}

// ---------------------------------------------------------------------------
// Line 2: twelve fields of four columns.

TEST(IcfLayoutLine2, EveryFieldInItsColumns) {
  LayoutDoc d;
  d.g.optjobtyp = 1;
  d.g.optnprof = 3;
  d.g.optnbckgd = 1;
  d.g.excludedRegions = {{"5.", "6."}, {"7.", "8."}};
  IcfScatteringSet set;
  set.mode = "1";
  set.nam = "H";
  set.dfp = "-0.3739";
  set.aw = "1.008";
  d.g.scatteringSets = {set};
  d.g.optinstrm = 1;
  d.g.optipref = 0;
  d.g.optasym = 1;
  d.g.optiabsr = 2;
  d.g.optidata = 7;
  d.g.internalStandardPhase = 0;
  const QStringList l = d.compose();
  EXPECT_EQ(l[1], "   1   3   0   1   2   1   1   0   1   3   7   0" + blanks(9) + "LINE 2.1");
  EXPECT_EQ(l[1].indexOf("LINE 2.1"), 57);
  // Regions then the one-line neutron set, then line 6.
  expectLines(l, 5, {"      5.      6.", "      7.      8.", "H    -0.3739   1.008",
                     "       0" + blanks(49) + "PARAMS REFINED"});
}

TEST(IcfLayoutLine2, SurfaceRoughnessIsTheItemPlusOne) {
  for (int item = 0; item < 4; ++item) {
    LayoutDoc d;
    d.g.optiabsr = item;
    EXPECT_EQ(d.compose()[1].mid(36, 4), "   " + QString::number(item + 1)) << item;
  }
}

// ---------------------------------------------------------------------------
// Line 3: one flag per column; each box ticked alone sets only its column.

struct FlagCase {
  const char* name;
  std::function<void(IcfGlobals&)> tick;
  int column; // 1-based
  char value;
};

TEST(IcfLayoutLine3, EachBoxAloneSetsOnlyItsColumn) {
  // Every box unticked: column 3 is "1" (ipc2 unticked), column 13 "0".
  const QString base = "00100 00000 00000 000";
  const FlagCase cases[] = {
      {"iot", [](IcfGlobals& g) { g.iot = true; }, 1, '1'},
      {"ipl", [](IcfGlobals& g) { g.ipl = true; }, 2, '1'},
      {"ipc2 with RadioButton3", [](IcfGlobals& g) { g.ipc2 = true; g.RadioButton3 = true; }, 3, '2'},
      {"ipc2 with RadioButton4",
       [](IcfGlobals& g) { g.ipc2 = true; g.RadioButton3 = false; g.RadioButton4 = true; }, 3, '3'},
      {"ipc1 alone", [](IcfGlobals& g) { g.ipc1 = true; }, 3, '1'},
      {"mat", [](IcfGlobals& g) { g.mat = true; }, 4, '1'},
      {"nxt", [](IcfGlobals& g) { g.nxt = true; }, 5, '1'},
      {"lst", [](IcfGlobals& g) { g.lst = true; }, 7, '1'},
      {"ecalst2", [](IcfGlobals& g) { g.ecalst2 = true; }, 8, '1'},
      {"ecalst3", [](IcfGlobals& g) { g.ecalst3 = true; }, 9, '1'},
      {"ipl1", [](IcfGlobals& g) { g.ipl1 = true; }, 10, '1'},
      {"ipl2", [](IcfGlobals& g) { g.ipl2 = true; }, 11, '1'},
      {"iplst1", [](IcfGlobals& g) { g.iplst1 = true; }, 13, '1'},
      {"iplst1 with iplst2", [](IcfGlobals& g) { g.iplst1 = g.iplst2 = true; }, 13, '2'},
      {"iplst2 alone", [](IcfGlobals& g) { g.iplst2 = true; }, 13, '0'},
      {"ploss", [](IcfGlobals& g) { g.ploss = true; }, 14, '1'},
      {"plcal", [](IcfGlobals& g) { g.plcal = true; }, 15, '1'},
      {"plpol", [](IcfGlobals& g) { g.plpol = true; }, 16, '1'},
      {"plcom", [](IcfGlobals& g) { g.plcom = true; }, 17, '1'},
      {"pldis", [](IcfGlobals& g) { g.pldis = true; }, 19, '1'},
      {"plam", [](IcfGlobals& g) { g.plam = true; }, 20, '1'},
      {"plotbig", [](IcfGlobals& g) { g.plotbig = true; }, 21, '1'},
  };
  for (const FlagCase& c : cases) {
    LayoutDoc d;
    IcfGlobals& g = d.g;
    g.iot = g.ipl = g.ipc1 = g.ipc2 = g.RadioButton3 = g.RadioButton4 = g.mat = g.nxt = false;
    g.lst = g.ecalst2 = g.ecalst3 = g.ipl1 = g.ipl2 = g.iplst1 = g.iplst2 = false;
    g.ploss = g.plcal = g.plpol = g.plcom = g.pldis = g.plam = g.plotbig = false;
    g.iscale = "10";
    g.idif = "5";
    c.tick(g);
    QString want = base;
    want[c.column - 1] = QLatin1Char(c.value);
    EXPECT_EQ(d.compose()[2], want + blanks(36) + "LINE 3") << c.name;
  }
}

// ---------------------------------------------------------------------------
// Lines 4 to 10 with a value of its own in every field.

TEST(IcfLayoutGlobal, InstrumentLineNineFieldsOfEight) {
  LayoutDoc d;
  d.g.lambda1 = "1.5406";
  d.g.lambda2 = "1.5444";
  d.g.ratio = "0.5";
  d.g.bkpos = "30.";
  d.g.wdt = "6";
  d.g.cthm = "0,8009";
  d.g.tmr = "1.";
  d.g.rlim = "40";
  d.g.sw = "0.05";
  const QString want =
      "  1.5406  1.5444     0.5     30.      6.  0.8009      1.     40.    0.05";
  EXPECT_EQ(d.compose()[3], want);
  EXPECT_EQ(want.size(), 72);
}

TEST(IcfLayoutGlobal, CyclesLineOfTheCalculationOnlyJobs) {
  LayoutDoc d;
  d.g.optjobtyp = 3;
  d.g.mcycle = "12";
  d.g.eps = "0.1";
  d.g.relax1 = "1";
  d.g.relax2 = ".9";
  d.g.relax3 = "0,8";
  d.g.relax4 = ".7";
  d.g.thmin = "5.00";
  d.g.step = ".02";
  d.g.thmax = "120,5";
  EXPECT_EQ(d.compose()[4], "  12 0.1  1.  .9 0.8  .7    5.00     .02   120.5");
}

TEST(IcfLayoutGlobal, GlobalParametersAndBackgroundWithTheirCodewords) {
  LayoutDoc d;
  d.g.zer = "0.01";
  d.g.disp = "-0.05";
  d.g.transp = "0,002";
  d.g.p = "1";
  d.g.Edit14 = "0.3";
  d.g.r = "1.0000";
  d.g.t = ".5";
  d.g.back1 = "100";
  d.g.back2 = "-2,5";
  d.g.back3 = ".3E-2";
  d.g.back4 = "0.0001";
  d.g.back5 = "1E5";
  d.g.back6 = "7.25";
  // Refined in the reverse order of the line, so that each field's number
  // tells where it came from.
  d.refine(-1, -1, {"t", "r", "q", "p", "transp", "disp", "zer"});
  d.refine(-1, -1, {"back1", "back2", "back3", "back4", "back5", "back6"});
  d.t.setCell(6, CodewordTable::kValue, "60.50"); // disp with multiplier 0.50
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 10);
  expectLines(l, 5,
              {"      13" + blanks(49) + "PARAMS REFINED",
               "    0.01   -0.05   0.002      1.     0.3  1.0000      .5 ZER DISP TRANS p q r t",
               "   71.00   60.50   51.00   41.00   31.00   21.00   11.00 CODEWORDS",
               "     100.     -2.5    .3E-2   0.0001     1.E5     7.25   BACKGROUND",
               "    81.00    91.00   101.00   111.00   121.00   131.00   CODEWORDS"});
}

// ---------------------------------------------------------------------------
// A whole phase block: every phase and atom value distinct, every refinable
// value refined under a number of its own.

TEST(IcfLayoutPhase, EveryLineOfAPhaseWithOneAtom) {
  LayoutDoc d;
  Fase& f = d.addPhase("Corundum");
  f.setFormulaUnits("6");
  f.setAfqpa("1.0000");
  f.setPrefDir1("0");
  f.setPrefDir2("0");
  f.setPrefDir3("1");
  f.setWtis("");
  f.setSpaceGroup("R -3 C");
  f.setScale(".543E-03");
  f.setOverallB("0.45");
  f.setFwhmU("0.01");
  f.setFwhmV("-0.02");
  f.setFwhmW("0.03");
  f.setFwhmCT("0.1");
  f.setFwhmZ("0.2");
  f.setFwhmX("0.3");
  f.setFwhmY("0.4");
  f.setCellA("4.7587");
  f.setCellB("4.7587");
  f.setCellC("12.9929");
  f.setCellAlpha("90");
  f.setCellBeta("90.0");
  f.setCellGamma("120.0000");
  f.setG1("0.5");
  f.setG2("1");
  f.setAsymmetry("-0.025");
  f.setNaLow("1.2");
  f.setNbLow("0.01");
  f.setNcLow("0");
  f.setNaHigh("0.9");
  f.setNbHigh("0,02");
  f.setNcHigh(".003");
  f.setSp7("1.5");
  Atomo& a = d.addAtom(0, "Al");
  a.setMultiplicity("12");
  a.setScatteringName("AL+3");
  a.setX(".00000");
  a.setY("0.5");
  a.setZ(".35220");
  a.setIsoB(".30");
  a.setOccupancy("1.");
  a.setBeta11("0.001");
  a.setBeta22("0.002");
  a.setBeta33("0.003");
  a.setBeta12("0");
  a.setBeta13("-0,0005");
  a.setBeta23(".00000");
  // Numbers 1..25 for the phase values, last line first; 26..36 for the atom.
  d.refine(0, -1, {"sp7", "nch", "nbh", "nah", "ncl", "nbl", "nal", "ap", "g2", "g1",
                   "gamma", "beta", "alpha", "c", "b", "a", "y", "x", "z", "ct", "w", "v",
                   "u", "q", "sf"});
  d.refine(0, 0, {"b23", "b13", "b12", "b33", "b22", "b11", "n", "b0", "z", "y", "x"});
  d.t.setCell(25, CodewordTable::kValue, "250.50"); // sf with multiplier 0.50

  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 10 + 3 + 4 + 14);
  EXPECT_EQ(l[5], "      36" + blanks(49) + "PARAMS REFINED");
  expectLines(
      l, 10,
      {
          "Corundum" + blanks(49) + "PHASE NUMBER  1",
          "   1   6 1.0000   0.  0.  1." + blanks(7) + blanks(22) + "#ATMS #FU AFQPA PREFDIR",
          "R -3 C" + blanks(51) + "SPACE GROUP",
          "Al     12 AL+3   .000000 0.50000 .352200 .300000 1.00000  LBL M NTYP x y z B So",
          blanks(16) + "  361.00  351.00  341.00  331.00  321.00  CODEWORDS",
          "   0.001   0.002   0.003      0. -0.0005  .00000" + blanks(10) + "BETAS",
          "  311.00  301.00  291.00  281.00  271.00  261.00" + blanks(10) + "CODEWORDS",
          ".543E-03    0.45" + blanks(41) + "SCALE Bo(OVERALL)",
          "  250.50  241.00",
          "    0.01   -0.02    0.03     0.1     0.2     0.3     0.4 U V W CT Z X Y",
          "  231.00  221.00  211.00  201.00  191.00  181.00  171.00",
          // "90" gets its point before the alignment: 90.0000, the same number
          // as the 90.000 that aligning the bare text would give.
          "  4.7587  4.7587 12.9929 90.0000 90.0000120.0000" + blanks(9) + "CELL PARAMETERS",
          "  161.00  151.00  141.00  131.00  121.00  111.00",
          "    0.50    1.00  -0.025" + blanks(33) + "PREF1 PREF2 R/RCF_ASYM",
          "  101.00   91.00   81.00",
          "     1.2    0.01      0." + blanks(33) + "NA NB NC (MIX_PARAMS)",
          "   71.00   61.00   51.00",
          "     0.9    0.02    .003" + blanks(33) + "NA NB NC (HIGH SIDE)",
          "   41.00   31.00   21.00",
          "     1.5" + blanks(49) + "PEARSON ASYM.FACTOR",
          "   11.00",
      });
  // Comments start where the layout puts them.
  EXPECT_EQ(l[10].indexOf("PHASE NUMBER"), 57);
  EXPECT_EQ(l[11].indexOf("#ATMS"), 57);
  EXPECT_EQ(l[12].indexOf("SPACE GROUP"), 57);
  EXPECT_EQ(l[13].indexOf("LBL"), 58);
  EXPECT_EQ(l[14].indexOf("CODEWORDS"), 58);
  EXPECT_EQ(l[15].indexOf("BETAS"), 58);
  EXPECT_EQ(l[17].indexOf("SCALE"), 57);
  EXPECT_EQ(l[21].indexOf("CELL"), 57);
  EXPECT_EQ(l[29].indexOf("PEARSON"), 57);
}

// Two phases with two atoms each: every lookup takes the phase's and the
// atom's own index, and the phase number counts from 1.
TEST(IcfLayoutPhase, LookupsUseThePhaseAndAtomIndexes) {
  LayoutDoc d;
  d.addPhase("First");
  d.addAtom(0, "A1");
  d.addAtom(0, "A2");
  d.addPhase("Second");
  d.addAtom(1, "B1");
  d.addAtom(1, "B2");
  d.refine(1, -1, {"sf"});       // 1
  d.refine(1, 1, {"b0"});        // 2
  d.refine(0, 1, {"b11"});       // 3
  d.refine(1, 0, {"y"});         // 4
  d.refine(0, -1, {"alpha"});    // 5
  d.refine(1, 1, {"occ0"});      // 6: B2 with B1 on one site
  const QStringList l = d.compose();
  // Line 10, then per phase 3 + 2 * 4 + 14 lines.
  ASSERT_EQ(l.size(), 10 + 2 * 25);
  const int first = 10;
  const int second = first + 25;
  EXPECT_EQ(l[first], "First" + blanks(52) + "PHASE NUMBER  1");
  EXPECT_EQ(l[second], "Second" + blanks(51) + "PHASE NUMBER  2");
  const QString none = "     .00";
  // Phase 1 (index 0): atom A2's b11 and the phase's alpha.
  EXPECT_EQ(l[first + 4], blanks(16) + none + none + none + none + none + "  CODEWORDS");
  EXPECT_EQ(l[first + 10].left(8), "   31.00");
  EXPECT_EQ(l[first + 6].left(8), none);
  EXPECT_EQ(l[first + 12].left(8), none); // the scale of phase index 0 is not refined
  EXPECT_EQ(l[first + 16], none + none + none + "   51.00" + none + none);
  // Phase 2 (index 1): B1's y and occupancy, B2's B and occupancy, the scale.
  EXPECT_EQ(l[second + 4], blanks(16) + none + "   41.00" + none + none + "  -61.00  CODEWORDS");
  EXPECT_EQ(l[second + 8], blanks(16) + none + none + none + "   21.00   61.00  CODEWORDS");
  EXPECT_EQ(l[second + 12], "   11.00" + none);
  EXPECT_EQ(l[second + 16], QString(none).repeated(6));
}

// A value that fills its eight columns keeps them: the blank that the
// alignment puts in front of a leading point would push every later field
// one column to the right, where the engine reads them wrongly.
TEST(IcfLayoutPhase, AlignedValueFillingItsColumnsIsNotPushed) {
  LayoutDoc d;
  Fase& f = d.addPhase("Full");
  f.setG1(".1234567");
  Atomo& a = d.addAtom(0, "O1");
  a.setMultiplicity("4");
  a.setScatteringName("O-2");
  a.setX(".3333333");
  a.setY(".6666667");
  a.setZ(".25");
  a.setIsoB("0.5");
  a.setOccupancy("1");
  const QStringList l = d.compose();
  EXPECT_EQ(l[13], "O1      4 O-2   .3333333.6666667 .250000 0.50000 1.00000  LBL M NTYP x y z B So");
  EXPECT_EQ(l[10 + 3 + 4 + 6], ".1234567    .000    .100" + blanks(33) + "PREF1 PREF2 R/RCF_ASYM");
  // Read by columns, every value comes back whole.
  const IcfDocument back = ParseIcf(IcfBytes(l));
  ASSERT_EQ(back.sample.numFases(), 1);
  const Fase& g = back.sample.fases[0];
  EXPECT_EQ(StrToFloatDot(g.getG1()), StrToFloatDot(".1234567"));
  ASSERT_EQ(g.numAtomos(), 1);
  EXPECT_EQ(StrToFloatDot(g.atomos[0].getX()), StrToFloatDot(".3333333"));
  EXPECT_EQ(StrToFloatDot(g.atomos[0].getY()), StrToFloatDot(".6666667"));
  EXPECT_EQ(StrToFloatDot(g.atomos[0].getZ()), 0.25L);
}

// ---------------------------------------------------------------------------
// Occupancy: "occ" followed by the partner's index, compared as a whole.

TEST(IcfLayoutOccupancy, PartnerIndexIsComparedWhole) {
  LayoutDoc d;
  d.addPhase("Many");
  for (int j = 0; j < 13; ++j) d.addAtom(0, QString("A%1").arg(j));
  d.refine(0, 0, {"occ12"}); // atoms 0 and 12 share a site
  d.refine(0, 1, {"n"});     // atom 1 has its own occupancy
  const QStringList l = d.compose();
  auto occupancyOf = [&](int j) { return l[10 + 3 + 4 * j + 1].mid(48, 8); };
  EXPECT_EQ(occupancyOf(0), "   11.00");
  EXPECT_EQ(occupancyOf(1), "   21.00");
  EXPECT_EQ(occupancyOf(2), "     .00");
  EXPECT_EQ(occupancyOf(12), "  -11.00");
}

TEST(IcfLayoutOccupancy, RowsOfAnotherPhaseDoNotReachThisOne) {
  LayoutDoc d;
  d.addPhase("P");
  d.addAtom(0, "A");
  d.addAtom(0, "B");
  d.addPhase("Q");
  d.addAtom(1, "C");
  d.addAtom(1, "D");
  d.refine(1, 0, {"occ1"});
  const QStringList l = d.compose();
  auto occupancy = [&](int phase, int atom) { return l[10 + 25 * phase + 3 + 4 * atom + 1].mid(48, 8); };
  EXPECT_EQ(occupancy(0, 0), "     .00");
  EXPECT_EQ(occupancy(0, 1), "     .00");
  EXPECT_EQ(occupancy(1, 0), "   11.00");
  EXPECT_EQ(occupancy(1, 1), "  -11.00");
}

// ---------------------------------------------------------------------------
// Coordinates and cell tied by rows, mixed with rows of their own.

TEST(IcfLayoutTies, TieRowBesideAPlainRow) {
  LayoutDoc d;
  Fase& f = d.addPhase("T");
  f.setCellA("3.0000");
  f.setCellB("3.0000");
  f.setCellC("7.0000");
  f.setCellAlpha("90.0000");
  f.setCellBeta("90.0000");
  f.setCellGamma("120.0000");
  Atomo& a = d.addAtom(0, "O1");
  a.setX("0.1");
  a.setY("0.2");
  a.setZ("0.1");
  d.refine(0, -1, {"c", "a b g"});   // 1, 2
  d.refine(0, 0, {"y", "x z"});      // 3, 4
  const QStringList l = d.compose();
  EXPECT_EQ(l[10 + 4], blanks(16) + "   41.00   31.00   41.00     .00     .00  CODEWORDS");
  EXPECT_EQ(l[10 + 3 + 4 + 5], "   21.00   21.00   11.00     .00     .00   21.00");
}

// ---------------------------------------------------------------------------
// The order of every optional line in one file: line 2.2, a region, a set
// given as a table, the am/mon lines, lines 9 and 10, a phase without atoms
// and the line-printer plot.

TEST(IcfLayoutWhole, EveryOptionalLineInItsPlace) {
  LayoutDoc d;
  d.g.optnbckgd = 3;
  d.g.optias = 2;
  d.g.optfondo = 1;
  d.g.excludedRegions = {{"0", "5,5"}};
  IcfScatteringSet set;
  set.mode = "0";
  set.nam = "Cu";
  set.dfp = "-1.9";
  set.dfpp = "0.6";
  set.aw = "63.55";
  set.pairs = {{"0.0", "29."}, {"0.5", "12,5"}};
  d.g.scatteringSets = {set};
  d.g.ipl = true;
  d.g.iscale = "1000";
  d.g.idif = "200";
  d.addPhase("Empty");
  d.refine(-1, -1, {"am", "mon2", "back2"});
  d.refine(0, -1, {"sf"});
  const QString none = "     .00";
  const QStringList want = {
      "",
      "   0   5   1  -1   1   1   0   1   0   1   1   0" + blanks(9) + "LINE 2.1",
      "   2   1" + blanks(49) + "LINE 2.2",
      "01211 10000 10000 000" + blanks(36) + "LINE 3",
      " 1.54050 1.54430  .50000 90.0000  8.0000   .8009  1.0000 45.0000   .0000",
      "   5 .10 .95 .95 .95 .95" + blanks(33) + "CYCLS EPS RELAX P_CALC",
      "      0.     5.5",
      "Cu      -1.9     0.6   63.55",
      "     0.0     29.",
      "     0.5    12.5",
      "-100",
      "       4" + blanks(49) + "PARAMS REFINED",
      "   .0000   .0000   .0000   .0000   .0000  1.0000   .0000 ZER DISP TRANS p q r t",
      none.repeated(7) + " CODEWORDS",
      "   .0000   .0000   .0000" + blanks(33) + "AM MON1 MON2",
      "   11.00     .00   21.00" + blanks(33) + "CODEWORDS",
      "      .00      .00      .00      .00      .00      .00   BACKGROUND",
      "      .00    31.00      .00      .00      .00      .00   CODEWORDS",
      "Empty" + blanks(52) + "PHASE NUMBER  1",
      "   0     1.0000  .00 .00 .00" + blanks(7 + 22) + "#ATMS #FU AFQPA PREFDIR",
      blanks(57) + "SPACE GROUP",
      "",
      ".139E-02    .000" + blanks(41) + "SCALE Bo(OVERALL)",
      "   41.00" + none,
      "    .000    .000    .100    .000    .000    .000    .000 U V W CT Z X Y",
      none.repeated(7),
      QString("  .00000").repeated(6) + blanks(9) + "CELL PARAMETERS",
      none.repeated(6),
      "    .000    .000    .100" + blanks(33) + "PREF1 PREF2 R/RCF_ASYM",
      none.repeated(3),
      "    .100    .000    .000" + blanks(33) + "NA NB NC (MIX_PARAMS)",
      none.repeated(3),
      "    .000    .000    .000" + blanks(33) + "NA NB NC (HIGH SIDE)",
      none.repeated(3),
      "    .000" + blanks(49) + "PEARSON ASYM.FACTOR",
      none,
      "    1000     200" + blanks(41) + "LINE PRINTER PLOT",
  };
  const QStringList l = d.compose();
  EXPECT_EQ(l.size(), want.size());
  expectLines(l, 0, want);
  const QByteArray bytes = IcfBytes(l);
  EXPECT_EQ(bytes.count("\r\n"), want.size());
  EXPECT_TRUE(bytes.endsWith("LINE PRINTER PLOT\r\n"));
}

} // namespace
