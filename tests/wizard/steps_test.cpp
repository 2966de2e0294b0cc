// The wizard's first block driven through its real windows: steps one to
// four in both engine dialects, with Defaults and typed values, the counts
// checked before anything is written, the background models, new-example
// mode, and the scattering-set window for X-ray and neutron jobs.
#include "editor/ui/formostrel.h"
#include "platform/ui/radio_group.h"
#include "tests/editor/qstring_print.h"
#include "tests/wizard/wizard_fixture.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile4.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formnew.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/formrefine.h"
#include "wizard/ui/formsalvou.h"
#include "wizard/ui/formselect.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/onecomplete.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

using namespace quarnel;
using wizardtest::WizardFrame;

namespace {

QStringList fixtureLines(const char* name) {
  const std::string bytes = qmtest::readFileBytes(qmtest::testDataDir() + "/wizard/" + name);
  QStringList lines = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString blanks(int n) { return QString(n, u' '); }

// Lines compared as one text, so that a failure shows them readably.
std::string joined(const QStringList& lines) { return lines.join(u'\n').toStdString(); }

void choose(platform::RadioGroup* g, int item) { g->button(item)->click(); }

// The codeword edits step one prepares in the phase windows. Those windows
// may not hold them yet: the test then gives them edits of those names.
QLineEdit* editOf(QWidget* window, const char* name) {
  if (auto* e = window->findChild<QLineEdit*>(name)) return e;
  auto* e = new QLineEdit(QStringLiteral("typed"), window);
  e->setObjectName(name);
  return e;
}

struct NamedEdit {
  QWidget* window;
  const char* name;
};

std::vector<NamedEdit> codewordEdits() {
  std::vector<NamedEdit> out;
  for (const char* n : {"flgzer", "fldisp", "fltrns", "flgp", "flgq", "flgr", "flgt", "fback1", "fback2", "fback3",
                        "fback4", "fback5", "fback6", "flam", "flmon1", "flmon2"})
    out.push_back({EditFile5, n});
  for (const char* n : {"cx", "cy", "cz", "cb", "cn", "cb11", "cb22", "cb33", "cb12", "cb13", "cb23"})
    out.push_back({fatoms, n});
  for (const char* n : {"cs", "cq", "cu", "cv", "cw", "cx", "cy", "cz", "cct", "ca", "cb", "cc", "calpha", "cbeta",
                        "cgamma"})
    out.push_back({formfur, n});
  for (const char* n : {"cg1", "cg2", "cp", "cnal", "cnbl", "cncl", "cnah", "cnbh", "cnch", "ca"})
    out.push_back({formfur2, n});
  return out;
}

class Steps : public WizardFrame {
protected:
  void SetUp() override {
    WizardFrame::SetUp();
    for (const NamedEdit& e : codewordEdits()) editOf(e.window, e.name);
    for (const char* n : {"z", "x", "y"}) editOf(formfur, n);
    // The missing-parameters dialog is read and answered with OK.
    onModal = [this](QDialog& d) {
      if (&d == error) {
        listed << error->lines();
        click(error->butok);
      }
    };
  }

  QStringList memo() const { return forminputfile->lines(); }

  // Step one with every choice of its Defaults and the version given.
  void stepOneDefaults(int version) {
    formver->Version->setItemIndex(version);
    Editfile->show();
    click(Editfile->butdefault);
  }
  StepTwoWindow* stepTwo() const {
    return wizard::dialect9411() ? static_cast<StepTwoWindow*>(EditFile2) : static_cast<StepTwoWindow*>(EditFile298);
  }
  // Next on steps one to four, with what the windows hold.
  void nextThroughStepFour() {
    click(Editfile->butnext);
    ASSERT_TRUE(stepTwo()->isVisible());
    click(stepTwo()->butnext);
    ASSERT_TRUE(EditFile3->isVisible());
    click(EditFile3->butnext);
    ASSERT_TRUE(EditFile5->isVisible());
    click(EditFile5->butnext);
  }
  // Defaults and Next on every step.
  void defaultsPass(int version) {
    stepOneDefaults(version);
    click(Editfile->butnext);
    click(stepTwo()->butdefault);
    click(stepTwo()->butnext);
    click(EditFile3->butdefault);
    click(EditFile3->butnext);
    click(EditFile5->butdefault);
    click(EditFile5->butnext);
  }

  // A defaults pass, then step four again with two scattering sets: the
  // scattering-set window open, the text window emptied.
  void openTwoScatteringSets() {
    defaultsPass(1);
    Editfile->nscatter->setText("2");
    forminputfile->inputtext->clear();
    EditFile5->show();
    click(EditFile5->butnext);
    forminputfile->inputtext->clear();
  }

  QStringList listed; // lines of the missing-parameters dialog, as shown
};

} // namespace

TEST_F(Steps, DefaultsOnEveryStepGiveTheFirstBlockOfEachDialect) {
  const struct {
    int version;
    const char* fixture;
  } cases[] = {{1, "first_block_defaults_9807.txt"}, {0, "first_block_defaults_9411.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    forminputfile->inputtext->clear();
    defaultsPass(c.version);
    EXPECT_EQ(joined(memo()), joined(fixtureLines(c.fixture)));
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_FALSE(EditFile5->isVisible());
    EXPECT_TRUE(onecomplete->isVisible());
    EXPECT_EQ(onecomplete->Label3->text(), "2");
    EXPECT_EQ(onecomplete->ProgressBar1->value(), 100);
    EXPECT_TRUE(onecomplete->Button1->isEnabled());
    EXPECT_FALSE(EditFile4->isVisible());
  }
}

TEST_F(Steps, StepOneDefaultsWithoutAStore) {
  Editfile->npoints->setText("7");
  stepOneDefaults(1);
  EXPECT_EQ(Editfile->Ititle->text(), "Title");
  EXPECT_EQ(Editfile->optjobtyp->itemIndex(), 0);
  EXPECT_EQ(Editfile->optnprof->itemIndex(), 5);
  EXPECT_EQ(Editfile->nphase->text(), "2");
  EXPECT_EQ(Editfile->optnbckgd->itemIndex(), 0);
  EXPECT_FALSE(Editfile->npoints->isEnabled()); // the background handler ran
  EXPECT_EQ(Editfile->npoints->text(), "");
  EXPECT_EQ(Editfile->nexclude->text(), "0");
  EXPECT_EQ(Editfile->nscatter->text(), "0");
  EXPECT_EQ(Editfile->optinstrm->itemIndex(), 0);
  EXPECT_EQ(Editfile->optipref->itemIndex(), 1);
  EXPECT_EQ(Editfile->optiabsr->itemIndex(), 1);
  EXPECT_EQ(Editfile->optidata->itemIndex(), 0);
  EXPECT_EQ(Editfile->optasym->itemIndex(), 0);
  EXPECT_EQ(Editfile->isphase->text(), "0");
  EXPECT_EQ(EditFile298->Label7->text(),
            "A 2\u00D8 value hat determines the 2\u00D8 range(s) over which the asymmetry correction is applied");

  choose(Editfile->optnbckgd, 2);
  EXPECT_TRUE(Editfile->npoints->isEnabled());
  choose(Editfile->optasym, 1);
  EXPECT_EQ(EditFile298->Label7->text(),
            "peaks < (90-this angle) and peaks > (90 + this angle) are corrected for asymmetry");
  click(Editfile->Button1);
  EXPECT_EQ(Editfile->optnprof->itemIndex(), -1);
  click(Editfile->butcancel);
  EXPECT_FALSE(Editfile->isVisible());
}

TEST_F(Steps, StepOneNextPreparesTheLaterWindowsForTheJob) {
  const auto text = [](const NamedEdit& e) { return e.window->findChild<QLineEdit*>(e.name)->text(); };
  const auto enabled = [](const NamedEdit& e) { return e.window->findChild<QLineEdit*>(e.name)->isEnabled(); };
  const auto isProfileEdit = [](const NamedEdit& e) {
    return e.window == formfur && (QByteArray(e.name) == "cx" || QByteArray(e.name) == "cy" || QByteArray(e.name) == "cz");
  };
  stepOneDefaults(1);

  // A calculated pattern refines nothing; the profile rule then sets the
  // Thompson-Cox-Hastings widths of the further-parameter window.
  choose(Editfile->optjobtyp, 2);
  click(Editfile->butnext);
  for (const NamedEdit& e : codewordEdits()) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(text(e), isProfileEdit(e) ? ".00" : "00.0000");
    EXPECT_FALSE(enabled(e));
  }
  for (const char* n : {"z", "x", "y"}) {
    EXPECT_EQ(formfur->findChild<QLineEdit*>(n)->text(), ".00000");
    EXPECT_FALSE(formfur->findChild<QLineEdit*>(n)->isEnabled());
  }
  EXPECT_TRUE(EditFile3->thmin->isEnabled());
  EXPECT_TRUE(EditFile3->Label9->isEnabled());

  // X-ray again: enabled, the texts kept; the Thompson-Cox-Hastings function
  // opens its widths.
  click(EditFile298->butprev);
  choose(Editfile->optjobtyp, 0);
  choose(Editfile->optnprof, 7);
  click(Editfile->butnext);
  for (const NamedEdit& e : codewordEdits()) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(text(e), isProfileEdit(e) ? "" : "00.0000");
    EXPECT_TRUE(enabled(e));
  }
  for (const char* n : {"z", "x", "y"}) {
    EXPECT_EQ(formfur->findChild<QLineEdit*>(n)->text(), "");
    EXPECT_TRUE(formfur->findChild<QLineEdit*>(n)->isEnabled());
  }
  EXPECT_FALSE(EditFile3->thmin->isEnabled());
  EXPECT_FALSE(EditFile3->step->isEnabled());
  EXPECT_FALSE(EditFile3->GroupBox3->isEnabled());
}

TEST_F(Steps, StepOneNextGivesStepThreeARowPerPointAndRegion) {
  struct Case {
    int background;
    const char* npoints;
    const char* nexclude;
    bool pointsOn;
    int pointRows;
    bool regionsOn;
    int regionRows;
  };
  const Case cases[] = {
      {2, "3", "2", true, 3, true, 2},
      {2, "02", "0", true, 2, false, 2}, // no regions: the rows stay, unused
      {1, "", "1", false, 2, true, 1},
      {3, "", "0", false, 2, false, 1},
      {0, "x", " 4", false, 2, true, 4},
  };
  stepOneDefaults(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.background) + " " + c.npoints + " " + c.nexclude);
    Editfile->show();
    choose(Editfile->optnbckgd, c.background);
    Editfile->npoints->setText(c.npoints);
    Editfile->nexclude->setText(c.nexclude);
    click(Editfile->butnext);
    EXPECT_TRUE(listed.isEmpty()) << listed.join('|').toStdString();
    EXPECT_EQ(EditFile3->GroupBox2->isEnabled(), c.pointsOn);
    EXPECT_EQ(EditFile3->pos->isEnabled(), c.pointsOn);
    EXPECT_EQ(EditFile3->backgroundPointRows(), c.pointRows);
    EXPECT_EQ(EditFile3->GroupBox4->isEnabled(), c.regionsOn);
    EXPECT_EQ(EditFile3->alow->isEnabled(), c.regionsOn);
    EXPECT_EQ(EditFile3->excludedRegionRows(), c.regionRows);
    formostrel->hide();
    EditFile298->hide();
  }
  // The extra rows bear numbered names; a row kept keeps its texts.
  ASSERT_NE(EditFile3->findChild<QLineEdit*>("alow4"), nullptr);
  EXPECT_EQ(EditFile3->findChild<QLineEdit*>("ahigh5"), nullptr);
  EditFile3->findChild<QLineEdit*>("alow2")->setText("12.5");
  EditFile3->setExcludedRegionRows(3);
  EXPECT_EQ(EditFile3->findChild<QLineEdit*>("alow2")->text(), "12.5");
  EXPECT_EQ(EditFile3->findChild<QLineEdit*>("alow4"), nullptr);
}

TEST_F(Steps, ABadCountIsListedAndStepOneStays) {
  struct Case {
    const char* field;
    const char* typed;
    int background;
    const char* line;
  };
  const Case cases[] = {
      {"nphase", "", 0, "Number of phases: a whole number from 1 to 8 (typed: \"\")"},
      {"nphase", "0", 0, "Number of phases: a whole number from 1 to 8 (typed: \"0\")"},
      {"nphase", "9", 0, "Number of phases: a whole number from 1 to 8 (typed: \"9\")"},
      {"npoints", "1", 2, "Number of background points: a whole number from 2 to 9999 (typed: \"1\")"},
      {"npoints", "", 2, "Number of background points: a whole number from 2 to 9999 (typed: \"\")"},
      {"nexclude", "-1", 0, "Number of excluded regions: a whole number from 0 to 9999 (typed: \"-1\")"},
      {"nexclude", "a", 0, "Number of excluded regions: a whole number from 0 to 9999 (typed: \"a\")"},
      {"nscatter", "2.5", 0, "Number of scattering sets: a whole number from 0 to 9999 (typed: \"2.5\")"},
      {"nscatter", "", 0, "Number of scattering sets: a whole number from 0 to 9999 (typed: \"\")"},
      // Line 2 of the 9807 dialect holds the internal-standard phase: none (0) or one of the two phases.
      {"isphase", "x", 0, "Number of the phase used as internal standard: a whole number from 0 to 2 (typed: \"x\")"},
      {"isphase", "", 0, "Number of the phase used as internal standard: a whole number from 0 to 2 (typed: \"\")"},
      {"isphase", "3", 0, "Number of the phase used as internal standard: a whole number from 0 to 2 (typed: \"3\")"},
      {"isphase", "-1", 0,
       "Number of the phase used as internal standard: a whole number from 0 to 2 (typed: \"-1\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " '" + c.typed + "'");
    stepOneDefaults(1);
    choose(Editfile->optjobtyp, 2);
    choose(Editfile->optnbckgd, c.background);
    Editfile->npoints->setText("3");
    Editfile->findChild<QLineEdit*>(c.field)->setText(c.typed);
    EditFile5->flgzer->setText("21.00");
    listed.clear();
    click(Editfile->butnext);
    EXPECT_EQ(listed, QStringList{c.line});
    EXPECT_TRUE(Editfile->isVisible());
    EXPECT_FALSE(EditFile298->isVisible());
    // Nothing was prepared.
    EXPECT_EQ(EditFile5->flgzer->text(), "21.00");
    EXPECT_TRUE(EditFile5->flgzer->isEnabled());
  }
  // Two bad counts are both listed, in the window's order.
  stepOneDefaults(1);
  Editfile->nphase->setText("x");
  Editfile->nscatter->setText("-2");
  listed.clear();
  click(Editfile->butnext);
  EXPECT_EQ(listed, (QStringList{"Number of phases: a whole number from 1 to 8 (typed: \"x\")",
                                 "Number of scattering sets: a whole number from 0 to 9999 (typed: \"-2\")"}));
  // With no number of phases, the internal standard is still checked for a number.
  Editfile->nscatter->setText("0");
  Editfile->isphase->setText("first");
  listed.clear();
  click(Editfile->butnext);
  EXPECT_EQ(listed, (QStringList{"Number of phases: a whole number from 1 to 8 (typed: \"x\")",
                                 "Number of the phase used as internal standard: a whole number from 0 to the number "
                                 "of phases (typed: \"first\")"}));
  Editfile->isphase->setText("2");
  listed.clear();
  click(Editfile->butnext);
  EXPECT_EQ(listed, QStringList{"Number of phases: a whole number from 1 to 8 (typed: \"x\")"});
  EXPECT_TRUE(memo().isEmpty());

  // The 9411 dialect has no place for it.
  stepOneDefaults(0);
  Editfile->isphase->setText("first");
  listed.clear();
  click(Editfile->butnext);
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_TRUE(EditFile2->isVisible());
}

TEST_F(Steps, AFreshStepOneGoesNoFurtherAndNamesEveryUnchosenGroup) {
  const QString instrument = "Laboratory \u00D8-2\u00D8 X-ray, synchrotron X-ray, or neutron diffractometers using a "
                             "fixed wavelenght radiation";
  // Line 2 has no place for "none": an unchosen background would read as the
  // physically based one. The 9411 dialect writes no asymmetry or data format.
  const struct {
    int version;
    QStringList listed;
  } fresh[] = {
      {1, {"Job Type", "Background Model Control", instrument, "Preferred orientation function",
           "Choice of surface roughness model", "Asymmetry", "Input diffraction data file"}},
      {0, {"Job Type", "Background Model Control", instrument, "Preferred orientation function",
           "Choice of surface roughness model"}},
  };
  for (const auto& c : fresh) {
    SCOPED_TRACE(c.version);
    formver->Version->setItemIndex(c.version);
    Editfile->show();
    for (const char* name : {"nphase", "nexclude", "nscatter", "isphase"})
      Editfile->findChild<QLineEdit*>(name)->setText("1");
    EditFile5->flgzer->setText("21.00");
    listed.clear();
    click(Editfile->butnext);
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(Editfile->isVisible());
    EXPECT_FALSE(EditFile2->isVisible());
    EXPECT_FALSE(EditFile298->isVisible());
    EXPECT_FALSE(formostrel->isVisible());
    EXPECT_EQ(EditFile5->flgzer->text(), "21.00"); // nothing was prepared
  }

  // One group left open at a time is named alone, before the bad counts.
  platform::RadioGroup* const groups[] = {Editfile->optjobtyp, Editfile->optnbckgd, Editfile->optinstrm,
                                          Editfile->optipref,  Editfile->optiabsr,  Editfile->optasym,
                                          Editfile->optidata};
  formver->Version->setItemIndex(1);
  for (platform::RadioGroup* open : groups) {
    SCOPED_TRACE(open->objectName().toStdString());
    for (platform::RadioGroup* g : groups) g->setItemIndex(g == open ? -1 : 0);
    Editfile->nexclude->setText("x");
    listed.clear();
    click(Editfile->butnext);
    EXPECT_EQ(listed, (QStringList{open->title(),
                                   "Number of excluded regions: a whole number from 0 to 9999 (typed: \"x\")"}));
    EXPECT_FALSE(EditFile298->isVisible());
  }

  // Every group chosen and the profile unchecked on purpose: on to step two.
  for (platform::RadioGroup* g : groups) g->setItemIndex(0);
  Editfile->nexclude->setText("0");
  choose(Editfile->optnprof, 5);
  click(Editfile->Button1);
  listed.clear();
  click(Editfile->butnext);
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_FALSE(Editfile->isVisible());
  EXPECT_TRUE(EditFile298->isVisible());
}

TEST_F(Steps, PhysicallyBasedBackgroundLeadsThroughItsDialog) {
  // Not in the 9411 dialect: listed, and step one stays.
  stepOneDefaults(0);
  choose(Editfile->optnbckgd, 3);
  click(Editfile->butnext);
  EXPECT_EQ(listed, QStringList{"The physically based background cannot be used in TARQ 9411"});
  EXPECT_TRUE(Editfile->isVisible());
  EXPECT_FALSE(EditFile2->isVisible());
  EXPECT_FALSE(formostrel->isVisible());

  // 9807: the dialog, then step two on its OK.
  formver->Version->setItemIndex(1);
  click(Editfile->butnext);
  EXPECT_FALSE(Editfile->isVisible());
  EXPECT_TRUE(formostrel->isVisible());
  EXPECT_FALSE(EditFile298->isVisible());
  choose(formostrel->optias, 1);
  click(formostrel->Button1);
  EXPECT_FALSE(formostrel->isVisible());
  EXPECT_TRUE(EditFile298->isVisible());
  EXPECT_FALSE(Editfile->isVisible());

  // Closed without OK: back to step one.
  EditFile298->hide();
  Editfile->show();
  click(Editfile->butnext);
  ASSERT_TRUE(formostrel->isVisible());
  formostrel->close();
  EXPECT_TRUE(Editfile->isVisible());
  EXPECT_FALSE(EditFile298->isVisible());
  // The editor's own use of the dialog later leads nowhere in the wizard.
  Editfile->hide();
  formostrel->show();
  click(formostrel->Button1);
  EXPECT_FALSE(EditFile298->isVisible());
  EXPECT_FALSE(Editfile->isVisible());
}

TEST_F(Steps, StepTwoDefaultsFlagsAndThePlotterWindow) {
  putIni("[Q Output Control Flags]\r\niot=0\r\nipl=1\r\nipl2=1\r\nipc3=1\r\n"
         "[Q Second Parameter Window]\r\nlambda1=1,5406\r\nrlim=\" 30\"\r\n");
  formselect->example->addItem("Q");
  formselect->example->setCurrentIndex(0);
  formplotter->setLinePrinterPartEnabled(false);
  formplotter->setCalcompPartEnabled(false);

  // 9411: only ticks; a ticked iot stays ticked, ipc3 is not its box.
  EditFile2->iot->setChecked(true);
  click(EditFile2->butdefault);
  EXPECT_TRUE(EditFile2->iot->isChecked());
  EXPECT_TRUE(EditFile2->ipl->isChecked());
  EXPECT_TRUE(EditFile2->ipl2->isChecked());
  EXPECT_EQ(EditFile2->ipc3, nullptr);
  EXPECT_EQ(EditFile2->lambda1->text(), "1,5406");
  EXPECT_EQ(EditFile2->lambda2->text(), "1.5443");
  EXPECT_EQ(EditFile2->rlim->text(), " 30");
  EXPECT_TRUE(formplotter->iscale->isEnabled());
  EXPECT_TRUE(formplotter->ifobs->isEnabled());
  EXPECT_TRUE(formplotter->expand->isEnabled());

  // 9807: sets every box, so iot is unticked.
  EditFile298->iot->setChecked(true);
  EditFile298->sw->setText(".2");
  click(EditFile298->butdefault);
  EXPECT_FALSE(EditFile298->iot->isChecked());
  EXPECT_TRUE(EditFile298->ipc3->isChecked());
  EXPECT_TRUE(EditFile298->ipl2->isChecked());
  EXPECT_EQ(EditFile298->sw->text(), ".2"); // not stored, not touched
  EXPECT_EQ(EditFile298->ratio->text(), ".5000");

  // A click on the box acts on the plotter window at once.
  EditFile2->ipl2->click();
  EXPECT_FALSE(formplotter->ifobs->isEnabled());
  EXPECT_FALSE(formplotter->Label6->isEnabled());
  EditFile298->ipl->click();
  EXPECT_FALSE(formplotter->iscale->isEnabled());

  // Previous and Cancel.
  EditFile2->show();
  click(EditFile2->butprev);
  EXPECT_FALSE(EditFile2->isVisible());
  EXPECT_TRUE(Editfile->isVisible());
  EditFile298->show();
  click(EditFile298->butcancel);
  EXPECT_FALSE(EditFile298->isVisible());
}

TEST_F(Steps, StepThreeNavigationAndDefaults) {
  click(EditFile3->butdefault);
  EXPECT_EQ(EditFile3->mcycle->text(), "1");
  EXPECT_EQ(EditFile3->eps->text(), ".10");
  for (QLineEdit* e : {EditFile3->relax1, EditFile3->relax2, EditFile3->relax3, EditFile3->relax4})
    EXPECT_EQ(e->text(), ".95");
  for (QLineEdit* e : {EditFile3->thmin, EditFile3->step, EditFile3->thmax, EditFile3->pos, EditFile3->bck,
                       EditFile3->alow, EditFile3->ahigh})
    EXPECT_EQ(e->text(), "");

  for (int version : {0, 1}) {
    formver->Version->setItemIndex(version);
    EditFile3->show();
    click(EditFile3->butprev);
    EXPECT_FALSE(EditFile3->isVisible());
    EXPECT_EQ(EditFile2->isVisible(), version == 0);
    EXPECT_EQ(EditFile298->isVisible(), version == 1);
    EditFile2->hide();
    EditFile298->hide();
  }

  // A calculated pattern also shows the refined-parameters window.
  for (int job : {0, 2}) {
    Editfile->optjobtyp->setItemIndex(job);
    EditFile3->show();
    click(EditFile3->butnext);
    EXPECT_TRUE(EditFile5->isVisible());
    EXPECT_EQ(formrefine->isVisible(), job == 2);
    click(EditFile5->butprev);
    EXPECT_TRUE(EditFile3->isVisible());
  }
}

TEST_F(Steps, StepFourChecksTheCountsBeforeWritingAnything) {
  stepOneDefaults(1);
  click(Editfile->butnext);
  click(EditFile298->butnext);
  EditFile3->mcycle->setText("5 ");
  click(EditFile3->butnext);
  ASSERT_TRUE(EditFile5->isVisible());
  onecomplete->ProgressBar1->setValue(37);
  // Counts changed behind step one's back.
  Editfile->nscatter->setText("x");
  click(EditFile5->butnext);
  EXPECT_EQ(listed, QStringList{"Number of scattering sets: a whole number from 0 to 9999 (typed: \"x\")"});
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_TRUE(EditFile5->isVisible());
  EXPECT_FALSE(onecomplete->isVisible());
  EXPECT_EQ(onecomplete->ProgressBar1->value(), 37);

  // The internal standard changed since.
  Editfile->nscatter->setText("0");
  Editfile->isphase->setText("3");
  listed.clear();
  click(EditFile5->butnext);
  EXPECT_EQ(listed,
            QStringList{"Number of the phase used as internal standard: a whole number from 0 to 2 (typed: \"3\")"});
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_TRUE(EditFile5->isVisible());

  // The physically based background with the 9411 dialect chosen since.
  Editfile->optnbckgd->setItemIndex(3);
  formver->Version->setItemIndex(0);
  listed.clear();
  click(EditFile5->butnext);
  EXPECT_EQ(listed, QStringList{"The physically based background cannot be used in TARQ 9411"});
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_TRUE(EditFile5->isVisible());

  // A choice left open since (the 9807 dialect writes the data format), and
  // step three's number of cycles: a whole number, checked as the line
  // needs it.
  Editfile->optnbckgd->setItemIndex(0);
  formver->Version->setItemIndex(1);
  Editfile->isphase->setText("0");
  Editfile->optidata->setItemIndex(-1);
  const QString cycles = "Number of cycles: a whole number, 0 or more (typed: \"%1\")";
  for (const char* typed : {"", "x", "-1", "2.5", "5 0"}) {
    SCOPED_TRACE(typed);
    EditFile3->mcycle->setText(typed);
    listed.clear();
    click(EditFile5->butnext);
    EXPECT_EQ(listed, (QStringList{"Input diffraction data file", cycles.arg(typed)}));
    EXPECT_TRUE(memo().isEmpty());
    EXPECT_TRUE(EditFile5->isVisible());
  }

  // Typed with a blank after the digits: written without it (the engine
  // would read "5 " as 50).
  Editfile->optidata->setItemIndex(1);
  EditFile3->mcycle->setText("5 ");
  listed.clear();
  click(EditFile5->butnext);
  EXPECT_TRUE(listed.isEmpty());
  ASSERT_GE(memo().size(), 5);
  EXPECT_TRUE(memo()[4].endsWith("CYCLS EPS RELAX P_CALC"));
  EXPECT_EQ(memo()[4].left(8), "   5    "); // eps left empty
}

TEST_F(Steps, TheFirstWavelengthOf9411GainsOnePointOnce) {
  defaultsPass(0);
  forminputfile->inputtext->clear();
  // A second pass with a wavelength typed without a point.
  Editfile->show();
  click(Editfile->butnext);
  EditFile2->lambda1->setText("1");
  click(EditFile2->butnext);
  click(EditFile3->butnext);
  click(EditFile5->butnext);
  EXPECT_EQ(EditFile2->lambda1->text(), "1.");
  ASSERT_GE(memo().size(), 4);
  EXPECT_TRUE(memo()[3].startsWith("      1.  1.5443")) << memo()[3].toStdString();
  // Again: still one point.
  forminputfile->inputtext->clear();
  EditFile5->show();
  click(EditFile5->butnext);
  EXPECT_EQ(EditFile2->lambda1->text(), "1.");
  EXPECT_TRUE(memo()[3].startsWith("      1.  1.5443"));
  // The 9807 dialect leaves the edit as typed; the line has the point all the same.
  EditFile298->lambda1->setText("1");
  formver->Version->setItemIndex(1);
  forminputfile->inputtext->clear();
  EditFile5->show();
  click(EditFile5->butnext);
  EXPECT_EQ(EditFile298->lambda1->text(), "1");
  EXPECT_TRUE(memo()[3].startsWith("      1. 00.0000")) << memo()[3].toStdString();
}

TEST_F(Steps, NinetyEightOhSevenWithPhysicalBackgroundAndTwoScatteringSets) {
  stepOneDefaults(1);
  Editfile->Ititle->setText("Quartz and corundum");
  choose(Editfile->optnprof, 7);
  Editfile->nphase->setText(" 2");
  choose(Editfile->optnbckgd, 3);
  Editfile->nexclude->setText("1");
  Editfile->nscatter->setText("02");
  choose(Editfile->optinstrm, 1);
  choose(Editfile->optipref, 0);
  choose(Editfile->optiabsr, 3);
  choose(Editfile->optidata, 2);
  choose(Editfile->optasym, 1);
  Editfile->isphase->setText("1");
  click(Editfile->butnext);
  choose(formostrel->optias, 1);
  choose(formostrel->optfondo, 2);
  click(formostrel->Button1);

  StepTwoWindow* two = EditFile298;
  ASSERT_TRUE(two->isVisible());
  for (QCheckBox* b : {two->iot, two->ipl, two->ipc2, two->ipc3, two->nxt, two->ecalst3, two->ipl2, two->iplst1,
                       two->ploss, two->plcom, two->plotbig})
    b->setChecked(true);
  const QStringList values = {"1.5406", "1.5444", ".5", "40.", "8.", ".8009", "1,25", "30.", ".2"};
  QLineEdit* edits[] = {two->lambda1, two->lambda2, two->ratio, two->bkpos, two->wdt,
                        two->cthm,    two->tmr,     two->rlim,  two->sw};
  for (int i = 0; i < 9; ++i) edits[i]->setText(values[i]);
  click(two->butnext);

  EditFile3->mcycle->setText("10");
  EditFile3->eps->setText(".1");
  for (QLineEdit* e : {EditFile3->relax1, EditFile3->relax2, EditFile3->relax3, EditFile3->relax4}) e->setText("1.");
  EditFile3->pos->setText("20"); // the points group is not used here
  EditFile3->alow->setText("10.0");
  EditFile3->ahigh->setText("12,5");
  click(EditFile3->butnext);

  click(EditFile5->butdefault);
  EditFile5->am->setText("1.0");
  EditFile5->mon1->setText(".01");
  EditFile5->mon2->setText(".02");
  EditFile5->flam->setText("21.00");
  EditFile5->flmon1->setText(".00");
  EditFile5->flmon2->setText("0.00");
  click(EditFile5->butnext);

  // The sets are open: the completion window waits.
  ASSERT_TRUE(EditFile4->isVisible());
  EXPECT_TRUE(onecomplete->isVisible());
  EXPECT_FALSE(onecomplete->Button1->isEnabled());
  EXPECT_EQ(onecomplete->ProgressBar1->value(), 80);
  EXPECT_EQ(EditFile4->Label8->text(), "1");
  EXPECT_EQ(EditFile4->Label9->text(), "2");
  EXPECT_EQ(EditFile4->butok->text(), "Next scattering set");
  EXPECT_FALSE(EditFile4->butok->isEnabled());
  EXPECT_TRUE(EditFile4->dfpp->isVisible());

  // Set 1 by coefficients.
  EditFile4->nam->setText("Fe");
  EditFile4->dfp->setText("-1.179");
  EditFile4->dfpp->setText("3.204");
  EditFile4->aw->setText("55.847");
  choose(EditFile4->RadioGroup1, 0);
  click(EditFile4->Button1);
  EXPECT_FALSE(EditFile4->nam->isEnabled());
  EXPECT_FALSE(EditFile4->Button1->isEnabled());
  EXPECT_TRUE(EditFile4->a1->isVisible());
  EXPECT_FALSE(EditFile4->posi->isVisible());
  const QStringList coefficients = {"11.7695", "4.7611", "7.3573", ".3072", "3.5222",
                                    "15.3535", "2.3045", "76.8805", "1.0369"};
  QLineEdit* ce[] = {EditFile4->a1, EditFile4->b1, EditFile4->a2, EditFile4->b2, EditFile4->a3,
                     EditFile4->b3, EditFile4->a4, EditFile4->b4, EditFile4->c};
  for (int i = 0; i < 9; ++i) ce[i]->setText(coefficients[i]);
  click(EditFile4->butok);
  EXPECT_EQ(EditFile4->Label8->text(), "2");
  EXPECT_EQ(EditFile4->nam->text(), "");
  EXPECT_TRUE(EditFile4->nam->isEnabled());
  EXPECT_FALSE(EditFile4->a1->isVisible());
  EXPECT_FALSE(onecomplete->Button1->isEnabled());

  // Set 2, the last ("02" is 2), as a table of points.
  EditFile4->nam->setText("O2-");
  EditFile4->dfp->setText(".047");
  EditFile4->dfpp->setText(".032");
  EditFile4->aw->setText("15.999");
  choose(EditFile4->RadioGroup1, 1);
  click(EditFile4->Button1);
  EXPECT_EQ(EditFile4->butok->text(), "Finish");
  EXPECT_TRUE(EditFile4->posi->isVisible());
  EXPECT_FALSE(EditFile4->butok->isVisible());
  for (const auto& [p, s] : {std::pair{"0.0", "10.0"}, std::pair{"0.1", "8.5"}}) {
    EditFile4->posi->setText(p);
    EditFile4->scat->setText(s);
    click(EditFile4->butnext);
    EXPECT_EQ(EditFile4->posi->text(), "");
  }
  EditFile4->posi->setText("0.2");
  EditFile4->scat->setText("6.1");
  click(EditFile4->butfin);

  EXPECT_EQ(joined(memo()), joined(fixtureLines("first_block_9807_physical_background_sets.txt")));
  EXPECT_FALSE(EditFile4->isVisible());
  EXPECT_FALSE(EditFile4->setsOpen());
  EXPECT_EQ(onecomplete->ProgressBar1->value(), 100);
  EXPECT_TRUE(onecomplete->Button1->isEnabled());
  EXPECT_EQ(onecomplete->Label3->text(), "2"); // the number line 2 announces
  // The hand-over: Proceed starts the phase windows.
  click(onecomplete->Button1);
  EXPECT_TRUE(EditPhase->isVisible());
  EXPECT_EQ(EditPhase->Label5->text(), "1");
}

TEST_F(Steps, NineFourElevenNeutronWithPointsRegionsAndSets) {
  stepOneDefaults(0);
  Editfile->Ititle->setText("Neutron test");
  choose(Editfile->optjobtyp, 1);
  choose(Editfile->optnprof, 0);
  Editfile->nphase->setText("1");
  choose(Editfile->optnbckgd, 2);
  Editfile->npoints->setText("3");
  Editfile->nexclude->setText("2");
  Editfile->nscatter->setText("2");
  choose(Editfile->optipref, 1);
  choose(Editfile->optiabsr, 0);
  click(Editfile->butnext);

  StepTwoWindow* two = EditFile2;
  ASSERT_TRUE(two->isVisible());
  for (QCheckBox* b : {two->iot, two->ipc1, two->ipc2, two->mat, two->lst, two->ipl1, two->iplst1, two->iplst2})
    b->setChecked(true);
  const QStringList values = {"1", "0", "0", "90.", "6.", "1.", "0.", "0."};
  QLineEdit* edits[] = {two->lambda1, two->lambda2, two->ratio, two->bkpos, two->wdt, two->cthm, two->tmr, two->rlim};
  for (int i = 0; i < 8; ++i) edits[i]->setText(values[i]);
  click(two->butnext);

  EditFile3->mcycle->setText("5");
  EditFile3->eps->setText(".1");
  for (QLineEdit* e : {EditFile3->relax1, EditFile3->relax2, EditFile3->relax3, EditFile3->relax4}) e->setText(".5");
  const QStringList points = {"20.0", "100", "60.0", "80", "100.0", "90"};
  for (int i = 0; i < 3; ++i) {
    const QByteArray n = i ? QByteArray::number(i + 1) : QByteArray();
    EditFile3->findChild<QLineEdit*>("pos" + n)->setText(points[2 * i]);
    EditFile3->findChild<QLineEdit*>("bck" + n)->setText(points[2 * i + 1]);
  }
  EditFile3->alow->setText("0.0");
  EditFile3->ahigh->setText("10.0");
  EditFile3->findChild<QLineEdit*>("alow2")->setText("140");
  EditFile3->findChild<QLineEdit*>("ahigh2")->setText("180");
  click(EditFile3->butnext);
  click(EditFile5->butdefault);
  click(EditFile5->butnext);

  // The neutron layout: one press per set.
  ASSERT_TRUE(EditFile4->isVisible());
  EXPECT_FALSE(EditFile4->dfpp->isVisible());
  EXPECT_FALSE(EditFile4->RadioGroup1->isVisible());
  EXPECT_FALSE(EditFile4->Button1->isVisible());
  EXPECT_TRUE(EditFile4->butok->isEnabled());
  EXPECT_EQ(EditFile4->butok->text(), "Next scattering set");
  EditFile4->nam->setText("Ti");
  EditFile4->dfp->setText("-.3438");
  EditFile4->aw->setText("47.88");
  click(EditFile4->butok);
  EXPECT_EQ(EditFile4->butok->text(), "Finish");
  EXPECT_EQ(EditFile4->Label8->text(), "2");
  EXPECT_EQ(EditFile4->nam->text(), "");
  EditFile4->nam->setText("Mn");
  EditFile4->dfp->setText("-.373");
  EditFile4->aw->setText("54.938");
  click(EditFile4->butok);

  // Interpolated points: no background coefficients.
  EXPECT_EQ(joined(memo()), joined(fixtureLines("first_block_9411_neutron_points_regions.txt")));
  EXPECT_FALSE(EditFile4->isVisible());
  EXPECT_TRUE(onecomplete->Button1->isEnabled());
  // Their codewords, left by Defaults, refine nothing.
  answers = {workFolder() + "/neutron.in"};
  click(forminputfile->Button1);
  EXPECT_EQ(memo()[12], "       0" + blanks(49) + "PARAMS REFINED");
}

TEST_F(Steps, ScatteringSetLineSequences) {
  const QString head = "X   " + blanks(24);                 // an X-ray header with only a symbol
  const QString coefficients = blanks(16) + "     1.0" + blanks(48); // only A2 typed
  const QString rest = "       0" + blanks(49) + "PARAMS REFINED"; // first line of the rest of the block
  struct Press {
    enum Kind { Coefficients, Table, Neutron } kind;
    int points; // lines written by "Next" before "Finish"
  };
  struct Case {
    const char* name;
    int jobType;
    const char* count;
    std::vector<Press> sets;
    QStringList lines; // up to the rest of the block
  };
  const QString point = blanks(16);
  const Case cases[] = {
      {"two coefficient sets", 0, "2", {{Press::Coefficients, 0}, {Press::Coefficients, 0}},
       {head, coefficients, head, coefficients}},
      {"two tables: each ends with -100", 2, "2", {{Press::Table, 1}, {Press::Table, 0}},
       {head, point, "-100", head, "-100"}},
      {"table then coefficients", 0, " 2", {{Press::Table, 0}, {Press::Coefficients, 0}},
       {head, "-100", head, coefficients}},
      {"one coefficient set", 0, "1", {{Press::Coefficients, 0}}, {head, coefficients}},
      {"neutron", 1, "3", {{Press::Neutron, 0}, {Press::Neutron, 0}, {Press::Neutron, 0}},
       {"X   " + blanks(16), "X   " + blanks(16), "X   " + blanks(16)}},
      {"calculated neutron pattern", 3, "1", {{Press::Neutron, 0}}, {"X   " + blanks(16)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    defaultsPass(1);
    Editfile->show();
    choose(Editfile->optjobtyp, c.jobType);
    Editfile->nscatter->setText(c.count);
    forminputfile->inputtext->clear();
    Editfile->hide();
    EditFile5->show();
    click(EditFile5->butnext);
    ASSERT_TRUE(EditFile4->isVisible());
    ASSERT_EQ(memo().size(), 5);
    forminputfile->inputtext->clear();
    for (std::size_t s = 0; s < c.sets.size(); ++s) {
      SCOPED_TRACE(s);
      EXPECT_EQ(EditFile4->Label8->text(), QString::number(s + 1));
      EXPECT_TRUE(EditFile4->setsOpen());
      EXPECT_FALSE(onecomplete->Button1->isEnabled());
      EditFile4->nam->setText("X");
      if (c.sets[s].kind == Press::Neutron) {
        click(EditFile4->butok);
        continue;
      }
      choose(EditFile4->RadioGroup1, c.sets[s].kind == Press::Table ? 1 : 0);
      click(EditFile4->Button1);
      if (c.sets[s].kind == Press::Coefficients) {
        EditFile4->a2->setText("1.0");
        click(EditFile4->butok);
      } else {
        for (int p = 0; p < c.sets[s].points; ++p) click(EditFile4->butnext);
        click(EditFile4->butfin); // empty point inputs: no point line
      }
    }
    QStringList lines = memo();
    ASSERT_EQ(lines.size(), c.lines.size() + 5) << lines.join('|').toStdString();
    EXPECT_EQ(lines.mid(0, c.lines.size()), c.lines);
    EXPECT_EQ(lines[c.lines.size()], rest);
    EXPECT_FALSE(EditFile4->isVisible());
    EXPECT_TRUE(onecomplete->Button1->isEnabled());
  }
}

TEST_F(Steps, CoefficientsWhoseA2ReadsAsZeroAreRefusedAndTheSetStaysOpen) {
  openTwoScatteringSets();
  ASSERT_TRUE(EditFile4->isVisible());
  // Set 1 by a table, set 2 by coefficients.
  EditFile4->nam->setText("H");
  choose(EditFile4->RadioGroup1, 1);
  click(EditFile4->Button1);
  click(EditFile4->butfin);
  EditFile4->nam->setText("Fe3");
  choose(EditFile4->RadioGroup1, 0);
  click(EditFile4->Button1);
  EditFile4->a1->setText("11.1764");
  const QStringList before = memo();
  const QString refused = "Scattering set 2 (\"Fe3\") is given by coefficients, but its coefficient A2 is 0 "
                          "(\"%1\"): the engine would read the coefficients as a table of (Posi, Scat) pairs. "
                          "Give A2 a value other than 0, or enter the set as pairs.";
  for (const char* a2 : {"", "  ", "0", "00.0000", "-0,0"}) {
    SCOPED_TRACE(a2);
    EditFile4->a2->setText(a2);
    listed.clear();
    click(EditFile4->butok);
    EXPECT_EQ(listed, QStringList{refused.arg(a2)});
    EXPECT_EQ(memo(), before);
    EXPECT_TRUE(EditFile4->setsOpen());
    EXPECT_TRUE(EditFile4->a1->isVisible());
    EXPECT_FALSE(onecomplete->Button1->isEnabled());
  }
  EditFile4->a2->setText("0,001");
  listed.clear();
  click(EditFile4->butok);
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_EQ(memo().mid(before.size(), 2),
            (QStringList{" 11.1764" + blanks(8) + "   0.001" + blanks(48), "       0" + blanks(49) + "PARAMS REFINED"}));
  EXPECT_FALSE(EditFile4->setsOpen());
  EXPECT_TRUE(onecomplete->Button1->isEnabled());
}

TEST_F(Steps, EnterDataNeedsAnOptionAndTheWindowStaysWhileSetsAreOpen) {
  openTwoScatteringSets();
  ASSERT_TRUE(EditFile4->isVisible());
  click(EditFile4->Button1);
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_TRUE(EditFile4->nam->isEnabled());
  EXPECT_TRUE(EditFile4->Button1->isEnabled());
  EXPECT_FALSE(EditFile4->butok->isEnabled());
  // Closing it before the last set keeps it on screen.
  EditFile4->close();
  EXPECT_TRUE(EditFile4->isVisible());
  EditFile4->reject();
  EXPECT_TRUE(EditFile4->isVisible());
  EXPECT_FALSE(onecomplete->Button1->isEnabled());
}

TEST_F(Steps, ASecondPassStartsTheScatteringSetsClean) {
  // First pass: neutron, left after one of two sets.
  defaultsPass(1);
  Editfile->show();
  choose(Editfile->optjobtyp, 1);
  Editfile->nscatter->setText("2");
  click(Editfile->butnext);
  click(EditFile298->butnext);
  click(EditFile3->butnext);
  click(EditFile5->butnext);
  ASSERT_TRUE(EditFile4->isVisible());
  EditFile4->nam->setText("Ti");
  click(EditFile4->butok);
  EditFile4->nam->setText("Mn");
  const int before = static_cast<int>(memo().size());

  // Second pass: X-ray, one set.
  Editfile->show();
  choose(Editfile->optjobtyp, 0);
  Editfile->nscatter->setText("1");
  nextThroughStepFour();
  ASSERT_TRUE(EditFile4->isVisible());
  EXPECT_EQ(EditFile4->Label8->text(), "1");
  EXPECT_EQ(EditFile4->Label9->text(), "1");
  EXPECT_EQ(EditFile4->butok->text(), "Finish");
  EXPECT_FALSE(EditFile4->butok->isEnabled());
  EXPECT_TRUE(EditFile4->dfpp->isVisible());
  EXPECT_TRUE(EditFile4->RadioGroup1->isVisible());
  EXPECT_EQ(EditFile4->RadioGroup1->itemIndex(), -1);
  EXPECT_TRUE(EditFile4->Button1->isEnabled());
  EXPECT_EQ(EditFile4->nam->text(), "");
  EXPECT_TRUE(EditFile4->nam->isEnabled());
  EXPECT_FALSE(EditFile4->a1->isVisible());
  choose(EditFile4->RadioGroup1, 0);
  click(EditFile4->Button1);
  EditFile4->a2->setText("1.6397");
  click(EditFile4->butok);
  // The memo holds both passes, the second block after the first.
  const QStringList lines = memo();
  EXPECT_EQ(lines.mid(before).first(), "Title");
  EXPECT_EQ(lines.size(), before + 5 + 2 + 5);
  EXPECT_TRUE(onecomplete->Button1->isEnabled());
}

TEST_F(Steps, NewExampleModeStoresEveryStepAndWritesNoLine) {
  formnew->examplename->setText("Demo");
  formnew->show();
  click(formnew->butok);
  ASSERT_TRUE(Editfile->isVisible());
  Editfile->Ititle->setText("Quartz");
  choose(Editfile->optjobtyp, 2);
  choose(Editfile->optnbckgd, 3);
  Editfile->nphase->setText("x"); // not checked here: stored as typed
  click(Editfile->butnext);
  EXPECT_TRUE(listed.isEmpty());
  EXPECT_TRUE(Editfile->isVisible()); // stays beside the later steps
  EXPECT_FALSE(formostrel->isVisible());
  ASSERT_TRUE(EditFile298->isVisible());
  // Every codeword edit of a calculated pattern, the profile ones included.
  for (const NamedEdit& e : codewordEdits()) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.window->findChild<QLineEdit*>(e.name)->text(), "00.0000");
  }
  EditFile298->iot->setChecked(true);
  EditFile298->ipl->setChecked(true);
  click(EditFile298->butnext);
  EditFile3->thmin->setText("10");
  EditFile3->step->setText(".02");
  click(EditFile3->butnext);
  EXPECT_TRUE(formrefine->isVisible());
  click(EditFile5->butnext);
  EXPECT_FALSE(EditFile5->isVisible());
  EXPECT_TRUE(Formsalvou->isVisible());
  EXPECT_EQ(Formsalvou->Label2->text(), "Demo");
  EXPECT_TRUE(memo().isEmpty());
  EXPECT_FALSE(onecomplete->isVisible());

  const QByteArray expected =
      "[Settings]\r\nExampleNames=\" Demo\"\r\n"
      "\r\n[Demo First Parameter Window]\r\nTitle=Quartz\r\nJobType=2\r\nProfile=-1\r\nNumberOfPhases=x\r\n"
      "Background=3\r\nNumberOfPoints=\r\nExcludedRegions=\r\nScatteringSets=\r\nInstrument=-1\r\n"
      "OrientationFunction=-1\r\nSurfaceRoughness=-1\r\nInputDataFile=-1\r\nAsymmetry=-1\r\n"
      "InternalStandardPhase=\r\n"
      "\r\n[Demo Output Control Flags]\r\niot=1\r\nipl=1\r\n"
      "\r\n[Demo Second Parameter Window]\r\nlambda1=00.0000\r\nlambda2=00.0000\r\nratio=00.0000\r\nbkpos=00.0000\r\n"
      "wdt=00.0000\r\ncthm=00.0000\r\ntmr=00.0000\r\nrlim=00.0000\r\n"
      "\r\n[Demo Third Parameter Window]\r\nmcycle=\r\neps=\r\nrelax1=\r\nrelax2=\r\nrelax3=\r\nrelax4=\r\nthmin=10\r\n"
      "thmax=\r\nstep=.02\r\npos=\r\nbck=\r\nalow=\r\nahigh=\r\n"
      "\r\n[Demo Fourth Parameter Window]\r\nzer=00.0000\r\ndisp=00.0000\r\ntransp=00.0000\r\np=00.0000\r\n"
      "q=00.0000\r\nr=00.0000\r\nt=00.0000\r\nflgzer=00.0000\r\nfldisp=00.0000\r\nfltrns=00.0000\r\n"
      "flgp=00.0000\r\nflgq=00.0000\r\nflgr=00.0000\r\nflgt=00.0000\r\nback1=000.0000\r\nback2=000.0000\r\n"
      "back3=000.0000\r\nback4=000.0000\r\nback5=000.0000\r\nback6=000.0000\r\nfback1=00.0000\r\n"
      "fback2=00.0000\r\nfback3=00.0000\r\nfback4=00.0000\r\nfback5=00.0000\r\nfback6=00.0000\r\n"
      "am=00.0000\r\nmon1=00.0000\r\nmon2=00.0000\r\nflam=00.0000\r\nflmon1=00.0000\r\nflmon2=00.0000\r\n";
  EXPECT_EQ(ini().toStdString(), expected.toStdString());

  // Defaults read the example back.
  formselect->example->addItem("Demo");
  formselect->example->setCurrentIndex(0);
  Editfile->Ititle->clear();
  Editfile->optnbckgd->setItemIndex(0);
  EditFile298->ipl->setChecked(false);
  EditFile3->step->clear();
  EditFile5->back1->setText("1");
  Editfile->butdefaultClick();
  EditFile298->butdefaultClick();
  EditFile3->butdefaultClick();
  EditFile5->butdefaultClick();
  EXPECT_EQ(Editfile->Ititle->text(), "Quartz");
  EXPECT_EQ(Editfile->optnbckgd->itemIndex(), 3);
  EXPECT_EQ(Editfile->optnprof->itemIndex(), -1);
  EXPECT_TRUE(EditFile298->ipl->isChecked());
  EXPECT_EQ(EditFile3->step->text(), ".02");
  EXPECT_EQ(EditFile5->back1->text(), "000.0000");
}

TEST_F(Steps, StepFourDefaultsFillTheBackgroundCodewordsOnlyWhileEnabled) {
  putIni("[Q Fourth Parameter Window]\r\nzer=.0100\r\nflgzer=21.00\r\nfback1=51.00\r\nfback4=61.00\r\n");
  formselect->example->addItem("Q");
  formselect->example->setCurrentIndex(0);
  EditFile5->fback4->setEnabled(false);
  click(EditFile5->butdefault);
  EXPECT_EQ(EditFile5->zer->text(), ".0100");
  EXPECT_EQ(EditFile5->disp->text(), "-.0183");
  EXPECT_EQ(EditFile5->flgzer->text(), "00.0000"); // codewords of the global values are not read back
  EXPECT_EQ(EditFile5->fback1->text(), "51.00");
  EXPECT_EQ(EditFile5->fback2->text(), "41.0000");
  EXPECT_EQ(EditFile5->fback4->text(), "000.0000");
  EXPECT_EQ(EditFile5->am->text(), "00.0000");
  EXPECT_FALSE(EditFile5->CheckBox1->isEnabled());
  EditFile5->show();
  click(EditFile5->butcancel);
  EXPECT_FALSE(EditFile5->isVisible());
}

TEST_F(Steps, ANoughtCountInAnyFormWritesTheRestOfTheBlockAtOnce) {
  for (const char* typed : {"0", "00", " 0", "0 ", "+0"}) {
    SCOPED_TRACE(typed);
    forminputfile->inputtext->clear();
    defaultsPass(1);
    Editfile->nscatter->setText(typed);
    forminputfile->inputtext->clear();
    EditFile5->show();
    click(EditFile5->butnext);
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_FALSE(EditFile4->isVisible());
    EXPECT_EQ(memo().size(), 10);
    EXPECT_EQ(memo()[1].mid(20, 4).toStdString(), "   0");
    EXPECT_EQ(onecomplete->ProgressBar1->value(), 100);
    EXPECT_TRUE(onecomplete->Button1->isEnabled());
  }
}
