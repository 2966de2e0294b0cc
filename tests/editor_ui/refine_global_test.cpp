// The Refine boxes of the global parameters, the availability of the controls
// that feed optional lines of the file, and the multiplier boxes.
#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include "document_fixture.h"
#include "platform/ui/radio_group.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

class RefineGlobal : public DocumentTest {};

TEST_F(RefineGlobal, TickAppendsUntickRemovesRenumbersAndRefreshesEveryLabel) {
  Tformdata& w = *window;
  w.chkzer->setChecked(true);
  w.chkdisp->setChecked(true);
  w.chktrns->setChecked(true);
  EXPECT_EQ(rows(), QStringList({"zer 11.00", "disp 21.00", "transp 31.00"}));
  EXPECT_EQ(w.Label145->text(), "1");
  EXPECT_EQ(w.Label146->text(), "2");
  EXPECT_EQ(w.Label147->text(), "3");
  EXPECT_FALSE(w.Combodisp->isHidden());
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(theCodewords.cell(r, CodewordTable::kPhase), "-1");
    EXPECT_EQ(theCodewords.cell(r, CodewordTable::kAtom), "-1");
  }

  pick(w.Combodisp, "0.50");
  EXPECT_EQ(theCodewords.cell(2, CodewordTable::kValue), "20.50");

  w.chkzer->setChecked(false);
  EXPECT_EQ(rows(), QStringList({"disp 10.50", "transp 21.00"}));
  EXPECT_EQ(theCodewords.maxsText(), "2");
  EXPECT_EQ(w.maxs->text(), "2");
  EXPECT_EQ(w.maxscaixa->text(), "2");
  EXPECT_EQ(w.Label145->text(), "");
  EXPECT_EQ(w.Label146->text(), "1");
  EXPECT_EQ(w.Label147->text(), "2");
  EXPECT_TRUE(w.Combozer->isHidden());
  EXPECT_EQ(w.Combozer->currentText(), "1.00");
  EXPECT_EQ(w.flzer->text(), "00.0000");
  // The multiplier stays with its parameter, and its box still agrees.
  EXPECT_EQ(w.Combodisp->currentText(), "0.50");

  // Ticked again: the next number at the end, multiplier 1.00.
  w.chkzer->setChecked(true);
  EXPECT_EQ(rows(), QStringList({"disp 10.50", "transp 21.00", "zer 31.00"}));
  EXPECT_EQ(w.Label145->text(), "3");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RefineGlobal, WhileTheProgramFillsControlsTheBoxesTouchNothing) {
  Tformdata& w = *window;
  w.optnbckgd->setItemIndex(3); // every global box available
  {
    quarnel::fillingControls = true;
    for (const quarnel::RefineMember& m : w.globalMembers) m.box->setChecked(true);
    quarnel::fillingControls = false;
  }
  EXPECT_TRUE(rows().isEmpty());
  EXPECT_EQ(theCodewords.maxsText(), "0");
  for (const quarnel::RefineMember& m : w.globalMembers) EXPECT_EQ(m.number->text(), "");
}

// The background coefficients are written only under models 0 and 3, am,
// mon1 and mon2 only under model 3: choosing another model unticks them as a
// user would, so the table never counts a parameter the file lacks.
TEST_F(RefineGlobal, BackgroundModelDecidesWhichBoxesAreAvailable) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  ASSERT_EQ(rows(), QStringList({"disp 11.00", "back1 21.00", "back2 31.00", "back3 41.00"}));
  for (QWidget* c : {static_cast<QWidget*>(w.am), static_cast<QWidget*>(w.CheckBox39),
                     static_cast<QWidget*>(w.mon1), static_cast<QWidget*>(w.CheckBox40),
                     static_cast<QWidget*>(w.mon2), static_cast<QWidget*>(w.CheckBox41)})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();

  w.optnbckgd->button(2)->click();
  EXPECT_EQ(rows(), QStringList({"disp 11.00"}));
  EXPECT_EQ(theCodewords.maxsText(), "1");
  EXPECT_EQ(w.Label146->text(), "1");
  for (QCheckBox* b : {w.chkback1, w.chkback2, w.chkback3, w.chkback4, w.chkback5, w.chkback6}) {
    EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(b->isEnabled());
  }
  for (QLabel* l : {w.Label152, w.Label153, w.Label154}) EXPECT_EQ(l->text(), "");
  EXPECT_FALSE(w.back1->isEnabled());

  // File > New under model 2 refines disp alone.
  w.NewInputControlFile1->trigger();
  EXPECT_EQ(rows(), QStringList({"disp 11.00"}));

  // Model 3: the coefficients come back, am, mon1, mon2 become refinable.
  w.optnbckgd->button(3)->click();
  EXPECT_TRUE(w.chkback1->isEnabled());
  EXPECT_TRUE(w.back1->isEnabled());
  EXPECT_TRUE(w.CheckBox39->isEnabled());
  EXPECT_TRUE(w.am->isEnabled());
  w.CheckBox39->setChecked(true);
  w.CheckBox41->setChecked(true);
  w.chkback1->setChecked(true);
  EXPECT_EQ(rows(), QStringList({"disp 11.00", "am 21.00", "mon2 31.00", "back1 41.00"}));
  EXPECT_EQ(w.Label158->text(), "2");

  // Leaving model 3 unticks am and mon2 and renumbers back1.
  w.optnbckgd->button(0)->click();
  EXPECT_FALSE(w.CheckBox39->isChecked());
  EXPECT_FALSE(w.CheckBox39->isEnabled());
  EXPECT_FALSE(w.mon2->isEnabled());
  EXPECT_EQ(rows(), QStringList({"disp 11.00", "back1 21.00"}));
  EXPECT_EQ(w.Label152->text(), "2");
  EXPECT_EQ(w.Label158->text(), "");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(RefineGlobal, LinePrinterPlotValuesOnlyWhilePlotIsTicked) {
  Tformdata& w = *window;
  EXPECT_FALSE(w.iscale->isEnabled());
  EXPECT_FALSE(w.idif->isEnabled());
  w.ipl->setChecked(true);
  EXPECT_TRUE(w.iscale->isEnabled());
  EXPECT_TRUE(w.idif->isEnabled());
  w.ipl->setChecked(false);
  EXPECT_FALSE(w.iscale->isEnabled());
  EXPECT_FALSE(w.idif->isEnabled());
}

// ---- multiplier boxes ---------------------------------------------------------------------

class Multipliers : public DocumentTest {
protected:
  // File > New, then model 3 and eight more ticks: twelve global parameters.
  void twelveRows() {
    Tformdata& w = *window;
    w.NewInputControlFile1->trigger();
    w.optnbckgd->button(3)->click();
    for (QCheckBox* b : {w.chkzer, w.chktrns, w.chkp, w.chk14, w.chkr, w.chkt, w.chkback4,
                         w.chkback5})
      b->setChecked(true);
    ASSERT_EQ(theCodewords.maxsText(), "12");
    ASSERT_EQ(w.Label157->text(), "");
    ASSERT_EQ(w.Label156->text(), "12");
  }
};

TEST_F(Multipliers, PickedItemRewritesOnlyItsOwnRowInPlace) {
  twelveRows();
  Tformdata& w = *window;
  const QStringList before = rows();
  pick(w.Comboback2, "0.50"); // label 3
  pick(w.Comboback5, "0.20"); // label 12
  QStringList expected = before;
  expected[2] = "back2 30.50";
  expected[11] = "back5 120.20";
  EXPECT_EQ(rows(), expected);
  EXPECT_EQ(theCodewords.cell(3, CodewordTable::kPhase), "-1");
  EXPECT_EQ(theCodewords.maxsText(), "12");
  EXPECT_EQ(w.Label153->text(), "3");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Multipliers, OnlyTheMultiplierFormReachesTheCodewordAndFocusOutShowsItAgain) {
  twelveRows();
  Tformdata& w = *window;
  pick(w.Comboback2, "0.50");
  struct Case {
    const char* typed;
    const char* codeword; // row 3 afterwards
    const char* shownAfterFocusOut;
  } cases[] = {
      {"0.7", "30.50", "0.50"},  // half-typed
      {"0.75", "30.75", "0.75"}, // a multiplier of the codeword's form
      {"abc", "30.75", "0.75"},
      {"", "30.75", "0.75"},
      {"0,5", "30.75", "0.75"},
      {"10.5", "30.75", "0.75"},
      {"1.00", "31.00", "1.00"},
  };
  for (const Case& c : cases) {
    typeInto(w.Comboback2, QString::fromLatin1(c.typed));
    EXPECT_EQ(theCodewords.cell(3, CodewordTable::kValue), c.codeword) << c.typed;
    loseFocus(w.Comboback2);
    EXPECT_EQ(w.Comboback2->currentText(), c.shownAfterFocusOut) << c.typed;
    EXPECT_EQ(theCodewords.cell(3, CodewordTable::kValue), c.codeword) << c.typed;
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Every multiplier box of a refined parameter acts, the six mixing-parameter
// boxes of page "Phase parameters" included; a label that names no row of the
// table (stale, or the partner side of a shared occupancy) writes nothing.
TEST_F(Multipliers, PhaseAndAtomBoxesFollowTheirLabels) {
  Tformdata& w = *window;
  for (int i = 0; i < 6; ++i) theCodewords.AddRefinedParameter(0, -1, "r" + QString::number(i));
  const struct {
    QComboBox* combo;
    QLabel* label;
  } members[] = {{w.combonal, w.Label182}, {w.combonbl, w.Label183}, {w.comboncl, w.Label184},
                 {w.combonah, w.Label185}, {w.combonbh, w.Label186}, {w.combonch, w.Label187},
                 {w.combosp7, w.Label188}, {w.Combob0, w.Label199}};
  int row = 0;
  for (const auto& m : members) {
    row = row % 6 + 1;
    m.label->setText(QString::number(row));
    m.combo->setEnabled(true);
    m.combo->show();
    pick(m.combo, "0.30");
    EXPECT_EQ(theCodewords.cell(row, CodewordTable::kValue), QString::number(row) + "0.30")
        << m.combo->objectName().toStdString();
    pick(m.combo, "1.00");
  }

  const QStringList before = rows();
  w.Label200->setText("-2"); // the other atom of a shared site owns row 2
  w.Combon->show();
  pick(w.Combon, "0.40");
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(w.Combon->currentText(), "1.00");
  w.Label200->setText("9"); // beyond MAXS
  pick(w.Combon, "0.40");
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(theCodewords.rowCount(), 7);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  // A box whose label shows no number: the number cannot be read.
  w.Label182->setText("");
  pick(w.combonal, "0.60");
  EXPECT_EQ(rows(), before);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "'' is not a valid integer value");
}

} // namespace
