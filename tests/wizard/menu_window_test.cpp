// The wizard's menu window and its small windows as a user meets them: the
// engine dialect loaded from the example store and stored back, new examples
// named and refused, the missing-parameters list accumulating until OK, the
// run dialog and the plotter start with their arguments whole, the example
// chooser, the help topics and the windows that nothing shows.
#include "editor/ui/arqdata.h"
#include "platform/ui/radio_group.h"
#include "tests/wizard/wizard_fixture.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/form3.h"
#include "wizard/ui/form9.h"
#include "wizard/ui/formabout.h"
#include "wizard/ui/formajuref.h"
#include "wizard/ui/formhelp.h"
#include "wizard/ui/formimport.h"
#include "wizard/ui/formnew.h"
#include "wizard/ui/formrefine.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/formsalvou.h"
#include "wizard/ui/formselect.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/mainform.h"
#include "wizard/ui/wizard_state.h"
#include "tests/support/layout_check.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>

using namespace quarnel;
using wizardtest::WizardFrame;

namespace {

QStringList menuTexts(QMenuBar* bar) {
  QStringList out;
  for (QAction* top : bar->actions()) {
    out << top->text();
    for (QAction* a : top->menu()->actions())
      if (!a->isSeparator()) out << "  " + a->text();
  }
  return out;
}

} // namespace

TEST_F(WizardFrame, MenuWindowOffersItsItemsAndButtons) {
  EXPECT_EQ(menuTexts(Mainform->menuBar()),
            QStringList({"&File", "  &Edit Input Control File...", "  Open Input Control File...", "  E&xit",
                         "&Options", "  TARQ &Version...", "  &Create New Example", "&Run", "  Run &TARQ...",
                         "  Run Pl&ivor...", "&Help", "  Quarnel &Help...", "  &About Quarnel..."}));
  EXPECT_EQ(Mainform->editinput->text(), "Edit an input control file");
  EXPECT_EQ(Mainform->openicf->text(), "Open an input control file");
  EXPECT_EQ(Mainform->runtarq->text(), "Run TARQ");
  EXPECT_EQ(Mainform->runplivor->text(), "Run Plivor");
  EXPECT_TRUE(Mainform->intro->text().startsWith("Welcome to Quarnel 2.4 Beta for Windows."));
  EXPECT_TRUE(Mainform->intro->text().endsWith(
      "Choose one of the options on your right or click on Help for information."));

  Mainform->show();
  click(Mainform->openicf);
  Mainform->OpenInputControlFile1->trigger();
  EXPECT_TRUE(modals.isEmpty());
  EXPECT_TRUE(errors.isEmpty());
  click(Mainform->editinput);
  EXPECT_TRUE(formdata->isVisible());

  Mainform->RunTARQ1->trigger();
  click(Mainform->runtarq);
  Mainform->QuarnelHelp1->trigger();
  Mainform->AboutQuarnel1->trigger();
  EXPECT_EQ(modals, QStringList({"TFormRun", "TFormRun", "Tformhelp", "TFormAbout"}));
  EXPECT_FALSE(formnew->isVisible());
  Mainform->CreateNewConfiguration1->trigger();
  EXPECT_TRUE(formnew->isVisible()); // shown without blocking
  EXPECT_EQ(modals.size(), 4);
}

TEST_F(WizardFrame, ExitEndsTheMessageLoop) {
  QEventLoop loop;
  bool ended = false;
  QTimer::singleShot(0, Mainform, [] { Mainform->Exit1->trigger(); });
  QTimer::singleShot(5000, &loop, [&] { loop.exit(7); });
  ended = loop.exec() == 0;
  EXPECT_TRUE(ended);
}

TEST_F(WizardFrame, DialectIs9807UntilTheVersionItemLoadsTheStoredOne) {
  EXPECT_EQ(wizard::versionIndex(), 1);
  EXPECT_FALSE(wizard::dialect9411());
  struct Case {
    const char* ini; // nullptr: no file
    int index;
  };
  const Case cases[] = {
      {nullptr, 0},                                 // no file: "TARQ-9411"
      {"[Settings]\r\nVersion=1\r\n", 1},
      {"[settings]\r\nVERSION = 0\r\n", 0},
      {"[Settings]\r\nVersion=7\r\n", 1},           // past the last item: the last
      {"[Settings]\r\nVersion=-1\r\n", -1},
      {"[Settings]\r\nVersion=-4\r\n", -1},
      {"[Settings]\r\nExampleNames= A\r\n", 0},     // no Version key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini ? c.ini : "no file");
    QFile::remove(iniPath());
    if (c.ini) putIni(c.ini);
    formver->Version->setItemIndex(1);
    modals.clear();
    int shownWith = -2;
    onModal = [&](QDialog&) { shownWith = formver->Version->itemIndex(); };
    Mainform->TARQVersion1->trigger();
    EXPECT_EQ(modals, QStringList{"Tformver"});
    EXPECT_EQ(shownWith, c.index);
    // Closed without OK: the loaded choice stays in force and nothing is stored.
    EXPECT_EQ(wizard::versionIndex(), c.index);
    EXPECT_EQ(ini(), c.ini ? QByteArray(c.ini) : QByteArray("<missing>"));
  }
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WizardFrame, AStoredVersionThatIsNoIntegerIsReportedAndTheDialogStaysShut) {
  putIni("[Settings]\r\nVersion=9807\r\n[Other]\r\nVersion=x\r\n");
  Mainform->TARQVersion1->trigger(); // 9807 past the last item: the last
  EXPECT_EQ(wizard::versionIndex(), 1);
  putIni("[Settings]\r\nVersion=1.0\r\n");
  formver->Version->setItemIndex(0);
  modals.clear();
  Mainform->TARQVersion1->trigger();
  EXPECT_EQ(errors, QStringList{"'1.0' is not a valid integer value"});
  EXPECT_TRUE(modals.isEmpty());
  EXPECT_EQ(wizard::versionIndex(), 0);
}

TEST_F(WizardFrame, VersionOkStoresTheChoiceAndKeepsTheRestOfTheFile) {
  const QByteArray original = "; mine\r\n[Settings]\r\nExampleNames= A\r\nVersion=0\r\n\r\n[A First Parameter Window]\r\nTitle=a;b\r\n";
  putIni(original);
  onModal = [](QDialog&) {
    formver->Version->button(1)->click();
    formver->butok->click();
  };
  Mainform->TARQVersion1->trigger();
  EXPECT_EQ(wizard::versionIndex(), 1);
  QByteArray expected = original;
  expected.replace("Version=0", "Version=1");
  EXPECT_EQ(ini(), expected);
  EXPECT_FALSE(formver->isVisible());

  // A new file gets the section written the Windows way.
  QFile::remove(iniPath());
  onModal = [](QDialog&) { formver->butok->click(); };
  Mainform->TARQVersion1->trigger(); // no file: 9411 is chosen and stored
  EXPECT_EQ(ini(), QByteArray("[Settings]\r\nVersion=0\r\n"));
  EXPECT_TRUE(wizard::dialect9411());
}

TEST_F(WizardFrame, VersionOkThatCannotWriteNamesTheFile) {
  ASSERT_TRUE(QDir(programFolder()).mkdir("quarnel.ini"));
  onModal = [](QDialog&) { formver->butok->click(); };
  Mainform->TARQVersion1->trigger();
  EXPECT_EQ(errors, QStringList{"Unable to write to " + iniPath()});
}

TEST_F(WizardFrame, NewExampleNameIsCleanedAndStartsNewExampleMode) {
  EXPECT_FALSE(wizard::newExampleMode());
  EXPECT_EQ(formnew->examplename->text(), "ExampleName");
  Mainform->CreateNewConfiguration1->trigger();
  formnew->examplename->setText("My quartz-2 (Cu)!");
  click(formnew->butok);
  EXPECT_EQ(formnew->examplename->text(), "Myquartz2Cu");
  EXPECT_EQ(wizard::exampleName(), "Myquartz2Cu");
  EXPECT_TRUE(wizard::newExampleMode());
  EXPECT_FALSE(formnew->isVisible());
  EXPECT_TRUE(Editfile->isVisible());
  EXPECT_TRUE(modals.isEmpty());
  // The list begins with a blank, so the file holds it within quotes.
  EXPECT_EQ(ini(), QByteArray("[Settings]\r\nExampleNames=\" Myquartz2Cu\"\r\n"));

  // The steps' Defaults, Previous and Cancel buttons are hidden; Next stays.
  Editfile->hide();
  for (QDialog* step : {static_cast<QDialog*>(Editfile), static_cast<QDialog*>(EditFile2),
                        static_cast<QDialog*>(EditFile298), static_cast<QDialog*>(EditFile3),
                        static_cast<QDialog*>(EditFile5)}) {
    SCOPED_TRACE(step->metaObject()->className());
    step->show();
    for (const char* name : {"butdefault", "butprev", "butcancel"})
      if (auto* b = step->findChild<QPushButton*>(name)) {
        EXPECT_FALSE(b->isVisible()) << name;
      }
    EXPECT_TRUE(step->findChild<QPushButton*>("butnext")->isVisible());
    step->hide();
  }

  // A second example is appended after a blank.
  formnew->show();
  formnew->examplename->setText("Second");
  click(formnew->butok);
  EXPECT_EQ(ini(), QByteArray("[Settings]\r\nExampleNames=\" Myquartz2Cu Second\"\r\n"));
}

TEST_F(WizardFrame, ATakenOrEmptyExampleNameIsRefusedAndTheDialogStays) {
  const QByteArray original = "[Settings]\r\nExampleNames= Quartz\r\n[Quartz First Parameter Window]\r\nTitle=Q\r\n"
                              "[Empty First Parameter Window]\r\n";
  putIni(original);
  struct Case {
    const char* typed;
    const char* cleaned;
    QStringList missing;
  };
  const Case cases[] = {
      {"Quartz", "Quartz", {"An example with the specified name already exists"}},
      {"quartz", "quartz", {"An example with the specified name already exists"}},
      {"--- !!", "", {"You must specify a name for your example"}},
  };
  formnew->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    modals.clear();
    QStringList listed;
    onModal = [&](QDialog&) {
      listed = error->lines();
      click(error->butok);
    };
    formnew->examplename->setText(c.typed);
    click(formnew->butok);
    EXPECT_EQ(modals, QStringList{"Terror"});
    EXPECT_EQ(listed, c.missing);
    EXPECT_EQ(formnew->examplename->text(), c.cleaned);
    EXPECT_TRUE(formnew->isVisible());
    EXPECT_FALSE(Editfile->isVisible());
    EXPECT_FALSE(wizard::newExampleMode());
    EXPECT_EQ(ini(), original);
    EXPECT_TRUE(error->lines().isEmpty()); // OK emptied the list
  }
  // A name whose first section holds no key is free.
  formnew->examplename->setText("Empty");
  click(formnew->butok);
  EXPECT_TRUE(wizard::newExampleMode());
  // The stored list had lost its leading blank in the file; the new name
  // still follows a blank.
  EXPECT_TRUE(ini().startsWith("[Settings]\r\nExampleNames=Quartz Empty\r\n")) << ini().toStdString();

  click(formnew->butcancel);
  EXPECT_FALSE(formnew->isVisible());
}

TEST_F(WizardFrame, MissingParametersAccumulateUntilOk) {
  FormRun->tarqexec->clear();
  FormRun->filename->setText("quartz.in");
  QStringList shown;
  onModal = [&](QDialog& d) {
    if (&d != error) return;
    shown = error->lines();
    d.close(); // by the title bar: the lines stay
  };
  click(FormRun->butrun);
  EXPECT_EQ(shown, QStringList({"TARQ executable file name", "Output (refined) file name"}));
  FormRun->filename->clear();
  click(FormRun->butrun);
  EXPECT_EQ(shown, QStringList({"TARQ executable file name", "Output (refined) file name",
                                "TARQ executable file name", "ICF file name", "Output (refined) file name"}));
  onModal = [&](QDialog&) {
    shown = error->lines();
    click(error->butok);
  };
  wizard::reportMissing({"One more"});
  EXPECT_EQ(shown.size(), 6);
  EXPECT_EQ(shown.back(), "One more");
  EXPECT_TRUE(error->lines().isEmpty());
  EXPECT_EQ(modals, QStringList({"Terror", "Terror", "Terror"}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WizardFrame, RunDialogStartsTheEngineWithItsThreeNamesWhole) {
  EXPECT_EQ(FormRun->tarqexec->text(), "tarq24k.exe");
  EXPECT_EQ(FormRun->datafilename->text(), "QDATA");
  EXPECT_EQ(FormRun->filename->text(), "");
  EXPECT_EQ(FormRun->outfilename->text(), "");

  const QString record = tmp.filePath("record.txt");
  qputenv("QM_FAKE_RECORD", QFile::encodeName(record));
  // The engine lies in the current folder under a name in capitals, as copied from Windows.
  installFake("talker", workFolder() + "/TARQ24K.EXE");
  FormRun->filename->setText("my quartz.in");
  FormRun->outfilename->setText("my \"quartz\".out");
  FormRun->show();
  click(FormRun->butrun);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(recordedLines(record, 4),
            QStringList({QFileInfo(workFolder()).canonicalFilePath(), "QDATA", "my quartz.in", "my \"quartz\".out"}));
  EXPECT_TRUE(FormRun->isVisible()); // the dialog stays open
  EXPECT_TRUE(modals.isEmpty());

  // A long set of names is passed whole (no limit of 79 characters).
  QFile::remove(record);
  const QString longName = QString(120, 'a') + ".in";
  FormRun->datafilename->clear();
  FormRun->filename->setText(longName);
  click(FormRun->butrun);
  EXPECT_EQ(recordedLines(record, 4),
            QStringList({QFileInfo(workFolder()).canonicalFilePath(), "", longName, "my \"quartz\".out"}));

  // An engine that is not there is named.
  FormRun->tarqexec->setText("nosuch.exe");
  click(FormRun->butrun);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("nosuch.exe")) << errors[0].toStdString();
  qunsetenv("QM_FAKE_RECORD");
}

TEST_F(WizardFrame, RunDialogChooseButtonsFillTheirNames) {
  answers = {tmp.filePath("bin/engine.exe"), tmp.filePath("data/QDATA2"), QString(), tmp.filePath("icf/a.in")};
  QDir(tmp.path()).mkpath("bin");
  QDir(tmp.path()).mkpath("data");
  QDir(tmp.path()).mkpath("icf");
  click(FormRun->Button1);
  click(FormRun->Button2);
  click(FormRun->Button3); // cancelled: nothing changes
  EXPECT_EQ(FormRun->filename->text(), "");
  click(FormRun->Button3);
  EXPECT_EQ(FormRun->tarqexec->text(), tmp.filePath("bin/engine.exe"));
  EXPECT_EQ(FormRun->datafilename->text(), tmp.filePath("data/QDATA2"));
  EXPECT_EQ(FormRun->filename->text(), tmp.filePath("icf/a.in"));
  EXPECT_EQ(FormRun->outfilename->text(), "");
  EXPECT_EQ(wizardtest::QueueChooser::filters, QStringList({"", "", "", ""})); // no filter
}

TEST_F(WizardFrame, RunPlivorStartsThePlotterOnPlotinfoOrNamesIt) {
  const QString record = tmp.filePath("record.txt");
  qputenv("QM_FAKE_RECORD", QFile::encodeName(record));
  Mainform->RunPlivor1->trigger();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("plivor.exe")) << errors[0].toStdString();

  installFake("talker", workFolder() + "/PLIVOR.exe");
  click(Mainform->runplivor);
  EXPECT_EQ(errors.size(), 1);
  EXPECT_EQ(recordedLines(record, 2), QStringList({QFileInfo(workFolder()).canonicalFilePath(), "plotinfo"}));
  qunsetenv("QM_FAKE_RECORD");
}

TEST_F(WizardFrame, ChooserOffersTheStoredExamples) {
  EXPECT_EQ(formselect->example->placeholderText(), "Select Example");
  EXPECT_EQ(wizard::chosenExample(), "");
  putIni("[Settings]\r\nExampleNames= Quartz Corundum\r\n");
  formselect->show();
  ASSERT_EQ(formselect->example->count(), 2);
  EXPECT_EQ(formselect->example->itemText(0), "Quartz");
  EXPECT_EQ(formselect->example->itemText(1), "Corundum");
  EXPECT_EQ(wizard::chosenExample(), "");
  formselect->example->setCurrentIndex(1);
  EXPECT_EQ(wizard::chosenExample(), "Corundum");

  // Shown again after another example was made: the choice stays.
  formselect->hide();
  putIni("[Settings]\r\nExampleNames= Quartz Corundum Rutile\r\n");
  formselect->show();
  EXPECT_EQ(formselect->example->count(), 3);
  EXPECT_EQ(wizard::chosenExample(), "Corundum");

  click(formselect->butok);
  EXPECT_FALSE(formselect->isVisible());
  EXPECT_TRUE(Editfile->isVisible());
}

TEST_F(WizardFrame, HelpShowsOnlyTheLastTopicChosen) {
  EXPECT_EQ(formhelp->memohelp->toPlainText(), "");
  click(formhelp->Button5);
  EXPECT_TRUE(formhelp->memohelp->toPlainText().startsWith("Quarnel 2.3 can be used with TARQ 9411 and TARQ 9807."));
  click(formhelp->Button2);
  EXPECT_EQ(formhelp->memohelp->toPlainText(),
            "If nothing happens when you choose the options 'Run TARQ' or 'Run Plivor', please check if the two "
            "programs were correctly installed in the same directory as Quarnel. The extension for the "
            "executable file (.exe) is also needed (ex.: typing TARQ instead of TARQ.exe won't run the program)");
  click(formhelp->Button3);
  EXPECT_TRUE(formhelp->memohelp->toPlainText().startsWith("Quarnel was developed so that creating ICF's"));
  EXPECT_TRUE(formhelp->memohelp->toPlainText().endsWith("after a file name is specified."));
  click(formhelp->Button4);
  EXPECT_FALSE(formhelp->memohelp->toPlainText().contains("Quarnel was developed so that"));
  EXPECT_TRUE(formhelp->memohelp->toPlainText().contains("9807"));
}

TEST_F(WizardFrame, SmallWindowsStartAsTheProgramMakesThem) {
  EXPECT_EQ(formrefine->maxs->text(), "0");
  EXPECT_EQ(wizard::refinedParameterCount(), "0");
  EXPECT_EQ(formrefine->phasenum->text(), "0");
  EXPECT_EQ(formrefine->atomname->text(), "0");
  EXPECT_EQ(Formsalvou->Label2->text(), "");
  Formsalvou->Label2->setText("Quartz");
  Formsalvou->show();
  click(Formsalvou->Button1);
  EXPECT_FALSE(Formsalvou->isVisible());
  EXPECT_EQ(formnew->modo->itemIndex(), -1);
  EXPECT_FALSE(formnew->modo->isVisibleTo(formnew));

  // Typing stops at the name's 20 characters; a text set by the program is whole.
  formnew->show();
  formnew->examplename->clear();
  QTest::keyClicks(formnew->examplename, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(formnew->examplename->text(), "abcdefghijklmnopqrst");
  formnew->examplename->setText("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(formnew->examplename->text(), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(WizardFrame, TheWindowsNothingShowsBehaveWhenShown) {
  // Form3 answers through the main window's hidden box.
  Form3->show();
  click(Form3->Button2);
  EXPECT_TRUE(formdata->rodar->isChecked());
  EXPECT_FALSE(Form3->isVisible());
  Form3->show();
  click(Form3->Button3);
  EXPECT_FALSE(formdata->rodar->isChecked());

  // Form9's file button uses nothing of the choice.
  answers = {tmp.filePath("plotinfo")};
  Form9->show();
  click(Form9->Button1);
  EXPECT_EQ(Form9->Edit1->text(), "");
  EXPECT_TRUE(answers.empty());

  // The import window takes the phase title of a file's first line.
  writeFile(tmp.filePath("phase.txt"), "N  Quartz low \t\r\nC 4.9 4.9 5.4 90 90 120\r\n");
  writeFile(tmp.filePath("other.txt"), "C 4.9 4.9 5.4 90 90 120\nN Not first\n");
  formdata->phsnm->setText("before");
  answers = {tmp.filePath("other.txt"), tmp.filePath("phase.txt")};
  formimport->show();
  click(formimport->Button1);
  EXPECT_EQ(formdata->phsnm->text(), "before");
  click(formimport->Button1);
  EXPECT_EQ(formdata->phsnm->text(), "Quartz low");

  // The first click into the example after each showing empties it.
  EXPECT_FALSE(formimport->Memo1->toPlainText().isEmpty());
  QTest::mouseClick(formimport->Memo1->viewport(), Qt::LeftButton);
  EXPECT_EQ(formimport->Memo1->toPlainText(), "");
  formimport->Memo1->setPlainText("N typed");
  QTest::mouseClick(formimport->Memo1->viewport(), Qt::LeftButton);
  EXPECT_EQ(formimport->Memo1->toPlainText(), "N typed");
  formimport->hide();
  formimport->show();
  QTest::mouseClick(formimport->Memo1->viewport(), Qt::LeftButton);
  EXPECT_EQ(formimport->Memo1->toPlainText(), "");

  formajuref->show();
  click(formajuref->Button1);
  EXPECT_FALSE(formajuref->isVisible());
  EXPECT_EQ(formajuref->result(), QDialog::Accepted);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(WizardFrame, SmallWindowsShowEveryControlWhole) {
  for (QWidget* w : std::initializer_list<QWidget*>{Mainform, FormRun, formver, formnew, formselect, Formsalvou,
                                                     error, formhelp, FormAbout, formrefine, formajuref, formimport,
                                                     Form3, Form9}) {
    SCOPED_TRACE(w->metaObject()->className());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(qmtest::layoutFaults(w).join('\n').toStdString(), "");
    w->hide();
  }
}
