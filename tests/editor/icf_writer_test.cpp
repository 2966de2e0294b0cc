#include "editor/core/icf_writer.h"

#include "qstring_print.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A document as the main window holds it: its global values, the sample and
// the codeword table.
struct Doc {
  IcfGlobals g;
  Amostra s;
  CodewordTable t;

  QStringList compose() const { return ComposeIcf(g, s, t); }

  // What File > New leaves: no phase, disp and back1 to back3 refined.
  void fileNew() {
    t.cutToTitleRow();
    t.writeTitles();
    for (const char* n : {"disp", "back1", "back2", "back3"}) t.AddRefinedParameter(-1, -1, n);
  }
  // "Add new phase": a fresh phase and the rows of its four refined values.
  Fase& addPhase() {
    const int k = s.numFases();
    s.addFase(Fase(k + 1));
    g.Label49 = QString::number(s.numFases());
    for (const char* n : {"sf", "w", "ap", "nal"}) t.AddRefinedParameter(k, -1, n);
    return s.fases.back();
  }
  Atomo& addAtom(int k) {
    Fase& f = s.fases[static_cast<std::size_t>(k)];
    f.addAtomo(Atomo(f.numAtomos() + 1));
    f.setAtomCountText(QString::number(f.numAtomos()));
    return f.atomos.back();
  }
  // The line that starts with the given text (the phase and atom blocks are
  // found by their comments).
  static int indexOf(const QStringList& lines, const QString& endsWith, int from = 0) {
    for (int i = from; i < lines.size(); ++i)
      if (lines[i].endsWith(endsWith)) return i;
    return -1;
  }
};

QString readFixture(const char* name) {
  const std::string bytes = qmtest::readFileBytes(qmtest::testDataDir() + "/icf/" + name);
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Compares line by line (with lengths, so trailing blanks show), then the
// bytes with their line ends.
void expectText(const QStringList& lines, const char* fixture) {
  const QString expected = readFixture(fixture);
  QStringList want = expected.split(QStringLiteral("\r\n"));
  ASSERT_EQ(want.takeLast(), QString()) << "fixture must end with CR LF";
  ASSERT_EQ(lines.size(), want.size());
  for (int i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(lines[i].size(), want[i].size()) << "length of line " << i + 1;
  }
  EXPECT_EQ(IcfText(lines), expected);
}

void expectReport(const Doc& d, const QString& fragment) {
  try {
    d.compose();
    ADD_FAILURE() << "composed without a report; expected: " << fragment.toStdString();
  } catch (const IcfCompositionError& e) {
    EXPECT_TRUE(e.message().contains(fragment)) << e.message().toStdString();
  }
}

// ---------------------------------------------------------------------------

TEST(IcfWriterGlobal, FreshMainWindowGivesTenLines) {
  const Doc d;
  expectText(d.compose(), "fresh_window.icf");
}

TEST(IcfWriterGlobal, FileNewRefinesDispAndThreeBackgroundCoefficients) {
  Doc d;
  d.fileNew();
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 10);
  EXPECT_EQ(l[5], "       4" + QString(49, ' ') + "PARAMS REFINED");
  EXPECT_EQ(l[7], "     .00   11.00     .00     .00     .00     .00     .00 CODEWORDS");
  EXPECT_EQ(l[9], "    21.00    31.00    41.00      .00      .00      .00   CODEWORDS");
}

TEST(IcfWriterGlobal, EveryLineEndsWithCrLf) {
  Doc d;
  d.fileNew();
  const QByteArray bytes = IcfBytes(d.compose());
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  EXPECT_EQ(bytes.count("\r\n"), 10);
  EXPECT_EQ(bytes.count('\n'), 10);
  EXPECT_EQ(bytes.count('\r'), 10);
}

TEST(IcfWriterGlobal, JobTypesOnLineFive) {
  struct Case {
    int job;
    const char* line5;
  };
  const Case cases[] = {
      {0, "   5 .10 .95 .95 .95 .95                                 CYCLS EPS RELAX P_CALC"},
      {1, "   5 .10 .95 .95 .95 .95                                 CYCLS EPS RELAX P_CALC"},
      {2, "   5 .10 .95 .95 .95 .95     10.    0.02    100."},
      {3, "   5 .10 .95 .95 .95 .95     10.    0.02    100."},
  };
  for (const Case& c : cases) {
    Doc d;
    d.g.optjobtyp = c.job;
    d.g.thmin = "10";
    d.g.step = "0,02";
    d.g.thmax = "100.";
    const QStringList l = d.compose();
    EXPECT_EQ(l[4], QString(c.line5)) << "job type " << c.job;
    EXPECT_EQ(l[1].left(4), "   " + QString::number(c.job));
  }
}

TEST(IcfWriterGlobal, ControlIntegersAndFlags) {
  Doc d;
  d.g.optnprof = 7;
  d.g.optinstrm = 1;
  d.g.optipref = 0;
  d.g.optasym = 1;
  d.g.optiabsr = 3;
  d.g.optidata = 6;
  d.g.internalStandardPhase = 2;
  d.g.iot = d.g.ipl2 = d.g.plotbig = d.g.iplst2 = true;
  d.g.RadioButton3 = false; // ipc2 ticked, second choice
  d.g.ipl = false;
  const QStringList l = d.compose();
  EXPECT_EQ(l[1], "   0   7   0   0   0   0   1   0   1   4   6   2         LINE 2.1");
  EXPECT_EQ(l[2], "10311 10001 20000 001" + QString(36, ' ') + "LINE 3");
  d.g.ipc2 = false;
  d.g.iplst1 = false;
  EXPECT_EQ(d.compose()[2].left(21), "10111 10001 00000 001");
}

TEST(IcfWriterGlobal, ValuesTypedWithoutPointOrWithCommaGetAPoint) {
  Doc d;
  d.fileNew();
  d.g.lambda1 = "2";
  d.g.lambda2 = "1,5443";
  d.g.ratio = "1E-3";
  d.g.bkpos = " 40 ";
  d.g.sw = "";
  d.g.mcycle = "10";
  d.g.eps = "1";
  d.g.zer = "-0,02";
  d.g.back1 = "2600";
  const QStringList l = d.compose();
  EXPECT_EQ(l[3], "      2.  1.5443   1.E-3     40.  8.0000   .8009  1.0000 45.0000        ");
  EXPECT_EQ(l[4].left(8), "  10  1.");
  EXPECT_EQ(l[6].left(8), "   -0.02");
  EXPECT_EQ(l[8].left(9), "    2600.");
}

TEST(IcfWriterGlobal, ChoiceWithoutItemIsReported) {
  Doc d;
  d.g.optnbckgd = -1;
  expectReport(d, "\"Background Model Control\"");
  Doc e;
  e.g.optjobtyp = 4;
  expectReport(e, "\"Job Type\"");
}

// ---------------------------------------------------------------------------

TEST(IcfWriterBackground, InterpolatedWithThreePointsAndRegions) {
  Doc d;
  d.fileNew();
  d.t.RemoveRefinedParameter(-1, -1, "back3");
  d.t.RemoveRefinedParameter(-1, -1, "back2");
  d.t.RemoveRefinedParameter(-1, -1, "back1");
  d.g.optnbckgd = 2;
  d.g.backgroundPoints = {{"10.", "120."}, {"50,5", "80"}, {"100.", "60.5"}};
  d.g.excludedRegions = {{"2.5", "10."}, {"80,0", "85"}};
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 8 + 3 + 2);
  EXPECT_EQ(l[1].mid(12, 8), "   3   2");
  EXPECT_EQ(l[5], "     10.    120.");
  EXPECT_EQ(l[6], "    50.5     80.");
  EXPECT_EQ(l[7], "    100.    60.5");
  EXPECT_EQ(l[8], "     2.5     10.");
  EXPECT_EQ(l[9], "    80.0     85.");
  EXPECT_EQ(l[10], "       1" + QString(49, ' ') + "PARAMS REFINED");
  EXPECT_TRUE(l[12].endsWith(" CODEWORDS"));
}

TEST(IcfWriterBackground, InterpolatedNeedsTwoPoints) {
  for (std::size_t points : {0u, 1u}) {
    Doc d;
    d.g.optnbckgd = 2;
    d.g.backgroundPoints.assign(points, IcfPair{"10.", "100."});
    expectReport(d, "The interpolated background needs at least two points.");
  }
}

TEST(IcfWriterBackground, ModelsOneAndTwoWriteNoCoefficientLines) {
  for (int model : {1, 2}) {
    Doc d;
    d.g.optnbckgd = model;
    d.g.backgroundPoints = {{"10.", "1."}, {"20.", "2."}};
    const QStringList l = d.compose();
    EXPECT_EQ(l[1].mid(12, 4), model == 1 ? "   1" : "   2");
    ASSERT_EQ(l.size(), model == 1 ? 8 : 10);
    EXPECT_TRUE(l.last().endsWith(" CODEWORDS"));
    EXPECT_EQ(Doc::indexOf(l, "BACKGROUND"), -1);
  }
  // A refined coefficient that the file cannot carry is reported.
  Doc d;
  d.fileNew();
  d.g.optnbckgd = 1;
  expectReport(d, "refined parameter 2 (\"back1\")");
}

TEST(IcfWriterBackground, PhysicallyBasedModel) {
  Doc d;
  d.fileNew();
  d.g.optnbckgd = 3;
  d.g.backgroundPoints = {{"10.", "1."}, {"20.", "2."}}; // not written for this model
  d.g.optias = 1;                                        // optfondo: none chosen, counts as 0
  d.g.am = "1,5";
  d.g.mon2 = "7";
  d.t.AddRefinedParameter(-1, -1, "mon1");
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 13);
  EXPECT_EQ(l[1].mid(12, 4), "  -1");
  EXPECT_EQ(l[2], "   1   0" + QString(49, ' ') + "LINE 2.2");
  EXPECT_TRUE(l[3].endsWith("LINE 3"));
  EXPECT_EQ(l[5].left(4), "   5"); // no point lines
  EXPECT_EQ(l[6], "       5" + QString(49, ' ') + "PARAMS REFINED");
  EXPECT_TRUE(l[7].endsWith("ZER DISP TRANS p q r t"));
  EXPECT_TRUE(l[8].endsWith(" CODEWORDS"));
  EXPECT_EQ(l[9], "     1.5   .0000      7." + QString(33, ' ') + "AM MON1 MON2");
  EXPECT_EQ(l[10], "     .00   51.00     .00" + QString(33, ' ') + "CODEWORDS");
  EXPECT_EQ(l[9].indexOf("AM MON1"), 57);
  EXPECT_TRUE(l[11].endsWith("BACKGROUND"));
  EXPECT_EQ(l[12], "    21.00    31.00    41.00      .00      .00      .00   CODEWORDS");

  // am refined under another model: reported, nothing composed.
  d.g.optnbckgd = 0;
  expectReport(d, "(\"mon1\")");
}

// ---------------------------------------------------------------------------

TEST(IcfWriterPhase, NewPhaseWithOneNewAtom) {
  Doc d;
  d.fileNew();
  d.addPhase();
  d.addAtom(0);
  expectText(d.compose(), "new_phase_one_atom.icf");
}

TEST(IcfWriterPhase, PhaseNameOf57And60Characters) {
  Doc d;
  d.addPhase().setName(QString(57, 'N'));
  d.addPhase().setName(QString(60, 'M'));
  const QStringList l = d.compose();
  const int p1 = Doc::indexOf(l, "PHASE NUMBER  1");
  const int p2 = Doc::indexOf(l, "PHASE NUMBER  2");
  ASSERT_GE(p1, 0);
  ASSERT_GE(p2, 0);
  EXPECT_EQ(l[p1], QString(57, 'N') + "PHASE NUMBER  1");
  EXPECT_EQ(l[p2], QString(60, 'M') + "PHASE NUMBER  2");
  EXPECT_EQ(l[p2].size(), 75);
}

TEST(IcfWriterPhase, SecondLineInTheEngineColumns) {
  Doc d;
  Fase& f = d.addPhase();
  f.setFormulaUnits("4");
  f.setAfqpa("0.8765");
  f.setPrefDir1("0");
  f.setPrefDir2("0");
  f.setPrefDir3("1");
  f.setWtis("25.00");
  const QStringList l = d.compose();
  const int p1 = Doc::indexOf(l, "PHASE NUMBER  1");
  //              #ATMS #FU AFQPA  _ PREF PREF PREF WTIS
  EXPECT_EQ(l[p1 + 1], "   0   4 0.8765   0.  0.  1.  25.00" + QString(22, ' ') +
                           "#ATMS #FU AFQPA PREFDIR");
  EXPECT_EQ(l[p1 + 1].indexOf("#ATMS"), 57);
}

TEST(IcfWriterPhase, CountsLineValuesWiderThanTheirColumnsAreRefused) {
  // Each would push the later fields of the line one column right, where the
  // engine reads other values.
  struct Case {
    const char* fu;
    const char* afqpa;
    const char* pref1;
    const char* message; // empty: written
  };
  const Case cases[] = {
      {" 4 ", "0.876543", "0", "Phase 1 (New Phase 1): Particle absorption factor: a number that fits 7 "
                               "columns, its decimal point included (typed: \"0.876543\")."},
      {"4", "1234567", "0", "Phase 1 (New Phase 1): Particle absorption factor: a number that fits 7 "
                            "columns, its decimal point included (typed: \"1234567\")."},
      {"12345", "1.0000", "1234", "Phase 1 (New Phase 1): Number of formula units in the unit cell: a "
                                  "number that fits 4 columns (typed: \"12345\"); Preferred orientation "
                                  "direction, first input box: a number that fits 4 columns, its decimal "
                                  "point included (typed: \"1234\")."},
      {" 1234 ", "0.87654", "-1.5", ""},
      {"4", "123456", "123", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afqpa);
    Doc d;
    Fase& f = d.addPhase();
    f.setFormulaUnits(c.fu);
    f.setAfqpa(c.afqpa);
    f.setPrefDir1(c.pref1);
    if (*c.message == '\0') {
      const QStringList l = d.compose();
      EXPECT_EQ(l[Doc::indexOf(l, "PHASE NUMBER  1") + 1].indexOf("#ATMS"), 57);
      continue;
    }
    try {
      d.compose();
      ADD_FAILURE() << "composed";
    } catch (const IcfCompositionError& e) {
      EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
    }
  }
}

TEST(IcfWriterPhase, PhaseWithoutAtomsGetsOneEmptyLine) {
  Doc d;
  d.addPhase();
  const QStringList l = d.compose();
  const int p1 = Doc::indexOf(l, "PHASE NUMBER  1");
  EXPECT_TRUE(l[p1 + 2].endsWith("SPACE GROUP"));
  EXPECT_EQ(l[p1 + 3], "");
  EXPECT_TRUE(l[p1 + 4].endsWith("SCALE Bo(OVERALL)"));
}

TEST(IcfWriterPhase, AtomLineInTheEngineColumns) {
  Doc d;
  d.addPhase();
  Atomo& a = d.addAtom(0);
  a.setLabel("Si1");
  a.setMultiplicity("192");
  a.setScatteringName("SI");
  a.setX("0,125");
  a.setY("1");
  a.setZ("-12.5");
  a.setIsoB("0.5");
  a.setOccupancy("1E-2");
  a.setBeta11("2");
  const QStringList l = d.compose();
  const int a1 = Doc::indexOf(l, "LBL M NTYP x y z B So");
  //              label  M    NTYP  x       y       z       B       So
  EXPECT_EQ(l[a1], "Si1   192 SI     0.12500 1.00000-12.5000 0.50000   1.E-2  LBL M NTYP x y z B So");
  EXPECT_EQ(l[a1].indexOf("SI"), 10);
  EXPECT_EQ(l[a1 + 2].left(16), "      2.  .00000");
}

TEST(IcfWriterPhase, AtomLabelLongerThanFourCharactersIsReported) {
  Doc d;
  d.addPhase();
  d.addAtom(0).setLabel("Oxygen12");
  expectReport(d, "\"Oxygen12\" of atom 1 of phase 1");
  d.s.fases[0].atomos[0].setLabel("O12a");
  EXPECT_NO_THROW(d.compose());
}

TEST(IcfWriterPhase, CountsAboveTheHeldListsAreReported) {
  Doc d;
  d.addPhase();
  d.g.Label49 = "2";
  expectReport(d, "announces 2 phases but holds 1");
  d.g.Label49 = "1";
  d.addAtom(0);
  d.s.fases[0].setAtomCountText("3");
  expectReport(d, "announces 3 atoms but holds 1");
  d.s.fases[0].setAtomCountText("x");
  EXPECT_THROW(d.compose(), ConvertError);
}

// ---------------------------------------------------------------------------

struct TieFixture {
  Doc d;
  int cellLine(const QStringList& l) { return Doc::indexOf(l, "CELL PARAMETERS") + 1; }
  QStringList codewords(const QString& line, int fields) {
    QStringList out;
    for (int i = 0; i < fields; ++i) out << line.mid(8 * i, 8).trimmed();
    return out;
  }
};

TEST(IcfWriterTies, CellTiesFollowTheRowsEvenAfterTheValuesChange) {
  struct Case {
    const char* tie;
    QStringList cell; // a, b, c, alpha, beta, gamma
    QStringList expected;
  };
  const Case cases[] = {
      {"a b c", {"5.0000", "5.0000", "5.0000", "90.0000", "90.0000", "90.0000"},
       {"51.00", "51.00", "51.00", ".00", ".00", ".00"}},
      {"a b g", {"3.1000", "3.1000", "5.0000", "90.0000", "90.0000", "120.0000"},
       {"51.00", "51.00", ".00", ".00", ".00", "51.00"}},
      {"a b c t", {".0000", ".0000", ".0000", ".0000", ".0000", ".0000"},
       {"51.00", "51.00", "51.00", ".00", ".00", ".00"}},
      {"a b", {"4.0000", "4.0000", "6.0000", "90.0000", "90.0000", "90.0000"},
       {"51.00", "51.00", ".00", ".00", ".00", ".00"}},
  };
  for (const Case& c : cases) {
    TieFixture x;
    Fase& f = x.d.addPhase();
    for (int i = 0; i < 6; ++i) f.setText(Fase::kCellA + i, c.cell[i]);
    x.d.t.AddRefinedParameter(0, -1, c.tie);
    QStringList l = x.d.compose();
    EXPECT_EQ(x.codewords(l[x.cellLine(l)], 6), c.expected) << c.tie;
    // Edited values (the cell no longer looks tied, angles typed "90.00")
    // keep the codewords of the rows.
    Fase& g = x.d.s.fases[0];
    g.setCellA("5.43");
    g.setCellB("5.430");
    g.setCellAlpha("90.00");
    g.setCellGamma("119.9");
    l = x.d.compose();
    EXPECT_EQ(x.codewords(l[x.cellLine(l)], 6), c.expected) << c.tie << " after edits";
  }
}

TEST(IcfWriterTies, CoordinateTiesFollowTheRows) {
  struct Case {
    const char* tie;
    QStringList expected;
  };
  const Case cases[] = {
      {"x y z", {"51.00", "51.00", "51.00"}},
      {"x y", {"51.00", "51.00", ".00"}},
      {"x z", {"51.00", ".00", "51.00"}},
      {"y z", {".00", "51.00", "51.00"}},
      {"x", {"51.00", ".00", ".00"}},
  };
  for (const Case& c : cases) {
    TieFixture x;
    x.d.addPhase();
    Atomo& a = x.d.addAtom(0);
    a.setX(".25000");
    a.setY(".25000");
    a.setZ(".25000");
    x.d.t.AddRefinedParameter(0, 0, c.tie);
    QStringList l = x.d.compose();
    int a2 = Doc::indexOf(l, "LBL M NTYP x y z B So") + 1;
    EXPECT_EQ(x.codewords(l[a2].mid(16), 3), c.expected) << c.tie;
    x.d.s.fases[0].atomos[0].setY("0.3");
    l = x.d.compose();
    EXPECT_EQ(x.codewords(l[a2].mid(16), 3), c.expected) << c.tie << " after edits";
  }
}

TEST(IcfWriterTies, SharedOccupancyIsWrittenWithOppositeSigns) {
  Doc d;
  d.fileNew();
  d.addPhase();
  d.addAtom(0);
  d.addAtom(0);
  d.addAtom(0);
  d.t.AddRefinedParameter(0, 0, "occ1"); // atoms 0 and 1 share a site
  d.t.AddRefinedParameter(0, 2, "n");
  d.t.setCell(d.t.rowCount() - 2, CodewordTable::kValue, "90,50");
  const QStringList l = d.compose();
  int a2 = Doc::indexOf(l, "LBL M NTYP x y z B So") + 1;
  EXPECT_EQ(l[a2].mid(48, 8), "   90.50");
  a2 = Doc::indexOf(l, "LBL M NTYP x y z B So", a2) + 1;
  EXPECT_EQ(l[a2].mid(48, 8), "  -90.50");
  a2 = Doc::indexOf(l, "LBL M NTYP x y z B So", a2) + 1;
  EXPECT_EQ(l[a2].mid(48, 8), "  101.00");
}

TEST(IcfWriterTies, EmptyPhaseAndAtomCellsCountAsMinusOne) {
  // A gap row (empty Phase and Atom cells) neither stops the occupancy
  // search nor hides a global parameter.
  Doc d;
  d.addPhase();
  d.addAtom(0);
  d.t.appendRow({"", "", "zer", "51.00"});
  d.t.setMaxsText("5");
  const QStringList l = d.compose();
  EXPECT_EQ(l[7].left(8), "   51.00");
}

TEST(IcfWriterTies, TwoRowsForOneFieldAreReported) {
  Doc d;
  Fase& f = d.addPhase();
  f.setCellA("5.0000");
  f.setCellB("5.0000");
  f.setCellC("5.0000");
  d.t.AddRefinedParameter(0, -1, "a b c");
  d.t.AddRefinedParameter(0, -1, "a");
  expectReport(d, "refined parameter 6 (\"a\" of phase 1)");
}

// ---------------------------------------------------------------------------

TEST(IcfWriterCodewords, TableAndMaxsMustAgree) {
  Doc d;
  d.fileNew();
  d.t.setMaxsText("5");
  expectReport(d, "holds 4 parameters, but their count (MAXS) is 5");
  d.t.setMaxsText("3");
  expectReport(d, "holds 4 parameters, but their count (MAXS) is 3");
  d.t.setMaxsText("four");
  EXPECT_THROW(d.compose(), ConvertError);
}

TEST(IcfWriterCodewords, NumbersOutsideOneToMaxsOrTwiceAreReported) {
  Doc d;
  d.fileNew();
  d.t.setCell(2, CodewordTable::kValue, "51.00");
  expectReport(d, "does not name a parameter from 1 to 4");
  d.t.setCell(2, CodewordTable::kValue, "");
  expectReport(d, "does not name a parameter from 1 to 4");
  d.t.setCell(2, CodewordTable::kValue, "11.00");
  expectReport(d, "Parameter number 1 is given to both");
}

TEST(IcfWriterCodewords, RowsForPhasesOrAtomsNotWrittenAreReported) {
  Doc d;
  d.addPhase();
  d.t.AddRefinedParameter(1, -1, "sf");
  expectReport(d, "no such phase");
  Doc e;
  e.addPhase();
  e.t.AddRefinedParameter(0, 0, "x");
  expectReport(e, "no such atom");
  Doc u;
  u.t.AddRefinedParameter(-1, -1, "unknown");
  expectReport(u, "no field of the file takes it");
}

TEST(IcfWriterCodewords, MultiplierTypedWithCommaIsWrittenWithPoint) {
  Doc d;
  d.fileNew();
  d.t.setCell(1, CodewordTable::kValue, "10,5");
  d.t.setCell(2, CodewordTable::kValue, "21");
  EXPECT_EQ(d.compose()[7].mid(8, 8), "    10.5");
  EXPECT_EQ(d.compose()[9].left(9), "      21.");
  // A codeword that names no parameter once written is reported.
  d.t.setCell(2, CodewordTable::kValue, "2");
  expectReport(d, "does not name a parameter");
}

// ---------------------------------------------------------------------------

TEST(IcfWriterScattering, OneNeutronSet) {
  for (int job : {1, 3}) {
    Doc d;
    d.g.optjobtyp = job;
    IcfScatteringSet s;
    s.mode = "1";
    s.nam = "D";
    s.dfp = "0,6671";
    s.dfpp = "9.9";
    s.aw = "2";
    d.g.scatteringSets = {s};
    const QStringList l = d.compose();
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l[1].mid(20, 4), "   1");
    EXPECT_EQ(l[5], "D     0.6671      2.");
  }
}

TEST(IcfWriterScattering, TwoCoefficientSets) {
  Doc d;
  d.g.excludedRegions = {{"0.", "10."}};
  IcfScatteringSet s;
  s.mode = "1";
  s.nam = "Fe3";
  s.dfp = "-1.179";
  s.dfpp = "3.204";
  s.aw = "55.847";
  s.a1 = "11.1764";
  s.b1 = "4.6147";
  s.a2 = "7.3863";
  s.b2 = "0.3005";
  s.a3 = "3.3948";
  s.b3 = "11.6729";
  s.a4 = "0.0724";
  s.b4 = "38.5566";
  s.c = "0.9707";
  IcfScatteringSet t = s;
  t.nam = "O2-";
  t.dfp = "0";
  t.dfpp = "0,032";
  t.aw = "16";
  t.a1 = "4";
  d.g.scatteringSets = {s, t};
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 15);
  EXPECT_EQ(l[1].mid(16, 8), "   1   2");
  EXPECT_EQ(l[5], "      0.     10.");
  EXPECT_EQ(l[6], "Fe3   -1.179   3.204  55.847");
  EXPECT_EQ(l[7], " 11.1764  4.6147  7.3863  0.3005  3.3948 11.6729  0.0724 38.5566  0.9707");
  EXPECT_EQ(l[8], "O2-       0.   0.032     16.");
  EXPECT_EQ(l[9], "      4.  4.6147  7.3863  0.3005  3.3948 11.6729  0.0724 38.5566  0.9707");
  EXPECT_TRUE(l[10].endsWith("PARAMS REFINED"));
}

TEST(IcfWriterScattering, OneTableSetWithThreePairs) {
  Doc d;
  d.g.optjobtyp = 2;
  IcfScatteringSet s;
  s.mode = "0";
  s.nam = "X";
  s.dfp = "0.5";
  s.dfpp = "0.1";
  s.aw = "12.011";
  s.pairs = {{"0.", "6."}, {"0,25", "3.5"}, {"0.5", "1"}};
  d.g.scatteringSets = {s};
  const QStringList l = d.compose();
  ASSERT_EQ(l.size(), 15);
  EXPECT_EQ(l[5], "X        0.5     0.1  12.011");
  EXPECT_EQ(l[6], "      0.      6.");
  EXPECT_EQ(l[7], "    0.25     3.5");
  EXPECT_EQ(l[8], "     0.5      1.");
  EXPECT_EQ(l[9], "-100");
  EXPECT_TRUE(l[10].endsWith("PARAMS REFINED"));
}

// The engine takes a line of coefficients whose A2 is 0 for the first line
// of a table of pairs: such a set is refused, naming the set and A2; any
// other A2 is written.
TEST(IcfWriterScattering, CoefficientSetWithA2ZeroIsRefused) {
  struct Case {
    const char* a2;
    bool refused;
  };
  const Case cases[] = {{"00.0000", true}, {"0", true},       {"", true},
                        {"  ", true},      {"-0,0", true},    {"0.0E0", true},
                        {"0.0001", false}, {"0,0001", false}, {"1E-4", false},
                        {"-2.5", false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.a2);
    Doc d;
    IcfScatteringSet first;
    first.mode = "1";
    first.nam = "O";
    first.a2 = "1.0";
    IcfScatteringSet second = first;
    second.nam = "Fe3";
    second.a1 = "11.1764";
    second.b1 = "0";
    second.a2 = k.a2;
    d.g.scatteringSets = {first, second};
    if (k.refused) {
      try {
        d.compose();
        ADD_FAILURE() << "written";
      } catch (const IcfCompositionError& e) {
        EXPECT_EQ(e.message(),
                  QString("Scattering set 2 (\"Fe3\") is given by coefficients, but its "
                          "coefficient A2 is 0 (\"%1\"): the engine would read the "
                          "coefficients as a table of (Posi, Scat) pairs. Give A2 a value other "
                          "than 0, or enter the set as pairs.")
                      .arg(k.a2));
      }
    } else {
      const QStringList l = d.compose();
      ASSERT_EQ(l.size(), 14);
      EXPECT_EQ(l[8].mid(0, 24), " 11.1764      0." + IcfRealText(k.a2).rightJustified(8));
    }
  }
}

// A2 = 0 is refused only where the engine reads a coefficient line: a set
// of pairs and a neutron set have none.
TEST(IcfWriterScattering, A2ZeroOutsideACoefficientLineIsWritten) {
  for (const auto& [job, mode] : {std::pair{0, "0"}, std::pair{1, "1"}, std::pair{3, "1"}}) {
    SCOPED_TRACE(job);
    Doc d;
    d.g.optjobtyp = job;
    IcfScatteringSet s;
    s.mode = mode;
    s.nam = "H";
    s.a2 = "00.0000";
    s.pairs = {{"0.", "1."}};
    d.g.scatteringSets = {s};
    EXPECT_NO_THROW(d.compose());
  }
}

// ---------------------------------------------------------------------------

TEST(IcfWriterPlot, LinePrinterPlotLineAfterTheLastPhase) {
  Doc d;
  d.addPhase();
  d.g.ipl = true;
  d.g.iscale = "100";
  d.g.idif = " 50 ";
  const QStringList l = d.compose();
  EXPECT_EQ(l.last(), "     100      50" + QString(41, ' ') + "LINE PRINTER PLOT");
  EXPECT_TRUE(l[l.size() - 2].trimmed() == ".00"); // the sp7 codeword line before it
  EXPECT_EQ(l[2].mid(1, 1), "1");

  for (const char* bad : {"", "0", "-5", "2.5", "x"}) {
    d.g.idif = bad;
    expectReport(d, "line printer plot");
  }
}

// The whole-number check the ICF's whole-number fields share with the wizard.
TEST(IcfWholeNumber, TheNumberATextHoldsFromTheLeastOn) {
  const struct {
    const char* typed;
    int least;
    std::optional<int> value;
  } cases[] = {
      {"5", 1, 5},     {" 5", 1, 5},   {"5 ", 1, 5},  {"05", 0, 5},   {"+7", 1, 7},    {"0", 0, 0},
      {"0", 1, {}},    {"-5", 0, {}},  {"-5", -9, -5}, {"", 0, {}},   {"  ", 0, {}},   {"2,5", 1, {}},
      {"2.5", 1, {}},  {"5 0", 0, {}}, {"x", 0, {}},  {"99999999999", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " from " + std::to_string(c.least));
    EXPECT_EQ(IcfWholeNumber(c.typed, c.least), c.value);
  }
}

} // namespace
