// The phase, atom and further-parameter windows as a user goes through them:
// what a phase lacks listed and nothing written, the phase lines written once,
// the atom countdown, a phase without atoms, the Defaults buttons, the second
// further window prepared and the end of each phase; and the ICF text window
// setting the number of refined parameters when it saves.
#include "platform/ui/radio_group.h"
#include "tests/support/layout_check.h"
#include "tests/wizard/wizard_fixture.h"
#include "wizard/core/refined_count.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/formselect.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/onecomplete.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

using namespace quarnel;
using wizardtest::WizardFrame;

namespace {
QString B(int n) { return QString(n, ' '); }

class PhaseWindows : public WizardFrame {
protected:
  void SetUp() override {
    WizardFrame::SetUp();
    // The missing-parameters list as each report shows it, answered with OK.
    onModal = [this](QDialog& d) {
      if (&d != error) return;
      reports << error->lines();
      click(error->butok);
    };
  }

  // The phase window for `phase` of `count` phases, every field filled.
  void fillPhase(const QString& phase, int count, const QString& atoms) {
    EditPhase->startPhases(count);
    EditPhase->startPhase(phase);
    EditPhase->phsnm->setText("Quartz");
    EditPhase->n->setText(atoms);
    EditPhase->fu->setText("3");
    EditPhase->pref1->setText("1.00");
    EditPhase->pref2->setText("0.00");
    EditPhase->pref3->setText("0.00");
    EditPhase->symb->setText("p 32 2 1");
    EditPhase->afqpa->setText("1.0");
    EditPhase->show();
  }

  static QStringList phaseFields() {
    QStringList out;
    for (QLineEdit* e : {EditPhase->phsnm, EditPhase->n, EditPhase->fu, EditPhase->pref1, EditPhase->pref2,
                         EditPhase->pref3, EditPhase->symb, EditPhase->afqpa})
      out << e->text();
    return out;
  }

  QList<QStringList> reports;
};
} // namespace

TEST_F(PhaseWindows, WhatAPhaseLacksIsListedAndNothingIsWritten) {
  formver->Version->setItemIndex(1);
  EditPhase->startPhase("1");
  EditPhase->show();
  EditPhase->symb->setText("p 1 21/c 1");
  click(EditPhase->butatoms);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0], QStringList({"Phase name and number", "Number of atoms in the asymetric unit",
                                     "Number of formula units in the unit cell",
                                     "Preferred orientation direction, first input box",
                                     "Preferred orientation direction, second input box",
                                     "Preferred orientation direction, third input box",
                                     "Particle absorption factor"}));
  // The symbol is in upper case even though the check failed.
  EXPECT_EQ(EditPhase->symb->text(), "P 1 21/C 1");
  EXPECT_TRUE(forminputfile->lines().isEmpty());
  EXPECT_FALSE(fatoms->isVisible());
  EXPECT_TRUE(EditPhase->isVisible());

  // A count that is no whole number of 0 or more is reported in the place of
  // the count; nothing is written.
  for (const char* count : {"-1", "x", "  ", "1.5"}) {
    SCOPED_TRACE(count);
    reports.clear();
    fillPhase("1", 1, count);
    click(EditPhase->butatoms);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0], QStringList{"Number of atoms in the asymetric unit: a whole number, 0 or more"});
    EXPECT_TRUE(forminputfile->lines().isEmpty());
    EXPECT_FALSE(fatoms->isVisible());
  }
  reports.clear();
  fillPhase("1", 1, "x");
  EditPhase->phsnm->clear();
  EditPhase->afqpa->clear();
  click(EditPhase->butatoms);
  ASSERT_EQ(reports.size(), 1);
  EXPECT_EQ(reports[0], QStringList({"Phase name and number",
                                     "Number of atoms in the asymetric unit: a whole number, 0 or more",
                                     "Particle absorption factor"}));
  EXPECT_EQ(modals, QStringList({"Terror", "Terror", "Terror", "Terror", "Terror", "Terror"}));
}

TEST_F(PhaseWindows, TheWeightAndTheAbsorptionFactorMustFitWhereTheCountsLineCarriesThem) {
  const QString weight = "Weight of internal standard (%)";
  const QString oversized =
      "Particle absorption factor: a number that fits 7 columns, its decimal point included (typed: \"%1\")";
  const QString wideUnits = "Number of formula units in the unit cell: a number that fits 4 columns (typed: \"%1\")";
  const QString widePref = "Preferred orientation direction, first input box: a number that fits 4 columns, its "
                           "decimal point included (typed: \"%1\")";
  struct Case {
    const char* what;
    int version;
    const char* isphase;
    const char *wtis, *afqpa;
    QStringList listed;
    QString counts; // the counts line written when nothing is listed
    const char* fu = "3";
    const char* pref1 = "1.00";
  };
  const Case cases[] = {
      {"9807 standard without its weight", 1, "1", "", "1.0", {weight}, {}},
      {"9807 standard with its weight", 1, "1", "25", "1.0", {},
       "   2   3    1.0 1.000.000.00    25." + B(22) + "#ATMS #FU AFQPA PREFDIR"},
      {"9807 another phase needs no weight", 1, "2", "", "1.0", {},
       "   2   3    1.0 1.000.000.00" + B(29) + "#ATMS #FU AFQPA PREFDIR"},
      {"9411 has no place for the weight", 0, "1", "", "1.0", {},
       "   2   3" + B(8) + "1.000.000.00" + B(29) + "#ATMS #FU    PREFDIR"},
      {"9807 factor of 8 characters", 1, "2", "", "0.123456", {oversized.arg("0.123456")}, {}},
      {"9807 factor that gains its point", 1, "2", "", "1234567", {oversized.arg("1234567")}, {}},
      {"9807 factor that fills its 7 columns", 1, "2", "", "0.12345", {},
       "   2   30.12345 1.000.000.00" + B(29) + "#ATMS #FU AFQPA PREFDIR"},
      {"9807 both", 1, "1", "", "0.123456", {weight, oversized.arg("0.123456")}, {}},
      {"9411 writes no factor", 0, "1", "", "0.123456", {},
       "   2   3" + B(8) + "1.000.000.00" + B(29) + "#ATMS #FU    PREFDIR"},
      // The formula units and the orientation have their columns in both dialects.
      {"9411 formula units of 5 digits", 0, "1", "", "1.0", {wideUnits.arg("12345")}, {}, "12345"},
      {"9807 orientation that gains its point", 1, "2", "", "1.0", {widePref.arg("1234")}, {}, "3", "1234"},
      {"9411 orientation that fills its 4 columns", 0, "1", "", "1.0", {},
       "   21234" + B(8) + "-1.50.000.00" + B(29) + "#ATMS #FU    PREFDIR", " 1234 ", "-1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    formver->Version->setItemIndex(c.version);
    Editfile->isphase->setText(c.isphase);
    forminputfile->inputtext->clear();
    fatoms->hide();
    fillPhase("1", 2, "2");
    EditPhase->wtis->setText(c.wtis);
    EditPhase->afqpa->setText(c.afqpa);
    EditPhase->fu->setText(c.fu);
    EditPhase->pref1->setText(c.pref1);
    reports.clear();
    click(EditPhase->butatoms);
    if (!c.listed.isEmpty()) {
      ASSERT_EQ(reports.size(), 1);
      EXPECT_EQ(reports[0], c.listed);
      EXPECT_TRUE(forminputfile->lines().isEmpty());
      EXPECT_FALSE(fatoms->isVisible());
      continue;
    }
    EXPECT_TRUE(reports.isEmpty());
    ASSERT_EQ(forminputfile->lines().size(), 3);
    EXPECT_EQ(forminputfile->lines()[1], c.counts);
    EXPECT_TRUE(fatoms->isVisible());
  }
}

TEST_F(PhaseWindows, PhaseLinesAreWrittenOnceAndTheAtomsCountDown) {
  formver->Version->setItemIndex(1);
  Editfile->isphase->setText("1");
  fillPhase("1", 2, "2");
  EditPhase->Label11->show();
  EditPhase->wtis->show();
  EditPhase->wtis->setText("25");
  click(EditPhase->butatoms);
  const QStringList phaseLines = {"Quartz" + B(51) + "PHASE NUMBER  1",
                                  "   2   3    1.0 1.000.000.00    25." + B(22) + "#ATMS #FU AFQPA PREFDIR",
                                  "P 32 2 1" + B(49) + "SPACE GROUP"};
  EXPECT_EQ(forminputfile->lines(), phaseLines);
  EXPECT_TRUE(EditPhase->wtis->isHidden());
  EXPECT_TRUE(EditPhase->Label11->isHidden());
  EXPECT_TRUE(EditPhase->isVisible()); // stays behind the atom window
  EXPECT_TRUE(fatoms->isVisible());
  EXPECT_EQ(fatoms->Label2->text(), "1");
  EXPECT_EQ(fatoms->Label4->text(), "1");
  EXPECT_EQ(fatoms->butnext->text(), "Next atom  >>");

  // Pressed again: nothing more is written and the count goes on.
  fatoms->hide();
  click(EditPhase->butatoms);
  EXPECT_EQ(forminputfile->lines(), phaseLines);
  EXPECT_TRUE(fatoms->isVisible());
  EXPECT_EQ(fatoms->Label2->text(), "1");

  // Atom 1.
  fatoms->label->setText("Si");
  fatoms->m->setText("3");
  fatoms->ntyp->setText("si4+");
  fatoms->x->setText("0.4697");
  click(fatoms->butdef);
  fatoms->cb->setText("41");
  click(fatoms->butnext);
  QStringList expected = phaseLines;
  expected << "Si      3 SI4+    0.4697" + B(16) + "  .00000 1.00000  LBL M NTYP x y z B So"
           << B(16) + "     .00     .00     .00     41.     .00"
           << "  .00000  .00000  .00000  .00000  .00000  .00000" + B(10) + "BETAS"
           << "     .00     .00     .00     .00     .00     .00";
  EXPECT_EQ(forminputfile->lines(), expected);
  for (QLineEdit* e : fatoms->findChildren<QLineEdit*>()) EXPECT_EQ(e->text(), "") << e->objectName().toStdString();
  EXPECT_EQ(fatoms->butnext->text(), "Finish");
  EXPECT_EQ(fatoms->Label2->text(), "2");
  EXPECT_EQ(fatoms->Label4->text(), "0");
  EXPECT_TRUE(fatoms->isVisible());

  // Atom 2, nothing typed: four lines of blanks, then the phase's atoms end.
  click(fatoms->butnext);
  expected << B(16) + B(40) + "  LBL M NTYP x y z B So" << B(56) << B(48) + B(10) + "BETAS" << B(48);
  EXPECT_EQ(forminputfile->lines(), expected);
  EXPECT_FALSE(fatoms->isVisible());
  EXPECT_TRUE(formfur->isVisible());
  EXPECT_EQ(EditPhase->Label5->text(), "2");
  EXPECT_EQ(phaseFields(), QStringList(8, QString()));
  EXPECT_EQ(EditPhase->wtis->text(), "25");

  // The next phase writes its own lines.
  fillPhase("2", 2, "1");
  click(EditPhase->butatoms);
  EXPECT_EQ(forminputfile->lines().size(), expected.size() + 3);
  EXPECT_EQ(forminputfile->lines()[expected.size()], "Quartz" + B(51) + "PHASE NUMBER  2");
  EXPECT_EQ(forminputfile->lines()[expected.size() + 1],
            "   1   3    1.0 1.000.000.00" + B(29) + "#ATMS #FU AFQPA PREFDIR");
  EXPECT_EQ(fatoms->butnext->text(), "Finish"); // one atom: Finish from the first
  EXPECT_EQ(fatoms->Label4->text(), "0");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseWindows, ANewPassWritesThePhaseLinesAgain) {
  // A pass left among the atoms of its first phase.
  formver->Version->setItemIndex(1);
  fillPhase("1", 1, "2");
  click(EditPhase->butatoms);
  EXPECT_EQ(forminputfile->lines().size(), 3);
  fatoms->hide();
  // The next pass: Proceed starts phase 1 again, and its lines are written.
  onecomplete->show();
  click(onecomplete->Button1);
  fillPhase("1", 1, "1");
  click(EditPhase->butatoms);
  EXPECT_EQ(forminputfile->lines().size(), 6);
  EXPECT_EQ(forminputfile->lines()[3], "Quartz" + B(51) + "PHASE NUMBER  1");
}

TEST_F(PhaseWindows, TypingStopsAtEachInputsLength) {
  struct Case {
    QWidget* window;
    QStringList names;
    int limit; // 0: none
  };
  const Case cases[] = {
      {EditPhase, {"phsnm"}, 56},
      {EditPhase, {"n"}, 3},
      {EditPhase, {"pref1", "pref2", "pref3"}, 4},
      {EditPhase, {"symb"}, 20},
      {EditPhase, {"afqpa"}, 8},
      {EditPhase, {"wtis"}, 6},
      {EditPhase, {"fu"}, 0},
      {fatoms, {"label", "m", "ntyp"}, 4},
      {fatoms, {"x", "y", "z", "cx", "cy", "cz", "b", "cb", "n", "cn", "b11", "b22", "b33", "b12", "b13", "b23"}, 7},
      {fatoms, {"cb11", "cb23"}, 0},
      {formfur, {"sf", "q", "u", "v", "w", "ct", "z", "x", "y", "a", "b", "c", "alpha", "beta", "gamma", "cs", "cq",
                 "cu", "cv", "cw", "cct", "cz", "cx", "cy", "ca", "cb", "cc", "calpha", "cbeta", "cgamma"},
       8},
      {formfur2, {"g1", "g2", "p", "nal", "nbl", "ncl", "nah", "nbh", "nch", "a", "cg1", "cg2", "cp", "cnal", "cnbl",
                  "cncl", "cnah", "cnbh", "cnch", "ca"},
       8},
  };
  for (const Case& c : cases) {
    c.window->show();
    for (const QString& name : c.names) {
      SCOPED_TRACE(name.toStdString());
      auto* e = c.window->findChild<QLineEdit*>(name);
      ASSERT_NE(e, nullptr);
      e->setEnabled(true);
      e->setVisible(true);
      e->clear();
      e->setFocus();
      QTest::keyClicks(e, QString(60, '7'));
      EXPECT_EQ(e->text().size(), c.limit ? c.limit : 60);
      // Text set by the program is never cut.
      e->setText(QString(12, '1'));
      EXPECT_EQ(e->text().size(), 12);
    }
    c.window->hide();
  }
}

TEST_F(PhaseWindows, APhaseWithoutAtomsGoesOnToTheFurtherWindows) {
  formver->Version->setItemIndex(0);
  fillPhase("1", 3, "0");
  click(EditPhase->butatoms);
  // One empty line stands for the atoms; saved now, the file ends with it.
  const QStringList lines = {"Quartz" + B(51) + "PHASE NUMBER  1",
                             "   0   3" + B(8) + "1.000.000.00" + B(29) + "#ATMS #FU    PREFDIR",
                             "P 32 2 1" + B(49) + "SPACE GROUP", ""};
  EXPECT_EQ(forminputfile->lines(), lines);
  answers = {workFolder() + "/no_atoms.in"};
  click(forminputfile->Button1);
  EXPECT_EQ(readFile(workFolder() + "/no_atoms.in"), (lines.join("\r\n") + "\r\n").toLatin1());
  EXPECT_FALSE(fatoms->isVisible());
  EXPECT_TRUE(formfur->isVisible());
  EXPECT_EQ(EditPhase->Label5->text(), "2");
  EXPECT_EQ(phaseFields(), QStringList(8, QString()));
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PhaseWindows, DefaultsFillWhatTheyShouldAndNothingElse) {
  fillPhase("1", 1, "1");
  click(EditPhase->Button1);
  EXPECT_EQ(phaseFields(), QStringList({"Quartz", "1", "3", "", "", "", "p 32 2 1", ""}));

  fatoms->label->setText("O1");
  fatoms->m->setText("6");
  fatoms->ntyp->setText("O");
  fatoms->x->setText("0.41");
  fatoms->y->setText("0.27");
  fatoms->z->setText("0.12");
  click(fatoms->butdef);
  const QStringList atom = {fatoms->label->text(), fatoms->m->text(),  fatoms->ntyp->text(), fatoms->x->text(),
                            fatoms->y->text(),     fatoms->z->text(),  fatoms->b->text(),    fatoms->n->text(),
                            fatoms->cx->text(),    fatoms->cy->text(), fatoms->cz->text(),   fatoms->cb->text(),
                            fatoms->cn->text()};
  EXPECT_EQ(atom, QStringList({"O1", "6", "O", "0.41", "0.27", "0.12", ".00000", "1.00000", ".00", ".00", ".00",
                               ".00", ".00"}));
  for (QLineEdit* e : {fatoms->b11, fatoms->b22, fatoms->b33, fatoms->b12, fatoms->b13, fatoms->b23})
    EXPECT_EQ(e->text(), ".00000");
  for (QLineEdit* e : {fatoms->cb11, fatoms->cb22, fatoms->cb33, fatoms->cb12, fatoms->cb13, fatoms->cb23})
    EXPECT_EQ(e->text(), ".00");

  for (QLineEdit* e : formfur2->findChildren<QLineEdit*>()) e->setText("7");
  click(formfur2->Button1);
  for (QLineEdit* e : formfur2->findChildren<QLineEdit*>())
    EXPECT_EQ(e->text(), QStringList({"g1", "g2", "p", "nal", "nbl"}).contains(e->objectName()) ? "0.0" : "7")
        << e->objectName().toStdString();
}

TEST_F(PhaseWindows, FirstFurtherWindowDefaultsComeFromTheChosenExample) {
  const QStringList nine = {"sf", "q", "u", "v", "w", "z", "x", "y", "ct"};
  const auto values = [] {
    QStringList out;
    for (QLineEdit* e : {formfur->sf, formfur->q, formfur->u, formfur->v, formfur->w, formfur->z, formfur->x,
                         formfur->y, formfur->ct})
      out << e->text();
    return out;
  };
  for (QLineEdit* e : formfur->findChildren<QLineEdit*>()) e->setText("7");
  // No file, no example chosen: "0" everywhere.
  click(formfur->Button1);
  EXPECT_EQ(values(), QStringList(9, "0"));
  EXPECT_EQ(formfur->a->text(), "7");
  EXPECT_EQ(formfur->cs->text(), "7");

  // Read from the chosen example's section (nothing in the wizard writes it).
  putIni("[Settings]\r\nExampleNames= Quartz\r\n[Quartz Further Parameters 1]\r\nsf=.100E-04\r\nq=0.5\r\n"
         "u=0.01\r\nct=,5\r\n[ Further Parameters 1]\r\nsf=9\r\n");
  formselect->show();
  formselect->example->setCurrentIndex(0);
  formselect->hide();
  click(formfur->Button1);
  EXPECT_EQ(values(), QStringList({".100E-04", "0.5", "0.01", "0", "0", "0", "0", "0", ",5"}));

  // With no example chosen the section has the empty name.
  formselect->example->setCurrentIndex(-1);
  click(formfur->Button1);
  EXPECT_EQ(values(), QStringList({"9", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PhaseWindows, MoreParametersWritesSixLinesAndShowsTheSecondWindow) {
  formver->Version->setItemIndex(0);
  formfur->show();
  const char* names[] = {"sf", "q", "u", "v", "w", "ct", "z", "x", "y", "a", "b", "c", "alpha", "beta", "gamma"};
  const char* texts[] = {"1", "0.5", "0.01", "-0.02", "0.03", ".0", ".00000", ".00000", ".00000",
                         "4.9134", "4.9134", "5.4052", "90", "90", "120"};
  for (int i = 0; i < 15; ++i) formfur->findChild<QLineEdit*>(names[i])->setText(texts[i]);
  formfur->cs->setText("11.00");
  formfur->cq->setText("0");
  for (QLineEdit* e : {formfur->cu, formfur->cv, formfur->cw, formfur->cct, formfur->cz, formfur->cx, formfur->cy})
    e->setText(".00");
  formfur->ca->setText("21.00");
  formfur->cb->setText("21.00");
  click(formfur->butnext);
  EXPECT_EQ(forminputfile->lines(),
            QStringList({"      1.     0.5" + B(41) + "SCALE B(OVERALL)", "   11.00      0.",
                         "    0.01   -0.02    0.03      .0  .00000  .00000  .00000" + B(9) + "U V W Z X Y",
                         "     .00     .00     .00     .00     .00     .00     .00",
                         "  4.9134  4.9134  5.4052     90.     90.    120." + B(9) + "CELL PARAMETERS",
                         "   21.00   21.00     .00     .00     .00     .00"}));
  EXPECT_FALSE(formfur->isVisible());
  EXPECT_TRUE(formfur2->isVisible());
  EXPECT_EQ(formfur->sf->text(), "1"); // the inputs keep their texts for the next phase
}

TEST_F(PhaseWindows, SecondWindowFollowsTheProfile) {
  const std::array<QLineEdit*, 7> values{formfur2->nal, formfur2->nbl, formfur2->ncl, formfur2->nah,
                                         formfur2->nbh, formfur2->nch, formfur2->a};
  const std::array<QLineEdit*, 7> codewords{formfur2->cnal, formfur2->cnbl, formfur2->cncl, formfur2->cnah,
                                            formfur2->cnbh, formfur2->cnch, formfur2->ca};
  // Profile 7 first: all fourteen fixed and disabled.
  formfur2->setMixingPreset(mixingPreset(7));
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(values[i]->text(), ".0000");
    EXPECT_EQ(codewords[i]->text(), ".00");
    EXPECT_FALSE(values[i]->isEnabled());
    EXPECT_FALSE(codewords[i]->isEnabled());
  }
  EXPECT_FALSE(formfur2->Label14->isHidden());
  EXPECT_EQ(formfur2->Label13->text(), "");

  // Then pseudo-Voigt: the low side's NA and NB keep their texts and can be typed again.
  formfur2->setMixingPreset(mixingPreset(5));
  EXPECT_EQ(formfur2->Label12->text(), "n = NA + NB*(2Ø)");
  EXPECT_EQ(formfur2->Label13->text(), "n is the mixing parameter");
  EXPECT_TRUE(formfur2->Label14->isHidden());
  for (std::size_t i = 0; i < 7; ++i) {
    const bool used = i < 2;
    EXPECT_EQ(values[i]->text(), ".0000");
    EXPECT_EQ(values[i]->isEnabled(), used) << i;
    EXPECT_EQ(codewords[i]->isEnabled(), used) << i;
  }

  // Pearson VII: all fourteen empty and enabled.
  formfur2->setMixingPreset(mixingPreset(6));
  EXPECT_FALSE(formfur2->Label14->isHidden());
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(values[i]->text(), "");
    EXPECT_EQ(codewords[i]->text(), "");
    EXPECT_TRUE(values[i]->isEnabled());
    EXPECT_TRUE(codewords[i]->isEnabled());
  }

  formfur2->setOrientationTexts(orientationTexts(0));
  EXPECT_EQ(formfur2->Label7->text(), "Icorr=Iobs(G2+(1-G2)*exp[-G1*Alphak^2]");
  EXPECT_EQ(formfur2->Label9->text(), "G1 = 0 for no preferred orientation");
}

TEST_F(PhaseWindows, FinishEndsThePhase) {
  struct Case {
    const char* what;
    int version;
    const char* next;
    int count; // the number of phases line 2 announces
    const char* isphase;
    bool linePrinterPlot; // the 9807 step two's "Line Printer Plot"
    bool phaseWindow, weight, plotter, text;
  };
  const Case cases[] = {
      {"9807, phase 2 of 2, the internal standard", 1, "2", 2, "2", false, true, true, false, false},
      {"9807, phase 2 of 3, another phase", 1, "2", 3, "1", false, true, false, false, false},
      {"9807, phase 2 of 3, line-printer plot asked for", 1, "2", 3, "1", true, true, false, false, false},
      {"9411, phase 2 of 2 named as standard", 0, "2", 2, "2", false, true, false, false, false},
      {"9807, after the last phase", 1, "3", 2, "3", false, false, false, false, true},
      // The engine then reads the line-printer line after the phases.
      {"9807, after the last phase, line-printer plot asked for", 1, "3", 2, "3", true, false, false, true, false},
      {"9411, after the last phase", 0, "2", 1, "2", false, false, false, true, false},
      {"9411, after the last phase, the 9807 box ticked", 0, "2", 1, "2", true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (QWidget* w : std::initializer_list<QWidget*>{EditPhase, EditPhase->wtis, EditPhase->Label11, formplotter,
                                                      forminputfile})
      w->hide();
    forminputfile->inputtext->clear();
    formver->Version->setItemIndex(c.version);
    EditFile298->ipl->setChecked(c.linePrinterPlot);
    Editfile->isphase->setText(c.isphase);
    EditPhase->startPhases(c.count);
    EditPhase->startPhase(c.next);
    formfur2->show();
    click(formfur2->butfin);
    EXPECT_EQ(forminputfile->lines().size(), 8);
    EXPECT_FALSE(formfur2->isVisible());
    EXPECT_EQ(EditPhase->isVisible(), c.phaseWindow);
    EXPECT_EQ(!EditPhase->wtis->isHidden(), c.weight);
    EXPECT_EQ(!EditPhase->Label11->isHidden(), c.weight);
    EXPECT_EQ(formplotter->isVisible(), c.plotter);
    EXPECT_EQ(forminputfile->isVisible(), c.text);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  // The loop runs over the number of phases line 2 announces, whatever step
  // one's text reads since.
  for (const char* typed : {"-1", "two", "", "9"}) {
    SCOPED_TRACE(typed);
    formver->Version->setItemIndex(1);
    EditFile298->ipl->setChecked(false);
    forminputfile->hide();
    Editfile->nphase->setText(typed);
    onecomplete->setPhaseCount(2);
    onecomplete->show();
    click(onecomplete->Button1);
    EXPECT_EQ(EditPhase->Label7->text(), "2");
    for (const char* next : {"2", "3"}) {
      EditPhase->startPhase(next);
      formfur2->show();
      click(formfur2->butfin);
      EXPECT_EQ(EditPhase->isVisible(), QByteArray(next) == "2");
      EXPECT_EQ(forminputfile->isVisible(), QByteArray(next) == "3");
    }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseWindows, SavingSetsTheRefinedParameterCount) {
  wizard::appendIcfLine("Title");
  wizard::appendIcfLine(refinedCountLine(0));
  wizard::appendIcfLine(IcfLine().codeword("11.00", 8).codeword(".00", 8).codeword("31.0000", 8));
  wizard::appendIcfLine(IcfLine().codeword("181.0000", 9).codeword("00.0000", 9));
  // Not a codeword field: a value that looks like one counts for nothing.
  wizard::appendIcfLine(IcfLine().real("991.00", 8));
  const QString path = workFolder() + "/a.in";
  answers = {path};
  click(forminputfile->Button1);
  const QByteArray first = "Title\r\n      18" + B(49).toLatin1() + "PARAMS REFINED\r\n   11.00     .00 31.0000\r\n"
                           " 181.0000  00.0000\r\n  991.00\r\n";
  EXPECT_EQ(readFile(path), first) << readFile(path).toStdString();
  // The text shows what the file holds.
  EXPECT_EQ(forminputfile->lines()[1], refinedCountLine(18));

  // A second pass in the same text: its count line counts its own codewords;
  // one whose codewords refine nothing says 0.
  wizard::appendIcfLine(refinedCountLine(0));
  wizard::appendIcfLine(IcfLine().codeword("-21.00", 8).codeword(".00", 8));
  wizard::appendIcfLine(refinedCountLine(0));
  wizard::appendIcfLine(IcfLine().codeword(".00", 8));
  answers = {path};
  click(forminputfile->Button1);
  EXPECT_EQ(readFile(path), first + "       2" + B(49).toLatin1() + "PARAMS REFINED\r\n  -21.00     .00\r\n"
                                    "       0" + B(49).toLatin1() + "PARAMS REFINED\r\n     .00\r\n");

  // A count line the user has changed is saved as the user left it.
  forminputfile->show();
  QTextCursor c(forminputfile->inputtext->document()->findBlockByNumber(5));
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  forminputfile->inputtext->setTextCursor(c);
  QTest::keyClicks(forminputfile->inputtext, "       7 PARAMS REFINED");
  answers = {path};
  click(forminputfile->Button1);
  EXPECT_TRUE(readFile(path).endsWith("\r\n       7 PARAMS REFINED\r\n  -21.00     .00\r\n       0" +
                                      B(49).toLatin1() + "PARAMS REFINED\r\n     .00\r\n"));
  EXPECT_TRUE(readFile(path).startsWith(first));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PhaseWindows, WindowsShowEveryControlWhole) {
  formfur2->setMixingPreset(mixingPreset(4));
  formfur2->setOrientationTexts(orientationTexts(1));
  EditPhase->Label11->show();
  EditPhase->wtis->show();
  for (QWidget* w : std::initializer_list<QWidget*>{EditPhase, fatoms, formfur, formfur2}) {
    SCOPED_TRACE(w->metaObject()->className());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(qmtest::layoutFaults(w).join('\n').toStdString(), "");
    w->hide();
  }
  EXPECT_EQ(fatoms->findChildren<QCheckBox*>().size(), 11);
  EXPECT_EQ(formfur->findChildren<QCheckBox*>().size(), 15);
  EXPECT_EQ(formfur2->findChildren<QCheckBox*>().size(), 10);
}
