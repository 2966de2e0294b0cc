// Writing the ICF from the main window: every control reaches its field,
// the grids of page "Optional Parameters" give their lines, and a document
// the file cannot carry leaves the memo as it was.
#include "editor/core/document.h"
#include "editor/core/icf_writer.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_instance.h"
#include "samples.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

void resetDocument() {
  theAmostra.fases.clear();
  theCodewords.cutToTitleRow();
  theCodewords.setRow(0, CodewordRow{});
}

class WriteIcfTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetDocument();
    platform::setModalHook([](QDialog&) { return 1; });
    dialog = platform::createWindowInstance(formostrel);
    window = std::make_unique<Tformdata>();
  }
  void TearDown() override {
    window.reset();
    dialog.reset();
    formostrel = nullptr;
    platform::setModalHook({});
    excludedRegionCount = 0;
    resetDocument();
  }
  QStringList memoLines() const { return window->Memo1->toPlainText().split(u'\n'); }
  static void setGrid(QTableWidget* grid, const QList<QStringList>& rows) {
    grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
      for (int col = 0; col < rows[r].size(); ++col)
        grid->setItem(r, col, new QTableWidgetItem(rows[r][col]));
  }

  std::unique_ptr<Tformostrel> dialog;
  std::unique_ptr<Tformdata> window;
};

TEST_F(WriteIcfTest, FreshWindowWritesTheTenLinesOfAnEmptyDocument) {
  window->WriteICF();
  const std::string bytes = qmtest::readFileBytes(qmtest::testDataDir() + "/icf/fresh_window.icf");
  QStringList expected = QString::fromLatin1(bytes.data()).split(QStringLiteral("\r\n"));
  expected.removeLast();
  EXPECT_EQ(memoLines(), expected);
}

TEST_F(WriteIcfTest, EveryGlobalControlReachesItsField) {
  Tformdata& w = *window;
  w.Ititle->setText("Title as typed, 1,5");
  w.optjobtyp->setItemIndex(2);
  w.optnprof->setItemIndex(6);
  w.optnbckgd->setItemIndex(3);
  w.optinstrm->setItemIndex(1);
  w.optipref->setItemIndex(0);
  w.optasym->setItemIndex(1);
  w.optiabsr->setItemIndex(2);
  w.optidata->setItemIndex(7);
  internalStandardPhase = 0;
  formostrel->optias->setItemIndex(1);
  formostrel->optfondo->setItemIndex(2);
  int value = 1;
  for (QLineEdit* e : {w.lambda1, w.lambda2, w.ratio, w.bkpos, w.wdt, w.cthm, w.tmr, w.rlim, w.sw})
    e->setText(QString::number(value++));
  w.mcycle->setText("12");
  value = 1;
  for (QLineEdit* e : {w.eps, w.relax1, w.relax2, w.relax3, w.relax4})
    e->setText(QString::number(value++) + ",5");
  w.thmin->setText("5");
  w.step->setText("0.02");
  w.thmax->setText("95");
  value = 11;
  for (QLineEdit* e : {w.zer, w.disp, w.transp, w.p, w.Edit14, w.r, w.t, w.am, w.mon1, w.mon2,
                       w.back1, w.back2, w.back3, w.back4, w.back5, w.back6})
    e->setText(QString::number(value++));
  // Output flags: every other box ticked.
  bool tick = true;
  for (QCheckBox* b : {w.iot, w.ipl, w.mat, w.nxt, w.lst, w.ecalst2, w.ecalst3, w.ipl1, w.ipl2,
                       w.ploss, w.plcal, w.plpol, w.plcom, w.pldis, w.plam, w.plotbig}) {
    b->setChecked(tick);
    tick = !tick;
  }
  w.ipl->setChecked(true);
  w.RadioButton4->setChecked(true);
  w.iplst1->setChecked(true);
  w.iplst2->setChecked(true);
  w.iscale->setText("200");
  w.idif->setText("100");

  w.WriteICF();
  const QStringList l = memoLines();
  ASSERT_EQ(l.size(), 14);
  EXPECT_EQ(l[0], "Title as typed, 1,5");
  EXPECT_EQ(l[1], "   2   6   0  -1   0   0   1   0   1   3   7   0         LINE 2.1");
  EXPECT_EQ(l[2], "   1   2" + QString(49, ' ') + "LINE 2.2");
  //               iot ipl ipc mat nxt _ lst e2 e3 ipl1 ipl2 _ iplst ploss plcal plpol plcom _ ...
  EXPECT_EQ(l[3], "11310 10101 20101 010" + QString(36, ' ') + "LINE 3");
  EXPECT_EQ(l[4], "      1.      2.      3.      4.      5.      6.      7.      8.      9.");
  EXPECT_EQ(l[5], "  12 1.5 2.5 3.5 4.5 5.5      5.    0.02     95.");
  EXPECT_EQ(l[6], "       0" + QString(49, ' ') + "PARAMS REFINED");
  EXPECT_EQ(l[7], "     11.     12.     13.     14.     15.     16.     17. ZER DISP TRANS p q r t");
  EXPECT_EQ(l[8], "     .00     .00     .00     .00     .00     .00     .00 CODEWORDS");
  EXPECT_EQ(l[9], "     18.     19.     20." + QString(33, ' ') + "AM MON1 MON2");
  EXPECT_EQ(l[10], "     .00     .00     .00" + QString(33, ' ') + "CODEWORDS");
  EXPECT_EQ(l[11], "      21.      22.      23.      24.      25.      26.   BACKGROUND");
  EXPECT_EQ(l[13], "     200     100" + QString(41, ' ') + "LINE PRINTER PLOT");
}

TEST_F(WriteIcfTest, GridsOfTheOptionalPageGiveTheirLines) {
  Tformdata& w = *window;
  w.optnbckgd->setItemIndex(2);
  setGrid(w.StringGrid1, {{"Position", "Intensity"}, {"10.", "300."}, {"60.", "200."}, {"", ""}});
  setGrid(w.StringGrid3, {{"LO", "HI"}, {"2.5", "10."}, {"", ""}});
  excludedRegionCount = 1;
  // Two sets: set 1 stored in the table, set 2 being edited, given as pairs.
  w.Label28->setText("2");
  w.Label30->setText("2");
  setGrid(w.scat2, {{"1", "Fe", "-1.1", "3.2", "55.8", "11.1", "7.3", "3.3", "0.07", "4.6", "0.3",
                     "11.6", "38.5", "0.97"},
                    {"1", "stale", "", "", "", "", "", "", "", "", "", "", "", ""}});
  setGrid(w.datascat, {{"2", "0.", "6."}, {"1", "9.", "9."}, {"2", "0.5", "1.5"}, {"", "", ""}});
  w.nam->setText("C");
  w.dfp->setText("0.1");
  w.dfpp->setText("0,2");
  w.aw->setText("12");
  w.RadioButton2->setChecked(true);

  w.WriteICF();
  const QStringList l = memoLines();
  ASSERT_EQ(l.size(), 8 + 2 + 1 + 2 + 4); // no coefficient lines for this model
  EXPECT_EQ(l[1].mid(12, 12), "   2   1   2");
  EXPECT_EQ(l[5], "     10.    300.");
  EXPECT_EQ(l[6], "     60.    200.");
  EXPECT_EQ(l[7], "     2.5     10.");
  EXPECT_EQ(l[8], "Fe      -1.1     3.2    55.8");
  EXPECT_EQ(l[9], "    11.1     4.6     7.3     0.3     3.3    11.6    0.07    38.5    0.97");
  EXPECT_EQ(l[10], "C        0.1     0.2     12.");
  EXPECT_EQ(l[11], "      0.      6.");
  EXPECT_EQ(l[12], "     0.5     1.5");
  EXPECT_EQ(l[13], "-100");
  EXPECT_TRUE(l[14].endsWith("PARAMS REFINED"));

  // A file read without regions leaves the old grid but a count of 0.
  excludedRegionCount = 0;
  w.WriteICF();
  EXPECT_EQ(memoLines()[1].mid(16, 4), "   0");
}

TEST_F(WriteIcfTest, PhasesAndCodewordsComeFromTheDocument) {
  Fase f(1);
  f.addAtomo(Atomo(1));
  f.setAtomCountText("1");
  theAmostra.addFase(f);
  theCodewords.writeTitles();
  for (const char* n : {"disp", "back1", "back2", "back3"}) theCodewords.AddRefinedParameter(-1, -1, n);
  for (const char* n : {"sf", "w", "ap", "nal"}) theCodewords.AddRefinedParameter(0, -1, n);
  window->Label49->setText("1");
  window->WriteICF();
  const std::string bytes =
      qmtest::readFileBytes(qmtest::testDataDir() + "/icf/new_phase_one_atom.icf");
  QStringList expected = QString::fromLatin1(bytes.data()).split(QStringLiteral("\r\n"));
  expected.removeLast();
  EXPECT_EQ(memoLines(), expected);
}

TEST_F(WriteIcfTest, ImpossibleDocumentLeavesTheMemoAsItWas) {
  window->WriteICF();
  const QString before = window->Memo1->toPlainText();
  window->optnbckgd->setItemIndex(2); // interpolated, but no point entered
  EXPECT_THROW(window->WriteICF(), IcfCompositionError);
  EXPECT_EQ(window->Memo1->toPlainText(), before);
}

} // namespace
