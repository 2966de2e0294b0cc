// Longer sessions of a user: a document built or edited through the window's
// controls, saved, opened again. What the window showed before saving is what
// it shows after opening the file, the codeword numbers in the file are
// exactly 1..MAXS, and saving the opened file again gives the same bytes.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <algorithm>
#include <set>

#include "document_fixture.h"
#include "editor/core/model.h"
#include "platform/ui/radio_group.h"
#include "samples.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

QString fixturePath(const char* name) {
  return QString::fromStdString(qmtest::testDataDir()) + "/icf/" + QString::fromLatin1(name);
}

class UserScenario : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    window->show();
    QApplication::processEvents();
  }
  void open(const QString& file) {
    chooser.openAnswers = {file};
    window->OpenInputControlFile1->trigger();
    QApplication::processEvents();
  }
  void saveAs(const QString& file) {
    chooser.saveAnswers = {file};
    window->Saveas1->trigger();
    QApplication::processEvents();
  }
  void userPicks(QWidget* page) {
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window->paginas->indexOf(page)).center());
    QApplication::processEvents();
    ASSERT_EQ(window->paginas->currentWidget(), page);
  }
  void clickRow(QListWidget* list, int row) {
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
  // A Refine box clicked with the mouse, as the user does.
  void tick(QCheckBox* box) {
    ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QApplication::processEvents();
  }
  // The numbers the table refines are exactly 1..MAXS.
  static void expectNumbersOneToMaxs() {
    // Row k of the table holds number k: the multiplier boxes rely on it.
    EXPECT_EQ(theCodewords.rowCount() - 1, theCodewords.maxs()) << table().join('\n').toStdString();
    for (int r = 1; r < theCodewords.rowCount(); ++r)
      EXPECT_EQ(CodewordNumber(theCodewords.row(r).value), r) << table().join('\n').toStdString();
  }
  // Every text, tick, enabled state and label of the pages a user looks at.
  // Page "Phase parameters" counts only while it shows a phase: without one
  // it is cleared whenever the user enters it.
  QStringList shown() const {
    QStringList out;
    for (QWidget* page : {window->TabSheet2, window->TabSheet3, window->TabSheet8,
                          window->TabSheet4, window->TabSheet5, window->TabSheet6}) {
      if (page == window->TabSheet5 && quarnel::profilePhaseIndex < 0) continue;
      for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisibleTo(window.get()) && !e->objectName().isEmpty())
          // A closed input's text is not what the file carries (the set
          // inputs of a neutron job, the range of a refinement).
          out << e->objectName() + (e->isEnabled() ? "=" + e->text() : QString(" (off)"));
      for (QCheckBox* b : page->findChildren<QCheckBox*>())
        if (!b->objectName().isEmpty())
          out << b->objectName() + (b->isChecked() ? " [x]" : " [ ]") +
                     (b->isEnabled() ? "" : " (off)");
      for (QLabel* l : page->findChildren<QLabel*>())
        if (l->objectName().startsWith("Label") && l->isVisibleTo(window.get()))
          out << l->objectName() + ":" + l->text();
      for (QComboBox* c : page->findChildren<QComboBox*>())
        if (!c->objectName().isEmpty())
          out << c->objectName() + "~" + c->currentText() + (c->isEnabled() ? "" : " (off)") +
                     (c->isVisibleTo(window.get()) ? "" : " (hidden)");
    }
    out << "maxs:" + window->maxs->text();
    return out;
  }
  static QStringList diff(const QStringList& a, const QStringList& b) {
    QStringList out;
    for (const QString& s : a)
      if (!b.contains(s)) out << "- " + s;
    for (const QString& s : b)
      if (!a.contains(s)) out << "+ " + s;
    return out;
  }
  // Save, open the saved file again, save again: the window shows what it
  // showed, the table holds the same rows, and both files are the same bytes.
  void roundTrip(const QString& name) {
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    expectNumbersOneToMaxs();
    const QString first = path(name + "_1.in"), second = path(name + "_2.in");
    saveAs(first);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    QWidget* page = window->paginas->currentWidget();
    const int phase = quarnel::shownPhaseIndex, atom = quarnel::shownAtomIndex,
              profile = quarnel::profilePhaseIndex;
    const QStringList before = shown();
    QStringList tableBefore = table();
    open(first);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The user goes back to what was shown.
    userPicks(window->TabSheet4);
    if (phase >= 0 && phase < window->ListBox1->count()) clickRow(window->ListBox1, phase);
    if (atom >= 0 && atom < window->ListBox2->count()) clickRow(window->ListBox2, atom);
    if (profile >= 0) {
      userPicks(window->TabSheet5);
      choosePhase(profile);
    }
    userPicks(page);
    const QStringList after = shown();
    QStringList tableAfter = table();
    tableBefore.sort();
    tableAfter.sort();
    EXPECT_EQ(tableAfter, tableBefore);
    EXPECT_TRUE(diff(before, after).isEmpty()) << diff(before, after).join('\n').toStdString();
    expectNumbersOneToMaxs();
    saveAs(second);
    if (bytesOf(second) != bytesOf(first)) {
      ADD_FAILURE() << "saved twice, the files differ: " << first.toStdString() << " "
                    << second.toStdString();
      dir.setAutoRemove(false);
    }
    EXPECT_FALSE(quarnel::fillingControls);
  }
};

// A quartz-like phase built from nothing: atoms typed in, a hexagonal cell
// tied, profile parameters refined and one unticked in the middle.
TEST_F(UserScenario, NewHexagonalPhaseBuiltByHand) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  userPicks(w.TabSheet4);
  click(w.Button10);
  type(w.phsnm, "Quartz");
  type(w.symb, "P 32 2 1");
  type(w.fu, "3");
  click(w.Button13);
  type(w.Edit1, "Si1");
  type(w.m, "3");
  type(w.ntyp, "SI+4");
  type(w.x, "0.47000");
  type(w.b, "0.50000");
  type(w.n, "0.50000");
  tick(w.chkatx);
  tick(w.chkcn);
  click(w.Button13);
  type(w.Edit1, "O1");
  type(w.m, "6");
  type(w.ntyp, "O-2");
  type(w.x, "0.41500");
  type(w.y, "0.27200");
  type(w.z, "0.12000");
  type(w.b, "0.80000");
  type(w.n, "1.00000");
  tick(w.chkatx);
  tick(w.chkaty);
  tick(w.chkatz);
  clickRow(w.ListBox2, 0);
  EXPECT_EQ(w.Edit1->text(), "Si1");
  EXPECT_TRUE(w.chkatx->isChecked());
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_FALSE(w.chkaty->isChecked());

  userPicks(w.TabSheet5);
  choosePhase(0);
  type(w.a, "4.9130");
  type(w.Edit8, "4.9130");
  type(w.Edit9, "5.4050");
  type(w.alpha, "90.0000");
  type(w.beta, "90.0000");
  type(w.gamma, "120.0000");
  tick(w.chkca);
  EXPECT_TRUE(w.chkcb->isChecked());
  EXPECT_TRUE(w.chkcgamma->isChecked());
  EXPECT_FALSE(w.chkcc->isChecked());
  tick(w.chkcc);
  tick(w.chkcu);
  tick(w.chkcv);
  tick(w.chkcw);
  tick(w.chkcv); // untick in the middle
  EXPECT_FALSE(w.chkcv->isChecked());
  roundTrip("quartz");
}

// A phase removed from an opened file with two phases: the later phase's rows
// move down, the file written holds every number once.
TEST_F(UserScenario, RemoveTheFirstPhaseOfAnOpenedFile) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(1);
  tick(w.chkcu);
  tick(w.CheckBox26);
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 0);
  click(w.Button8);
  EXPECT_EQ(w.ListBox1->count(), 1);
  EXPECT_EQ(w.phsnm->text(), "Hexagonal");
  roundTrip("removed_first");
}

// The middle atom of a shared occupancy removed, then a new atom added and
// refined: numbering stays whole.
TEST_F(UserScenario, AtomsRemovedAndAddedAroundASharedOccupancy) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox2, 1); // Ti1, sharing its site with Zr1
  click(w.Button12);
  EXPECT_EQ(w.ListBox2->count(), 2);
  click(w.Button13);
  type(w.Edit1, "O1");
  type(w.ntyp, "O-2");
  type(w.m, "3");
  type(w.b, "0.60000");
  type(w.n, "1.00000");
  tick(w.chkcb0);
  tick(w.chkatz);
  clickRow(w.ListBox2, 0);
  tick(w.chkatx); // untick Ba's tied x y z
  roundTrip("atoms_around_share");
}

// Global parameters ticked and unticked in a mixed order, multipliers picked,
// background models switched back and forth.
TEST_F(UserScenario, GlobalBoxesMultipliersAndBackgroundModels) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  userPicks(w.TabSheet8);
  tick(w.chkzer);
  tick(w.chkback4);
  tick(w.chkt);
  pick(w.Combot, "0.50");
  pick(w.Comboback4, "0.20");
  tick(w.chkdisp); // untick disp, number 1
  EXPECT_EQ(w.Label151->text(), "6");
  w.optnbckgd->button(3)->click();
  QApplication::processEvents();
  userPicks(w.TabSheet8);
  tick(w.CheckBox39);
  tick(w.CheckBox41);
  pick(w.Combomon2, "0.30");
  roundTrip("model3");
  w.optnbckgd->button(0)->click();
  QApplication::processEvents();
  userPicks(w.TabSheet8);
  roundTrip("model0_after_3");
}

// A cubic cell tied "a b c" whose c is then typed differently: unticking a
// frees all three, and nothing of the tie is left behind.
TEST_F(UserScenario, CellEditedAfterItsTieThenUnticked) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(0);
  ASSERT_TRUE(w.chkca->isChecked());
  type(w.Edit9, "5.5000");
  tick(w.chkca);
  EXPECT_FALSE(w.chkca->isChecked());
  EXPECT_FALSE(w.chkcb->isChecked());
  EXPECT_FALSE(w.chkcc->isChecked());
  roundTrip("cell_retyped");
  // Ticked again: a and b tie "a b", c stays apart.
  tick(w.chkcb);
  EXPECT_TRUE(w.chkca->isChecked());
  EXPECT_FALSE(w.chkcc->isChecked());
  roundTrip("cell_ab");
}

// Multipliers of phase parameters picked in two phases, the phases switched
// back and forth: each keeps its own.
TEST_F(UserScenario, PhaseMultipliersFollowTheirPhase) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(0);
  tick(w.chkcu);
  pick(w.combou, "0.50");
  choosePhase(1);
  tick(w.chkcw);
  pick(w.combow, "0.20");
  pick(w.comboa, "0.30");
  choosePhase(0);
  EXPECT_EQ(w.combou->currentText(), "0.50");
  EXPECT_FALSE(w.chkcw->isChecked());
  roundTrip("phase_multipliers");
  choosePhase(1);
  EXPECT_EQ(w.combow->currentText(), "0.20");
  EXPECT_EQ(w.comboa->currentText(), "0.30");
  EXPECT_EQ(w.combob->currentText(), "0.30");
}

// Atom multipliers and a decimal comma typed into a coordinate.
TEST_F(UserScenario, AtomMultipliersAndDecimalComma) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  tick(w.chkcb0);
  pick(w.Combob0, "0.40");
  type(w.b, "0,45000");
  clickRow(w.ListBox2, 1);
  tick(w.chkatx);
  clickRow(w.ListBox2, 0);
  EXPECT_EQ(w.Combob0->currentText(), "0.40");
  EXPECT_EQ(w.b->text(), "0,45000");
  const QString file = path("comma.in");
  saveAs(file);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(bytesOf(file).contains("0.45000")) << bytesOf(file).toStdString();
  open(file);
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  EXPECT_EQ(w.b->text(), "0.45000");
  EXPECT_EQ(w.Combob0->currentText(), "0.40");
  EXPECT_TRUE(w.chkcb0->isChecked());
  roundTrip("comma_again");
}

// The phase shown on page "Phase parameters" removed on page "Phases", or a
// phase before it: the page never refines a parameter of a phase that is gone
// or of another phase than the one it names.
TEST_F(UserScenario, PhaseParametersPageAfterARemoval) {
  Tformdata& w = *window;
  for (int removed : {0, 1}) {
    SCOPED_TRACE(removed);
    open(fixturePath("two_phases.in"));
    userPicks(w.TabSheet5);
    choosePhase(1);
    userPicks(w.TabSheet4);
    clickRow(w.ListBox1, removed);
    click(w.Button8);
    userPicks(w.TabSheet5);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    if (w.chkcu->isEnabled()) {
      // The page shows a phase: it is the one the chooser names.
      const int shownProfile = quarnel::profilePhaseIndex;
      ASSERT_GE(shownProfile, 0);
      ASSERT_LT(shownProfile, theAmostra.numFases());
      EXPECT_EQ(w.ComboBox1->currentText(), theAmostra.fases[shownProfile].getName());
      EXPECT_EQ(w.a->text(), theAmostra.fases[shownProfile].text(Fase::kCellA));
      tick(w.chkcu);
      EXPECT_NE(theCodewords.FindRow(shownProfile, -1, "u"), -1) << table().join('\n').toStdString();
    } else {
      EXPECT_EQ(quarnel::profilePhaseIndex, -1);
    }
    roundTrip(QString("after_removal_%1").arg(removed));
  }
}

// File > New while page "Phase parameters" shows a phase: nothing of the old
// phase can be refined afterwards.
TEST_F(UserScenario, NewWhilePhaseParametersShowAPhase) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(1);
  w.NewInputControlFile1->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(w.chkcu->isEnabled() && w.chkcu->isVisible());
  userPicks(w.TabSheet5);
  EXPECT_FALSE(w.chkcu->isEnabled());
  EXPECT_EQ(table(), QStringList({"-1 -1 disp 11.00", "-1 -1 back1 21.00", "-1 -1 back2 31.00",
                                  "-1 -1 back3 41.00"}));
  roundTrip("new_after_phase");
}

// Unticking one partner of a tie: every parameter of the tie is free, in the
// window and in the file.
TEST_F(UserScenario, UntickingAPartnerOfATie) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(1);
  ASSERT_TRUE(w.chkcgamma->isChecked());
  tick(w.chkcgamma);
  EXPECT_FALSE(w.chkcgamma->isChecked());
  roundTrip("gamma_unticked");
  choosePhase(1);
  EXPECT_FALSE(w.chkcgamma->isChecked());

  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 0);
  ASSERT_TRUE(w.chkaty->isChecked());
  tick(w.chkaty); // Ba's y out of its "x y z"
  EXPECT_FALSE(w.chkaty->isChecked());
  roundTrip("y_unticked");
}

// Multipliers of tied and shared values: the partner shows the multiplier
// chosen, the file carries it once for all of them.
TEST_F(UserScenario, MultipliersOfTiesAndSharedSites) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  pick(w.Comboy, "0.70");
  EXPECT_EQ(theCodewords.cell(3, CodewordTable::kValue), "30.70");
  clickRow(w.ListBox2, 1);
  pick(w.Combon, "0.60");
  clickRow(w.ListBox2, 2);
  EXPECT_EQ(w.Label200->text(), "-4");
  roundTrip("shared_multiplier");
  clickRow(w.ListBox2, 0);
  EXPECT_EQ(w.Combox->currentText(), "0.70");
  EXPECT_EQ(w.Comboz->currentText(), "0.70");
  clickRow(w.ListBox2, 1);
  EXPECT_EQ(w.Combon->currentText(), "0.60");
}

// Job types changed back and forth with scattering sets entered. A neutron
// file carries no coefficients: back to an X-ray job, a set whose A2 is then
// 0 stops the save, naming the set, until the user gives A2.
TEST_F(UserScenario, JobTypesWithScatteringSets) {
  Tformdata& w = *window;
  open(fixturePath("job2_xray_sets.in"));
  for (int job : {0, 2, 1, 3}) {
    SCOPED_TRACE(job);
    w.optjobtyp->button(job)->click();
    QApplication::processEvents();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    userPicks(w.TabSheet3);
    roundTrip(QString("job%1").arg(job));
  }
  w.optjobtyp->button(0)->click();
  QApplication::processEvents();
  saveAs(path("xray_again.in"));
  EXPECT_EQ(errors, QStringList({"Scattering set 1 (\"Cu\") is given by coefficients, but its "
                                 "coefficient A2 is 0 (\"\"): the engine would read the "
                                 "coefficients as a table of (Posi, Scat) pairs. Give A2 a value "
                                 "other than 0, or enter the set as pairs."}));
  EXPECT_FALSE(QFile::exists(path("xray_again.in")));
  errors.clear();
  for (int set : {1, 2, 3}) {
    w.ScrollBar1->setValue(set);
    QApplication::processEvents();
    ASSERT_TRUE(w.a2->isEnabled());
    type(w.a2, "7.1676");
  }
  w.ScrollBar1->setValue(1); // an opened file shows its first set
  QApplication::processEvents();
  roundTrip("job0_again");
}

// A multiplier chosen for one value of a tie or a shared site is the
// multiplier of all of them: each box of the tie shows it at once, and the
// other atom of a shared site shows it when it is shown, as it will after the
// file is opened again.
TEST_F(UserScenario, AMultiplierShowsInEveryBoxOfItsRow) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  pick(w.Comboy, "0.70"); // Ba's "x y z"
  EXPECT_EQ(w.Combox->currentText(), "0.70");
  EXPECT_EQ(w.Comboz->currentText(), "0.70");
  clickRow(w.ListBox2, 1);
  pick(w.Combon, "0.60"); // Ti1's occupancy, shared with Zr1
  clickRow(w.ListBox2, 2);
  EXPECT_EQ(w.Label200->text(), "-4");
  EXPECT_EQ(w.Combon->currentText(), "0.60");
  clickRow(w.ListBox2, 0);
  EXPECT_EQ(w.Combox->currentText(), "0.70");
  EXPECT_EQ(w.Comboz->currentText(), "0.70");

  userPicks(w.TabSheet5);
  choosePhase(1); // "a b g"
  pick(w.combob, "0.30");
  EXPECT_EQ(w.comboa->currentText(), "0.30");
  EXPECT_EQ(w.combogamma->currentText(), "0.30");
  choosePhase(0);
  choosePhase(1);
  EXPECT_EQ(w.comboa->currentText(), "0.30");
  EXPECT_EQ(w.combogamma->currentText(), "0.30");
  roundTrip("one_multiplier_per_row");
}

// Back to an X-ray job while a set given by coefficients is shown: the pair
// inputs stay closed, so no pair can be added to a set that is written as
// coefficients (the pair would be dropped from the file without a word).
TEST_F(UserScenario, BackToXrayKeepsTheShownSetsOwnInputs) {
  Tformdata& w = *window;
  open(fixturePath("job2_xray_sets.in"));
  userPicks(w.TabSheet3);
  ASSERT_EQ(w.nam->text(), "Cu");
  ASSERT_TRUE(w.RadioButton1->isChecked());
  w.optjobtyp->button(1)->click();
  w.optjobtyp->button(0)->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.a1->isEnabled());
  EXPECT_FALSE(w.posi->isEnabled());
  EXPECT_FALSE(w.scat->isEnabled());
  EXPECT_FALSE(w.Button5->isEnabled());
  EXPECT_FALSE(w.StringGrid2->isEnabled());

  // The table set shows its pair inputs and not the coefficients.
  w.ScrollBar1->setValue(2);
  QApplication::processEvents();
  ASSERT_EQ(w.nam->text(), "Ba");
  w.optjobtyp->button(3)->click();
  w.optjobtyp->button(2)->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.posi->isEnabled());
  EXPECT_TRUE(w.Button5->isEnabled());
  EXPECT_FALSE(w.a1->isEnabled());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The second atom of a shared site removed, then a new atom added in its
// place: the new atom shares nothing it was not given.
TEST_F(UserScenario, ANewAtomInThePlaceOfARemovedPartnerSharesNothing) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox2, 2); // Zr1, the partner of Ti1's occupancy
  click(w.Button12);
  click(w.Button13);
  type(w.Edit1, "O1");
  type(w.m, "3");
  type(w.ntyp, "O-2");
  type(w.x, "0.10000");
  type(w.y, "0.20000");
  type(w.z, "0.30000");
  type(w.b, "0.60000");
  type(w.n, "1.00000");
  EXPECT_FALSE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text(), "");
  const QString file = path("partner_gone.in");
  saveAs(file);
  const QList<QByteArray> lines = bytesOf(file).split('\n');
  for (int i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].startsWith("O1 ")) {
      EXPECT_EQ(lines[i + 1].mid(49, 8).trimmed(), ".00") << lines[i + 1].toStdString();
    }
  roundTrip("partner_gone");
}

// The partner of a shared site unticks its occupancy: neither atom refines it
// any more, in the window and in the file.
TEST_F(UserScenario, ThePartnerOfASharedSiteUnticksIt) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox2, 2);
  ASSERT_TRUE(w.chkcn->isChecked());
  tick(w.chkcn);
  EXPECT_FALSE(w.chkcn->isChecked());
  clickRow(w.ListBox2, 1);
  EXPECT_FALSE(w.chkcn->isChecked());
  clickRow(w.ListBox2, 2);
  roundTrip("partner_unticked");
}

// The tenth atom of a phase gets the label "New10", one character more than
// the engine reads: the save stops with a message naming it, the file saved
// before stays whole, and once renamed the atom is saved.
TEST_F(UserScenario, ALabelTooLongStopsTheSaveAndKeepsTheFile) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  const QString file = path("kept.in");
  saveAs(file);
  const QByteArray saved = bytesOf(file);
  userPicks(w.TabSheet4);
  for (int k = 4; k <= 10; ++k) click(w.Button13);
  EXPECT_EQ(w.Edit1->text(), "New10");
  w.Save1->trigger();
  QApplication::processEvents();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("New10")) << errors[0].toStdString();
  EXPECT_EQ(bytesOf(file), saved);
  EXPECT_EQ(w.Label194->text(), file);
  EXPECT_FALSE(quarnel::fillingControls);
  errors.clear();
  type(w.Edit1, "O7");
  w.Save1->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(bytesOf(file).contains("\nO7 ")) << bytesOf(file).toStdString();
  EXPECT_EQ(w.ListBox2->count(), 10);
}

// A multiplier typed key by key: the box shows what was typed, never a text
// completed from its list that the codeword did not get ("0.5" showed as
// "0.50" while the file kept 1.00). Closing the window while the box has the
// keyboard focus calls nothing of the window once it is gone (the sanitizers
// watch this).
TEST_F(UserScenario, AMultiplierTypedKeyByKeyAndTheWindowClosedWithItsFocus) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  userPicks(w.TabSheet8);
  typeInto(w.Combodisp, "0.5");
  ASSERT_TRUE(w.Combodisp->lineEdit()->hasFocus());
  EXPECT_EQ(w.Combodisp->currentText(), "0.5");
  EXPECT_EQ(theCodewords.cell(1, CodewordTable::kValue), "11.00");
  QTest::keyClicks(w.Combodisp->lineEdit(), "0");
  EXPECT_EQ(w.Combodisp->currentText(), "0.50");
  EXPECT_EQ(theCodewords.cell(1, CodewordTable::kValue), "10.50");
  const QString file = path("typed_multiplier.in");
  saveAs(file);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(bytesOf(file).contains("   10.50")) << bytesOf(file).toStdString();
  ASSERT_TRUE(w.Combodisp->lineEdit()->hasFocus());
  window.reset();
  quarnel::formdata = nullptr;
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Every atom of a phase removed: the phase is saved without atoms and opens
// again as such; an atom added afterwards is the phase's only one.
TEST_F(UserScenario, EveryAtomOfAPhaseRemoved) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  click(w.Button12);
  click(w.Button12);
  EXPECT_EQ(w.ListBox2->count(), 0);
  EXPECT_FALSE(w.Button12->isEnabled());
  EXPECT_FALSE(w.chkcn->isEnabled());
  // No multiplier box is left over from the atoms removed (Co1's refined
  // occupancy showed its box, and a pick in it raised an error).
  for (const quarnel::RefineMember& member : w.atomMembers)
    EXPECT_FALSE(member.combo->isVisible()) << member.name.toStdString();
  if (w.Combon->isVisible()) pick(w.Combon, "0.30");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  roundTrip("no_atoms_left");
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  click(w.Button13);
  type(w.Edit1, "Fe2");
  type(w.m, "2");
  type(w.ntyp, "FE+3");
  type(w.x, "0.10000");
  type(w.y, "0.20000");
  type(w.z, "0.30000");
  type(w.b, "0.50000");
  type(w.n, "1.00000");
  tick(w.chkcb0);
  roundTrip("one_atom_again");
}

// A new phase next to an opened one: its cell ".0000" ties "a b c t"; typed
// into a cubic cell and ticked again it ties "a b c"; the first phase removed
// afterwards leaves it whole.
TEST_F(UserScenario, ANewPhaseCellTiedThenTheOldPhaseRemoved) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  click(w.Button10);
  type(w.phsnm, "Spinel");
  type(w.symb, "F d -3 m");
  click(w.Button13);
  type(w.Edit1, "Mg1");
  type(w.m, "8");
  type(w.ntyp, "MG+2");
  type(w.x, "0.12500");
  type(w.y, "0.12500");
  type(w.z, "0.12500");
  type(w.b, "0.50000");
  type(w.n, "1.00000");
  tick(w.chkatx); // x y z tie
  EXPECT_TRUE(w.chkaty->isChecked());
  userPicks(w.TabSheet5);
  choosePhase(2);
  EXPECT_TRUE(w.CheckBox25->isChecked());
  tick(w.chkca);
  EXPECT_TRUE(w.chkcb->isChecked());
  EXPECT_TRUE(w.chkcc->isChecked());
  tick(w.chkcc); // untie
  EXPECT_FALSE(w.chkca->isChecked());
  for (QLineEdit* e : {w.a, w.Edit8, w.Edit9}) type(e, "8.0800");
  for (QLineEdit* e : {w.alpha, w.beta, w.gamma}) type(e, "90.0000");
  tick(w.chkcb);
  EXPECT_TRUE(w.chkca->isChecked());
  EXPECT_TRUE(w.chkcc->isChecked());
  EXPECT_NE(theCodewords.FindRow(2, -1, "a b c"), -1) << table().join('\n').toStdString();
  roundTrip("spinel_three");
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 0);
  click(w.Button8);
  userPicks(w.TabSheet5);
  choosePhase(1);
  EXPECT_EQ(w.a->text(), "8.0800");
  EXPECT_TRUE(w.chkcc->isChecked());
  roundTrip("spinel_two");
}

// The ICF page: the memo edited by hand and saved from its own button, then
// opened: the window shows the edit.
TEST_F(UserScenario, TheIcfPageSavedByHandAndOpened) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  const QString file = path("by_hand.in");
  saveAs(file);
  userPicks(w.TabSheet7);
  QString text = w.Memo1->toPlainText();
  ASSERT_TRUE(text.startsWith("Two phases"));
  text.replace(0, 10, "Edited by hand");
  w.Memo1->setPlainText(text);
  chooser.saveAnswers = {file};
  click(w.Button3);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(bytesOf(file).startsWith("Edited by hand\r\n")) << bytesOf(file).left(40).toStdString();
  open(file);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(w.Ititle->text(), "Edited by hand");
  roundTrip("by_hand_again");
}

// The interpolated background with points typed in (one with a decimal
// comma) and excluded regions: too few points stop the save with a message
// and write nothing; with enough, the file opens with the same points.
TEST_F(UserScenario, InterpolatedBackgroundPointsAndRegions) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  userPicks(w.TabSheet1);
  w.optnbckgd->button(2)->click();
  QApplication::processEvents();
  userPicks(w.TabSheet3);
  type(w.pos, "10,5");
  type(w.bck, "120");
  click(w.Button2);
  const QString file = path("points.in");
  saveAs(file);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "The interpolated background needs at least two points.");
  EXPECT_FALSE(QFile::exists(file));
  errors.clear();
  type(w.pos, "80.25");
  type(w.bck, "95.5");
  click(w.Button2);
  type(w.alow, "5");
  type(w.ahigh, "8,5");
  click(w.Button18);
  type(w.alow, "100");
  type(w.ahigh, "120");
  click(w.Button18);
  roundTrip("points");
  EXPECT_EQ(w.StringGrid1->rowCount(), 4);
  EXPECT_EQ(w.StringGrid3->rowCount(), 4);
  const QByteArray saved = bytesOf(path("points_1.in"));
  EXPECT_TRUE(saved.contains("10.5")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("8.5")) << saved.toStdString();
  EXPECT_FALSE(saved.contains(',')) << saved.toStdString();
  // Back to the refined polynomial: the file holds neither points nor their
  // count, and the background coefficients can be refined again.
  userPicks(w.TabSheet1);
  w.optnbckgd->button(0)->click();
  QApplication::processEvents();
  userPicks(w.TabSheet8);
  tick(w.chkback1);
  roundTrip("points_gone");
}

// A phase renamed on page "Phases": the list and the chooser of page "Phase
// parameters" show the new name, and choosing it there shows its values.
TEST_F(UserScenario, ARenamedPhaseIsChosenByItsNewName) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  type(w.phsnm, "Cobalt ferrite");
  userPicks(w.TabSheet5);
  EXPECT_EQ(w.ListBox1->item(1)->text(), "Cobalt ferrite");
  ASSERT_EQ(w.ComboBox1->count(), 2);
  EXPECT_EQ(w.ComboBox1->itemText(1), "Cobalt ferrite");
  choosePhase(1);
  EXPECT_EQ(w.a->text(), "3.2500");
  userPicks(w.TabSheet4);
  click(w.Button10);
  userPicks(w.TabSheet5);
  ASSERT_EQ(w.ComboBox1->count(), 3);
  EXPECT_EQ(w.ComboBox1->itemText(2), "New Phase 3");
  roundTrip("renamed");
}

// Values typed on page "Phase parameters" and saved at once, without leaving
// the page: the file holds them, and opening it shows them.
TEST_F(UserScenario, PhaseParametersTypedAndSavedAtOnce) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  userPicks(w.TabSheet5);
  choosePhase(1);
  type(w.u, "0.0123");
  type(w.Edit9, "5.2100");
  tick(w.chkcv);
  pick(w.combov, "0.40");
  roundTrip("profile_typed");
  EXPECT_EQ(w.u->text(), "0.0123");
  EXPECT_EQ(w.Edit9->text(), "5.2100");
  EXPECT_EQ(w.combov->currentText(), "0.40");
}

// Values refined apart although their texts are equal (a cubic cell, equal
// coordinates): unticking one frees it alone; the others keep their numbers.
TEST_F(UserScenario, ValuesRefinedApartAreUntickedApart) {
  Tformdata& w = *window;
  open(fixturePath("ties_by_number.in"));
  userPicks(w.TabSheet4);
  clickRow(w.ListBox1, 1);
  ASSERT_EQ(w.Edit1->text(), "Cs");
  ASSERT_TRUE(w.chkatx->isChecked());
  ASSERT_TRUE(w.chkaty->isChecked());
  tick(w.chkatx);
  EXPECT_FALSE(w.chkatx->isChecked());
  EXPECT_TRUE(w.chkaty->isChecked());
  EXPECT_NE(theCodewords.FindRow(1, 0, "y"), -1) << table().join('\n').toStdString();
  userPicks(w.TabSheet5);
  choosePhase(1);
  ASSERT_TRUE(w.chkcb->isChecked());
  tick(w.chkcb);
  EXPECT_FALSE(w.chkcb->isChecked());
  EXPECT_TRUE(w.chkca->isChecked());
  EXPECT_TRUE(w.chkcc->isChecked());
  EXPECT_TRUE(w.chkcalpha->isChecked());
  roundTrip("apart");
}

// A file with fewer phases opened while page "Phase parameters" shows the
// second phase of the document before: nothing on the page refines a phase
// the new document lacks.
TEST_F(UserScenario, OpeningAFileWithFewerPhasesOnThePhaseParametersPage) {
  Tformdata& w = *window;
  for (const char* other : {"no_phase.in", "phase_no_atoms.in"}) {
    SCOPED_TRACE(other);
    open(fixturePath("two_phases.in"));
    userPicks(w.TabSheet5);
    choosePhase(1);
    open(fixturePath(other));
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(w.paginas->currentWidget(), w.TabSheet1);
    userPicks(w.TabSheet5);
    const int phases = theAmostra.numFases();
    EXPECT_EQ(w.chkcu->isEnabled(), quarnel::profilePhaseIndex >= 0);
    if (w.chkcu->isEnabled()) {
      ASSERT_GE(quarnel::profilePhaseIndex, 0);
      ASSERT_LT(quarnel::profilePhaseIndex, phases);
      tick(w.chkcu);
    }
    for (int r = 1; r < theCodewords.rowCount(); ++r)
      EXPECT_LT(theCodewords.row(r).phase.toInt(), phases) << table().join('\n').toStdString();
    userPicks(w.TabSheet4);
    userPicks(w.TabSheet5);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    roundTrip(QString("fewer_%1").arg(phases));
  }
}

// Two atoms typed on one site, the occupancy ticked on the second: they share
// it (the first shows the negative number); saved, opened, and unticked on
// the first, both are free.
TEST_F(UserScenario, ASharedSiteMadeByHand) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  userPicks(w.TabSheet4);
  click(w.Button10);
  for (const char* label : {"Fe1", "Mn1"}) {
    click(w.Button13);
    type(w.Edit1, label);
    type(w.m, "4");
    type(w.ntyp, label[0] == 'F' ? "FE+3" : "MN+2");
    type(w.x, "0.10000");
    type(w.y, "0.20000");
    type(w.z, "0.30000");
    type(w.b, "0.50000");
    type(w.n, "0.50000");
  }
  tick(w.chkcn); // Mn1, on Fe1's site
  const QString number = w.Label200->text();
  ASSERT_FALSE(number.isEmpty());
  clickRow(w.ListBox2, 0);
  EXPECT_TRUE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text().toInt(), -number.toInt());
  roundTrip("shared_by_hand");
  clickRow(w.ListBox2, 0);
  tick(w.chkcn);
  clickRow(w.ListBox2, 1);
  EXPECT_FALSE(w.chkcn->isChecked());
  EXPECT_EQ(w.Label200->text(), "");
  roundTrip("shared_freed");
}
} // namespace
