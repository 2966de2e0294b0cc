// The phase and atom lists of page "Phases" and the phase chooser of page
// "Phase parameters", driven with the mouse and keys: each phase and atom
// keeps its own values, and adding or removing one keeps every codeword row
// naming the same phase and atom, in the window, in the written file and in
// the file opened again.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "document_fixture.h"
#include "samples.h"

namespace {

using doctest::DocumentTest;

QString fixturePath(const char* name) {
  return QString::fromStdString(qmtest::testDataDir()) + "/icf/" + QString::fromLatin1(name);
}

class PhaseAtomLists : public DocumentTest {
protected:
  void open(const QString& file) {
    chooser.openAnswers = {file};
    window->OpenInputControlFile1->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void openFixture(const char* name) { open(fixturePath(name)); }
  void saveAs(const QString& file) {
    chooser.saveAnswers = {file};
    window->Saveas1->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
  void userPicks(QWidget* page) {
    window->show();
    QApplication::processEvents();
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(window->paginas->indexOf(page)).center());
    ASSERT_EQ(window->paginas->currentWidget(), page) << errors.join('\n').toStdString();
  }
  // A click on an item of a list, as the user makes it.
  void clickRow(QListWidget* list, int row) {
    window->show();
    QApplication::processEvents();
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QApplication::processEvents();
    ASSERT_EQ(list->currentRow(), row);
  }
  void click(QPushButton* button) {
    ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  QStringList memoLines() const { return window->Memo1->toPlainText().split('\n'); }
  // The line of the written file that follows the first line containing `marker`
  // after the `nth` line containing `after`.
  static QString lineAfter(const QStringList& lines, const QString& marker, int skip = 0) {
    for (int i = 0; i + 1 < lines.size(); ++i)
      if (lines[i].contains(marker) && skip-- == 0) return lines[i + 1];
    return QStringLiteral("<none>");
  }
};

// The fault the lists had while they had no handlers: a click on another
// atom or phase, then a page change, wrote the shown values over the one
// clicked. Each keeps its own now, by mouse and by keys.
TEST_F(PhaseAtomLists, ClickingAnotherAtomOrPhaseKeepsEachOnesValues) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  ASSERT_EQ(window->Edit1->text(), "Ba");
  type(window->x, "0.26000");
  clickRow(window->ListBox2, 1);
  EXPECT_EQ(window->Edit1->text(), "Ti1");
  EXPECT_EQ(window->x->text(), "0.00000");
  EXPECT_EQ(quarnel::shownAtomIndex, 1);
  userPicks(window->TabSheet1);
  const Fase& first = theAmostra.fases[0];
  EXPECT_EQ(first.atomos[0].getX(), "0.26000");
  EXPECT_EQ(first.atomos[0].getLabel(), "Ba");
  EXPECT_EQ(first.atomos[1].getX(), "0.00000");
  EXPECT_EQ(first.atomos[1].getLabel(), "Ti1");

  // Keys: the down arrow moves to the next atom, storing the one shown.
  userPicks(window->TabSheet4);
  type(window->y, "0.11111");
  window->ListBox2->setFocus();
  QTest::keyClick(window->ListBox2, Qt::Key_Down);
  EXPECT_EQ(window->Edit1->text(), "Zr1");
  EXPECT_EQ(theAmostra.fases[0].atomos[1].getY(), "0.11111");
  EXPECT_EQ(theAmostra.fases[0].atomos[2].getY(), "0.10000");

  // Another phase: its own values and first atom are shown; the phase shown
  // before and its atom keep what was typed.
  type(window->symb, "P 4 m m");
  type(window->z, "0.33333");
  clickRow(window->ListBox1, 1);
  EXPECT_EQ(window->phsnm->text(), "Hexagonal");
  EXPECT_EQ(window->symb->text(), "P 63/m m c");
  EXPECT_EQ(window->Edit1->text(), "Fe1");
  EXPECT_EQ(window->ListBox2->count(), 2);
  EXPECT_EQ(window->ListBox2->currentRow(), 0);
  EXPECT_EQ(window->Label57->text(), "2");
  EXPECT_EQ(quarnel::shownPhaseIndex, 1);
  EXPECT_EQ(quarnel::shownAtomIndex, 0);
  EXPECT_EQ(window->Label163->text(), "7"); // Fe1's z
  userPicks(window->TabSheet1);
  EXPECT_EQ(theAmostra.fases[0].getSpaceGroup(), "P 4 m m");
  EXPECT_EQ(theAmostra.fases[0].atomos[2].getZ(), "0.33333");
  EXPECT_EQ(theAmostra.fases[1].getSpaceGroup(), "P 63/m m c");
  EXPECT_EQ(theAmostra.fases[1].atomos[0].getZ(), "0.25000");
  EXPECT_EQ(theAmostra.fases[1].atomos[0].getLabel(), "Fe1");

  // Back to the first phase: it shows what was stored, with its first atom.
  userPicks(window->TabSheet4);
  clickRow(window->ListBox1, 0);
  EXPECT_EQ(window->symb->text(), "P 4 m m");
  EXPECT_EQ(window->x->text(), "0.26000");
  EXPECT_FALSE(quarnel::fillingControls);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Selections the program makes run no handler: nothing is stored.
TEST_F(PhaseAtomLists, SelectionsSetByTheProgramStoreNothing) {
  openFixture("two_phases.in");
  window->x->setText(QStringLiteral("0.99999"));
  window->ListBox2->setCurrentRow(2);
  window->ListBox1->setCurrentRow(1);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getX(), "0.25000");
  EXPECT_EQ(window->Edit1->text(), "Ba");
}

// A control-click on the selected item would leave a list without a
// selection; the list keeps naming the phase and atom shown.
TEST_F(PhaseAtomLists, AClickThatOnlyDeselectsKeepsTheShownPhaseAndAtom) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  clickRow(window->ListBox2, 1);
  type(window->x, "0.01000");
  for (QListWidget* list : {window->ListBox2, window->ListBox1}) {
    const int row = list->currentRow();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->item(row)).center());
    QApplication::processEvents();
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->row(list->selectedItems().first()), row);
  }
  EXPECT_EQ(window->Edit1->text(), "Ti1");
  EXPECT_EQ(window->x->text(), "0.01000");
  EXPECT_TRUE(window->phsnm->isEnabled());
  userPicks(window->TabSheet1);
  EXPECT_EQ(theAmostra.fases[0].atomos[1].getX(), "0.01000");
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getX(), "0.25000");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A phase added to a document with two phases: New Phase 3 with its four
// default refined values numbered after the last row, shown with no atom.
TEST_F(PhaseAtomLists, AddingAPhaseAppendsItWithItsFourRows) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  type(window->phsnm, "Barium titanate II");
  type(window->b, "0.45000");
  click(window->Button10);
  EXPECT_EQ(theAmostra.numFases(), 3);
  EXPECT_EQ(theAmostra.fases[0].getName(), "Barium titanate II"); // stored first
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getIsoB(), "0.45000");
  ASSERT_EQ(window->ListBox1->count(), 3);
  EXPECT_EQ(window->ListBox1->item(0)->text(), "Barium titanate II");
  EXPECT_EQ(window->ListBox1->item(2)->text(), "New Phase 3");
  EXPECT_EQ(window->ListBox1->currentRow(), 2);
  EXPECT_EQ(window->phsnm->text(), "New Phase 3");
  EXPECT_EQ(window->Label49->text(), "3");
  EXPECT_EQ(window->Label57->text(), "0");
  EXPECT_EQ(window->ListBox2->count(), 0);
  EXPECT_FALSE(window->Edit1->isEnabled());
  EXPECT_FALSE(window->Button12->isEnabled());
  EXPECT_TRUE(window->Button13->isEnabled());
  EXPECT_EQ(quarnel::shownPhaseIndex, 2);
  EXPECT_EQ(window->maxs->text(), "13");
  const QStringList rows = table();
  ASSERT_EQ(rows.size(), 13);
  EXPECT_EQ(rows.mid(9), (QStringList{"2 -1 sf 101.00", "2 -1 w 111.00", "2 -1 ap 121.00",
                                      "2 -1 nal 131.00"}));

  // Page "Phase parameters" shows its four values ticked, with their numbers.
  userPicks(window->TabSheet5);
  choosePhase(2);
  EXPECT_EQ(quarnel::profilePhaseIndex, 2);
  for (QCheckBox* box : {window->CheckBox25, window->chkcw, window->chkcap, window->chkcnal})
    EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
  EXPECT_FALSE(window->chkca->isChecked());
  EXPECT_EQ(window->Label103->text(), "10");
  EXPECT_EQ(window->Label168->text(), "11");
  EXPECT_TRUE(window->combosf->isEnabled());
  EXPECT_FALSE(window->comboa->isEnabled());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseAtomLists, AddingAPhaseToANewDocumentMakesItPhaseZero) {
  window->NewInputControlFile1->trigger();
  ASSERT_EQ(window->maxs->text(), "4");
  userPicks(window->TabSheet4);
  click(window->Button10);
  ASSERT_EQ(theAmostra.numFases(), 1);
  EXPECT_EQ(theAmostra.fases[0].getName(), "New Phase 1");
  EXPECT_EQ(window->ListBox1->count(), 1);
  EXPECT_EQ(window->Label49->text(), "1");
  EXPECT_EQ(table().mid(4), (QStringList{"0 -1 sf 51.00", "0 -1 w 61.00", "0 -1 ap 71.00",
                                         "0 -1 nal 81.00"}));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Removing the first of two phases: its rows go, the rows after them are
// numbered again with their own multipliers, the second phase's cells name
// phase 0, and the written file ties the same values as before.
TEST_F(PhaseAtomLists, RemovingAPhaseRenumbersTheRowsAndLowersTheLaterPhases) {
  openFixture("two_phases.in");
  ASSERT_EQ(table(), (QStringList{"-1 -1 zer 11.00", "0 -1 a b c 21.00", "0 0 x y z 31.00",
                                  "0 1 occ2 41.00", "0 2 b11 51.00", "1 -1 a b g 61.00",
                                  "1 0 z 71.00", "1 1 occ0 80.50", "1 -1 sf 91.00"}));
  userPicks(window->TabSheet4);
  click(window->Button8);
  EXPECT_EQ(table(), (QStringList{"-1 -1 zer 11.00", "0 -1 a b g 21.00", "0 0 z 31.00",
                                  "0 1 occ0 40.50", "0 -1 sf 51.00"}));
  EXPECT_EQ(window->maxs->text(), "5");
  EXPECT_EQ(window->maxscaixa->text(), "5");
  ASSERT_EQ(theAmostra.numFases(), 1);
  ASSERT_EQ(window->ListBox1->count(), 1);
  EXPECT_EQ(window->ListBox1->currentRow(), 0);
  EXPECT_EQ(window->phsnm->text(), "Hexagonal");
  EXPECT_EQ(window->Edit1->text(), "Fe1");
  EXPECT_EQ(window->Label49->text(), "1");
  EXPECT_EQ(window->Label163->text(), "3"); // Fe1's z, numbered again
  EXPECT_EQ(window->Label200->text(), "-4"); // Fe1's occupancy, shared with Co1
  EXPECT_EQ(quarnel::shownPhaseIndex, 0);
  EXPECT_EQ(quarnel::shownAtomIndex, 0);
  // The atom shown is atom 0 of the phase now at index 0: a click on another
  // atom stores it there.
  type(window->m, "3");
  clickRow(window->ListBox2, 1);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getMultiplicity(), "3");
  EXPECT_EQ(theAmostra.fases[0].atomos[1].getMultiplicity(), "2");

  userPicks(window->TabSheet7);
  const QStringList lines = memoLines();
  EXPECT_TRUE(lines[5].startsWith("       5")) << lines[5].toStdString();
  EXPECT_EQ(lineAfter(lines, "Fe1 "), "                     .00     .00   31.00     .00  -40.50  CODEWORDS");
  EXPECT_EQ(lineAfter(lines, "Co1 "), "                     .00     .00     .00     .00   40.50  CODEWORDS");
  EXPECT_EQ(lineAfter(lines, "CELL PARAMETERS"), "   21.00   21.00     .00     .00     .00   21.00");
  EXPECT_EQ(lineAfter(lines, "SCALE"), "   51.00     .00");
  EXPECT_FALSE(window->Memo1->toPlainText().contains("Barium"));

  // Saved and opened again: the same document and table.
  const QString saved = path("one_phase.in");
  saveAs(saved);
  const QStringList before = table();
  open(saved);
  EXPECT_EQ(table(), before);
  ASSERT_EQ(theAmostra.numFases(), 1);
  EXPECT_EQ(theAmostra.fases[0].getName(), "Hexagonal");
  const QString again = path("again.in");
  saveAs(again);
  EXPECT_EQ(bytesOf(again), bytesOf(saved));
}

// A phase whose rows are numbered 3 and 6 of 8, with rows that stay before,
// between and after them: both go, the four kept rows after the first are
// numbered 3 to 6 with their own multipliers, and the labels, the file and
// the file opened again agree.
TEST_F(PhaseAtomLists, RemovingAPhaseWhoseRowsLieBetweenKeptRows) {
  window->NewInputControlFile1->trigger();
  auto toggle = [](QCheckBox* box) {
    ASSERT_TRUE(box->isVisible() && box->isEnabled()) << box->objectName().toStdString();
    box->click();
    QApplication::processEvents();
  };
  userPicks(window->TabSheet8);
  for (QCheckBox* box : {window->chkback1, window->chkback2, window->chkback3}) toggle(box);
  toggle(window->chkzer);
  userPicks(window->TabSheet4);
  click(window->Button10); // phase 0: sf, w, ap, nal
  userPicks(window->TabSheet5);
  choosePhase(0);
  for (QCheckBox* box : {window->chkcw, window->chkcap, window->chkcnal}) toggle(box);
  userPicks(window->TabSheet8);
  toggle(window->chkback1);
  toggle(window->chkback2);
  pick(window->Comboback2, "0.50");
  userPicks(window->TabSheet5);
  choosePhase(0);
  toggle(window->chkcu);
  userPicks(window->TabSheet4);
  click(window->Button10); // phase 1
  userPicks(window->TabSheet5);
  choosePhase(1);
  toggle(window->chkcap);
  toggle(window->chkcnal);
  pick(window->combow, "0.30");
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(table(), (QStringList{"-1 -1 disp 11.00", "-1 -1 zer 21.00", "0 -1 sf 31.00",
                                  "-1 -1 back1 41.00", "-1 -1 back2 50.50", "0 -1 u 61.00",
                                  "1 -1 sf 71.00", "1 -1 w 80.30"}));

  userPicks(window->TabSheet4);
  clickRow(window->ListBox1, 0);
  click(window->Button8);
  const QStringList expected = {"-1 -1 disp 11.00", "-1 -1 zer 21.00", "-1 -1 back1 31.00",
                                "-1 -1 back2 40.50", "0 -1 sf 51.00", "0 -1 w 60.30"};
  EXPECT_EQ(table(), expected);
  EXPECT_EQ(window->maxs->text(), "6");
  EXPECT_EQ(window->maxscaixa->text(), "6");
  EXPECT_EQ(quarnel::profilePhaseIndex, 0); // the chosen phase moved down one place
  EXPECT_EQ(window->Label145->text(), "2");
  EXPECT_EQ(window->Label152->text(), "3");
  EXPECT_EQ(window->Label153->text(), "4");
  EXPECT_EQ(window->Label103->text(), "5");
  EXPECT_EQ(window->Label168->text(), "6");
  EXPECT_EQ(window->Label166->text(), "");

  const QString saved = path("removed.in");
  saveAs(saved);
  const IcfDocument file = ParseIcf(bytesOf(saved));
  EXPECT_EQ(labelsUnlikeTheFile(file), QStringList());
  EXPECT_EQ(valuesOfNumber(file, 4), QStringList({"back2"}));
  EXPECT_EQ(valuesOfNumber(file, 6), QStringList({"0:w"}));
  open(saved);
  EXPECT_EQ(table(), expected);
  userPicks(window->TabSheet5);
  choosePhase(0);
  EXPECT_EQ(labelsUnlikeTheFile(file), QStringList());
  EXPECT_EQ(window->combow->currentText(), "0.30");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Which phase is selected after a removal, and where the phase chosen on
// page "Phase parameters" goes.
TEST_F(PhaseAtomLists, RemovingAPhaseSelectsItsNeighbourAndFollowsTheChosenPhase) {
  struct Case {
    int removed, chosen, selectedAfter, chosenAfter;
  };
  const Case cases[] = {{2, 1, 1, 1}, {0, 1, 0, 0}, {1, 1, 1, -1}, {2, 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed * 10 + c.chosen);
    window->NewInputControlFile1->trigger();
    userPicks(window->TabSheet4);
    for (int k = 0; k < 3; ++k) click(window->Button10);
    userPicks(window->TabSheet5);
    choosePhase(c.chosen);
    userPicks(window->TabSheet4);
    clickRow(window->ListBox1, c.removed);
    click(window->Button8);
    EXPECT_EQ(window->ListBox1->currentRow(), c.selectedAfter);
    EXPECT_EQ(quarnel::shownPhaseIndex, c.selectedAfter);
    EXPECT_EQ(quarnel::profilePhaseIndex, c.chosenAfter);
    EXPECT_EQ(quarnel::shownProfilePhaseIndex, c.chosenAfter);
    // The four global rows of File > New, then four rows of each phase left,
    // numbered in order and naming phases 0 and 1.
    QStringList expected;
    for (const char* name : {"disp", "back1", "back2", "back3"})
      expected << QStringLiteral("-1 -1 %1").arg(QLatin1String(name));
    for (int p = 0; p < 2; ++p)
      for (const char* name : {"sf", "w", "ap", "nal"})
        expected << QStringLiteral("%1 -1 %2").arg(p).arg(QLatin1String(name));
    QStringList got;
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const CodewordRow& row = theCodewords.row(r);
      got << QStringList{row.phase, row.atom, row.parameter}.join(' ');
      EXPECT_EQ(row.value, MakeCodeword(r));
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(window->maxs->text(), "12");
    // The remaining phases keep their own names.
    QStringList names;
    for (const Fase& f : theAmostra.fases) names << f.getName();
    QStringList all{"New Phase 1", "New Phase 2", "New Phase 3"};
    all.removeAt(c.removed);
    EXPECT_EQ(names, all);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseAtomLists, RemovingTheOnlyPhaseEmptiesThePage) {
  window->NewInputControlFile1->trigger();
  userPicks(window->TabSheet4);
  click(window->Button10);
  ASSERT_EQ(window->maxs->text(), "8");
  type(window->symb, "P 1");
  click(window->Button8);
  EXPECT_EQ(theAmostra.numFases(), 0);
  EXPECT_EQ(window->ListBox1->count(), 0);
  EXPECT_EQ(window->Label49->text(), "0");
  for (QLineEdit* e : {window->phsnm, window->fu, window->symb, window->afqpa, window->wtis})
    EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
  for (QLineEdit* e : {window->pref1, window->pref2, window->pref3}) EXPECT_EQ(e->text(), ".00");
  EXPECT_FALSE(window->phsnm->isEnabled());
  EXPECT_FALSE(window->Button8->isEnabled());
  EXPECT_FALSE(window->Button13->isEnabled());
  EXPECT_FALSE(window->Edit1->isEnabled());
  EXPECT_EQ(quarnel::shownPhaseIndex, -1);
  EXPECT_EQ(window->maxs->text(), "4");
  EXPECT_EQ(table().size(), 4);
  EXPECT_TRUE(window->Button10->isEnabled());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A phase or atom cell that is no number stops the removal before anything
// changed, with the conversion error.
TEST_F(PhaseAtomLists, AMalformedCellStopsARemovalBeforeAnythingChanges) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  theCodewords.setCell(7, CodewordTable::kPhase, QStringLiteral("one"));
  const QStringList before = table();
  click(window->Button8);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "'one' is not a valid integer value");
  EXPECT_EQ(table(), before);
  EXPECT_EQ(theAmostra.numFases(), 2);
  EXPECT_EQ(window->ListBox1->count(), 2);

  theCodewords.setCell(7, CodewordTable::kPhase, QStringLiteral("1"));
  theCodewords.setCell(3, CodewordTable::kAtom, QStringLiteral("x"));
  click(window->Button12);
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[1], "'x' is not a valid integer value");
  EXPECT_EQ(theAmostra.fases[0].numAtomos(), 3);
  EXPECT_EQ(window->ListBox2->count(), 3);
  EXPECT_FALSE(quarnel::fillingControls);

  // Index cells written in another integer form are still found and removed.
  theCodewords.setCell(3, CodewordTable::kAtom, QStringLiteral(" 0"));
  theCodewords.setCell(3, CodewordTable::kPhase, QStringLiteral("00"));
  click(window->Button8);
  EXPECT_EQ(errors.size(), 2);
  EXPECT_EQ(window->maxs->text(), "5");
}

// Removing atoms: their rows go, later atoms' cells are lowered, and shared
// occupancies keep naming the same partner atom.
TEST_F(PhaseAtomLists, RemovingAnAtomLowersTheLaterAtomsAndKeepsTheirTies) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  // Atom 1 of three: Ti1 owns the occupancy it shares with Zr1, which keeps
  // refining it alone under the same number.
  clickRow(window->ListBox2, 1);
  click(window->Button12);
  EXPECT_EQ(table(), (QStringList{"-1 -1 zer 11.00", "0 -1 a b c 21.00", "0 0 x y z 31.00",
                                  "0 1 n 41.00", "0 1 b11 51.00", "1 -1 a b g 61.00",
                                  "1 0 z 71.00", "1 1 occ0 80.50", "1 -1 sf 91.00"}));
  EXPECT_EQ(window->ListBox2->count(), 2);
  EXPECT_EQ(window->ListBox2->currentRow(), 1);
  EXPECT_EQ(window->Edit1->text(), "Zr1");
  EXPECT_EQ(window->Label73->text(), "5"); // Zr1's beta11
  EXPECT_EQ(window->Label200->text(), "4"); // Zr1's occupancy
  EXPECT_EQ(quarnel::shownAtomIndex, 1);
  EXPECT_EQ(theAmostra.fases[0].getAtomCountText(), "2");

  // In the second phase, atom 0 is the partner of Co1's shared occupancy:
  // Co1 keeps refining its occupancy, now alone.
  clickRow(window->ListBox1, 1);
  click(window->Button12);
  EXPECT_EQ(table(), (QStringList{"-1 -1 zer 11.00", "0 -1 a b c 21.00", "0 0 x y z 31.00",
                                  "0 1 n 41.00", "0 1 b11 51.00", "1 -1 a b g 61.00",
                                  "1 0 n 70.50", "1 -1 sf 81.00"}));
  EXPECT_EQ(window->Edit1->text(), "Co1");
  EXPECT_EQ(window->Label200->text(), "7");

  userPicks(window->TabSheet7);
  const QStringList lines = memoLines();
  EXPECT_EQ(lineAfter(lines, "Co1 "), "                     .00     .00     .00     .00   70.50  CODEWORDS");
  EXPECT_EQ(lineAfter(lines, "Zr1 "), "                     .00     .00     .00     .00   41.00  CODEWORDS");
  EXPECT_EQ(lineAfter(lines, "BETAS", 1), "   51.00     .00     .00     .00     .00     .00          CODEWORDS");

  // Removing the last atom of a phase empties the atom controls.
  userPicks(window->TabSheet4);
  click(window->Button12);
  EXPECT_EQ(window->ListBox2->count(), 0);
  EXPECT_FALSE(window->Edit1->isEnabled());
  EXPECT_FALSE(window->Button12->isEnabled());
  EXPECT_EQ(quarnel::shownAtomIndex, -1);
  EXPECT_EQ(theAmostra.fases[1].getAtomCountText(), "0");
  EXPECT_EQ(theAmostra.fases[1].numAtomos(), 0);
  EXPECT_EQ(table().size(), 7);

  // Saved and opened again, the file reads back into the same table.
  const QString saved = path("atoms_removed.in");
  saveAs(saved);
  const QStringList before = table();
  open(saved);
  EXPECT_EQ(table(), before);
  EXPECT_EQ(theAmostra.fases[0].numAtomos(), 2);
  EXPECT_EQ(theAmostra.fases[1].numAtomos(), 0);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseAtomLists, RemovingTheFirstAtomRenamesTheSharedOccupancyOfTheLaterOnes) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  click(window->Button12); // Ba, atom 0
  EXPECT_EQ(table().mid(0, 4), (QStringList{"-1 -1 zer 11.00", "0 -1 a b c 21.00",
                                            "0 0 occ1 31.00", "0 1 b11 41.00"}));
  EXPECT_EQ(window->Edit1->text(), "Ti1");
  EXPECT_EQ(window->Label200->text(), "3");
  userPicks(window->TabSheet7);
  const QStringList lines = memoLines();
  EXPECT_EQ(lineAfter(lines, "Ti1 "), "                     .00     .00     .00     .00   31.00  CODEWORDS");
  EXPECT_EQ(lineAfter(lines, "Zr1 "), "                     .00     .00     .00     .00  -31.00  CODEWORDS");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// "Add new atom": appended to the selected phase, counted, listed, shown;
// phase values typed before are kept.
TEST_F(PhaseAtomLists, AddingAnAtomAppendsItAndKeepsThePhaseEdits) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet4);
  clickRow(window->ListBox1, 1);
  type(window->symb, "P 63 m c");
  type(window->x, "0.30000");
  click(window->Button13);
  const Fase& f = theAmostra.fases[1];
  ASSERT_EQ(f.numAtomos(), 3);
  EXPECT_EQ(f.atomos[2].getLabel(), "New3");
  EXPECT_EQ(f.getAtomCountText(), "3");
  EXPECT_EQ(f.getSpaceGroup(), "P 63 m c");
  EXPECT_EQ(window->symb->text(), "P 63 m c");
  EXPECT_EQ(f.atomos[0].getX(), "0.30000");
  EXPECT_EQ(window->ListBox2->count(), 3);
  EXPECT_EQ(window->ListBox2->item(2)->text(), "New3");
  EXPECT_EQ(window->ListBox2->currentRow(), 2);
  EXPECT_EQ(window->Edit1->text(), "New3");
  EXPECT_EQ(window->x->text(), ".00000");
  EXPECT_TRUE(window->Button12->isEnabled());
  EXPECT_EQ(quarnel::shownAtomIndex, 2);
  EXPECT_EQ(window->maxs->text(), "9");

  // Typed into the new atom, kept after a click on another one.
  type(window->Edit1, "O1");
  clickRow(window->ListBox2, 0);
  EXPECT_EQ(f.atomos[2].getLabel(), "O1");

  // A count text that disagrees with the list names the atom by the list and
  // counts on from the text.
  theAmostra.fases[1].setAtomCountText(QStringLiteral("5"));
  click(window->Button13);
  EXPECT_EQ(theAmostra.fases[1].atomos[3].getLabel(), "New4");
  EXPECT_EQ(theAmostra.fases[1].getAtomCountText(), "6");

  // A count text that is no number: the error, and nothing added.
  theAmostra.fases[1].setAtomCountText(QStringLiteral("x"));
  click(window->Button13);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "'x' is not a valid integer value");
  EXPECT_EQ(theAmostra.fases[1].numAtomos(), 4);
  EXPECT_EQ(window->ListBox2->count(), 4);
}

// The phase chooser of page "Phase parameters": the page is stored into the
// phase shown before, the chosen one loaded with its flags and multipliers.
TEST_F(PhaseAtomLists, ChoosingAPhaseStoresTheShownOneAndLoadsTheChosen) {
  openFixture("two_phases.in");
  userPicks(window->TabSheet5);
  choosePhase(0);
  EXPECT_EQ(window->a->text(), "5.4307");
  EXPECT_TRUE(window->chkcc->isChecked());
  EXPECT_TRUE(window->comboc->isEnabled());
  EXPECT_FALSE(window->CheckBox25->isChecked());
  EXPECT_FALSE(window->combosf->isEnabled());
  EXPECT_EQ(window->Label174->text(), "2"); // c, tied with a and b
  type(window->a, "5.4310");
  type(window->ct, "0.010");

  choosePhase(1);
  EXPECT_EQ(theAmostra.fases[0].getCellA(), "5.4310");
  EXPECT_EQ(theAmostra.fases[0].getFwhmCT(), "0.010");
  EXPECT_EQ(window->a->text(), "3.2500");
  EXPECT_EQ(window->ct->text(), ".000");
  EXPECT_EQ(window->gamma->text(), "120.0000");
  EXPECT_FALSE(window->chkcc->isChecked());
  EXPECT_FALSE(window->comboc->isEnabled());
  EXPECT_TRUE(window->chkcgamma->isChecked());
  EXPECT_TRUE(window->CheckBox25->isChecked());
  EXPECT_TRUE(window->combosf->isEnabled());
  EXPECT_EQ(window->Label103->text(), "9");
  EXPECT_EQ(quarnel::profilePhaseIndex, 1);
  EXPECT_EQ(quarnel::shownProfilePhaseIndex, 1);

  // The same phase again: stored and shown unchanged.
  type(window->g1, "0.500");
  choosePhase(1);
  EXPECT_EQ(theAmostra.fases[1].getG1(), "0.500");
  EXPECT_EQ(window->g1->text(), "0.500");

  // A typed text that is no item changes nothing.
  QLineEdit* chooserEdit = window->ComboBox1->lineEdit();
  chooserEdit->setFocus();
  chooserEdit->selectAll();
  QTest::keyClicks(chooserEdit, "Quartz");
  QTest::keyClick(chooserEdit, Qt::Key_Return);
  EXPECT_EQ(quarnel::profilePhaseIndex, 1);
  EXPECT_EQ(window->a->text(), "3.2500");
  EXPECT_FALSE(quarnel::fillingControls);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Opening a file sets every multiplier box of the shown atom and phase from
// the file, refined or not: none keeps the text of the document before, so
// no later commit stores it into the new document.
TEST_F(PhaseAtomLists, OpeningAFileLeavesNoMultiplierOfTheDocumentBefore) {
  openFixture("two_phases.in");
  for (const quarnel::RefineMember& mb : window->atomMembers)
    mb.combo->setCurrentText(QStringLiteral("0.70"));
  for (const quarnel::RefineMember& mb : window->profileMembers)
    mb.combo->setCurrentText(QStringLiteral("0.70"));
  openFixture("ipl.in");
  const Atomo& first = theAmostra.fases[0].atomos[0];
  for (int i = 0; i < Atomo::kRefinableCount; ++i)
    EXPECT_EQ(window->atomMembers[i].combo->currentText(), first.multiplier(i)) << i;
  for (const quarnel::RefineMember& mb : window->profileMembers)
    EXPECT_NE(mb.combo->currentText(), "0.70") << mb.name.toStdString();
  userPicks(window->TabSheet4);
  userPicks(window->TabSheet1);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getXMultiplier(), "1.00");
  for (int i = 0; i < Atomo::kRefinableCount; ++i)
    EXPECT_NE(theAmostra.fases[0].atomos[0].multiplier(i), "0.70") << i;
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
