// Phase and atom values between the model and the pages "Phases" and "Phase
// parameters": shown when asked, stored exactly at commits, page changes by
// the user only.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"

namespace {

using namespace quarnel;

void resetDocument() {
  theAmostra.fases.clear();
  theCodewords.cutToTitleRow();
  theCodewords.writeTitles();
  profilePhaseIndex = -1;
  fillingControls = false;
}

Atomo atom(int n, const QString& label, const QString& x) {
  Atomo at(n);
  at.setLabel(label);
  at.setMultiplicity(QStringLiteral("6"));
  at.setScatteringName(QStringLiteral("SI+4"));
  at.setX(x);
  at.setY(QStringLiteral(".00000"));
  at.setZ(QStringLiteral(".33333"));
  at.setIsoB(QStringLiteral(".5000"));
  at.setOccupancy(QStringLiteral(".5000"));
  return at;
}

// Quartz with two atoms, then a phase without atoms.
void twoPhases() {
  Fase quartz(1);
  quartz.setName(QStringLiteral("Quartz"));
  quartz.setFormulaUnits(QStringLiteral("3"));
  quartz.setSpaceGroup(QStringLiteral("P 32 2 1"));
  quartz.setWtis(QStringLiteral("12.5"));
  quartz.setCellA(QStringLiteral("4.9134"));
  quartz.setFwhmCT(QStringLiteral(".0123"));
  quartz.setFwhmZ(QStringLiteral(".0456"));
  Atomo si = atom(1, QStringLiteral("Si"), QStringLiteral(".46970"));
  si.setXRefined(1);
  si.setXMultiplier(QStringLiteral("0.50"));
  quartz.addAtomo(si);
  quartz.addAtomo(atom(2, QStringLiteral("O"), QStringLiteral(".41350")));
  theAmostra.addFase(quartz);
  Fase empty(2);
  theAmostra.addFase(empty);
}

class ShowStore : public ::testing::Test {
protected:
  void SetUp() override {
    resetDocument();
    window = std::make_unique<Tformdata>();
    platform::setErrorBoxHook([this](const QString&, const QString& message) {
      errors << message;
    });
  }
  void TearDown() override {
    platform::setErrorBoxHook({});
    window.reset();
    resetDocument();
  }

  // The phase list as the reader and the list handlers keep it.
  void listPhases(int selected) {
    window->ListBox1->clear();
    for (const Fase& f : theAmostra.fases) window->ListBox1->addItem(f.getName());
    window->ListBox1->setCurrentRow(selected);
  }

  // A click on a page's tab, as the user changes pages.
  void userPicks(QWidget* page) {
    window->paginas->show();
    window->show();
    QApplication::processEvents();
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window->paginas->indexOf(page)).center());
    ASSERT_EQ(window->paginas->currentIndex(), window->paginas->indexOf(page))
        << errors.join('\n').toStdString();
  }

  std::unique_ptr<Tformdata> window;
  QStringList errors;
};

TEST_F(ShowStore, ShowPhaseAndAtomShowsThePhaseItsAtomsAndTheAtomsRefineState) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, -1);  // -1: the first atom
  EXPECT_EQ(window->Label49->text(), "2");
  EXPECT_EQ(window->Label57->text(), "2");
  EXPECT_EQ(window->phsnm->text(), "Quartz");
  EXPECT_EQ(window->fu->text(), "3");
  EXPECT_EQ(window->symb->text(), "P 32 2 1");
  EXPECT_EQ(window->wtis->text(), "12.5");
  EXPECT_TRUE(window->phsnm->isEnabled());
  EXPECT_TRUE(window->Button8->isEnabled());
  EXPECT_TRUE(window->wtis->isHidden());
  ASSERT_EQ(window->ListBox2->count(), 2);
  EXPECT_EQ(window->ListBox2->item(1)->text(), "O");
  EXPECT_EQ(window->ListBox2->currentRow(), 0);
  EXPECT_EQ(window->Edit1->text(), "Si");
  EXPECT_EQ(window->ntyp->text(), "SI+4");
  EXPECT_EQ(window->x->text(), ".46970");
  EXPECT_EQ(window->z->text(), ".33333");
  EXPECT_TRUE(window->x->isEnabled());
  EXPECT_TRUE(window->Button12->isEnabled());
  EXPECT_TRUE(window->chkatx->isChecked());
  EXPECT_FALSE(window->Combox->isHidden());
  EXPECT_EQ(window->Combox->currentText(), "0.50");
  EXPECT_FALSE(window->chkaty->isChecked());
  EXPECT_TRUE(window->Comboy->isHidden());
  EXPECT_FALSE(fillingControls);

  window->ShowPhaseAndAtom(0, 1);
  EXPECT_EQ(window->Edit1->text(), "O");
  EXPECT_FALSE(window->chkatx->isChecked());
  EXPECT_TRUE(window->Combox->isHidden());
  EXPECT_EQ(window->ListBox2->currentRow(), 1);
}

TEST_F(ShowStore, APhaseWithoutAtomsAndNoPhaseClearTheAtomControls) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  window->ShowPhaseAndAtom(1, 0);
  EXPECT_EQ(window->Label57->text(), "0");
  EXPECT_EQ(window->phsnm->text(), "New Phase 2");
  EXPECT_EQ(window->ListBox2->count(), 0);
  EXPECT_EQ(window->Edit1->text(), "");
  EXPECT_EQ(window->x->text(), "0.0");
  EXPECT_EQ(window->b11->text(), "0.0");
  EXPECT_EQ(window->cb11->text(), ".00");
  EXPECT_FALSE(window->x->isEnabled());
  EXPECT_FALSE(window->chkatx->isChecked());
  EXPECT_TRUE(window->Combox->isHidden());
  EXPECT_FALSE(window->Combob11->isEnabled());
  EXPECT_TRUE(window->Combob0->isEnabled());  // never disabled
  EXPECT_FALSE(window->Button12->isEnabled());
  EXPECT_TRUE(window->phsnm->isEnabled());

  window->ShowPhaseAndAtom(-1, 0);
  EXPECT_EQ(window->Label49->text(), "2");
  EXPECT_FALSE(window->phsnm->isEnabled());
  EXPECT_EQ(window->phsnm->text(), "New Phase 2");  // texts stay
  window->ShowPhaseAndAtom(7, 0);                   // names no phase: the same
  EXPECT_FALSE(window->Button13->isEnabled());
}

TEST_F(ShowStore, StoresTakeTheShownValuesAndIgnoreIndexesThatNameNothing) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  window->phsnm->setText(QStringLiteral("alpha-Quartz"));
  window->wtis->setText(QStringLiteral("99"));
  window->ntyp->setText(QStringLiteral("   "));
  window->y->setText(QStringLiteral("0,25"));
  window->chkaty->setChecked(true);
  window->Comboy->setCurrentText(QStringLiteral("0.30"));
  window->StorePhase(0);
  window->StoreAtom(0, 0);
  const Fase& f = theAmostra.fases[0];
  EXPECT_EQ(f.getName(), "alpha-Quartz");
  EXPECT_EQ(window->ListBox1->item(0)->text(), "alpha-Quartz");
  EXPECT_EQ(window->ListBox1->currentRow(), 0);
  EXPECT_EQ(f.getWtis(), "12.5");  // never stored from the hidden edit
  EXPECT_EQ(f.getAtomCountText(), "2");
  const Atomo& si = f.atomos[0];
  EXPECT_EQ(si.getScatteringName(), "");  // blanks only: empty
  EXPECT_EQ(si.getY(), "0,25");           // as typed
  EXPECT_EQ(si.isYRefined(), 1);
  EXPECT_EQ(si.getYMultiplier(), "0.30");
  EXPECT_EQ(si.isXRefined(), 1);
  EXPECT_EQ(si.getXMultiplier(), "0.50");

  const Fase before = theAmostra.fases[1];
  window->StorePhase(5);
  window->StoreAtom(0, 1);   // phase 1 has no atom
  window->StoreAtom(9, 0);
  window->StorePhaseProfile(-1);
  EXPECT_EQ(theAmostra.fases[1].getName(), before.getName());
  EXPECT_EQ(theAmostra.fases[0].numAtomos(), 2);
}

TEST_F(ShowStore, TypedValuesReachTheModelAtAUserPageChangeOnly) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  window->x->setText(QStringLiteral(".47000"));
  window->setWindowTitle(QStringLiteral("Quarnel 2.3 - Beta - quartz.in"));

  // A page set by the program runs no page change: nothing is stored.
  window->setActivePage(window->TabSheet2);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getX(), ".46970");
  EXPECT_EQ(window->windowTitle(), "Quarnel 2.3 - Beta - quartz.in");

  userPicks(window->TabSheet1);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getX(), ".47000");
  EXPECT_EQ(window->windowTitle(), "Quarnel 2.4 - Beta");
}

TEST_F(ShowStore, ANewRefinedParameterCommitsTheShownValues) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 1);
  window->x->setText(QStringLiteral(".41111"));
  window->setWindowTitle(QStringLiteral("Quarnel 2.3 - Beta - quartz.in"));
  theCodewords.AddRefinedParameter(-1, -1, QStringLiteral("zer"));
  EXPECT_EQ(theAmostra.fases[0].atomos[1].getX(), ".41111");
  EXPECT_EQ(window->windowTitle(), "Quarnel 2.4 - Beta");
  EXPECT_EQ(window->maxs->text(), "1");
  EXPECT_EQ(window->maxscaixa->text(), "1");
}

TEST_F(ShowStore, ACommitWhileAPhaseWithoutAtomsIsShownStoresThePhaseOnly) {
  twoPhases();
  listPhases(1);
  window->ShowPhaseAndAtom(1, 0);
  window->phsnm->setText(QStringLiteral("Corundum"));
  window->x->setText(QStringLiteral(".12345"));  // cleared, disabled atom edits
  window->CommitEdits();
  EXPECT_EQ(theAmostra.fases[1].getName(), "Corundum");
  EXPECT_EQ(theAmostra.fases[1].getAtomCountText(), "0");
  EXPECT_EQ(theAmostra.fases[1].numAtomos(), 0);
  EXPECT_EQ(theAmostra.fases[0].atomos[0].getX(), ".46970");
  EXPECT_EQ(window->ListBox1->item(1)->text(), "Corundum");
}

TEST_F(ShowStore, CommitWithAnEmptySampleOnlySetsTheCaption) {
  window->setWindowTitle(QStringLiteral("other"));
  window->CommitEdits();
  EXPECT_EQ(window->windowTitle(), "Quarnel 2.4 - Beta");
  EXPECT_EQ(theAmostra.numFases(), 0);
}

TEST_F(ShowStore, PhaseParametersWithoutAChosenPhaseShowTheNoPhaseTexts) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  // Earlier state that the page must reset.
  window->chkcu->setChecked(true);
  window->Label166->setText(QStringLiteral("3"));
  window->ap->setText(QStringLiteral("0"));
  window->ncl->setText(QStringLiteral(".100"));
  window->combou->setCurrentText(QStringLiteral("0.70"));
  window->ComboBox1->setEditText(QStringLiteral("Quartz"));
  theCodewords.AddRefinedParameter(0, -1, QStringLiteral("u"));
  const int rowsBefore = theCodewords.rowCount();

  userPicks(window->TabSheet5);
  const auto edits = window->profileValueEdits();
  const QStringList expected = {".139E-02", ".000",  ".000",  ".000",  ".100",  ".000", ".000",
                                ".000",     ".000",  ".0000", ".0000", ".0000", ".0000", ".0000",
                                ".0000",    ".000",  ".000",  ".100",  ".100",  ".100",  ".000",
                                ".000",     ".000",  ".000",  ".000"};
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(edits[i]->text(), expected[i]) << edits[i]->objectName().toStdString();
    EXPECT_FALSE(edits[i]->isEnabled());
  }
  for (const RefineMember& mb : window->profileMembers) {
    EXPECT_FALSE(mb.box->isChecked()) << mb.name.toStdString();
    EXPECT_FALSE(mb.box->isEnabled());
    EXPECT_FALSE(mb.combo->isEnabled());
    EXPECT_TRUE(mb.number->text().isEmpty());
  }
  EXPECT_EQ(window->combou->currentText(), "0.70");  // the combos keep their texts
  EXPECT_EQ(window->ComboBox1->currentText(), "");
  EXPECT_EQ(theCodewords.rowCount(), rowsBefore);   // unticked without a handler
  EXPECT_FALSE(fillingControls);
  // The chooser offers the phases.
  ASSERT_EQ(window->ComboBox1->count(), 2);
  EXPECT_EQ(window->ComboBox1->itemText(0), "Quartz");
  EXPECT_EQ(window->ListBox3->count(), 2);
}

TEST_F(ShowStore, AChosenPhaseShowsItsValuesAndTakesTypedOnesAtTheNextChange) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  // The phase chooser's choice: the phase is chosen and its values shown.
  profilePhaseIndex = 0;
  window->ShowPhaseProfile(0);
  userPicks(window->TabSheet5);
  EXPECT_EQ(window->a->text(), "4.9134");
  EXPECT_EQ(window->ct->text(), ".0123");
  EXPECT_EQ(window->Edit2->text(), ".0456");  // Z
  EXPECT_EQ(window->sf->text(), ".139E-02");
  EXPECT_TRUE(window->a->isEnabled());
  EXPECT_TRUE(window->chkca->isEnabled());

  window->a->setText(QStringLiteral("4.9140"));
  window->combosf->setCurrentText(QStringLiteral("0.40"));
  userPicks(window->TabSheet4);
  EXPECT_EQ(theAmostra.fases[0].getCellA(), "4.9140");
  EXPECT_EQ(theAmostra.fases[0].getScaleMultiplier(), "0.40");
}

TEST_F(ShowStore, TheIcfPageShowsTheCommittedValues) {
  twoPhases();
  theAmostra.fases.pop_back();
  window->Label49->setText(QStringLiteral("1"));
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  window->x->setText(QStringLiteral(".47123"));
  userPicks(window->TabSheet7);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(window->Memo1->toPlainText().contains(QStringLiteral(".47123")));
  EXPECT_TRUE(window->Memo1->toPlainText().contains(QStringLiteral("Quartz")));
}

TEST_F(ShowStore, AnErrorWhileComposingLeavesTheGuardFlagClear) {
  twoPhases();
  theAmostra.fases.pop_back();
  theAmostra.fases[0].atomos[0].setLabel(QStringLiteral("Silicon1"));  // too long a label
  listPhases(0);
  window->ShowPhaseAndAtom(0, 1);
  window->Memo1->setPlainText(QStringLiteral("before"));
  userPicks(window->TabSheet7);
  EXPECT_EQ(errors.size(), 1);
  EXPECT_FALSE(fillingControls);
  EXPECT_EQ(window->Memo1->toPlainText(), "before");
}

// ---- parameter-number labels ----------------------------------------------------------

struct LabelCase {
  const char* what;
  QList<CodewordRow> rows;  // rows 1.. of the table
  const char* label;        // object name of the label
  const char* shown;
};

CodewordRow row(const char* phase, const char* atom, const char* name, const char* value) {
  return {QString::fromLatin1(phase), QString::fromLatin1(atom), QString::fromLatin1(name),
          QString::fromLatin1(value)};
}

// Shown: atom 1 of phase 0; phase 0 chosen on page "Phase parameters".
const LabelCase kLabelCases[] = {
    {"global parameter", {row("-1", "-1", "disp", "11.00"), row("-1", "-1", "zer", "20.50")},
     "Label145", "2"},
    {"global q is not the phase's q", {row("0", "-1", "q", "11.00")}, "Label149", ""},
    {"unrefined global", {row("-1", "-1", "disp", "11.00")}, "Label145", ""},
    {"optional global", {row("-1", "-1", "mon2", "11.00")}, "Label160", "1"},
    {"phase scale", {row("-1", "-1", "disp", "11.00"), row("0", "-1", "sf", "21.00")},
     "Label103", "2"},
    {"phase z is not the atom's z", {row("0", "1", "z", "11.00")}, "Label169", ""},
    {"phase Z", {row("0", "-1", "z", "11.00")}, "Label169", "1"},
    {"other phase", {row("1", "-1", "sf", "11.00")}, "Label103", ""},
    {"tie a b: a", {row("0", "-1", "a b", "11.00")}, "Label173", "1"},
    {"tie a b: b", {row("0", "-1", "a b", "11.00")}, "Label174", "1"},
    {"tie a b: c", {row("0", "-1", "a b", "11.00")}, "Label175", ""},
    {"tie a b c: c", {row("0", "-1", "a b c", "31.00")}, "Label175", "3"},
    {"tie a b g: gamma", {row("0", "-1", "a b g", "41.00")}, "Label178", "4"},
    {"tie a b g: c", {row("0", "-1", "a b g", "41.00")}, "Label175", ""},
    {"tie a b c t: b", {row("0", "-1", "a b c t", "51.00")}, "Label174", "5"},
    {"tie a b c t: alpha", {row("0", "-1", "a b c t", "51.00")}, "Label176", ""},
    {"own c before the tie", {row("0", "-1", "a b c", "11.00"), row("0", "-1", "c", "21.00")},
     "Label175", "2"},
    {"atom x", {row("0", "1", "x", "11.00")}, "Label161", "1"},
    {"atom of another atom", {row("0", "0", "x", "11.00")}, "Label161", ""},
    {"tie x y: y", {row("0", "1", "x y", "51.00")}, "Label162", "5"},
    {"tie x y: z", {row("0", "1", "x y", "51.00")}, "Label163", ""},
    {"tie x z: z", {row("0", "1", "x z", "61.00")}, "Label163", "6"},
    {"tie y z: y", {row("0", "1", "y z", "71.00")}, "Label162", "7"},
    {"tie x y z: x", {row("0", "1", "x y z", "21.00")}, "Label161", "2"},
    {"tie x y z: z", {row("0", "1", "x y z", "21.00")}, "Label163", "2"},
    {"beta 23", {row("0", "1", "b23", "11.00")}, "Label198", "1"},
    {"isotropic B", {row("0", "1", "b0", "10.50")}, "Label199", "1"},
    {"occupancy", {row("0", "1", "n", "11.00")}, "Label200", "1"},
    {"occ owned by the shown atom", {row("0", "1", "occ0", "71.00")}, "Label200", "7"},
    {"occ of the partner atom", {row("0", "0", "occ1", "71.00")}, "Label200", "-7"},
    {"occ partner overrides own n",
     {row("0", "1", "n", "11.00"), row("0", "0", "occ1", "21.00")}, "Label200", "-2"},
    {"occ with a negative codeword, owner", {row("0", "1", "occ0", "-31.00")}, "Label200", "-3"},
    {"occ with a negative codeword, partner", {row("0", "0", "occ1", "-31.00")}, "Label200", "3"},
    {"occ of another phase", {row("1", "0", "occ1", "71.00")}, "Label200", ""},
    {"unfilled row before", {row("", "", "", ""), row("0", "1", "x", "21.00")}, "Label161", "2"},
    {"unfilled row and occupancy scan", {row("0", "1", "n", "11.00"), row("", "", "", "")},
     "Label200", "1"},
    {"row with a malformed cell", {row("zero", "1", "b11", "11.00"), row("0", "1", "b11", "21.00")},
     "Label73", "2"},
    {"row with an empty codeword", {row("0", "1", "b22", "")}, "Label75", ""},
};

TEST_F(ShowStore, LabelsShowTheNumbersOfTheRowsThatHoldTheirParameters) {
  twoPhases();
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(c.what);
    resetDocument();
    twoPhases();
    listPhases(0);
    window->ShowPhaseAndAtom(0, 1);
    profilePhaseIndex = 0;
    theCodewords.cutToTitleRow();
    theCodewords.writeTitles();
    for (const CodewordRow& r : c.rows) theCodewords.appendRow(r);
    theCodewords.setMaxsText(QString::number(c.rows.size()));
    // Every label starts with a stale number that the refresh must replace.
    for (const auto* members :
         {&window->globalMembers, &window->atomMembers, &window->profileMembers})
      for (const RefineMember& mb : *members) mb.number->setText(QStringLiteral("99"));
    window->UpdateCodewordLabels();
    EXPECT_TRUE(errors.isEmpty());
    auto* label = window->findChild<QLabel*>(QString::fromLatin1(c.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromLatin1(c.shown));
    // Labels of parameters without a row are emptied.
    EXPECT_EQ(window->Label147->text(), "");
    EXPECT_EQ(window->Label196->text(), "");
    EXPECT_EQ(window->Label188->text(), "");
  }
}

TEST_F(ShowStore, LabelsOfNoSelectionAreEmptyAndNoChosenPhaseKeepsThePhaseLabels) {
  twoPhases();
  listPhases(0);
  window->ShowPhaseAndAtom(0, 0);
  theCodewords.appendRow(row("0", "0", "x", "11.00"));
  theCodewords.appendRow(row("0", "-1", "sf", "21.00"));
  theCodewords.setMaxsText(QStringLiteral("2"));
  window->ListBox2->clearSelection();
  window->Label103->setText(QStringLiteral("8"));
  profilePhaseIndex = -1;
  window->UpdateCodewordLabels();
  for (const RefineMember& mb : window->atomMembers) EXPECT_EQ(mb.number->text(), "");
  EXPECT_EQ(window->Label103->text(), "8");

  window->ListBox2->setCurrentRow(0);
  profilePhaseIndex = 0;
  window->UpdateCodewordLabels();
  EXPECT_EQ(window->Label161->text(), "1");
  EXPECT_EQ(window->Label103->text(), "2");
  // After the first row goes, the later number drops by one.
  theCodewords.RemoveRefinedParameter(0, 0, QStringLiteral("x"));
  window->UpdateCodewordLabels();
  EXPECT_EQ(window->Label161->text(), "");
  EXPECT_EQ(window->Label103->text(), "1");
}

} // namespace
