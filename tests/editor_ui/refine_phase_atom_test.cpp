// The Refine boxes of the phase values (page "Phase parameters") and of the
// shown atom (page "Phases"): rows, numbers, labels, flags and combos after
// each click, the cell and coordinate ties, the shared occupancy, and what the
// written file carries.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>

#include <map>

#include "document_fixture.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

class RefinePhaseAtom : public DocumentTest {
protected:
  // File > New, then one phase with the given atoms (label, x, y, z), its
  // first atom shown on page "Phases" and the phase chosen on page "Phase
  // parameters".
  void newDocument(const std::vector<std::array<const char*, 4>>& atoms) {
    window->NewInputControlFile1->trigger();
    ASSERT_EQ(rows(), QStringList({"disp 11.00", "back1 21.00", "back2 31.00", "back3 41.00"}));
    Fase f(1);
    f.setAtomCountText(QString::number(atoms.size()));
    int n = 0;
    for (const auto& a : atoms) {
      Atomo at(++n);
      at.setLabel(QString::fromLatin1(a[0]));
      at.setMultiplicity(QStringLiteral("4"));
      at.setScatteringName(QStringLiteral("O-2"));
      at.setX(QString::fromLatin1(a[1]));
      at.setY(QString::fromLatin1(a[2]));
      at.setZ(QString::fromLatin1(a[3]));
      at.setIsoB(QStringLiteral(".50000"));
      at.setOccupancy(QStringLiteral("1.00000"));
      f.addAtomo(at);
    }
    theAmostra.addFase(f);
    window->ListBox1->addItem(f.getName());
    window->ListBox1->setCurrentRow(0);
    window->ShowPhaseAndAtom(0, 0);
    choosePhase(0);
  }

  void choosePhase(int phase) {
    quarnel::profilePhaseIndex = phase;
    window->EnablePhaseProfileControls();
    window->ShowPhaseProfile(phase);
  }

  // Shows atom j of phase 0 as selecting it in the list would.
  void showAtom(int j) {
    window->StoreAtom(window->ListBox2->currentRow(), 0);
    window->ShowPhaseAndAtom(0, j);
    window->UpdateCodewordLabels();
  }

  static void setText(QLineEdit* e, const char* text) { e->setText(QString::fromLatin1(text)); }

  // Rows with their phase and atom: "phase atom name value".
  static QStringList keyedRows() {
    QStringList out;
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const CodewordRow& row = theCodewords.row(r);
      out << row.phase + ' ' + row.atom + ' ' + row.parameter + ' ' + row.value;
    }
    return out;
  }

  static bool phaseFlag(int phase, int flag) {
    return theAmostra.fases[static_cast<std::size_t>(phase)].flag(flag) != 0;
  }

  static QString memoLine(const Tformdata& w, const QString& endsWith, int after = 0) {
    const QStringList lines = w.Memo1->toPlainText().split('\n');
    for (int i = 0; i + after < lines.size(); ++i)
      if (lines[i].trimmed().endsWith(endsWith)) return lines[i + after];
    return "<none>";
  }
};

// Every plain box of page "Phase parameters": a tick stores the flag, appends
// the row of the chosen phase and numbers the label; an untick clears the
// flag, removes the row and renumbers the later ones.
TEST_F(RefinePhaseAtom, EveryPlainPhaseBoxTicksAndUnticksItsOwnRow) {
  newDocument({{"O1", ".10000", ".20000", ".30000"}});
  Tformdata& w = *window;
  for (int i = 0; i < w.profileMembers.size(); ++i) {
    const quarnel::RefineMember& m = w.profileMembers[i];
    if (m.name == "a" || m.name == "b" || m.name == "c") continue;
    SCOPED_TRACE(m.name.toStdString());
    m.combo->setCurrentText("0.30");
    m.box->setChecked(true);
    EXPECT_TRUE(phaseFlag(0, i));
    EXPECT_EQ(keyedRows().last(), "0 -1 " + m.name + " 51.00");
    EXPECT_EQ(theCodewords.maxsText(), "5");
    EXPECT_EQ(m.number->text(), "5");
    EXPECT_TRUE(m.combo->isEnabled());
    EXPECT_EQ(m.combo->currentText(), "1.00");

    w.chkdisp->setChecked(false); // an earlier row goes: the phase row moves up
    EXPECT_EQ(m.number->text(), "4");
    m.box->setChecked(false);
    EXPECT_FALSE(phaseFlag(0, i));
    EXPECT_EQ(rows(), QStringList({"back1 11.00", "back2 21.00", "back3 31.00"}));
    EXPECT_EQ(m.number->text(), "");
    EXPECT_FALSE(m.combo->isEnabled());
    EXPECT_FALSE(m.combo->isHidden());
    EXPECT_EQ(m.combo->currentText(), "1.00");
    EXPECT_EQ(m.codeword->text(), "00.0000");
    w.chkdisp->setChecked(true);
    ASSERT_EQ(rows(), QStringList({"back1 11.00", "back2 21.00", "back3 31.00", "disp 41.00"}));
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RefinePhaseAtom, PhaseBoxesDoNothingWithoutAChosenPhase) {
  newDocument({{"O1", ".1", ".2", ".3"}});
  Tformdata& w = *window;
  for (int bad : {-1, 1}) {
    quarnel::profilePhaseIndex = bad;
    w.CheckBox25->setChecked(true);
    w.chkca->setChecked(true);
    EXPECT_EQ(theCodewords.maxsText(), "4");
    EXPECT_FALSE(phaseFlag(0, Fase::fCellA));
    EXPECT_EQ(w.Label173->text(), "");
    EXPECT_FALSE(w.chkcb->isChecked());
    quarnel::fillingControls = true;
    w.CheckBox25->setChecked(false);
    w.chkca->setChecked(false);
    quarnel::fillingControls = false;
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

struct CellCase {
  const char* a;
  const char* b;
  const char* c;
  const char* alpha;
  const char* beta;
  const char* gamma;
  const char* box; // which box is ticked
  const char* row; // the row's name
  const char* partners; // boxes ticked with it
};

class CellTies : public RefinePhaseAtom, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTies, TickTiesUntickRemovesTheTie) {
  const CellCase k = GetParam();
  newDocument({{"O1", ".1", ".2", ".3"}});
  Tformdata& w = *window;
  setText(w.a, k.a);
  setText(w.Edit8, k.b);
  setText(w.Edit9, k.c);
  setText(w.alpha, k.alpha);
  setText(w.beta, k.beta);
  setText(w.gamma, k.gamma);
  struct Box {
    const char* name;
    QCheckBox* box;
    QLabel* label;
    QComboBox* combo;
    int flag;
  };
  const std::vector<Box> boxes = {{"a", w.chkca, w.Label173, w.comboa, Fase::fCellA},
                                  {"b", w.chkcb, w.Label174, w.combob, Fase::fCellB},
                                  {"c", w.chkcc, w.Label175, w.comboc, Fase::fCellC},
                                  {"gamma", w.chkcgamma, w.Label178, w.combogamma,
                                   Fase::fCellGamma}};
  const QStringList partners = QString(k.partners).split(' ', Qt::SkipEmptyParts);
  auto boxNamed = [&](const QString& n) {
    for (const Box& b : boxes)
      if (n == b.name) return b;
    return boxes[0];
  };
  const Box own = boxNamed(k.box);
  own.box->setChecked(true);
  EXPECT_EQ(keyedRows().last(), QString("0 -1 ") + k.row + " 51.00");
  EXPECT_EQ(theCodewords.maxsText(), "5");
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.name);
    const bool tied = b.name == QString(k.box) || partners.contains(b.name);
    EXPECT_EQ(b.box->isChecked(), tied);
    EXPECT_EQ(phaseFlag(0, b.flag), tied);
    EXPECT_EQ(b.label->text(), tied ? "5" : "");
    EXPECT_EQ(b.combo->isEnabled(), tied);
  }
  // Any box of the tie removes it and unticks the others.
  const Box off = partners.isEmpty() ? own : boxNamed(partners.first());
  if (QString(off.name) != "gamma") {
    off.box->setChecked(false);
    EXPECT_EQ(theCodewords.maxsText(), "4");
    for (const Box& b : boxes) {
      SCOPED_TRACE(b.name);
      EXPECT_FALSE(b.box->isChecked());
      EXPECT_FALSE(phaseFlag(0, b.flag));
      EXPECT_EQ(b.label->text(), "");
      EXPECT_FALSE(b.combo->isEnabled());
    }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellTies,
    ::testing::Values(
        // A new phase: every cell text ".0000", angles equal and not right.
        CellCase{".0000", ".0000", ".0000", ".0000", ".0000", ".0000", "a", "a b c t", "b c"},
        CellCase{"5.4307", "5.4307", "5.4307", "90.0000", "90.000", "90.0000", "c", "a b c", "a b"},
        CellCase{"5.4307", "5.4307", "5.4307", "90.0000", "90.000", "90.0000", "b", "a b c", "a c"},
        // Right angles typed without decimals: no cubic tie, but all equal.
        CellCase{"5.4307", "5.4307", "5.4307", "90", "90", "90", "a", "a b c t", "b c"},
        CellCase{"3.2500", "3.2500", "5.2000", "90.0000", "90.0000", "120.0000", "a", "a b g",
                 "b gamma"},
        CellCase{"3.2500", "3.2500", "5.2000", "90.0000", "90.0000", "120.000", "b", "a b g",
                 "a gamma"},
        CellCase{"3.2500", "3.2500", "5.2000", "90.0000", "90.0000", "120.0000", "c", "c", ""},
        CellCase{"4.0000", "4.0000", "6.0000", "90.0000", "90.0000", "90.0000", "b", "a b", "a"},
        CellCase{"4.0000", "4.0000", "6.0000", "90.0000", "90.0000", "90.0000", "c", "c", ""},
        // Texts compared exactly: "4.0" and "4.0000" differ.
        CellCase{"4.0", "4.0000", "4.0000", "90.0000", "90.0000", "90.0000", "a", "a", ""},
        CellCase{"5.0", "5.0", "5.0", "90.00", "90.00", "90.00", "c", "c", ""}));

// Unticking gamma of a tie made by a: the tie row is what refines gamma, so
// it goes with the boxes it ticked; nothing refined stays behind an unticked
// box.
TEST_F(RefinePhaseAtom, UntickingGammaOfAHexagonalTieRemovesTheTie) {
  newDocument({{"O1", ".1", ".2", ".3"}});
  Tformdata& w = *window;
  setText(w.a, "3.25");
  setText(w.Edit8, "3.25");
  setText(w.Edit9, "5.2");
  setText(w.gamma, "120.0000");
  w.chkca->setChecked(true);
  ASSERT_EQ(rows().last(), "a b g 51.00");
  w.chkcgamma->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(w.chkca->isChecked());
  EXPECT_FALSE(w.chkcb->isChecked());
  EXPECT_FALSE(phaseFlag(0, Fase::fCellA));
  EXPECT_FALSE(phaseFlag(0, Fase::fCellGamma));
  EXPECT_EQ(w.Label173->text(), "");
  EXPECT_EQ(w.Label178->text(), "");
}

// The texts changed since the tick: the tie still goes when a member is unticked.
TEST_F(RefinePhaseAtom, UntickAfterTheCellTextsChangedStillRemovesTheTie) {
  newDocument({{"O1", ".1", ".2", ".3"}});
  Tformdata& w = *window;
  setText(w.a, "4.0");
  setText(w.Edit8, "4.0");
  setText(w.Edit9, "6.0");
  for (QLineEdit* e : {w.alpha, w.beta, w.gamma}) setText(e, "90.0000");
  w.chkca->setChecked(true);
  ASSERT_EQ(rows().last(), "a b 51.00");
  setText(w.Edit9, "4.0"); // now the texts give "a b c"
  w.chkca->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(w.chkcb->isChecked());
  EXPECT_FALSE(w.chkcc->isChecked());
  EXPECT_EQ(w.Label174->text(), "");

  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Every plain box of the shown atom.
TEST_F(RefinePhaseAtom, EveryPlainAtomBoxTicksAndUnticksItsOwnRow) {
  newDocument({{"O1", ".1", ".2", ".3"}, {"O2", ".4", ".5", ".6"}});
  Tformdata& w = *window;
  showAtom(1);
  for (const quarnel::RefineMember& m : w.atomMembers) {
    if (m.name == "x" || m.name == "y" || m.name == "z" || m.name == "n") continue;
    SCOPED_TRACE(m.name.toStdString());
    m.combo->setCurrentText("0.30");
    m.box->setChecked(true);
    EXPECT_EQ(keyedRows().last(), "0 1 " + m.name + " 51.00");
    EXPECT_EQ(m.number->text(), "5");
    EXPECT_FALSE(m.combo->isHidden());
    w.chkback1->setChecked(false);
    EXPECT_EQ(m.number->text(), "4");
    m.box->setChecked(false);
    EXPECT_EQ(rows(), QStringList({"disp 11.00", "back2 21.00", "back3 31.00"}));
    EXPECT_EQ(m.number->text(), "");
    EXPECT_TRUE(m.combo->isHidden());
    EXPECT_EQ(m.combo->currentText(), "1.00");
    EXPECT_EQ(m.codeword->text(), "00.0000");
    w.chkback1->setChecked(true);
  }
  // The flags reach the model when the atom is stored.
  w.chkcb22->setChecked(true);
  showAtom(0);
  EXPECT_TRUE(theAmostra.fases[0].atomos[1].isBeta22Refined());
  EXPECT_FALSE(w.chkcb22->isChecked());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

struct CoordCase {
  const char* x;
  const char* y;
  const char* z;
  int box;          // 0 x, 1 y, 2 z
  const char* row;  // the row's name
  const char* tied; // "xyz" flags of the ticked boxes
};

class CoordinateTies : public RefinePhaseAtom, public ::testing::WithParamInterface<CoordCase> {};

TEST_P(CoordinateTies, TickTiesUntickRemovesTheTie) {
  const CoordCase k = GetParam();
  newDocument({{"O1", k.x, k.y, k.z}});
  Tformdata& w = *window;
  QCheckBox* boxes[3] = {w.chkatx, w.chkaty, w.chkatz};
  QLabel* labels[3] = {w.Label161, w.Label162, w.Label163};
  QComboBox* combos[3] = {w.Combox, w.Comboy, w.Comboz};
  boxes[k.box]->setChecked(true);
  EXPECT_EQ(keyedRows().last(), QString("0 0 ") + k.row + " 51.00");
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    const bool tied = k.tied[c] == '1';
    EXPECT_EQ(boxes[c]->isChecked(), tied);
    EXPECT_EQ(labels[c]->text(), tied ? "5" : "");
    EXPECT_EQ(combos[c]->isHidden(), !tied);
  }
  // The last tied box (not the one clicked when there is a partner) unticks all.
  int off = k.box;
  for (int c = 2; c >= 0; --c)
    if (k.tied[c] == '1') {
      off = c;
      break;
    }
  boxes[off]->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(boxes[c]->isChecked());
    EXPECT_EQ(labels[c]->text(), "");
    EXPECT_TRUE(combos[c]->isHidden());
  }
  EXPECT_EQ(combos[off]->currentText(), "1.00");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateTies,
    ::testing::Values(CoordCase{"0.25", "0.25", "0.1", 0, "x y", "110"},
                      CoordCase{"0.25", "0.25", "0.1", 1, "x y", "110"},
                      CoordCase{"0.25", "0.1", "0.25", 0, "x z", "101"},
                      CoordCase{"0.25", "0.1", "0.25", 2, "x z", "101"},
                      CoordCase{"0.1", "0.25", "0.25", 1, "y z", "011"},
                      CoordCase{"0.1", "0.25", "0.25", 2, "y z", "011"},
                      CoordCase{"0.5", "0.5", "0.5", 0, "x y z", "111"},
                      CoordCase{"0.5", "0.5", "0.5", 1, "x y z", "111"},
                      CoordCase{"0.5", "0.5", "0.5", 2, "x y z", "111"},
                      // Exact texts: 0.5 and 0.50 differ.
                      CoordCase{"0.5", "0.50", ".5", 0, "x", "100"},
                      CoordCase{"0.5", "0.50", ".5", 2, "z", "001"}));

// A tie made while x = y, y edited since: the untick still removes the row
// that refines x, with y's box.
TEST_F(RefinePhaseAtom, CoordinateUntickAfterTheTextsChangedRemovesTheTie) {
  newDocument({{"O1", "0.25", "0.25", "0.1"}});
  Tformdata& w = *window;
  w.chkatx->setChecked(true);
  ASSERT_EQ(rows().last(), "x y 51.00");
  setText(w.y, "0.3");
  w.chkatx->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(w.chkaty->isChecked());
  EXPECT_EQ(w.Label161->text(), "");
  EXPECT_EQ(w.Label162->text(), "");

  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RefinePhaseAtom, WhileTheProgramFillsControlsAtomAndPhaseBoxesTouchNothing) {
  newDocument({{"O1", "0.5", "0.5", "0.5"}, {"O2", "0.5", "0.5", "0.5"}});
  Tformdata& w = *window;
  quarnel::fillingControls = true;
  for (const quarnel::RefineMember& m : w.atomMembers) m.box->setChecked(true);
  for (const quarnel::RefineMember& m : w.profileMembers) m.box->setChecked(true);
  quarnel::fillingControls = false;
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_EQ(w.Label161->text(), "");
  EXPECT_FALSE(theAmostra.fases[0].atomos[1].isOccupancyRefined());
  EXPECT_FALSE(phaseFlag(0, Fase::fCellA));
}

// Two atoms on one site share their occupancy: the owner's row is "occ" +
// the other's index, the other shows the number with a minus sign, and the
// file carries the owner's codeword and the other's with a "-".
TEST_F(RefinePhaseAtom, SharedOccupancyFromEitherSide) {
  newDocument({{"Ti1", "0.0", "0.1", "0.2"},
               {"O1", "0.5", "0.5", "0.5"},
               {"Zr1", "0.0", "0.1", "0.2"}});
  Tformdata& w = *window;
  w.chkcn->setChecked(true);
  EXPECT_EQ(keyedRows().last(), "0 0 occ2 51.00");
  EXPECT_EQ(w.Label200->text(), "5");
  EXPECT_TRUE(theAmostra.fases[0].atomos[2].isOccupancyRefined());
  EXPECT_FALSE(theAmostra.fases[0].atomos[1].isOccupancyRefined());

  showAtom(2);
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text(), "-5");

  w.CommitEdits();
  w.WriteICF();
  EXPECT_EQ(memoLine(w, "LBL M NTYP x y z B So", 1).mid(48, 8), "   51.00")
      << w.Memo1->toPlainText().toStdString();
  const QStringList lines = w.Memo1->toPlainText().split('\n');
  QStringList occupancyCodewords;
  for (int i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].trimmed().endsWith("LBL M NTYP x y z B So"))
      occupancyCodewords << lines[i + 1].mid(48, 8).trimmed();
  EXPECT_EQ(occupancyCodewords, QStringList({"51.00", ".00", "-51.00"}));

  // Unticked on the partner's side: the pair goes, the owner's flag clears.
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(theAmostra.fases[0].atomos[0].isOccupancyRefined());
  EXPECT_EQ(w.Label200->text(), "");
  EXPECT_EQ(w.cn->text(), "00.0000");

  // Ticked from Zr1, unticked from Ti1.
  w.chkcn->setChecked(true);
  EXPECT_EQ(keyedRows().last(), "0 2 occ0 51.00");
  showAtom(0);
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text(), "-5");
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(theAmostra.fases[0].atomos[2].isOccupancyRefined());

  // An atom alone on its site: a plain "n" row.
  showAtom(1);
  w.chkcn->setChecked(true);
  EXPECT_EQ(keyedRows().last(), "0 1 n 51.00");
  // It moves onto Ti1's site and is unticked: its "n" row still goes.
  setText(w.x, "0.0");
  setText(w.y, "0.1");
  setText(w.z, "0.2");
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(theAmostra.fases[0].atomos[0].isOccupancyRefined());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A pair made while both atoms shared a site, one of them moved since: the
// untick still removes the pair and clears the other's flag.
TEST_F(RefinePhaseAtom, SharedOccupancyUntickAfterTheSiteChanged) {
  newDocument({{"Ti1", "0.0", "0.1", "0.2"}, {"Zr1", "0.0", "0.1", "0.2"}});
  Tformdata& w = *window;
  w.chkcn->setChecked(true);
  ASSERT_EQ(keyedRows().last(), "0 0 occ1 51.00");
  setText(w.x, "0.3");
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(theAmostra.fases[0].atomos[1].isOccupancyRefined());

  // The same from the partner's side.
  setText(w.x, "0.0");
  w.chkcn->setChecked(true);
  showAtom(1);
  setText(w.z, "0.9");
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_FALSE(theAmostra.fases[0].atomos[0].isOccupancyRefined());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Two atoms refining their occupancies on their own, one moved onto the
// other's site and unticked: its own row goes, and the other atom keeps its
// row, its flag and its ticked box (no pair of the two was ever refined).
TEST_F(RefinePhaseAtom, AnUntickOnASharedSiteFreesOnlyAPairItMade) {
  newDocument({{"Ti1", "0.0", "0.1", "0.2"}, {"Zr1", "0.5", "0.5", "0.5"}});
  Tformdata& w = *window;
  w.chkcn->setChecked(true);
  showAtom(1);
  w.chkcn->setChecked(true);
  ASSERT_EQ(keyedRows().mid(4), QStringList({"0 0 n 51.00", "0 1 n 61.00"}));
  setText(w.x, "0.0");
  setText(w.y, "0.1");
  setText(w.z, "0.2");
  w.chkcn->setChecked(false);
  EXPECT_EQ(keyedRows().mid(4), QStringList({"0 0 n 51.00"}));
  EXPECT_TRUE(theAmostra.fases[0].atomos[0].isOccupancyRefined());
  showAtom(0);
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text(), "5");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The atom list listing more atoms than the phase holds: the scan reads
// only atoms the phase has.
TEST_F(RefinePhaseAtom, OccupancyScanStaysInsideThePhase) {
  newDocument({{"Ti1", "0.0", "0.1", "0.2"}});
  Tformdata& w = *window;
  w.ListBox2->addItem("ghost");
  w.ListBox2->addItem("ghost2");
  w.chkcn->setChecked(true);
  EXPECT_EQ(keyedRows().last(), "0 0 n 51.00");
  w.chkcn->setChecked(false);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Ties and the shared occupancy written, saved, opened again: the same rows
// and the same ticks.
TEST_F(RefinePhaseAtom, SavedAndOpenedAgainGivesTheSameRowsAndTicks) {
  newDocument({{"Ti1", "0.25", "0.25", "0.1"}, {"Zr1", "0.25", "0.25", "0.1"}});
  Tformdata& w = *window;
  setText(w.a, "4.0000");
  setText(w.Edit8, "4.0000");
  setText(w.Edit9, "6.0000");
  for (QLineEdit* e : {w.alpha, w.beta, w.gamma}) setText(e, "90.0000");
  w.chkcb->setChecked(true);   // "a b"
  w.CheckBox25->setChecked(true);
  w.chkatx->setChecked(true);  // "x y"
  w.chkcn->setChecked(true);   // occ1
  w.chkcb0->setChecked(true);
  const QStringList before = keyedRows();
  ASSERT_EQ(before.mid(4), QStringList({"0 -1 a b 51.00", "0 -1 sf 61.00", "0 0 x y 71.00",
                                        "0 0 occ1 81.00", "0 0 b0 91.00"}));
  w.CommitEdits();
  w.WriteICF();
  EXPECT_EQ(memoLine(w, "CELL PARAMETERS", 1), "   51.00   51.00     .00     .00     .00     .00");

  chooser.saveAnswers = {path("ties.in")};
  w.Saveas1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QByteArray saved = bytesOf(path("ties.in"));
  chooser.openAnswers = {path("ties.in")};
  w.OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(keyedRows(), before);
  EXPECT_TRUE(w.chkatx->isChecked());
  EXPECT_TRUE(w.chkaty->isChecked());
  EXPECT_FALSE(w.chkatz->isChecked());
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_TRUE(w.chkcb0->isChecked());
  EXPECT_TRUE(w.chkca->isChecked());
  EXPECT_TRUE(w.chkcb->isChecked());
  EXPECT_FALSE(w.chkcc->isChecked());
  EXPECT_TRUE(w.CheckBox25->isChecked());
  EXPECT_TRUE(theAmostra.fases[0].atomos[1].isOccupancyRefined());

  // Unticks after reopening remove the rows read from the file.
  choosePhase(0);
  w.chkca->setChecked(false);
  w.chkaty->setChecked(false);
  EXPECT_EQ(keyedRows().mid(4), QStringList({"0 -1 sf 51.00", "0 0 occ1 61.00", "0 0 b0 71.00"}));
  EXPECT_FALSE(w.chkcb->isChecked());
  EXPECT_FALSE(w.chkatx->isChecked());
  EXPECT_EQ(w.Label200->text(), "6");
  EXPECT_EQ(w.Label199->text(), "7");
  EXPECT_EQ(w.Label103->text(), "5");

  // Saving and opening once more gives back what was saved before the unticks... minus them.
  chooser.saveAnswers = {path("ties2.in")};
  w.Saveas1->trigger();
  chooser.openAnswers = {path("ties2.in")};
  w.OpenInputControlFile1->trigger();
  EXPECT_EQ(keyedRows().mid(4), QStringList({"0 -1 sf 51.00", "0 0 occ1 61.00", "0 0 b0 71.00"}));
  EXPECT_NE(bytesOf(path("ties2.in")), saved);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

struct RoundTripCase {
  const char* cell[6];  // a, b, c, alpha, beta, gamma
  const char* coords[3];
  const char* rows;     // rows after the four of File > New, joined by "|"
};

class TieRoundTrip : public RefinePhaseAtom, public ::testing::WithParamInterface<RoundTripCase> {};

// Each tie ticked, saved and opened again: the same rows, the same ticks.
TEST_P(TieRoundTrip, SavedAndOpenedAgain) {
  const RoundTripCase k = GetParam();
  newDocument({{"O1", k.coords[0], k.coords[1], k.coords[2]}});
  Tformdata& w = *window;
  QLineEdit* cell[6] = {w.a, w.Edit8, w.Edit9, w.alpha, w.beta, w.gamma};
  for (int i = 0; i < 6; ++i) setText(cell[i], k.cell[i]);
  w.chkca->setChecked(true);
  w.chkatz->setChecked(true);
  const QStringList expected = QString(k.rows).split('|');
  ASSERT_EQ(rows().mid(4), expected);
  std::vector<bool> ticks;
  for (const auto* members : {&w.profileMembers, &w.atomMembers})
    for (const quarnel::RefineMember& m : *members) ticks.push_back(m.box->isChecked());

  chooser.saveAnswers = {path("tie.in")};
  w.Saveas1->trigger();
  chooser.openAnswers = {path("tie.in")};
  w.OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(rows().mid(4), expected);
  std::vector<bool> after;
  for (const auto* members : {&w.profileMembers, &w.atomMembers})
    for (const quarnel::RefineMember& m : *members) after.push_back(m.box->isChecked());
  EXPECT_EQ(after, ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Ties, TieRoundTrip,
    ::testing::Values(
        RoundTripCase{{"5.4307", "5.4307", "5.4307", "90.0000", "90.0000", "90.0000"},
                      {".10000", ".20000", ".20000"},
                      "a b c 51.00|y z 61.00"},
        RoundTripCase{{"5.0000", "5.0000", "5.0000", "60.0000", "60.0000", "60.0000"},
                      {".25000", ".10000", ".25000"},
                      "a b c t 51.00|x z 61.00"},
        RoundTripCase{{"3.2500", "3.2500", "5.2000", "90.0000", "90.0000", "120.0000"},
                      {".33333", ".33333", ".33333"},
                      "a b g 51.00|x y z 61.00"},
        RoundTripCase{{"3.2500", "3.3500", "5.2000", "90.0000", "90.0000", "90.0000"},
                      {".10000", ".20000", ".30000"},
                      "a 51.00|z 61.00"}));

} // namespace

namespace {

// Without an atom in the document an atom box adds no row: the file would
// count a parameter it carries nowhere.
TEST_F(RefinePhaseAtom, AtomBoxesAddNoRowForAnAtomTheDocumentLacks) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  for (const quarnel::RefineMember& m : w.atomMembers) {
    m.box->setEnabled(true);
    m.box->setChecked(true);
  }
  EXPECT_EQ(theCodewords.maxsText(), "4");
  theAmostra.addFase(Fase(1)); // a phase without atoms
  w.ListBox1->addItem("New Phase 1");
  w.ListBox1->setCurrentRow(0);
  for (const quarnel::RefineMember& m : w.atomMembers) m.box->setChecked(false);
  for (const quarnel::RefineMember& m : w.atomMembers) m.box->setChecked(true);
  EXPECT_EQ(theCodewords.maxsText(), "4");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

// A tie ticked over the own rows of its partners takes their place: each
// value is refined once, under the tie's number (later rows renumbered), the
// labels show it, the file carries that one number for the tie, and opening
// the file gives the same rows back.
namespace {

class OverOwnRows : public RefinePhaseAtom {
protected:
  // Saves, checks the file against the table and the labels, opens it again
  // and returns what it read.
  IcfDocument saveAndCheck(const QString& name) {
    chooser.saveAnswers = {path(name)};
    window->Saveas1->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const IcfDocument file = ParseIcf(bytesOf(path(name)));
    EXPECT_EQ(labelsUnlikeTheFile(file), QStringList());
    return file;
  }
  void reopen(const QString& name) {
    chooser.openAnswers = {path(name)};
    window->OpenInputControlFile1->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  // The number of the last row, which the tie ticked last holds.
  static int lastNumber() { return theCodewords.rowCount() - 1; }
};

struct CellOverOwnRows {
  const char* before[6]; // a, b, c, alpha, beta, gamma while the earlier boxes are ticked
  const char* earlier;   // boxes ticked then, in order ("a", "b", "c", "gamma")
  const char* after[6];  // the texts when the tie is ticked
  const char* box;       // the box whose tick makes the tie
  const char* rows;      // the phase's rows afterwards ("sf" ticked between), "|"-joined
  const char* tied;      // the values the file gives the tie's number
};

void PrintTo(const CellOverOwnRows& k, std::ostream* os) {
  *os << k.box << " ticked over " << k.earlier << " -> " << k.rows;
}

class CellTieOverOwnRows : public OverOwnRows,
                           public ::testing::WithParamInterface<CellOverOwnRows> {};

TEST_P(CellTieOverOwnRows, TheTieTakesThePartnersRows) {
  const CellOverOwnRows k = GetParam();
  newDocument({{"O1", ".1", ".2", ".3"}});
  Tformdata& w = *window;
  QLineEdit* cell[6] = {w.a, w.Edit8, w.Edit9, w.alpha, w.beta, w.gamma};
  const std::map<QString, QCheckBox*> boxes = {
      {"a", w.chkca}, {"b", w.chkcb}, {"c", w.chkcc}, {"gamma", w.chkcgamma}};
  for (int i = 0; i < 6; ++i) setText(cell[i], k.before[i]);
  for (const QString& b : QString(k.earlier).split(' ')) boxes.at(b)->setChecked(true);
  w.CheckBox25->setChecked(true); // a row after the partners' own rows
  for (int i = 0; i < 6; ++i) setText(cell[i], k.after[i]);
  boxes.at(k.box)->setChecked(true);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  const QStringList expected = QString(k.rows).split('|');
  EXPECT_EQ(rows().mid(4), expected);
  const int tie = lastNumber();
  const QStringList tied = QString(k.tied).split(' ');
  for (const auto& [name, box] : boxes) {
    if (!tied.contains(name)) continue;
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(box->isChecked());
  }
  EXPECT_EQ(w.Label103->text(), QString::number(tie - 1)); // sf moved up with the rows

  const IcfDocument file = saveAndCheck("cell.in");
  QStringList values;
  for (const QString& v : tied) values << "0:" + v;
  EXPECT_EQ(valuesOfNumber(file, tie), values);
  reopen("cell.in");
  EXPECT_EQ(rows().mid(4), expected);
  choosePhase(0);
  for (const auto& [name, box] : boxes) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(box->isChecked(), tied.contains(name) || QString(k.rows).contains(name + ' '));
  }
  EXPECT_EQ(labelsUnlikeTheFile(file), QStringList());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CellTieOverOwnRows,
    ::testing::Values(
        // b refined alone, then typed equal to a: ticking a ties them.
        CellOverOwnRows{{"4.0", "4.5", "6.0", "90.0000", "90.0000", "90.0000"},
                        "b",
                        {"4.0", "4.0", "6.0", "90.0000", "90.0000", "90.0000"},
                        "a",
                        "sf 51.00|a b 61.00",
                        "a b"},
        CellOverOwnRows{{"5.43", "5.5", "5.6", "90.0000", "90.0000", "90.0000"},
                        "b c",
                        {"5.43", "5.43", "5.43", "90.0000", "90.000", "90.0000"},
                        "a",
                        "sf 51.00|a b c 61.00",
                        "a b c"},
        CellOverOwnRows{{"3.25", "3.3", "5.2", "90.0000", "90.0000", "120.0000"},
                        "b gamma",
                        {"3.25", "3.25", "5.2", "90.0000", "90.0000", "120.0000"},
                        "a",
                        "sf 51.00|a b g 61.00",
                        "a b gamma"},
        CellOverOwnRows{{".0000", ".1000", ".0000", ".0000", ".0000", ".0000"},
                        "b",
                        {".0000", ".0000", ".0000", ".0000", ".0000", ".0000"},
                        "c",
                        "sf 51.00|a b c t 61.00",
                        "a b c"},
        // A hexagonal tie, then the cell made cubic: the new tie takes a and
        // b; gamma keeps the old row's number under its own name.
        CellOverOwnRows{{"3.0", "3.0", "5.0", "90.0000", "90.0000", "120.0000"},
                        "a",
                        {"3.0", "3.0", "3.0", "90.0000", "90.0000", "90.0000"},
                        "c",
                        "gamma 51.00|sf 61.00|a b c 71.00",
                        "a b c"}));

struct CoordinateOverOwnRows {
  const char* before[3]; // x, y, z while the earlier boxes are ticked
  const char* earlier;   // "x", "y", "z" ticked then, in order
  const char* after[3];
  int box;               // 0 x, 1 y, 2 z: the box whose tick makes the tie
  const char* rows;      // the atom's rows afterwards ("b0" ticked between)
};

void PrintTo(const CoordinateOverOwnRows& k, std::ostream* os) {
  *os << "xyz"[k.box] << " ticked over " << k.earlier << " -> " << k.rows;
}

class CoordinateTieOverOwnRows : public OverOwnRows,
                                 public ::testing::WithParamInterface<CoordinateOverOwnRows> {};

TEST_P(CoordinateTieOverOwnRows, TheTieTakesThePartnersRows) {
  const CoordinateOverOwnRows k = GetParam();
  newDocument({{"O1", k.before[0], k.before[1], k.before[2]}});
  Tformdata& w = *window;
  QLineEdit* edits[3] = {w.x, w.y, w.z};
  QCheckBox* boxes[3] = {w.chkatx, w.chkaty, w.chkatz};
  QLabel* labels[3] = {w.Label161, w.Label162, w.Label163};
  for (const QString& b : QString(k.earlier).split(' ')) boxes[b[0].unicode() - 'x']->setChecked(true);
  w.chkcb0->setChecked(true);
  for (int c = 0; c < 3; ++c) setText(edits[c], k.after[c]);
  boxes[k.box]->setChecked(true);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  const QStringList expected = QString(k.rows).split('|');
  EXPECT_EQ(rows().mid(4), expected);
  // Each coordinate shows the number of the one row that names it.
  QString shown[3];
  for (const QString& row : expected) {
    const QStringList words = row.split(' ');
    const QString number = QString::number(CodewordNumber(words.last()));
    for (const QString& name : words.mid(0, words.size() - 1))
      if (name.size() == 1 && name[0] >= 'x') shown[name[0].unicode() - 'x'] = number;
  }
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(labels[c]->text(), shown[c]);
    EXPECT_EQ(boxes[c]->isChecked(), !shown[c].isEmpty());
  }

  const IcfDocument file = saveAndCheck("coordinates.in");
  QStringList tiedValues;
  for (int c = 0; c < 3; ++c)
    if (shown[c] == QString::number(lastNumber())) tiedValues << QString("0.0:") + QChar('x' + c);
  EXPECT_EQ(valuesOfNumber(file, lastNumber()), tiedValues);
  reopen("coordinates.in");
  EXPECT_EQ(rows().mid(4), expected);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(boxes[c]->isChecked(), !shown[c].isEmpty());
  EXPECT_EQ(labelsUnlikeTheFile(file), QStringList());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Coordinates, CoordinateTieOverOwnRows,
    ::testing::Values(
        CoordinateOverOwnRows{{"0.1", "0.2", "0.3"}, "y", {"0.25", "0.25", "0.3"}, 0,
                              "b0 51.00|x y 61.00"},
        CoordinateOverOwnRows{{"0.1", "0.2", "0.3"}, "x z", {"0.5", "0.5", "0.5"}, 1,
                              "b0 51.00|x y z 61.00"},
        // A tie "x z" made before: the new tie covers it whole.
        CoordinateOverOwnRows{{"0.5", "0.1", "0.5"}, "x", {"0.5", "0.5", "0.5"}, 1,
                              "b0 51.00|x y z 61.00"},
        // A tie "x y" made before, y then typed equal to z: x keeps the old
        // row's number under its own name.
        CoordinateOverOwnRows{{"0.25", "0.25", "0.1"}, "x", {"0.3", "0.25", "0.25"}, 2,
                              "x 51.00|b0 61.00|y z 71.00"}));

struct OccupancyOverOwnRows {
  const char* sites[3][3]; // x, y, z of atoms 0, 1, 2 while the earlier boxes are ticked
  const char* earlier;     // atoms whose occupancy box is ticked then, in order
  const char* moved[3];    // atom 1's site when atom 0's box is ticked
  const char* rows;        // the phase's rows afterwards (atom 0's "b0" ticked between)
  const char* owners;      // each atom's occupancy label afterwards, "|"-joined
};

void PrintTo(const OccupancyOverOwnRows& k, std::ostream* os) {
  *os << "atom 0 ticked over atoms " << k.earlier << " -> " << k.rows;
}

class SharedOccupancyOverOwnRows : public OverOwnRows,
                                   public ::testing::WithParamInterface<OccupancyOverOwnRows> {};

TEST_P(SharedOccupancyOverOwnRows, ThePairTakesThePartnersRows) {
  const OccupancyOverOwnRows k = GetParam();
  const char* labels[3] = {"Ti1", "Zr1", "Hf1"};
  std::vector<std::array<const char*, 4>> atoms;
  for (int j = 0; j < 3; ++j) atoms.push_back({labels[j], k.sites[j][0], k.sites[j][1], k.sites[j][2]});
  newDocument(atoms);
  Tformdata& w = *window;
  for (const QString& j : QString(k.earlier).split(' ')) {
    showAtom(j.toInt());
    w.chkcn->setChecked(true);
  }
  showAtom(0);
  w.chkcb0->setChecked(true);
  showAtom(1);
  setText(w.x, k.moved[0]);
  setText(w.y, k.moved[1]);
  setText(w.z, k.moved[2]);
  showAtom(0);
  w.chkcn->setChecked(true);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  const QStringList expected = QString(k.rows).split('|');
  EXPECT_EQ(keyedRows().mid(4), expected);
  const QStringList owners = QString(k.owners).split('|');
  auto expectLabels = [&] {
    for (int j = 0; j < 3; ++j) {
      SCOPED_TRACE(j);
      showAtom(j);
      EXPECT_EQ(w.Label200->text(), owners[j]);
      EXPECT_EQ(w.chkcn->isChecked(), !owners[j].isEmpty());
    }
  };
  expectLabels();
  showAtom(0);
  const IcfDocument file = saveAndCheck("shared.in");
  EXPECT_EQ(valuesOfNumber(file, lastNumber()), QStringList({"0.0:n", "0.1:n"}));
  reopen("shared.in");
  EXPECT_EQ(keyedRows().mid(4), expected);
  expectLabels();
  for (int j = 0; j < 3; ++j) {
    showAtom(j);
    EXPECT_EQ(labelsUnlikeTheFile(file), QStringList()) << j;
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Occupancies, SharedOccupancyOverOwnRows,
    ::testing::Values(
        // Zr1 refined its occupancy alone, then moved onto Ti1's site.
        OccupancyOverOwnRows{{{"0.0", "0.1", "0.2"}, {"0.5", "0.5", "0.5"}, {"0.7", "0.7", "0.7"}},
                             "1",
                             {"0.0", "0.1", "0.2"},
                             "0 0 b0 51.00|0 0 occ1 61.00",
                             "6|-6|"},
        // Zr1 shared its site with Hf1 (made from Zr1, then from Hf1), then
        // moved onto Ti1's: Hf1 keeps refining its occupancy alone.
        OccupancyOverOwnRows{{{"0.0", "0.1", "0.2"}, {"0.5", "0.5", "0.5"}, {"0.5", "0.5", "0.5"}},
                             "1",
                             {"0.0", "0.1", "0.2"},
                             "0 2 n 51.00|0 0 b0 61.00|0 0 occ1 71.00",
                             "7|-7|5"},
        OccupancyOverOwnRows{{{"0.0", "0.1", "0.2"}, {"0.5", "0.5", "0.5"}, {"0.5", "0.5", "0.5"}},
                             "2",
                             {"0.0", "0.1", "0.2"},
                             "0 2 n 51.00|0 0 b0 61.00|0 0 occ1 71.00",
                             "7|-7|5"}));

} // namespace
