// The ICF text window, the completion window and the plotter window: lines
// appended one after another, the text saved with CR LF and its names handed
// to the run dialog, the phase window started for phase 1, and the plotter
// lines as the enabled parts and the choices give them.
#include "platform/ui/radio_group.h"
#include "tests/editor/qstring_print.h"
#include "tests/support/layout_check.h"
#include "tests/wizard/wizard_fixture.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/onecomplete.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextCursor>

using namespace quarnel;
using wizardtest::WizardFrame;

namespace {
const QString kCalcompTail = QString(40, ' ') + "CALCOMP INFO";
}

TEST_F(WizardFrame, LinesAreAppendedAndTheUsersEditsAreSavedWithCrLf) {
  EXPECT_TRUE(forminputfile->lines().isEmpty());
  wizard::appendIcfLine("Quartz, typed 1,5405");
  wizard::appendIcfLine("   0   5   1");
  wizard::appendIcfLine("");
  wizard::appendIcfLine("  1.5405  1.5443");
  EXPECT_EQ(forminputfile->lines(), QStringList({"Quartz, typed 1,5405", "   0   5   1", "", "  1.5405  1.5443"}));

  // The user adds a line of his own at the end.
  forminputfile->show();
  QTextCursor c = forminputfile->inputtext->textCursor();
  c.movePosition(QTextCursor::End);
  forminputfile->inputtext->setTextCursor(c);
  QTest::keyClick(forminputfile->inputtext, Qt::Key_Return);
  QTest::keyClicks(forminputfile->inputtext, "typed by hand");

  const QString path = workFolder() + "/run.1/quartz.in";
  QDir(workFolder()).mkpath("run.1");
  answers = {path};
  click(forminputfile->Button1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(readFile(path), QByteArray("Quartz, typed 1,5405\r\n   0   5   1\r\n\r\n  1.5405  1.5443\r\ntyped by hand\r\n"));
  EXPECT_EQ(FormRun->filename->text(), path);
  // A point in a folder name is not where the output name is cut.
  EXPECT_EQ(FormRun->outfilename->text(), workFolder() + "/run.1/quartz.out");
  EXPECT_EQ(wizardtest::QueueChooser::filters, QStringList{"TARQ Input Control File (*.ICF *.IN *.icf *.in)"});
  // The window stays with its text.
  EXPECT_TRUE(forminputfile->isVisible());
  EXPECT_EQ(forminputfile->lines().size(), 5);

  // More lines come after the saved ones; a name without extension gets ".in"
  // and replaces an existing file without a question.
  wizard::appendIcfLine("next pass");
  answers = {path.chopped(3)};
  writeFile(path, "old");
  click(forminputfile->Button1);
  EXPECT_EQ(readFile(path), QByteArray("Quartz, typed 1,5405\r\n   0   5   1\r\n\r\n  1.5405  1.5443\r\ntyped by hand\r\n"
                                       "next pass\r\n"));
  EXPECT_EQ(FormRun->filename->text(), path);
  EXPECT_TRUE(modals.isEmpty());
}

TEST_F(WizardFrame, EveryCollectedLineIsSavedEmptyOnesIncluded) {
  const QString path = workFolder() + "/lines.in";
  const struct {
    const char* name;
    QStringList lines;
  } cases[] = {
      {"an empty last line", {"Title", "   0   5", ""}},
      {"an empty first line", {"", "   0   5"}},
      {"one empty line", {""}},
      {"two empty lines", {"", ""}},
      {"empty lines around a line", {"", "a", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    forminputfile->inputtext->clear();
    for (const QString& line : c.lines) wizard::appendIcfLine(line);
    EXPECT_EQ(forminputfile->lines(), c.lines);
    answers = {path};
    click(forminputfile->Button1);
    EXPECT_EQ(readFile(path), (c.lines.join("\r\n") + "\r\n").toLatin1());
  }

  // A line break typed after the last line starts no line; what is typed after it is one.
  forminputfile->inputtext->clear();
  wizard::appendIcfLine("a");
  wizard::appendIcfLine("");
  forminputfile->show();
  QTextCursor c = forminputfile->inputtext->textCursor();
  c.movePosition(QTextCursor::End);
  forminputfile->inputtext->setTextCursor(c);
  QTest::keyClick(forminputfile->inputtext, Qt::Key_Return);
  EXPECT_EQ(forminputfile->lines(), QStringList({"a", ""}));
  QTest::keyClicks(forminputfile->inputtext, "b");
  EXPECT_EQ(forminputfile->lines(), QStringList({"a", "", "b"}));
  // The user empties the text: no line is left.
  forminputfile->inputtext->selectAll();
  QTest::keyClick(forminputfile->inputtext, Qt::Key_Delete);
  EXPECT_EQ(forminputfile->lines(), QStringList());
  wizard::appendIcfLine("");
  wizard::appendIcfLine("c");
  EXPECT_EQ(forminputfile->lines(), QStringList({"", "c"}));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(WizardFrame, ASaveCancelledOrRefusedChangesNoName) {
  FormRun->filename->setText("kept.in");
  FormRun->outfilename->setText("kept.out");
  wizard::appendIcfLine("a line");
  click(forminputfile->Button1); // cancelled
  EXPECT_EQ(FormRun->filename->text(), "kept.in");
  EXPECT_EQ(FormRun->outfilename->text(), "kept.out");
  EXPECT_EQ(QDir(workFolder()).entryList(QDir::Files), QStringList());

  const QString nowhere = workFolder() + "/no such folder/a.in";
  answers = {nowhere};
  click(forminputfile->Button1);
  EXPECT_EQ(errors, QStringList{"Unable to write to " + nowhere});
  EXPECT_EQ(FormRun->filename->text(), "kept.in");
  EXPECT_EQ(FormRun->outfilename->text(), "kept.out");
}

TEST_F(WizardFrame, ProceedShowsThePhaseWindowForPhaseOne) {
  EXPECT_EQ(onecomplete->ProgressBar1->value(), 0);
  EXPECT_EQ(onecomplete->Label3->text(), "X");
  onecomplete->setPhaseCount(3);
  EXPECT_EQ(onecomplete->Label3->text(), "3");
  struct Case {
    const char* isphase;
    int version;
    bool weightShown;
  };
  const Case cases[] = {{"1", 1, true}, {"1", 0, false}, {"2", 1, false}, {" 1", 1, true},
                        {"01", 1, true}, {"0", 1, false}, {"x", 1, false}, {"", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("isphase '") + c.isphase + "' version " + std::to_string(c.version));
    EditPhase->Label11->hide();
    EditPhase->wtis->hide();
    EditPhase->hide();
    // Step four wrote 3 phases into line 2; step one's text changed since.
    onecomplete->setPhaseCount(3);
    Editfile->nphase->setText("-1");
    Editfile->isphase->setText(c.isphase);
    formver->Version->setItemIndex(c.version);
    EditFile5->show();
    onecomplete->show();
    click(onecomplete->Button1);
    EXPECT_FALSE(EditFile5->isVisible());
    EXPECT_FALSE(onecomplete->isVisible());
    EXPECT_TRUE(EditPhase->isVisible());
    EXPECT_EQ(EditPhase->Label5->text(), "1");
    EXPECT_EQ(EditPhase->Label7->text(), "3");
    EXPECT_EQ(EditPhase->phaseCount(), 3);
    EXPECT_EQ(EditPhase->wtis->isVisible(), c.weightShown);
    EXPECT_EQ(EditPhase->Label11->isVisible(), c.weightShown);
  }
  EXPECT_TRUE(forminputfile->lines().isEmpty()); // nothing is appended here
}

TEST_F(WizardFrame, PlotterLinesFollowTheEnabledParts) {
  formver->Version->setItemIndex(0);
  // At start the line-printer part is disabled and the plot part enabled.
  EXPECT_FALSE(formplotter->iscale->isEnabled());
  EXPECT_FALSE(formplotter->Label1->isEnabled());
  EXPECT_TRUE(formplotter->ifobs->isEnabled());
  EXPECT_EQ(formplotter->expand->text(), "0.95");
  for (platform::RadioGroup* g : {formplotter->ifobs, formplotter->ifcalc, formplotter->ifrefl, formplotter->ifdiff,
                                  formplotter->ifb})
    EXPECT_EQ(g->itemIndex(), -1);

  struct Case {
    const char* name;
    bool linePrinter, calcomp;
    const char *iscale, *idif;
    std::array<int, 5> choices;
    QStringList lines;
  };
  const Case cases[] = {
      {"both parts disabled", false, false, "100", "10", {1, 1, 1, 1, 1}, {}},
      {"line printer", true, false, "100", "10", {-1, -1, -1, -1, -1}, {"     100      10"}},
      // Whole numbers, written without the blanks around them.
      {"line printer, blanks around the scales", true, false, " 100", "25 ", {-1, -1, -1, -1, -1},
       {"     100      25"}},
      {"plot part, every item chosen", false, true, "", "", {1, 2, 1, 2, 1},
       {"12121" + QString(4, ' ') + "    0.95" + kCalcompTail}},
      {"both", true, true, "12345678", "9", {0, 0, 0, 0, 0},
       {"12345678       9", "00000" + QString(4, ' ') + "    0.95" + kCalcompTail}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forminputfile->inputtext->clear();
    forminputfile->hide();
    formplotter->setLinePrinterPartEnabled(c.linePrinter);
    formplotter->setCalcompPartEnabled(c.calcomp);
    formplotter->iscale->setText(c.iscale);
    formplotter->idif->setText(c.idif);
    const std::array<platform::RadioGroup*, 5> groups{formplotter->ifobs, formplotter->ifcalc, formplotter->ifrefl,
                                                      formplotter->ifdiff, formplotter->ifb};
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->setItemIndex(c.choices[i]);
    formplotter->show();
    click(formplotter->butshow);
    EXPECT_EQ(forminputfile->lines(), c.lines);
    EXPECT_FALSE(formplotter->isVisible());
    EXPECT_TRUE(forminputfile->isVisible());
  }
  EXPECT_TRUE(modals.isEmpty());

  // The parts follow step two's boxes both ways.
  formplotter->setLinePrinterPartEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(formplotter->iscale), static_cast<QWidget*>(formplotter->idif),
                     static_cast<QWidget*>(formplotter->Label1), static_cast<QWidget*>(formplotter->Label3)})
    EXPECT_FALSE(w->isEnabled());
  formplotter->setCalcompPartEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(formplotter->ifb), static_cast<QWidget*>(formplotter->expand),
                     static_cast<QWidget*>(formplotter->Label5), static_cast<QWidget*>(formplotter->Label6)})
    EXPECT_FALSE(w->isEnabled());
  EXPECT_TRUE(formplotter->Label2->isEnabled());
  EXPECT_TRUE(formplotter->Label4->isEnabled());

  // Each of the three edits takes at most 8 typed characters.
  formplotter->setLinePrinterPartEnabled(true);
  formplotter->setCalcompPartEnabled(true);
  formplotter->show();
  for (QLineEdit* e : {formplotter->iscale, formplotter->idif, formplotter->expand}) {
    e->clear();
    QTest::keyClicks(e, "1234567890");
    EXPECT_EQ(e->text(), "12345678") << e->objectName().toStdString();
  }
}

TEST_F(WizardFrame, PlotterAsksForEveryPlotChoiceBeforeWritingALine) {
  formver->Version->setItemIndex(0);
  wizard::appendIcfLine("before");
  formplotter->setLinePrinterPartEnabled(true);
  formplotter->iscale->setText("100");
  formplotter->idif->setText("10");
  formplotter->ifcalc->setItemIndex(1);
  formplotter->ifdiff->setItemIndex(2);
  formplotter->show();
  QStringList listed;
  onModal = [&](QDialog&) {
    listed = error->lines();
    click(error->butok);
  };
  click(formplotter->butshow);
  EXPECT_EQ(modals, QStringList{"Terror"});
  EXPECT_EQ(listed, QStringList({"Observed data plot control", "Reflection marker plot control",
                                 "Background polynomial plot control"}));
  EXPECT_EQ(forminputfile->lines(), QStringList{"before"});
  EXPECT_TRUE(formplotter->isVisible());
  EXPECT_FALSE(forminputfile->isVisible());

  formplotter->ifobs->setItemIndex(2);
  formplotter->ifrefl->setItemIndex(0);
  formplotter->ifb->setItemIndex(1);
  formplotter->expand->setText("1");
  click(formplotter->butshow);
  // The expansion factor gets its decimal point like every real.
  EXPECT_EQ(forminputfile->lines(),
            QStringList({"before", "     100      10", "21021" + QString(4, ' ') + "      1." + kCalcompTail}));
}

TEST_F(WizardFrame, PlotterRefusesLinePrinterScalesTheEngineCannotDivideBy) {
  QStringList listed;
  onModal = [&](QDialog&) {
    listed = error->lines();
    click(error->butok);
  };
  const QString observed = "Counts per character position for observed and calculated curves: a whole number, 1 or "
                           "more (typed: \"%1\")";
  const QString difference = "Counts per character for difference curve: a whole number, 1 or more (typed: \"%1\")";
  const struct {
    const char *iscale, *idif;
    bool observedBad, differenceBad;
  } cases[] = {
      {"", "", true, true},     {"100", "2,5", false, true}, {"0", "10", true, false}, {"-5", "10", true, false},
      {"1e2", "10", true, false}, {"100", "1 0", false, true}, {"100 ", "x", false, true},
  };
  for (int version : {0, 1}) {
    formver->Version->setItemIndex(version);
    EditFile298->ipl->setChecked(true);
    formplotter->setLinePrinterPartEnabled(true);
    formplotter->setCalcompPartEnabled(false);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.iscale) + "|" + c.idif + " version " + std::to_string(version));
      formplotter->show();
      formplotter->iscale->setText(c.iscale);
      formplotter->idif->setText(c.idif);
      listed.clear();
      click(formplotter->butshow);
      QStringList expected;
      if (c.observedBad) expected << observed.arg(c.iscale);
      if (c.differenceBad) expected << difference.arg(c.idif);
      EXPECT_EQ(listed, expected);
      EXPECT_TRUE(forminputfile->lines().isEmpty());
      EXPECT_TRUE(formplotter->isVisible());
      EXPECT_FALSE(forminputfile->isVisible());
    }
  }
}

TEST_F(WizardFrame, In9807ThePlotterWindowWritesTheLinePrinterLineAlone) {
  // The plot part as at start: enabled, no group chosen.
  formver->Version->setItemIndex(1);
  EditFile298->ipl->setChecked(true);
  const QStringList calcompPart = {"Label4", "ifobs", "ifcalc", "ifrefl", "ifdiff", "ifb", "expand", "Label5", "Label6"};
  const auto hidden = [&] {
    QStringList out;
    for (const QString& name : calcompPart)
      if (formplotter->findChild<QWidget*>(name)->isHidden()) out << name;
    return out;
  };
  formplotter->showAfterLastPhase();
  ASSERT_TRUE(formplotter->isVisible());
  EXPECT_EQ(hidden(), calcompPart);
  EXPECT_TRUE(formplotter->iscale->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(formplotter).join('\n').toStdString(), "");
  EXPECT_TRUE(formplotter->iscale->isEnabled());
  EXPECT_TRUE(formplotter->idif->isEnabled());
  formplotter->iscale->setText("100");
  formplotter->idif->setText("10");
  click(formplotter->butshow);
  EXPECT_TRUE(modals.isEmpty()); // the plot groups are not asked for
  EXPECT_EQ(forminputfile->lines(), QStringList{"     100      10"});
  EXPECT_FALSE(formplotter->isVisible());
  EXPECT_TRUE(forminputfile->isVisible());

  // The 9411 window's box unticked since: the box of the dialect in use decides.
  EditFile2->ipl->setChecked(true);
  EditFile2->ipl->setChecked(false);
  ASSERT_FALSE(formplotter->iscale->isEnabled());
  forminputfile->inputtext->clear();
  formplotter->showAfterLastPhase();
  EXPECT_TRUE(formplotter->iscale->isEnabled());
  click(formplotter->butshow);
  EXPECT_EQ(forminputfile->lines(), QStringList{"     100      10"});

  // Not asked for: straight on to the ICF text window, nothing appended.
  EditFile298->ipl->setChecked(false);
  forminputfile->inputtext->clear();
  forminputfile->hide();
  formplotter->showAfterLastPhase();
  EXPECT_FALSE(formplotter->isVisible());
  EXPECT_TRUE(forminputfile->isVisible());
  EXPECT_TRUE(forminputfile->lines().isEmpty());

  // The 9411 dialect shows the whole window again.
  formver->Version->setItemIndex(0);
  formplotter->showAfterLastPhase();
  EXPECT_TRUE(formplotter->isVisible());
  EXPECT_EQ(hidden(), QStringList());
  QApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(formplotter).join('\n').toStdString(), "");
}

TEST_F(WizardFrame, FrameWindowsShowEveryControlWhole) {
  for (QWidget* w : std::initializer_list<QWidget*>{forminputfile, onecomplete, formplotter}) {
    SCOPED_TRACE(w->metaObject()->className());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(qmtest::layoutFaults(w).join('\n').toStdString(), "");
    w->hide();
  }
}
