#include "editor/core/icf_reader.h"

#include "qstring_print.h"
#include "samples.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray fixture(const char* name) {
  const std::string bytes = qmtest::readFileBytes(qmtest::testDataDir() + "/icf/" + name);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

IcfDocument parseFixture(const char* name) { return ParseIcf(fixture(name)); }

// The fixture's lines (CR LF ends), so that tests can change one line.
QList<QByteArray> fixtureLines(const char* name) {
  QList<QByteArray> lines = fixture(name).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  return lines;
}

QByteArray joinLines(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + "\r\n";
  return out;
}

CodewordRow row(const char* phase, const char* atom, const char* name, const char* value) {
  return CodewordRow{phase, atom, name, value};
}

// The message of the read error a text raises ("" when it reads).
QString readError(const QByteArray& text) {
  try {
    ParseIcf(text);
  } catch (const IcfReadError& e) {
    return e.message();
  }
  return QString();
}

TEST(IcfReader, GlobalLinesOfANewDocument) {
  const IcfDocument d = parseFixture("no_phase.in");
  const IcfGlobals& g = d.globals;
  EXPECT_EQ(g.Ititle, "No phase");
  EXPECT_EQ(g.optjobtyp, 0);
  EXPECT_EQ(g.optnprof, 5);
  EXPECT_EQ(g.Label49, "0");
  EXPECT_EQ(g.optnbckgd, 0);
  EXPECT_EQ(g.optipref, 1);
  EXPECT_EQ(g.optiabsr, 0);
  EXPECT_EQ(g.optidata, 1);
  EXPECT_EQ(g.lambda1, "1.54050");
  EXPECT_EQ(g.sw, ".0000");
  EXPECT_EQ(g.mcycle, "5");
  EXPECT_EQ(g.relax4, ".95");
  // Job type 0 holds the comment where the calculation range would be.
  EXPECT_EQ(g.thmin, "");
  EXPECT_EQ(g.thmax, "");
  EXPECT_EQ(d.phaseOutputFlag, QChar(u'2'));
  EXPECT_TRUE(g.ipc2);
  EXPECT_TRUE(g.RadioButton3);
  EXPECT_TRUE(g.mat && g.nxt && g.lst && g.iplst1);
  EXPECT_FALSE(g.iot || g.ipl || g.iplst2 || g.plotbig);
  EXPECT_EQ(d.maxsText, "4");
  const std::vector<CodewordRow> rows = {
      row("Phase", "Atom", "Parameter", "Value"), row("-1", "-1", "disp", "11.00"),
      row("-1", "-1", "back1", "21.00"), row("-1", "-1", "back2", "31.00"),
      row("-1", "-1", "back3", "41.00")};
  EXPECT_EQ(d.codewordRows, rows);
  EXPECT_EQ(d.globalCodeword("disp"), "11.00");
  EXPECT_EQ(d.globalCodeword("zer"), ".00");
  EXPECT_EQ(d.sample.numFases(), 0);
  EXPECT_TRUE(d.hasBackgroundLines);
  EXPECT_FALSE(d.olderLayout);
}

TEST(IcfReader, PointsRegionsAndFlags) {
  const IcfDocument d = parseFixture("points_regions.in");
  EXPECT_EQ(d.globals.optnbckgd, 2);
  const std::vector<IcfPair> points = {{"10.00", "120.5"}, {"50.00", "80.25"}, {"100.00", "60."}};
  EXPECT_EQ(d.globals.backgroundPoints, points);
  const std::vector<IcfPair> regions = {{"20.00", "22.50"}, {"60.1", "61.9"}};
  EXPECT_EQ(d.globals.excludedRegions, regions);
  EXPECT_FALSE(d.hasBackgroundLines);  // model 2 has no lines 9 and 10
  EXPECT_EQ(d.codewordRows.back(), row("-1", "-1", "zer", "11.00"));

  const IcfDocument m1 = parseFixture("model1.in");
  const IcfGlobals& g = m1.globals;
  EXPECT_EQ(g.optnbckgd, 1);
  EXPECT_EQ(g.optnprof, 7);
  EXPECT_EQ(g.optinstrm, 1);
  EXPECT_EQ(g.optipref, 0);
  EXPECT_EQ(g.optasym, 1);
  EXPECT_EQ(g.optiabsr, 2);
  EXPECT_EQ(g.optidata, 4);
  // Column 3 "1": ipc1 ticked, ipc2 unticked, so that a save writes "1" again.
  EXPECT_EQ(m1.phaseOutputFlag, QChar(u'1'));
  EXPECT_TRUE(g.ipc1);
  EXPECT_FALSE(g.ipc2);
  EXPECT_TRUE(g.iot && g.ipl && g.mat && g.nxt && g.lst && g.ecalst2 && g.ecalst3 && g.ipl1 &&
              g.ipl2 && g.ploss && g.plcal && g.plpol && g.plcom && g.pldis && g.plam &&
              g.plotbig);
  EXPECT_TRUE(g.iplst1 && g.iplst2);
  EXPECT_FALSE(m1.hasBackgroundLines);
  EXPECT_TRUE(m1.hasPlotLine);
  EXPECT_EQ(g.iscale, "20");
  EXPECT_EQ(g.idif, "10");
  EXPECT_FALSE(m1.olderLayout);
}

TEST(IcfReader, PhysicallyBasedBackground) {
  const IcfDocument d = parseFixture("model3.in");
  const IcfGlobals& g = d.globals;
  EXPECT_EQ(g.optnbckgd, 3);
  EXPECT_TRUE(d.hasLine22);
  EXPECT_EQ(g.optias, 1);
  EXPECT_EQ(g.optfondo, 2);
  EXPECT_EQ(d.phaseOutputFlag, QChar(u'3'));
  EXPECT_TRUE(g.RadioButton4);
  EXPECT_FALSE(g.RadioButton3);
  EXPECT_FALSE(g.iplst1);
  EXPECT_TRUE(d.hasAmMonLines);
  EXPECT_EQ(g.am, "1.2500");
  EXPECT_EQ(g.mon1, ".0500");
  EXPECT_EQ(g.mon2, ".0600");
  EXPECT_EQ(g.back1, "10.5");
  const std::vector<CodewordRow> rows = {
      row("Phase", "Atom", "Parameter", "Value"), row("-1", "-1", "am", "11.00"),
      row("-1", "-1", "back1", "20.50"), row("-1", "-1", "transp", "31.00")};
  EXPECT_EQ(d.codewordRows, rows);
  EXPECT_FALSE(d.olderLayout);
}

TEST(IcfReader, ScatteringSetsOfEachKind) {
  const IcfDocument n = parseFixture("job1_neutron_sets.in");
  ASSERT_EQ(n.globals.scatteringSets.size(), 2u);
  EXPECT_EQ(n.globals.scatteringSets[0].nam, "Fe");
  EXPECT_EQ(n.globals.scatteringSets[0].dfp, "9.45");
  EXPECT_EQ(n.globals.scatteringSets[0].aw, "55.85");
  EXPECT_EQ(n.globals.scatteringSets[1].nam, "O");
  EXPECT_TRUE(n.hasScatteringSetLines);

  const IcfDocument x = parseFixture("job2_xray_sets.in");
  EXPECT_EQ(x.globals.optjobtyp, 2);
  EXPECT_EQ(x.globals.thmin, "10.00");
  EXPECT_EQ(x.globals.step, ".02");
  EXPECT_EQ(x.globals.thmax, "80.00");
  ASSERT_EQ(x.globals.scatteringSets.size(), 3u);
  const IcfScatteringSet& cu = x.globals.scatteringSets[0];
  EXPECT_TRUE(cu.isCoefficientSet());
  EXPECT_EQ(cu.nam, "Cu");
  EXPECT_EQ(cu.dfp, "-2.019");
  EXPECT_EQ(cu.dfpp, ".589");
  EXPECT_EQ(cu.aw, "63.546");
  EXPECT_EQ(cu.a1, "13.338");
  EXPECT_EQ(cu.b1, "3.5828");
  EXPECT_EQ(cu.a2, "7.1676");
  EXPECT_EQ(cu.b4, "64.8126");
  EXPECT_EQ(cu.c, "1.191");
  const IcfScatteringSet& ba = x.globals.scatteringSets[1];
  EXPECT_FALSE(ba.isCoefficientSet());
  const std::vector<IcfPair> pairs = {{".0", "56.0"}, {".1", "50.5"}, {".2", "40.25"}};
  EXPECT_EQ(ba.pairs, pairs);
  EXPECT_TRUE(x.globals.scatteringSets[2].isCoefficientSet());
  EXPECT_EQ(x.globals.scatteringSets[2].c, "9.");
  // The line after the sets is line 6.
  EXPECT_EQ(x.maxsText, "0");
}

TEST(IcfReader, TwoPhasesWithTiesAndSharedOccupancies) {
  const IcfDocument d = parseFixture("two_phases.in");
  ASSERT_EQ(d.sample.numFases(), 2);
  const Fase& f1 = d.sample.fases[0];
  EXPECT_EQ(f1.getName(), "Barium titanate");
  EXPECT_EQ(f1.getAtomCountText(), "3");
  EXPECT_EQ(f1.getFormulaUnits(), "4");
  EXPECT_EQ(f1.getSpaceGroup(), "P m -3 m");
  EXPECT_EQ(f1.getCellA(), "5.4307");
  ASSERT_EQ(f1.numAtomos(), 3);
  const Atomo& ba = f1.atomos[0];
  EXPECT_EQ(ba.getLabel(), "Ba");
  EXPECT_EQ(ba.getMultiplicity(), "4");
  EXPECT_EQ(ba.getScatteringName(), "BA+2");
  EXPECT_EQ(ba.getX(), "0.25000");
  EXPECT_EQ(ba.getOccupancy(), "1.00000");
  EXPECT_EQ(ba.getBeta11(), ".00000");
  EXPECT_TRUE(ba.isXRefined() && ba.isYRefined() && ba.isZRefined());
  EXPECT_FALSE(ba.isIsoBRefined());
  // Every flag of a phase comes from the file: the scale and the other
  // defaults of a new phase are fixed here.
  EXPECT_FALSE(f1.isScaleRefined());
  EXPECT_FALSE(f1.isFwhmWRefined());
  EXPECT_FALSE(f1.isAsymmetryRefined());
  EXPECT_FALSE(f1.isNaLowRefined());
  EXPECT_TRUE(f1.isCellARefined() && f1.isCellBRefined() && f1.isCellCRefined());
  EXPECT_FALSE(f1.isCellAlphaRefined());

  const Fase& f2 = d.sample.fases[1];
  EXPECT_EQ(f2.getAfqpa(), ".8765");
  EXPECT_EQ(f2.getPrefDir3(), "1.00");
  EXPECT_TRUE(f2.isScaleRefined());
  EXPECT_TRUE(f2.isCellGammaRefined());
  EXPECT_FALSE(f2.isCellCRefined());
  ASSERT_EQ(f2.numAtomos(), 2);
  EXPECT_TRUE(f2.atomos[0].isOccupancyRefined());
  EXPECT_TRUE(f2.atomos[1].isOccupancyRefined());
  EXPECT_EQ(f2.atomos[1].getOccupancyMultiplier(), "0.50");

  const std::vector<CodewordRow> rows = {
      row("Phase", "Atom", "Parameter", "Value"),
      row("-1", "-1", "zer", "11.00"),
      row("0", "-1", "a b c", "21.00"),
      row("0", "0", "x y z", "31.00"),
      row("0", "1", "occ2", "41.00"),    // positive first: atom 2 links to atom 1
      row("0", "2", "b11", "51.00"),
      row("1", "-1", "a b g", "61.00"),
      row("1", "0", "z", "71.00"),
      row("1", "1", "occ0", "80.50"),    // negative first: the link survives
      row("1", "-1", "sf", "91.00"),
  };
  EXPECT_EQ(d.codewordRows, rows);
  EXPECT_EQ(d.phaseCodewords[1][0], "91.00");
  EXPECT_EQ(d.atomCodewords[1][0][Atomo::rOccupancy], "-80.50");
}

TEST(IcfReader, TiesOnlyUnderOneCodewordNumber) {
  const IcfDocument d = parseFixture("ties_by_number.in");
  const std::vector<CodewordRow> rows = {
      row("Phase", "Atom", "Parameter", "Value"),
      row("0", "-1", "a b c t", "11.00"),  // rhombohedral: equal angles of 60
      row("0", "-1", "alpha", "21.00"),
      // Equal cubic values refined one by one stay separate rows.
      row("1", "-1", "a", "31.00"),
      row("1", "-1", "b", "41.00"),
      row("1", "-1", "c", "51.00"),
      row("1", "-1", "alpha", "61.00"),
      row("1", "-1", "beta", "71.00"),
      row("1", "0", "x", "81.00"),
      row("1", "0", "y", "90.50"),
  };
  EXPECT_EQ(d.codewordRows, rows);
  EXPECT_EQ(d.sample.fases[1].atomos[0].getYMultiplier(), "0.50");
  EXPECT_EQ(d.sample.fases[1].atomos[0].getXMultiplier(), "1.00");
}

TEST(IcfReader, PhaseWithoutAtomsAndPlotLine) {
  const IcfDocument d = parseFixture("phase_no_atoms.in");
  ASSERT_EQ(d.sample.numFases(), 1);
  const Fase& f = d.sample.fases[0];
  EXPECT_EQ(f.numAtomos(), 0);
  EXPECT_EQ(f.getWtis(), "25.00");
  EXPECT_EQ(f.getPrefDir3(), "1.00");
  EXPECT_EQ(f.getScale(), ".139E-02");  // the empty atom line was skipped
  EXPECT_EQ(f.getSp7(), ".000");
  EXPECT_TRUE(f.isScaleRefined() && f.isFwhmWRefined() && f.isAsymmetryRefined() &&
              f.isNaLowRefined());
  EXPECT_EQ(d.globals.internalStandardPhase, 1);
  EXPECT_FALSE(d.olderLayout);

  const IcfDocument p = parseFixture("ipl.in");
  EXPECT_TRUE(p.globals.ipl);
  EXPECT_TRUE(p.hasPlotLine);
  EXPECT_EQ(p.globals.iscale, "10");
  EXPECT_EQ(p.globals.idif, "5");
}

TEST(IcfReader, DecimalCommasAreKeptAsRead) {
  const IcfDocument d = parseFixture("decimal_comma.in");
  EXPECT_EQ(d.globals.zer, "0,0100");
  EXPECT_EQ(d.sample.fases[0].getScale(), "0,00139");
  EXPECT_EQ(d.sample.fases[0].atomos[0].getX(), "0,2500");
  EXPECT_EQ(d.sample.fases[0].atomos[0].getY(), "0.00000");
}

TEST(IcfReader, OlderLayouts) {
  const IcfDocument d = parseFixture("older_model2.in");
  EXPECT_TRUE(d.olderLayout);
  EXPECT_EQ(d.globals.optnbckgd, 2);
  EXPECT_EQ(d.globals.backgroundPoints.size(), 2u);
  EXPECT_TRUE(d.hasBackgroundLines);
  EXPECT_EQ(d.globals.back1, "1.5");
  ASSERT_EQ(d.sample.numFases(), 2);
  const Fase& f = d.sample.fases[0];
  EXPECT_EQ(f.getAfqpa(), ".8765");
  EXPECT_EQ(f.getPrefDir1(), ".00");
  EXPECT_EQ(f.getPrefDir3(), "1.00");
  EXPECT_EQ(f.getWtis(), "25.00");
  EXPECT_EQ(f.atomos[0].getLabel(), "O1");
  EXPECT_TRUE(f.isScaleRefined());
  // The second phase has no atoms and no empty line.
  const Fase& f2 = d.sample.fases[1];
  EXPECT_EQ(f2.getName(), "Old empty phase");
  EXPECT_EQ(f2.getAfqpa(), "1.0000");
  EXPECT_EQ(f2.getScale(), ".139E-02");
  EXPECT_EQ(f2.getSp7(), ".000");

  const IcfDocument m3 = parseFixture("older_model3.in");
  EXPECT_TRUE(m3.olderLayout);
  EXPECT_EQ(m3.globals.optnbckgd, 3);
  EXPECT_FALSE(m3.hasLine22);
  EXPECT_FALSE(m3.hasAmMonLines);
  EXPECT_TRUE(m3.hasBackgroundLines);
  EXPECT_EQ(m3.globals.back1, "2.5");
  EXPECT_EQ(m3.codewordRows.back(), row("-1", "-1", "back1", "11.00"));

  // Line 3 with a blank in its first columns is still told from line 2.2.
  QList<QByteArray> lines = fixtureLines("older_model3.in");
  lines[2] = "00 11 10000 10000 000                                    LINE 3";
  const IcfDocument blank = ParseIcf(joinLines(lines));
  EXPECT_FALSE(blank.hasLine22);
  EXPECT_EQ(blank.phaseOutputFlag, QChar(u' '));
  EXPECT_EQ(blank.globals.lambda1, "1.54050");
}

TEST(IcfReader, ModelThreeWithLine22ButWithoutAmMonLines) {
  QList<QByteArray> lines = fixtureLines("model3.in");
  lines.removeAt(9);  // am, mon1, mon2
  lines.removeAt(9);  // their codewords
  lines[6] = "       3                                                 PARAMS REFINED";
  lines[10] = "   11.00      .00      .00      .00      .00      .00   CODEWORDS";
  const IcfDocument d = ParseIcf(joinLines(lines));
  EXPECT_TRUE(d.hasLine22);
  EXPECT_FALSE(d.hasAmMonLines);
  EXPECT_TRUE(d.olderLayout);
  EXPECT_EQ(d.globals.back1, "10.5");
  EXPECT_EQ(d.codewordRows[1], row("-1", "-1", "back1", "11.00"));
}

TEST(IcfReader, LineEndsOfEveryKind) {
  const QByteArray crlf = fixture("two_phases.in");
  QByteArray lf = crlf;
  lf.replace("\r\n", "\n");
  QByteArray cr = crlf;
  cr.replace("\r\n", "\r");
  QByteArray noLastEnd = crlf;
  noLastEnd.chop(2);
  const IcfDocument a = ParseIcf(crlf);
  for (const QByteArray* text : {&lf, &cr, &noLastEnd}) {
    const IcfDocument b = ParseIcf(*text);
    EXPECT_EQ(b.globals, a.globals);
    EXPECT_EQ(b.codewordRows, a.codewordRows);
    ASSERT_EQ(b.sample.numFases(), 2);
    EXPECT_EQ(b.sample.fases[1].getName(), "Hexagonal");
    EXPECT_EQ(b.sample.fases[1].atomos[1].getLabel(), "Co1");
  }
}

TEST(IcfReader, TitleKeptTo65CharactersAndInternalStandardFromItsColumns) {
  QList<QByteArray> lines = fixtureLines("no_phase.in");
  lines[0] = QByteArray(80, 'T');
  lines[1] = "   0   5   0   0   0   0   0   1   0   1   1   3                ";
  IcfDocument d = ParseIcf(joinLines(lines));
  EXPECT_EQ(d.globals.Ititle, QString(65, u'T'));
  EXPECT_EQ(d.globals.internalStandardPhase, 3);
  // Blank columns 45-48: no internal standard, whatever the twelfth number.
  lines[1] = "   0   5   0   0   0   0   0   1   0   1   1        7";
  d = ParseIcf(joinLines(lines));
  EXPECT_EQ(d.globals.internalStandardPhase, 0);
}

TEST(IcfReader, LongNamesAndLabelsOfOlderFiles) {
  QList<QByteArray> lines = fixtureLines("two_phases.in");
  // A 60-character name pushes "PHASE NUMBER" to column 61.
  const QByteArray name60 = QByteArray("Barium titanate, tetragonal modification at 300 K, sample ") + "Ba";
  ASSERT_EQ(name60.size(), 60);
  lines[10] = name60 + "PHASE NUMBER  1";
  // An older file: a label of 6 characters in columns 1-7, M in 8-9.
  lines[13] = "Ba2+ab  4 BA+2   0.25000 0.25000 0.25000 0.40000 1.00000  LBL M NTYP x y z B So";
  const IcfDocument d = ParseIcf(joinLines(lines));
  EXPECT_EQ(d.sample.fases[0].getName(), QString::fromLatin1(name60));
  EXPECT_EQ(d.sample.fases[0].atomos[0].getLabel(), "Ba2+ab");
  EXPECT_EQ(d.sample.fases[0].atomos[0].getMultiplicity(), "4");
  EXPECT_EQ(d.sample.fases[0].atomos[0].getScatteringName(), "BA+2");
  EXPECT_TRUE(d.olderLayout);
}

TEST(IcfReader, OlderFilesAnnounceScatteringSetsWithoutLines) {
  QList<QByteArray> lines = fixtureLines("no_phase.in");
  lines[1] = "   0   5   0   0   0   2   0   1   0   1   1   0         LINE 2.1";
  const IcfDocument d = ParseIcf(joinLines(lines));
  EXPECT_TRUE(d.globals.scatteringSets.empty());
  EXPECT_FALSE(d.hasScatteringSetLines);
  EXPECT_TRUE(d.olderLayout);
  EXPECT_EQ(d.maxsText, "4");
}

TEST(IcfReader, CodewordWithoutNumberIsFixedAndOtherPhaseOutputChangesNothing) {
  QList<QByteArray> lines = fixtureLines("phase_no_atoms.in");
  lines[2] = "00 11 10000 10000 000                                    LINE 3";
  // G2 "0.50": a multiplier without a parameter number refines nothing.
  lines[21] = "     .00    0.50   31.00";
  const IcfDocument d = ParseIcf(joinLines(lines));
  EXPECT_EQ(d.phaseOutputFlag, QChar(u' '));
  EXPECT_TRUE(d.globals.ipc2 && d.globals.RadioButton3);  // as they were
  const Fase& f = d.sample.fases[0];
  EXPECT_FALSE(f.isG2Refined());
  EXPECT_EQ(f.getG2Multiplier(), "1.00");
  EXPECT_TRUE(f.isAsymmetryRefined());
  EXPECT_EQ(d.phaseCodewords[0][Fase::kG2 - Fase::kFirstRefinable], "0.50");
}

TEST(IcfReader, FailuresNameTheProblemAndLine) {
  // The file cut after line 7 is an error, never copies of the last line.
  QList<QByteArray> lines = fixtureLines("no_phase.in");
  QList<QByteArray> cut = lines.mid(0, 7);
  EXPECT_EQ(readError(joinLines(cut)), "The file ends after line 7, before line 8 (the codewords "
                                       "of the global parameters).");

  lines = fixtureLines("no_phase.in");
  lines[5] = "     abc                                                 PARAMS REFINED";
  EXPECT_EQ(readError(joinLines(lines)), "Line 6: 'abc' is not a valid integer value");

  lines = fixtureLines("two_phases.in");
  lines[11] = "   x   4 1.0000  .00 .00 .00                             #ATMS #FU AFQPA PREFDIR";
  EXPECT_EQ(readError(joinLines(lines)), "Line 12: 'x' is not a valid integer value");

  // Codeword numbers outside 1..MAXS.
  lines = fixtureLines("no_phase.in");
  lines[7] = "     .00   51.00     .00     .00     .00     .00     .00 CODEWORDS";
  EXPECT_EQ(readError(joinLines(lines)),
            "Line 8: the codeword '51.00' of \"disp\" names parameter 5, but the file refines "
            "parameters 1 to 4 only.");
  lines[7] = "     .00  -11.00     .00     .00     .00     .00     .00 CODEWORDS";
  EXPECT_TRUE(readError(joinLines(lines)).startsWith("Line 8: the codeword '-11.00'"));
  lines = fixtureLines("two_phases.in");
  lines[22] = "                     .00     .00     .00     .00 -101.00  CODEWORDS";
  EXPECT_TRUE(readError(joinLines(lines)).startsWith("Line 23: the codeword '-101.00' of \"n\" of "
                                                     "atom 3 of phase 1"));
  lines[22] = "                     .00     .00     .00     .00   ab.00  CODEWORDS";
  EXPECT_EQ(readError(joinLines(lines)),
            "Line 23: 'a' is not a valid integer value (codeword of \"n\" of atom 3 of phase 1)");

  // Line 2 checks.
  lines = fixtureLines("no_phase.in");
  lines[1] = "   0   5   0   0";
  EXPECT_EQ(readError(joinLines(lines)),
            "Line 2: twelve whole numbers are expected, the line holds 4.");
  lines[1] = "   9   5   0   0   0   0   0   1   0   1   1   0         LINE 2.1";
  EXPECT_EQ(readError(joinLines(lines)), "Line 2: the job type 9 is not one of 0 to 3.");
  lines[1] = "   0   5   0   0   0   0   0   1   0   5   1   0         LINE 2.1";
  EXPECT_EQ(readError(joinLines(lines)),
            "Line 2: the surface-roughness model 5 is not one of 1 to 4.");

  EXPECT_EQ(readError(QByteArray()), "The file is empty.");
  // A phase announced but missing.
  lines = fixtureLines("no_phase.in");
  lines[1] = "   0   5   1   0   0   0   0   1   0   1   1   0         LINE 2.1";
  EXPECT_EQ(readError(joinLines(lines)),
            "The file ends after line 10, before the name line of phase 1.");
  // A background point without intensity.
  lines = fixtureLines("points_regions.in");
  lines[5] = "   10.00";
  EXPECT_EQ(readError(joinLines(lines)), "Line 6: background point 1 needs two values.");
}

TEST(IcfReader, ReadsFilesAndNamesTheMissingOne) {
  const QString path = QString::fromStdString(qmtest::testDataDir() + "/icf/two_phases.in");
  EXPECT_EQ(ReadIcfFile(path).sample.numFases(), 2);
  try {
    ReadIcfFile(QStringLiteral("/nonexistent/x.in"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const IcfReadError& e) {
    EXPECT_TRUE(e.message().contains("\"/nonexistent/x.in\"")) << e.message().toStdString();
  }
}

TEST(IcfReader, FillsTheCodewordTableWithOneNotification) {
  const IcfDocument d = parseFixture("two_phases.in");
  CodewordTable table;
  table.AddRefinedParameter(-1, -1, "old");
  int notes = 0;
  table.subscribe([&] { ++notes; });
  FillCodewordTable(d, table);
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(table.rows(), d.codewordRows);
  EXPECT_EQ(table.maxsText(), "9");
  EXPECT_EQ(table.FindCodeword(1, 1, "occ0", 2), "80.50");
}

} // namespace
