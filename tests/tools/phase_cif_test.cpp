// A phase as CIF text for the structure viewer, and a phase read from a CIF
// text: the exact text written, what each tag and atom column gives, the rows
// that end the atom loop, the files that cannot give a phase, and the real
// COD/diffpy files.
#include "tools/core/phase_cif.h"

#include "editor/core/text_convert.h"
#include "samples.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QByteArray Fixture(const char* name) {
  return QByteArray::fromStdString(
      qmtest::readFileBytes(qmtest::testDataDir() + "/cif/" + name));
}

// One atom as "label|type|mult|x|y|z|B|occupancy".
std::string AtomLine(const Atomo& a) {
  QStringList parts;
  parts << a.getLabel() << a.getScatteringName() << a.getMultiplicity() << a.getX() << a.getY()
        << a.getZ() << a.getIsoB() << a.getOccupancy();
  return parts.join(u'|').toStdString();
}

std::vector<std::string> AtomLines(const Fase& f) {
  std::vector<std::string> r;
  for (const Atomo& a : f.atomos) r.push_back(AtomLine(a));
  return r;
}

Fase Import(const QByteArray& text, int number = 3) {
  return ImportedCifPhase(ReadCifPhase(text, QStringLiteral("x.cif")), number,
                          QStringLiteral("x.cif"));
}

} // namespace

// Values go out as held, except that an empty value becomes CIF's "?" and a
// decimal comma a point, so that the viewer reads every column.
TEST(PhaseCifExport, WritesCellSymbolAndOneRowPerAtom) {
  Fase f(1);
  f.setCellA(QStringLiteral("5.431"));
  f.setCellB(QStringLiteral("5,431"));
  f.setCellC(QString());
  f.setCellAlpha(QStringLiteral("90.0000"));
  f.setCellBeta(QStringLiteral("90"));
  f.setCellGamma(QStringLiteral("120"));
  f.setSpaceGroup(QStringLiteral("F M -3 M"));
  Atomo si(1);
  si.setLabel(QStringLiteral("SI1"));
  si.setScatteringName(QStringLiteral("SI"));
  si.setMultiplicity(QStringLiteral("8"));
  si.setX(QStringLiteral("0"));
  si.setY(QStringLiteral("0"));
  si.setZ(QStringLiteral("0"));
  si.setIsoB(QStringLiteral("0.5"));
  si.setOccupancy(QStringLiteral("1.0"));
  f.addAtomo(si);
  Atomo empty(2); // empty type, multiplicity, B and occupancy
  empty.setLabel(QStringLiteral("O1"));
  empty.setX(QStringLiteral("0,125"));
  empty.setMultiplicity(QStringLiteral("4,0"));
  f.addAtomo(empty);
  Atomo unnamed(3);
  unnamed.setLabel(QString());
  unnamed.setScatteringName(QStringLiteral("O-2"));
  f.addAtomo(unnamed);
  const QByteArray expected =
      "loop_\r\n_publ_author_name\r\n'quarnel'\r\n"
      "_cell_length_a 5.431\r\n_cell_length_b 5.431\r\n_cell_length_c ?\r\n"
      "_cell_angle_alpha 90.0000\r\n_cell_angle_beta 90\r\n_cell_angle_gamma 120\r\n"
      "_symmetry_space_group_name_H-M 'F M -3 M'\r\n"
      "loop_\r\n_atom_site_label\r\n_atom_site_type_symbol\r\n"
      "_atom_site_symmetry_multiplicity\r\n_atom_site_Wyckoff_symbol\r\n_atom_site_fract_x\r\n"
      "_atom_site_fract_y\r\n_atom_site_fract_z\r\n_atom_site_B_iso_or_equiv\r\n"
      "_atom_site_occupancy\r\n_atom_site_attached_hydrogens\r\n"
      "SI1 SI 8 ? 0 0 0 0.5 1.0 ?\r\n"
      "O1 ? 4.0 ? 0.125 .00000 .00000 ? ? ?\r\n"
      "? O-2 ? ? .00000 .00000 .00000 ? ? ?\r\n";
  EXPECT_EQ(PhaseCifText(&f), expected);
}

TEST(PhaseCifExport, WithoutPhaseOnlyTheHeadingAndWithoutAtomsTwentyOneLines) {
  EXPECT_EQ(PhaseCifText(nullptr), QByteArray("loop_\r\n_publ_author_name\r\n'quarnel'\r\n"));
  const Fase fresh(1);
  const QByteArray text = PhaseCifText(&fresh);
  EXPECT_EQ(text.count("\r\n"), 21);
  EXPECT_TRUE(text.endsWith("_atom_site_attached_hydrogens\r\n"));
  // A phase without a space-group symbol: unknown, not an empty quoted text.
  EXPECT_TRUE(text.contains("\r\n_symmetry_space_group_name_H-M ?\r\n")) << text.toStdString();
}

TEST(PhaseCifImport, PerovskiteFixtureGivesEveryTagAndColumn) {
  const Fase f = Import(Fixture("perovskite.cif"), 4);
  EXPECT_EQ(f.getName(), QStringLiteral("Ca Ti O3"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("3.905"));
  EXPECT_EQ(f.getCellB(), QStringLiteral("3.905"));
  // The row-ending comment is not a tag line, but the tag after it is read.
  EXPECT_EQ(f.getCellC(), QStringLiteral("3.905"));
  EXPECT_EQ(f.getCellAlpha(), QStringLiteral("90.000"));
  EXPECT_EQ(f.getCellBeta(), QStringLiteral("90.500"));
  EXPECT_EQ(f.getCellGamma(), Fase(4).getCellGamma()); // "?" leaves the default
  EXPECT_EQ(f.getFormulaUnits(), QStringLiteral("4"));
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("P M -3 M"));
  EXPECT_EQ(f.getAtomCountText(), QStringLiteral("3"));
  const std::vector<std::string> expected = {
      "FE1|FE+3|4|0.25|0.25|0.25|0.0|1.0000",
      "O1|O-2|12|0|0.5|0.5|0.0|.950000",
      "CA2|CA|1|0|0|0|0.0|1.00000",
  };
  EXPECT_EQ(AtomLines(f), expected);
  // Betas are those of a cleared atom, multipliers and flags of a new one.
  EXPECT_EQ(f.atomos[0].getBeta23(), QStringLiteral("0.0"));
  EXPECT_EQ(f.atomos[0].getXMultiplier(), QStringLiteral("1.00"));
  EXPECT_EQ(f.atomos[0].isXRefined(), 0);
  // The refine flags of a new phase stay.
  EXPECT_EQ(f.isScaleRefined(), 1);
  EXPECT_EQ(f.isNaLowRefined(), 1);
}

TEST(PhaseCifImport, LineEndsDoNotMatter) {
  QByteArray lf = Fixture("perovskite.cif");
  lf.replace("\r\n", "\n");
  QByteArray cr = lf;
  cr.replace('\n', '\r');
  const Fase reference = Import(Fixture("perovskite.cif"));
  for (const QByteArray& text : {lf, cr}) {
    const Fase f = Import(text);
    EXPECT_EQ(AtomLines(f), AtomLines(reference));
    EXPECT_EQ(f.getSpaceGroup(), reference.getSpaceGroup());
    EXPECT_EQ(f.getName(), reference.getName());
  }
}

TEST(PhaseCifImport, OnlyTheFirstDataBlockIsRead) {
  const Fase f = Import(Fixture("two_blocks.cif"), 2);
  EXPECT_EQ(f.getName(), QStringLiteral("Si"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("5.431"));
  EXPECT_EQ(f.getCellAlpha(), QStringLiteral("90.000"));
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("F D -3 M"));
  // What only the second block gives stays as a new phase has it.
  EXPECT_EQ(f.getCellB(), Fase(2).getCellB());
  EXPECT_EQ(f.getFormulaUnits(), Fase(2).getFormulaUnits());
  EXPECT_EQ(f.getAtomCountText(), QStringLiteral("1"));
  const std::vector<std::string> expected = {"SI1|SI||0.125|0.125|0.125|0.0|1.0000"};
  EXPECT_EQ(AtomLines(f), expected);

  // The second block alone is read like any file.
  QByteArray second = Fixture("two_blocks.cif");
  second = second.mid(second.indexOf("data_second"));
  const Fase g = Import(second, 2);
  EXPECT_EQ(g.getName(), QStringLiteral("Na Cl"));
  EXPECT_EQ(g.getFormulaUnits(), QStringLiteral("4"));
  const std::vector<std::string> expectedSecond = {"NA1|NA+1||0|0|0|0.0|1.0000",
                                                   "CL1|CL-1||0.5|0.5|0.5|0.0|1.0000"};
  EXPECT_EQ(AtomLines(g), expectedSecond);
}

TEST(PhaseCifImport, LoopWhoseLabelIsNotItsFirstTagKeepsItsColumns) {
  const Fase f = Import(Fixture("label_not_first.cif"));
  EXPECT_EQ(f.getName(), QStringLiteral("Pb S O4"));
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("P")); // unquoted: the second item
  const std::vector<std::string> expected = {
      "PB1|PB+2||0.1882|0.25|0.167|0.0|1.0000",
      "O1|O-2||0.319|0.75|0.043|0.0|1.0000",
  };
  EXPECT_EQ(AtomLines(f), expected);
}

TEST(PhaseCifImport, TagValues) {
  struct Row {
    const char* line;
    const char* expected;
  };
  const QByteArray sites = "loop_\n_atom_site_label\nA1\n";
  auto nameOf = [&](const char* line) { return Import(QByteArray(line) + "\n" + sites).getName(); };
  const Row names[] = {
      {"_chemical_formula_structural 'Ca Ti O3'", "Ca Ti O3"},
      {"_chemical_formula_structural Ca Ti O3", "Ca Ti O3"},
      {"_chemical_formula_structural ''", "New Phase"},
      {"_chemical_formula_structural \"Ca Ti O3\"", "Ca Ti O3"},
      {"_chemical_formula_structural 'Ca Ti", "Ca Ti"},
      {"_chemical_formula_structural", "New Phase"},
      {"   _chemical_formula_structural 'Ca'", "Ca"},
      {"\t_chemical_formula_structural Ca Ti O3 ", "Ca Ti O3"},
      {"_Chemical_formula_structural 'Ca'", "New Phase 3"},
  };
  for (const Row& r : names) EXPECT_EQ(nameOf(r.line), QString::fromLatin1(r.expected)) << r.line;

  auto groupOf = [&](const char* line) {
    return Import(QByteArray(line) + "\n" + sites).getSpaceGroup();
  };
  const Row groups[] = {
      {"_symmetry_space_group_name_H-M 'P m -3 m'", "P M -3 M"},
      {"_symmetry_space_group_name_H-M \"P 63/m m c\"", "P 63/M M C"},
      {"_symmetry_space_group_name_H-M 'I 41/a", "I 41/A"},
      {"_symmetry_space_group_name_H-M Fm-3m", "FM-3M"},
      {"_symmetry_space_group_name_H-M ''", ""},
      {"_symmetry_space_group_name_H-M", ""},
      {"_symmetry_space_group_name_H-M ?", ""},
      {"_symmetry_space_group_name_H-M .", ""},
      {"  _symmetry_space_group_name_H-M   'C 1 2/m 1'", "C 1 2/M 1"},
      {"_symmetry_space_group_name_Hall '-P 2ac 2n'", ""},
  };
  for (const Row& r : groups) EXPECT_EQ(groupOf(r.line), QString::fromLatin1(r.expected)) << r.line;

  auto cellAOf = [&](const char* line) { return Import(QByteArray(line) + "\n" + sites).getCellA(); };
  const QString fresh = Fase(3).getCellA();
  const Row cells[] = {
      {"_cell_length_a 3.905(1)", "3.905"}, {"_cell_length_a 90", "90.000"},
      {"_cell_length_a   2.8665", "2.866"}, // single precision: 2.86649990...
      {"_cell_length_a +1.5e1", "15.000"},  {"_cell_length_a -.5", "-0.500"},
      {"_cell_length_a ?", nullptr},        {"_cell_length_a .", nullptr},
      {"_cell_length_a inf", nullptr},      {"_cell_length_a 1e40", nullptr},
      {"_cell_length_a", nullptr},          {"  _cell_length_a 3.905(1)", "3.905"},
  };
  for (const Row& r : cells)
    EXPECT_EQ(cellAOf(r.line), r.expected ? QString::fromLatin1(r.expected) : fresh) << r.line;

  auto zOf = [&](const char* line) {
    return Import(QByteArray(line) + "\n" + sites).getFormulaUnits();
  };
  const QString freshZ = Fase(3).getFormulaUnits();
  const Row zs[] = {
      {"_cell_formula_units_Z 4", "4"}, {"_cell_formula_units_Z 2.9", "2"},
      {"_cell_formula_units_Z -0.5", "0"}, {"_cell_formula_units_Z ?", nullptr},
      {"_cell_formula_units_Z 1e20", nullptr}, {"  _cell_formula_units_Z 8(1)", "8"},
  };
  for (const Row& r : zs)
    EXPECT_EQ(zOf(r.line), r.expected ? QString::fromLatin1(r.expected) : freshZ) << r.line;
}

TEST(PhaseCifImport, ScatteringTypeRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"Fe3+", "FE+3"}, {"O2-", "O-2"}, {"O0+", "O"}, {"Si", "SI"}, {"Pb+2", "PB+2"},
      {"+", "+"},       {"-", "-"},     {"0", "0"},   {"", ""},     {"Te1+", "TE+1"},
      {"Na+", "NA+1"},  {"Cl-", "CL-1"}, {"I1-", "I-1"}, {"o-", "O-1"}, {"Fe+", "FE+1"},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(CifScatteringType(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

TEST(PhaseCifImport, RowsEndAtCommentTagEmptyLoopOrDataLine) {
  const char* enders[] = {"# sites end", "  # indented comment", "_atom_site_other",
                          "  _atom_site_other", "", "   ", "  loop_  ", "data_next"};
  for (const char* ender : enders) {
    const QByteArray text = QByteArray("loop_\n_atom_site_label\n_atom_site_fract_x\nA1 0.1\n") +
                            ender + "\nA2 0.2\n";
    const Fase f = Import(text);
    const std::vector<std::string> expected = {"A1|||0.1|0.0|0.0|0.0|1.0000"};
    EXPECT_EQ(AtomLines(f), expected) << ender;
  }
  // Columns the loop lacks keep the values of a cleared atom; extra columns
  // beyond the tenth and long values are taken whole.
  const Fase wide = Import(
      "_atom_site_label\n_a\n_b\n_c\n_d\n_e\n_f\n_g\n_h\n_i\n_j\n_atom_site_fract_z\n"
      "Na1 1 2 3 4 5 6 7 8 9 10 0.123456789012(4)\n");
  const std::vector<std::string> expectedWide = {"NA1|||0.0|0.0|0.123456789012|0.0|1.0000"};
  EXPECT_EQ(AtomLines(wide), expectedWide);

  // Indented tags and rows are a loop like any other.
  const Fase indented = Import("loop_\n  _atom_site_label\n  _atom_site_fract_x\n  A1 0.1\n\tA2 0.2\n");
  const std::vector<std::string> expectedIndented = {"A1|||0.1|0.0|0.0|0.0|1.0000",
                                                     "A2|||0.2|0.0|0.0|0.0|1.0000"};
  EXPECT_EQ(AtomLines(indented), expectedIndented);
}

// Every number the import takes loses its standard uncertainty, wherever its
// column stands; label and type symbol are texts and stay whole.
TEST(PhaseCifImport, EveryNumberLosesItsStandardUncertainty) {
  const Fase f = Import(
      "loop_\n_atom_site_fract_x\n_atom_site_symmetry_multiplicity\n_atom_site_label\n"
      "_atom_site_occupancy\n_atom_site_type_symbol\n_atom_site_fract_y\n_atom_site_fract_z\n"
      "0.25(1) 8(1) Fe1 0.98(2) Fe3+ 0.5(2) 0.75(13)\n");
  const std::vector<std::string> expected = {"FE1|FE+3|8|0.25|0.5|0.75|0.0|0.98000"};
  EXPECT_EQ(AtomLines(f), expected);
}

// A file without atom sites gives a whole phase without atoms: the user adds
// them by hand.
TEST(PhaseCifImport, FileWithoutAtomSitesGivesAPhaseWithoutAtoms) {
  const char* texts[] = {
      "data_x\n_cell_length_a 5\n_symmetry_space_group_name_H-M 'P 1'\n",
      "_cell_length_a 5\n_symmetry_space_group_name_H-M 'P 1'\nloop_\n_atom_site_label\n_atom_site_fract_x\n",
      "_cell_length_a 5\n_symmetry_space_group_name_H-M 'P 1'\nloop_\n_atom_site_label\n\nA1\n",
  };
  for (const char* text : texts) {
    const Fase f = Import(text, 2);
    EXPECT_EQ(f.numAtomos(), 0) << text;
    EXPECT_EQ(f.getAtomCountText(), QStringLiteral("0")) << text;
    EXPECT_EQ(f.getCellA(), QStringLiteral("5.000")) << text;
    EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("P 1")) << text;
    EXPECT_EQ(f.getName(), QStringLiteral("New Phase 2")) << text;
    EXPECT_EQ(f.getCellB(), Fase(2).getCellB()) << text;
  }
}

TEST(PhaseCifImport, FilesThatCannotGiveAPhaseAreReportedByName) {
  const char* texts[] = {
      "",
      "# only a comment\n",
      "_cell_length_a ?\n_Cell_length_b 5\n",          // no value read
      "loop_\n_atom_site_label\n_atom_site_fract_x\n", // ends among the tags
      "loop_\n_atom_site_label\n\nA1\n",             // no rows
  };
  for (const char* text : texts) {
    try {
      ImportedCifPhase(ReadCifPhase(text, QStringLiteral("/data/my phase.cif")), 1,
                       QStringLiteral("/data/my phase.cif"));
      ADD_FAILURE() << "no error for: " << text;
    } catch (const EditorError& e) {
      EXPECT_EQ(e.message(), QStringLiteral("The file \"/data/my phase.cif\" gives no phase: it "
                                            "holds no cell, space-group, formula or atom-site "
                                            "value."));
    }
  }
  // A row with fewer values than tags (a row broken over two lines) cannot be
  // split into its columns.
  try {
    ReadCifPhase("loop_\n_atom_site_label\n_atom_site_fract_x\n_atom_site_fract_y\nA1 0.1 0.2\n"
                 "B1 0.3\n0.4\n",
                 QStringLiteral("b.cif"));
    ADD_FAILURE() << "short row read";
  } catch (const EditorError& e) {
    EXPECT_EQ(e.message(),
              QStringLiteral("Line 6 of the file \"b.cif\" holds 2 values where its atom-site "
                             "loop has 3 tags."));
  }
}

TEST(PhaseCifImport, ExportThenImportGivesTheSameAtomsCellAndSymbol) {
  Fase original = Import(Fixture("perovskite.cif"), 2);
  original.setCellGamma(QStringLiteral("90.000"));
  const QByteArray written = PhaseCifText(&original);
  const Fase back = Import(written, 2);
  // The occupancy is aligned again on reading, which may add a zero.
  ASSERT_EQ(back.numAtomos(), original.numAtomos());
  for (int k = 0; k < back.numAtomos(); ++k) {
    Atomo a = back.atomos[k];
    EXPECT_EQ(StrToFloatDot(a.getOccupancy()), StrToFloatDot(original.atomos[k].getOccupancy()));
    a.setOccupancy(original.atomos[k].getOccupancy());
    EXPECT_EQ(AtomLine(a), AtomLine(original.atomos[k]));
  }
  for (int t : {Fase::kCellA, Fase::kCellB, Fase::kCellC, Fase::kCellAlpha, Fase::kCellBeta,
                Fase::kCellGamma, Fase::kSpaceGroup})
    EXPECT_EQ(back.text(t), original.text(t)) << t;
  // Name and formula units are not part of the viewer's file.
  EXPECT_EQ(back.getName(), QStringLiteral("New Phase 2"));
  // From the second pass on the text no longer changes.
  const QByteArray again = PhaseCifText(&back);
  const Fase back2 = Import(again, 2);
  EXPECT_EQ(PhaseCifText(&back2), again);
}

TEST(PhaseCifSamples, AnglesiteFromCod) {
  QM_REQUIRE_SAMPLE(path, "cif/PbSO4-COD-1528837.cif");
  const Fase f = Import(QByteArray::fromStdString(qmtest::readFileBytes(path)), 1);
  EXPECT_EQ(f.getName(), QStringLiteral("New Phase 1")); // no structural formula tag
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("P N M A"));
  EXPECT_EQ(f.getFormulaUnits(), QStringLiteral("4"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("8.516"));
  EXPECT_EQ(f.getCellB(), QStringLiteral("5.399"));
  EXPECT_EQ(f.getCellC(), QStringLiteral("6.989"));
  EXPECT_EQ(f.getCellAlpha(), QStringLiteral("90.000"));
  const std::vector<std::string> expected = {
      "O2|O-2||0.319|0.75|0.043|0.0|1.0000",     "O1|O-2||0.595|0.75|0.1|0.0|1.0000",
      "O3|O-2||0.415|0.974|0.306|0.0|1.0000",    "PB1|PB+2||0.1882|0.25|0.167|0.0|1.0000",
      "S1|S+6||0.437|0.75|0.186|0.0|1.0000",
  };
  EXPECT_EQ(AtomLines(f), expected);
}

TEST(PhaseCifSamples, AlphaIronWithoutTypeOrOccupancyColumns) {
  QM_REQUIRE_SAMPLE(path, "cif/Fe-Iron-alpha_COD9008536.cif");
  const Fase f = Import(QByteArray::fromStdString(qmtest::readFileBytes(path)), 2);
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("I M -3 M"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("2.866"));
  EXPECT_EQ(f.getCellGamma(), QStringLiteral("90.000"));
  EXPECT_EQ(f.getFormulaUnits(), Fase(2).getFormulaUnits()); // the file gives no Z
  const std::vector<std::string> expected = {"FE|||0.00000|0.00000|0.00000|0.0|1.0000"};
  EXPECT_EQ(AtomLines(f), expected);
}

TEST(PhaseCifSamples, TelluriumIodideWithIndentedLoopAndSignedTypes) {
  QM_REQUIRE_SAMPLE(path, "cif/TeI.cif");
  const Fase f = Import(QByteArray::fromStdString(qmtest::readFileBytes(path)), 1);
  EXPECT_EQ(f.getSpaceGroup(), QStringLiteral("C 1 2/M 1"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("15.383"));
  EXPECT_EQ(f.getCellBeta(), QStringLiteral("128.090"));
  EXPECT_EQ(f.getAtomCountText(), QStringLiteral("4"));
  // The anisotropic loop after the sites adds nothing. The occupancy 1.0000
  // is aligned as every imported occupancy is (point at column 3 with four
  // digits counted from there), which adds a zero.
  const std::vector<std::string> expected = {
      "TE1|TE+1||0.306590|0.000000|0.185920|0.0|1.00000",
      "TE2|TE+1||0.429170|0.500000|0.168170|0.0|1.00000",
      "I1|I-1||0.153740|0.500000|0.182510|0.0|1.00000",
      "I2|I-1||0.610730|0.500000|0.448390|0.0|1.00000",
  };
  EXPECT_EQ(AtomLines(f), expected);
}
