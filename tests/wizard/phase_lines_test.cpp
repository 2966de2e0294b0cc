// The lines of a phase block as the wizard composes them, in both dialects:
// the phase lines in the engine's columns, the four lines of an atom, the six
// and eight further lines; a decimal point in every real-valued field; the
// fields a phase needs and the atom count; how the second further window is
// prepared; and the refined-parameter count taken from the codewords.
#include "wizard/core/phase_lines.h"
#include "wizard/core/refined_count.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {
QString B(int n) { return QString(n, ' '); }

QStringList texts(const std::vector<IcfLine>& lines) {
  QStringList out;
  for (const IcfLine& l : lines) out << l.line();
  return out;
}

PhaseFields quartz() {
  PhaseFields p;
  p.name = "Quartz";
  p.atoms = "2";
  p.formulaUnits = "3";
  p.prefDir = {"1.00", "1.00", "0.00"};
  p.spaceGroup = "P 32 2 1";
  p.afqpa = "1.0";
  p.weight = "25.5";
  return p;
}
} // namespace

TEST(IcfLineFields, RealIntegerAndCodewordFields) {
  const struct {
    const char* typed;
    const char* real;    // in 8 columns
    const char* integer; // in 4 columns
  } cases[] = {
      {"1.5405", "  1.5405", "1.5405"}, {"2", "      2.", "   2"},        {"0,25", "    0.25", "0,25"},
      {" 1.5 ", "     1.5", " 1.5"},    {"", "        ", "    "}, {"1E-3", "   1.E-3", "1E-3"},
      {"-.0183", "  -.0183", "-.0183"}, {"123456789", "123456789.", "123456789"}, {"2 ", "      2.", "   2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(IcfLine().real(c.typed, 8).line(), c.real);
    EXPECT_EQ(IcfLine().integer(c.typed, 4).line(), c.integer);
    IcfLine codeword;
    codeword.codeword(c.typed, 8);
    EXPECT_EQ(codeword.line(), c.real);
    EXPECT_EQ(codeword.codewords(), QStringList{QString(c.real).trimmed()});
  }
  // Only codeword fields are kept, in order.
  IcfLine mixed;
  mixed.real("1", 8).codeword("21.00", 8).right("x", 4).codeword("-31", 8);
  EXPECT_EQ(mixed.codewords(), QStringList({"21.00", "-31."}));
}

TEST(PhaseLines, NameCountsAndSpaceGroupInBothDialects) {
  const QString name = "Quartz" + B(51) + "PHASE NUMBER  2";
  const QString group = "P 32 2 1" + B(49) + "SPACE GROUP";
  const QString values = "   2   3    1.0 1.001.000.00";
  const struct {
    const char* what;
    bool dialect9411;
    bool internalStandard;
    QString counts;
  } cases[] = {
      {"9807, another phase", false, false, values + B(29) + "#ATMS #FU AFQPA PREFDIR"},
      {"9807, the internal standard", false, true, values + "   25.5" + B(22) + "#ATMS #FU AFQPA PREFDIR"},
      {"9411", true, false, "   2   3" + B(8) + "1.001.000.00" + B(29) + "#ATMS #FU    PREFDIR"},
      {"9411 has no weight", true, true, "   2   3" + B(8) + "1.001.000.00" + B(29) + "#ATMS #FU    PREFDIR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList lines = texts(phaseLines(quartz(), "2", c.dialect9411, c.internalStandard));
    EXPECT_EQ(lines, QStringList({name, c.counts, group}));
    // The orientation in columns 17-28 and the comment from column 58 in both dialects.
    EXPECT_EQ(lines[1].mid(16, 12), "1.001.000.00");
    EXPECT_EQ(lines[1].indexOf("#ATMS"), 57);
  }
}

TEST(PhaseLines, RealFieldsGetTheirPointAndCountsLoseTheirBlanks) {
  PhaseFields p = quartz();
  p.atoms = " 12";
  p.formulaUnits = "4 ";
  p.prefDir = {"1", "0,5", ""};
  p.afqpa = "1";
  p.weight = "25";
  EXPECT_EQ(texts(phaseLines(p, "1", false, true))[1],
            "  12   4     1.   1. 0.5" + B(4) + "    25." + B(22) + "#ATMS #FU AFQPA PREFDIR");
  // Values that fill their width touch their neighbours.
  p.prefDir = {"1.00", "-1.0", "10.0"};
  p.afqpa = "0.12345";
  EXPECT_EQ(texts(phaseLines(p, "1", false, false))[1],
            "  12   40.12345 1.00-1.010.0" + B(29) + "#ATMS #FU AFQPA PREFDIR");
  EXPECT_TRUE(oversizedPhaseFields(p, false).isEmpty());
  // One more character would push the orientation and the weight right: refused.
  const QString oversized =
      "Particle absorption factor: a number that fits 7 columns, its decimal point included (typed: \"%1\")";
  for (const char* afqpa : {"0.123456", "1234567", " 12345678 "}) {
    SCOPED_TRACE(afqpa);
    p.afqpa = afqpa;
    EXPECT_EQ(oversizedPhaseFields(p, false), QStringList{oversized.arg(afqpa)});
    EXPECT_TRUE(oversizedPhaseFields(p, true).isEmpty()); // the 9411 lines have no place for it
  }
  for (const char* afqpa : {"123456", " 0.1234 ", "0,12345", ""}) {
    SCOPED_TRACE(afqpa);
    p.afqpa = afqpa;
    EXPECT_TRUE(oversizedPhaseFields(p, false).isEmpty());
  }

  // A name of 57 characters touches "PHASE NUMBER"; a longer one pushes it.
  p.name = QString(57, 'N');
  EXPECT_EQ(texts(phaseLines(p, "12", true, false))[0], QString(57, 'N') + "PHASE NUMBER  12");
  p.name = QString(60, 'N');
  p.spaceGroup = QString(58, 'G');
  const QStringList lines = texts(phaseLines(p, "1", true, false));
  EXPECT_EQ(lines[0], QString(60, 'N') + "PHASE NUMBER  1");
  EXPECT_EQ(lines[2], QString(58, 'G') + "SPACE GROUP");
}

TEST(PhaseLines, EveryFieldAPhaseNeedsIsListedWhenEmpty) {
  EXPECT_EQ(missingPhaseFields(PhaseFields{}),
            QStringList({"Phase name and number", "Number of atoms in the asymetric unit",
                         "Number of formula units in the unit cell",
                         "Preferred orientation direction, first input box",
                         "Preferred orientation direction, second input box",
                         "Preferred orientation direction, third input box", "Space group symbol",
                         "Particle absorption factor"}));
  PhaseFields p = quartz();
  p.weight.clear(); // not needed
  EXPECT_TRUE(missingPhaseFields(p).isEmpty());
  // Needed where the counts line carries it: listed after the others.
  EXPECT_EQ(missingPhaseFields(p, true), QStringList{"Weight of internal standard (%)"});
  EXPECT_EQ(missingPhaseFields(PhaseFields{}, true).last(), "Weight of internal standard (%)");
  p.weight = "25.5";
  EXPECT_TRUE(missingPhaseFields(p, true).isEmpty());
  p.weight.clear();
  p.prefDir[1].clear();
  p.afqpa = " "; // blanks count as filled
  EXPECT_EQ(missingPhaseFields(p), QStringList{"Preferred orientation direction, second input box"});
}

TEST(PhaseLines, AtomCountIsAWholeNumberOfZeroOrMore) {
  const struct {
    const char* typed;
    int count; // -1: refused
  } cases[] = {{"2", 2}, {"0", 0}, {" 3", 3}, {"3 ", 3}, {"02", 2}, {"100", 100},
               {"-1", -1}, {"x", -1}, {"1.5", -1}, {"  ", -1}, {"", -1}, {"1 2", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::optional<int> n = atomCountOf(c.typed);
    if (c.count < 0)
      EXPECT_FALSE(n.has_value());
    else
      EXPECT_EQ(n.value_or(-1), c.count);
  }
}

TEST(PhaseLines, InternalStandardNamedAsANumber) {
  const struct {
    const char* isphase;
    const char* phase;
    bool standard;
  } cases[] = {{"2", "2", true},  {"02", "2", true},  {" 2", "2", true}, {"2 ", "2", true}, {"1", "2", false},
               {"0", "0", false}, {"", "1", false},   {"x", "1", false}, {"-1", "1", false}};
  for (const auto& c : cases) EXPECT_EQ(isInternalStandard(c.isphase, c.phase), c.standard) << c.isphase << "/" << c.phase;
}

TEST(AtomLines, FourLinesInBothDialects) {
  AtomFields a;
  a.label = "Si1";
  a.multiplicity = "3";
  a.type = "SI4+";
  a.values = {"0.46970", "0.00000", "0.33333", "0.50000", "1.00000"};
  a.codewords = {"21.00", ".00", ".00", "-31.00", "41"};
  a.betas = {".00000", ".00000", ".00000", ".00000", ".00000", ".00000"};
  a.betaCodewords = {".00", ".00", ".00", "51.00", ".00", ""};
  const QString values = " 0.46970 0.00000 0.33333 0.50000 1.00000";
  const QString codewords = B(16) + "   21.00     .00     .00  -31.00     41.";
  const QString betas = "  .00000  .00000  .00000  .00000  .00000  .00000" + B(10) + "BETAS";
  const QString betaCodewords = "     .00     .00     .00   51.00     .00" + B(8);

  const std::vector<IcfLine> l9807 = atomLines(a, false);
  EXPECT_EQ(texts(l9807), QStringList({"Si1     3 SI4+  " + values + "  LBL M NTYP x y z B So", codewords, betas,
                                       betaCodewords}));
  EXPECT_EQ(texts(atomLines(a, true)),
            QStringList({"Si1 SI4+" + B(8) + values + "  x y z B N", codewords, betas, betaCodewords}));
  // The codeword fields of the second and fourth lines, with their points.
  EXPECT_EQ(l9807[1].codewords(), QStringList({"21.00", ".00", ".00", "-31.00", "41."}));
  EXPECT_EQ(l9807[3].codewords(), QStringList({".00", ".00", ".00", "51.00", ".00", ""}));
  EXPECT_TRUE(l9807[0].codewords().isEmpty());
  EXPECT_TRUE(l9807[2].codewords().isEmpty());

  // An atom with nothing typed still gives four lines of blanks and comments.
  EXPECT_EQ(texts(atomLines(AtomFields{}, false)),
            QStringList({B(16) + B(40) + "  LBL M NTYP x y z B So", B(56), B(48) + B(10) + "BETAS", B(48)}));
  // Values without a point get one; a long label moves the rest right.
  a.label = "Si12";
  a.multiplicity = "12 ";
  a.values = {"0", "0,5", "1", "1.5", "1"};
  EXPECT_EQ(texts(atomLines(a, false))[0],
            "Si12   12 SI4+        0.     0.5      1.     1.5      1.  LBL M NTYP x y z B So");
}

TEST(FurtherLines, ScaleProfileAndCellInBothDialects) {
  ScaleProfileCell v;
  v.scale = {".100E-04", "0.5"};
  v.scaleCodewords = {"11.00", ".00"};
  v.profile = {"0.01", "-0.02", "0.03", ".0000", ".00000", ".00000", ".00000"};
  v.profileCodewords = {".00", ".00", "21.00", ".00", ".00", ".00", ".00"};
  v.cell = {"4.9134", "4.9134", "5.4052", "90", "90", "120"};
  v.cellCodewords = {"31.00", "31.00", "41.00", ".00", ".00", "31.00"};
  const QString profile = "    0.01   -0.02    0.03   .0000  .00000  .00000  .00000";
  const QStringList common = {
      ".100E-04     0.5" + B(41) + "SCALE B(OVERALL)",
      "   11.00     .00",
      "",
      "     .00     .00   21.00     .00     .00     .00     .00",
      "  4.9134  4.9134  5.4052     90.     90.    120." + B(9) + "CELL PARAMETERS",
      "   31.00   31.00   41.00     .00     .00   31.00",
  };
  QStringList l9807 = common;
  l9807[2] = profile + " U V W CT Z X Y";
  QStringList l9411 = common;
  l9411[2] = profile + B(9) + "U V W Z X Y"; // seven values, six names
  const std::vector<IcfLine> lines = scaleProfileCellLines(v, false);
  EXPECT_EQ(texts(lines), l9807);
  EXPECT_EQ(texts(scaleProfileCellLines(v, true)), l9411);
  EXPECT_EQ(lines[1].codewords(), QStringList({"11.00", ".00"}));
  EXPECT_EQ(lines[5].codewords().size(), 6);
}

TEST(FurtherLines, OrientationMixingAndPearsonAsymmetry) {
  OrientationMixing v;
  v.orientation = {"1.0", "0.0", "0.15"};
  v.orientationCodewords = {"51.00", ".00", "61.00"};
  v.lowSide = {"0.5", "0.01", ".0000"};
  v.lowSideCodewords = {"71.00", ".00", ".00"};
  v.highSide = {".0000", ".0000", ".0000"};
  v.highSideCodewords = {".00", ".00", ".00"};
  v.pearsonAsymmetry = ".0000";
  v.pearsonAsymmetryCodeword = ".00";
  EXPECT_EQ(texts(orientationMixingLines(v)),
            QStringList({"     1.0     0.0    0.15" + B(33) + "PREF1 PREF2 RIET_ASYM", "   51.00     .00   61.00",
                         "     0.5    0.01   .0000" + B(33) + "NA NB NC (MIX_PARAMS)", "   71.00     .00     .00",
                         "   .0000   .0000   .0000" + B(33) + "NA NB NC (HIGH SIDE)", "     .00     .00     .00",
                         "   .0000" + B(49) + "PEARSON ASYM.FACTOR", "     .00"}));
  // Emptied inputs (profiles 4 and 6) give blanks: 24 columns before the comment for three fields, 8 for one.
  const QStringList empty = texts(orientationMixingLines(OrientationMixing{}));
  EXPECT_EQ(empty[2], B(24) + B(33) + "NA NB NC (MIX_PARAMS)");
  EXPECT_EQ(empty[6], B(8) + B(49) + "PEARSON ASYM.FACTOR");
  EXPECT_EQ(empty[7], B(8));
}

TEST(FurtherLines, SecondWindowPreparedForProfileAndOrientation) {
  using enum MixingInput;
  const QString none = "The following parameters are only used when pseudo-Voigt or one of the Pearson VII "
                       "functions is selected";
  const QString pearson = "m = NA + NB/(2Ø) + NC/(2Ø)^2       (m = m or mL or mH)";
  const struct {
    int profile;
    QString formula, note;
    bool lowSideCaption;
    std::array<MixingInput, 7> inputs;
  } cases[] = {
      {5, "n = NA + NB*(2Ø)", "n is the mixing parameter", false,
       {Kept, Kept, NotUsed, NotUsed, NotUsed, NotUsed, NotUsed}},
      {4, pearson, "NA, NB and NC are refinable parameters", true, {Empty, Empty, Empty, Empty, Empty, Empty, Empty}},
      {6, pearson, "NA, NB and NC are refinable parameters", true, {Empty, Empty, Empty, Empty, Empty, Empty, Empty}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.profile);
    const MixingPreset p = mixingPreset(c.profile);
    EXPECT_EQ(p.formula, c.formula);
    EXPECT_EQ(p.note, c.note);
    EXPECT_EQ(p.lowSideCaption, c.lowSideCaption);
    EXPECT_EQ(p.inputs, c.inputs);
  }
  for (int profile : {-1, 0, 1, 2, 3, 7}) {
    SCOPED_TRACE(profile);
    const MixingPreset p = mixingPreset(profile);
    EXPECT_EQ(p.formula, none);
    EXPECT_EQ(p.note, "");
    EXPECT_TRUE(p.lowSideCaption);
    for (MixingInput i : p.inputs) EXPECT_EQ(i, NotUsed);
  }

  EXPECT_EQ(orientationTexts(0).formula, "Icorr=Iobs(G2+(1-G2)*exp[-G1*Alphak^2]");
  EXPECT_EQ(orientationTexts(0).noOrientation, "G1 = 0 for no preferred orientation");
  for (int function : {1, -1}) {
    EXPECT_EQ(orientationTexts(function).formula, "Icorr=Iobs(G1^2*(cos Alphak)^2 + (1/G1)*(sin Alphak)^2)^-3/2");
    EXPECT_EQ(orientationTexts(function).noOrientation, "G1 = 1.000 for no preferred orientation");
  }
}

TEST(RefinedCount, HighestParameterAmongTheCodewords) {
  const struct {
    const char* codeword;
    int number;
  } cases[] = {{"21.00", 2},  {"-21.00", 2}, {"121.00", 12}, {".00", 0},    {"00.0000", 0}, {"1.00", 0},
               {"5", 0},      {"25", 2},     {"31.0000", 3}, {"181.0000", 18}, {"", 0},     {"abc", 0},
               {" 41.00 ", 4}, {"21,00", 2}, {"-.00", 0},    {"000.0000", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeword);
    EXPECT_EQ(refinedParameterNumber(c.codeword), c.number);
  }
  EXPECT_EQ(highestRefinedParameter({}), 0);
  EXPECT_EQ(highestRefinedParameter({".00", "00.0000", ""}), 0);
  EXPECT_EQ(highestRefinedParameter({"21.00", "x", "-121.00", "31.00"}), 12);

  EXPECT_EQ(refinedCountLine(0), "       0" + B(49) + "PARAMS REFINED");
  EXPECT_EQ(refinedCountLine(18), "      18" + B(49) + "PARAMS REFINED");
  EXPECT_TRUE(isRefinedCountLine(refinedCountLine(0)));
  EXPECT_TRUE(isRefinedCountLine(B(8) + B(49) + "PARAMS REFINED"));
  EXPECT_FALSE(isRefinedCountLine("       0" + B(48) + "PARAMS REFINED"));
  EXPECT_FALSE(isRefinedCountLine("PARAMS REFINED"));
  EXPECT_FALSE(isRefinedCountLine(refinedCountLine(0) + " "));
}
