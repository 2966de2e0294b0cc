// Run > TARQ and Run > Plivor as a user meets them: the two run dialogs, the
// engine run on the open document (the next ICF name, the five arguments, the
// output shown while the engine runs, the read-back after its end, Stop), the
// run on chosen files, the plotter start, Windows programs through wine, and
// the log panel's "screen.dat". Fake programs stand in for the engine, the
// plotter and wine.
#include "tests/editor_ui/document_fixture.h"

#include "layout_check.h"
#include "platform/core/program_folder.h"
#include "samples.h"
#include "tools/ui/form4.h"
#include "tools/ui/form6.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

namespace {

using doctest::DocumentTest;

QString dataPath(const QString& relative) {
  return QString::fromStdString(qmtest::testDataDir()) + QLatin1Char('/') + relative;
}

// The lines of a record written by a fake program; "<missing>" when none.
QStringList linesOf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
  QString text = QString::fromLocal8Bit(f.readAll());
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
}

QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

// With QM_SCREENSHOT_DIR set, a window as it looks is saved there for a look by eye.
void saveShot(QWidget* w, const char* name) {
  const QString shots = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  w->grab().save(shots + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png"));
}

const char* const kFakeVariables[] = {
    "QM_FAKE_TARQ_RECORD", "QM_FAKE_TARQ_RECEIVED", "QM_FAKE_TARQ_GO",    "QM_FAKE_TARQ_REWRITE",
    "QM_FAKE_TARQ_SCREEN", "QM_FAKE_TARQ_CRASH",    "QM_FAKE_TARQ_ERROR", "QM_FAKE_TARQ_EXIT",
    "QM_FAKE_TARQ_QUIET",  "QM_FAKE_RECORD",        "QM_FAKE_GO",         "QM_FAKE_WINE_RECORD"};

class EngineRunWindow : public DocumentTest {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    programs = path(QStringLiteral("program folder"));
    ASSERT_TRUE(QDir().mkpath(programs));
    // The main window takes the engine's place from the program folder.
    platform::setProgramFolderForTests(programs);
    DocumentTest::SetUp();
    form6 = platform::createWindowInstance(quarnel::Form6);
    form4 = platform::createWindowInstance(quarnel::Form4);
    savedPath_ = qgetenv("PATH");
    for (const char* name : kFakeVariables) qunsetenv(name);

    engine = programs + QStringLiteral("/TARQ9807.exe");
    install(QStringLiteral("tarq"), engine);
    record = path(QStringLiteral("tarq-record.txt"));
    qputenv("QM_FAKE_TARQ_RECORD", QFile::encodeName(record));
    work = path(QStringLiteral("my \"work\" folder"));
    ASSERT_TRUE(QDir().mkpath(work));
    data = work + QStringLiteral("/it's my data.dat");
    writeFile(data, "  10.00    0.02   12.00\n");
  }
  void TearDown() override {
    qputenv("PATH", savedPath_);
    for (const char* name : kFakeVariables) qunsetenv(name);
    form4.reset();
    quarnel::Form4 = nullptr;
    form6.reset();
    quarnel::Form6 = nullptr;
    DocumentTest::TearDown();
    platform::setProgramFolderForTests(QString());
  }

  static void install(const QString& fake, const QString& target) {
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("fake_programs/") + fake), target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  static void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(bytes);
  }

  // Opens a copy of an ICF fixture under `name` in the work folder.
  void openCopy(const QString& fixture, const QString& name) {
    const QString target = work + QLatin1Char('/') + name;
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("icf/") + fixture), target));
    chooser.openAnswers = {target};
    window->OpenInputControlFile1->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }

  // The next showing of a run dialog runs `user` on it while it is shown.
  void whenShown(std::function<void(QDialog&)> user) {
    platform::setModalHook([this, user](QDialog& d) {
      ++dialogsShown;
      d.setResult(QDialog::Rejected);
      d.show();
      user(d);
      if (d.isVisible()) d.close();
      return d.result();
    });
  }

  // The interface dialog: a data file chosen (unless empty) and OK pressed.
  void confirmInterfaceRun(const QString& dataFile) {
    whenShown([this, dataFile](QDialog& d) {
      ASSERT_EQ(&d, form6.get());
      if (!dataFile.isEmpty()) {
        chooser.openAnswers = {dataFile};
        form6->Button1->click();
      }
      form6->Button2->click();
    });
  }

  void confirmFileRun(const QString& dataFile, const QString& icf, const QString& output) {
    whenShown([this, dataFile, icf, output](QDialog& d) {
      ASSERT_EQ(&d, form4.get());
      chooser.openAnswers = {dataFile, icf};
      chooser.saveAnswers = {output};
      form4->Button1->click();
      form4->Button4->click();
      form4->Button7->click();
      form4->Button2->click();
    });
  }

  // Runs `onFirstLine` once, when the engine's first printed line shows.
  void whenFirstLineShows(std::function<void()> onFirstLine) {
    auto done = std::make_shared<bool>(false);
    QObject::connect(window->Memo2, &QPlainTextEdit::textChanged, window.get(),
                     [this, done, onFirstLine] {
                       if (*done || !window->Memo2->toPlainText().contains("first line")) return;
                       *done = true;
                       onFirstLine();
                     });
  }

  // What a stopped or refused run must leave as it was.
  struct DocumentState {
    QString caption, currentName, path, title, phaseName;
    QStringList rows;
    bool operator==(const DocumentState&) const = default;
  };
  DocumentState documentState() const {
    return {window->windowTitle(), quarnel::currentFileName, window->Label194->text(),
            window->Ititle->text(), theAmostra.numFases() > 0 ? theAmostra.fases[0].getName() : QString(),
            rows()};
  }

  QString programs, engine, record, work, data;
  std::unique_ptr<quarnel::TForm6> form6;
  std::unique_ptr<quarnel::TForm4> form4;
  int dialogsShown = 0;

private:
  QByteArray savedPath_;
};

TEST_F(EngineRunWindow, InterfaceRunWritesTheNextIcfAndReadsItBackAfterTheEngineEnded) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  ASSERT_EQ(window->Ititle->text(), QStringLiteral("Two phases"));
  // Typed on page "Phases" and not yet stored by any page change.
  window->paginas->setCurrentWidget(window->TabSheet4);
  type(window->phsnm, QStringLiteral("Typed before the run"));

  const QString go = path(QStringLiteral("go"));
  const QString received = path(QStringLiteral("received.in"));
  qputenv("QM_FAKE_TARQ_GO", QFile::encodeName(go));
  qputenv("QM_FAKE_TARQ_RECEIVED", QFile::encodeName(received));
  qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(dataPath(QStringLiteral("icf/model1.in"))));

  struct WhileRunning {
    QString log, label, title, caption;
    bool fileMenu = true, runMenu = true, stopShown = false, icfWritten = false;
  } seen;
  const QString icf = work + QStringLiteral("/al2o3_a.in");
  whenFirstLineShows([&] {
    seen = {window->Memo2->toPlainText(), window->LabelRunning->text(), window->Ititle->text(),
            window->windowTitle(), window->FileMenu->menuAction()->isEnabled(),
            window->RunMenu->menuAction()->isEnabled(), !window->ButtonStop->isHidden(),
            QFileInfo::exists(icf)};
    saveShot(window.get(), "engine_running");
    writeFile(go, "");
  });
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  // While it ran: its first line shown, the menus off, the window saying so.
  EXPECT_EQ(seen.log, QStringLiteral("TARQ fake: first line"));
  EXPECT_EQ(seen.label, QStringLiteral("TARQ is running: al2o3_a.in"));
  EXPECT_FALSE(seen.fileMenu);
  EXPECT_FALSE(seen.runMenu);
  EXPECT_TRUE(seen.stopShown);
  EXPECT_TRUE(seen.icfWritten);
  EXPECT_EQ(seen.title, QStringLiteral("Two phases")); // nothing read back yet

  // The engine got exactly its five arguments, in the data file's folder.
  EXPECT_EQ(linesOf(record), (QStringList{canonical(work), data, icf,
                                          work + QStringLiteral("/al2o3_a.out"), "plotinfo",
                                          "plotinfo.bin"}));
  // The ICF it was given holds what was typed.
  EXPECT_TRUE(bytesOf(received).contains("Typed before the run"));
  EXPECT_EQ(bytesOf(work + QStringLiteral("/al2o3_a.out")),
            QByteArray("listing of ") + QFile::encodeName(icf) + '\n');

  // After its end: the ICF it rewrote is the document, named in the caption.
  EXPECT_EQ(window->Ititle->text(), QStringLiteral("Background from a file"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quarnel 2.3 - Beta - al2o3_a.in"));
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("al2o3_a.in"));
  EXPECT_EQ(window->Label194->text(), icf);
  EXPECT_EQ(window->paginas->currentWidget(), window->TabSheet1);
  EXPECT_EQ(window->ComboBox1->currentIndex(), -1);
  EXPECT_EQ(quarnel::profilePhaseIndex, -1);
  EXPECT_TRUE(window->Memo1->toPlainText().startsWith(QStringLiteral("Background from a file\n")));
  // The log: every printed line whole, the last one without a line end too.
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("TARQ fake: first line\nCYCLE 1\nEND OF RUN"));
  EXPECT_EQ(window->clientHeight(), 630);
  EXPECT_FALSE(window->Button26->isHidden());
  EXPECT_TRUE(window->FileMenu->menuAction()->isEnabled());
  EXPECT_TRUE(window->RunMenu->menuAction()->isEnabled());
  EXPECT_TRUE(window->LabelRunning->isHidden());
  EXPECT_TRUE(window->ButtonStop->isHidden());
  EXPECT_FALSE(window->rodar5->isChecked());
  saveShot(window.get(), "engine_done");
}

TEST_F(EngineRunWindow, NextRunsAdvanceTheNameAndShowTheScreenFileThisRunWrote) {
  openCopy(QStringLiteral("points_regions.in"), QStringLiteral("x_y.in"));
  const QString long300(300, QLatin1Char('x'));
  // An engine that prints nothing and writes its screen to the file.
  qputenv("QM_FAKE_TARQ_QUIET", "1");
  qputenv("QM_FAKE_TARQ_SCREEN", (" CYCLE NUMBER= 1\r\n" + long300 + "\r\n\r\n R-P = 12.5").toLatin1());
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("x_z.in"));
  EXPECT_EQ(window->Memo2->toPlainText(),
            QStringLiteral(" CYCLE NUMBER= 1\n") + long300 + QStringLiteral("\n\n R-P = 12.5"));
  // The second use of the dialog starts with its choice shown and OK enabled.
  whenShown([this](QDialog&) {
    EXPECT_EQ(form6->Edit1->text(), data);
    EXPECT_TRUE(form6->Button2->isEnabled());
    form6->Button2->click();
  });
  // This run writes no "screen.dat": the one of the first run stays unshown.
  qunsetenv("QM_FAKE_TARQ_SCREEN");
  qunsetenv("QM_FAKE_TARQ_QUIET");
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("x_a.in"));
  EXPECT_EQ(linesOf(record).at(2), work + QStringLiteral("/x_a.in"));
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("TARQ fake: first line\nCYCLE 1\nEND OF RUN"));
}

TEST_F(EngineRunWindow, AStoppedRunLeavesTheDocumentAsItWas) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  qputenv("QM_FAKE_TARQ_GO", QFile::encodeName(path(QStringLiteral("never"))));
  qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(dataPath(QStringLiteral("icf/model1.in"))));
  const DocumentState before = documentState();
  whenFirstLineShows([this] { QTest::mouseClick(window->ButtonStop, Qt::LeftButton); });
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(documentState(), before);
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("TARQ fake: first line"));
  EXPECT_TRUE(window->FileMenu->menuAction()->isEnabled());
  EXPECT_TRUE(window->RunMenu->menuAction()->isEnabled());
  EXPECT_TRUE(window->ButtonStop->isHidden());
  EXPECT_FALSE(window->rodar5->isChecked());

  // The next run starts again from the same name.
  qunsetenv("QM_FAKE_TARQ_GO");
  qunsetenv("QM_FAKE_TARQ_REWRITE");
  confirmInterfaceRun(QString());
  window->FromthisFile1->trigger();
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("al2o3_a.in"));
}

TEST_F(EngineRunWindow, AnEngineThatCannotRunIsNamedAndChangesNothing) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  window->Memo2->setPlainText(QStringLiteral("output of an earlier run"));
  writeFile(work + QStringLiteral("/screen.dat"), "screen of an earlier run\r\n");
  const DocumentState before = documentState();
  const QString notFound = QStringLiteral("The program \"%1\" was not found.").arg(engine);
  const QString wineNeeded = QStringLiteral("The program \"%1\" is a Windows program: wine is "
                                            "needed to run it, and wine was not found.")
                                 .arg(engine);
  struct Case {
    const char* name;
    std::function<void()> prepare;
    QString message;
  };
  const Case cases[] = {
      {"missing engine", [this] { QFile::remove(engine); }, notFound},
      {"windows engine without wine",
       [this] {
         writeFile(engine, QByteArray("MZ\x90\x00", 4));
         const QString noWine = path(QStringLiteral("empty bin"));
         QDir().mkpath(noWine);
         qputenv("PATH", QFile::encodeName(noWine));
       },
       wineNeeded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    errors.clear();
    confirmInterfaceRun(data);
    window->FromthisFile1->trigger();
    EXPECT_EQ(errors, QStringList{c.message});
    EXPECT_EQ(documentState(), before);
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/al2o3_a.in")));
    EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("output of an earlier run"));
    EXPECT_EQ(window->clientHeight(), 382);
    EXPECT_TRUE(window->FileMenu->menuAction()->isEnabled());
    EXPECT_FALSE(window->rodar5->isChecked());
    EXPECT_EQ(linesOf(record), QStringList{"<missing>"});

    // The run on chosen files says the same and shows nothing either.
    errors.clear();
    confirmFileRun(data, work + QStringLiteral("/al2o3.in"), work + QStringLiteral("/out.out"));
    window->FromtheFile2->trigger();
    EXPECT_EQ(errors, QStringList{c.message});
    EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("output of an earlier run"));
    EXPECT_FALSE(window->rodar2->isChecked());
  }
}

TEST_F(EngineRunWindow, AnIcfThatCannotBeWrittenStopsTheRunAndKeepsTheName) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  // The current ICF's folder is gone: the run's ICF has nowhere to go.
  const QString gone = path(QStringLiteral("gone folder/al2o3.in"));
  window->Label194->setText(gone);
  const DocumentState before = documentState();
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("Cannot create file ") +
                                path(QStringLiteral("gone folder/al2o3_a.in"))});
  EXPECT_EQ(documentState(), before);
  EXPECT_EQ(linesOf(record), QStringList{"<missing>"});
  EXPECT_FALSE(window->rodar5->isChecked());
}

TEST_F(EngineRunWindow, AWindowsEngineRunsThroughWine) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  writeFile(engine, QByteArray("MZ\x90\x00 a Windows program", 22));
  const QString bin = path(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  install(QStringLiteral("wine"), bin + QStringLiteral("/wine"));
  qputenv("PATH", QFile::encodeName(bin) + ':' + qgetenv("PATH"));
  const QString wineRecord = path(QStringLiteral("wine-record.txt"));
  qputenv("QM_FAKE_WINE_RECORD", QFile::encodeName(wineRecord));

  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(linesOf(wineRecord),
            (QStringList{canonical(work), engine, data, work + QStringLiteral("/al2o3_a.in"),
                         work + QStringLiteral("/al2o3_a.out"), "plotinfo", "plotinfo.bin"}));
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("wine ran"));
  // Nothing rewrote the ICF: the document read back is the one written.
  EXPECT_EQ(window->Ititle->text(), QStringLiteral("Two phases"));
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("al2o3_a.in"));
}

TEST_F(EngineRunWindow, AnEngineThatCrashesIsReportedAndNothingIsReadBack) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(dataPath(QStringLiteral("icf/model1.in"))));
  qputenv("QM_FAKE_TARQ_CRASH", "1");
  const DocumentState before = documentState();
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("TARQ ended abnormally; \"%1/al2o3_a.in\" was not read "
                                               "back. The log panel shows what it reported.")
                                    .arg(work)});
  EXPECT_EQ(documentState(), before);
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("TARQ fake: first line\nCYCLE 1\nEND OF RUN"));
}

TEST_F(EngineRunWindow, RunOnChosenFilesLeavesTheDocumentAndUsesItsOwnFiles) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  const QString outFolder = path(QStringLiteral("out \"put\""));
  ASSERT_TRUE(QDir().mkpath(outFolder));
  const QString otherData = outFolder + QStringLiteral("/other data.dat");
  writeFile(otherData, "x\n");
  const QString icf = path(QStringLiteral("chosen 'input'.in"));
  ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("icf/model1.in")), icf));
  qputenv("QM_FAKE_TARQ_SCREEN", QByteArray("screen of this run\n"));
  const DocumentState before = documentState();

  // The output chosen without an extension gets ".out".
  confirmFileRun(otherData, icf, outFolder + QStringLiteral("/result"));
  window->FromtheFile2->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QString output = outFolder + QStringLiteral("/result.out");
  EXPECT_EQ(window->Label190->text(), otherData);
  EXPECT_EQ(window->Label191->text(), icf);
  EXPECT_EQ(window->Label192->text(), output);
  // Run in the folder of the file chosen last.
  EXPECT_EQ(linesOf(record),
            (QStringList{canonical(outFolder), otherData, icf, output, "plotinfo", "plotinfo.bin"}));
  EXPECT_EQ(documentState(), before);
  // What the engine printed stays in the panel; its "screen.dat" is on disk.
  EXPECT_EQ(window->Memo2->toPlainText(), QStringLiteral("TARQ fake: first line\nCYCLE 1\nEND OF RUN"));
  EXPECT_EQ(bytesOf(outFolder + QStringLiteral("/screen.dat")), QByteArray("screen of this run\n"));
  EXPECT_FALSE(window->rodar2->isChecked());

  // The interface dialog still shows its own data file, and the run uses it.
  qunsetenv("QM_FAKE_TARQ_SCREEN");
  form6->Edit1->setText(data);
  form6->Button2->setEnabled(true);
  confirmInterfaceRun(QString());
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(linesOf(record).at(1), data);
}

TEST_F(EngineRunWindow, CancelledDialogsAndNamesWithoutExtensionRunNothing) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  const DocumentState before = documentState();
  // Cancel in either dialog, after a file was chosen.
  whenShown([this](QDialog&) {
    chooser.openAnswers = {data};
    form6->Button1->click();
    form6->Button3->click();
  });
  window->FromthisFile1->trigger();
  whenShown([this](QDialog&) { form4->Button3->click(); });
  window->FromtheFile2->trigger();
  // OK with a current name that gives no next name.
  for (const char* name : {"noext", ".in"}) {
    quarnel::currentFileName = QString::fromLatin1(name);
    confirmInterfaceRun(data);
    window->FromthisFile1->trigger();
    EXPECT_FALSE(window->rodar5->isChecked());
  }
  quarnel::currentFileName = before.currentName;
  EXPECT_EQ(dialogsShown, 4);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(linesOf(record), QStringList{"<missing>"});
  EXPECT_EQ(documentState(), before);
  EXPECT_FALSE(window->rodar2->isChecked());
  EXPECT_FALSE(window->rodar5->isChecked());
}

TEST_F(EngineRunWindow, ANewDocumentRunsUnderBareNamesInTheCurrentFolder) {
  window->NewInputControlFile1->trigger();
  confirmInterfaceRun(data); // the data file's folder becomes the current one
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(linesOf(record), (QStringList{canonical(work), data, "New Input File_a.in",
                                          "New Input File_a.out", "plotinfo", "plotinfo.bin"}));
  EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/New Input File_a.in")));
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("New Input File_a.in"));
  // The document keeps the whole path of its file.
  EXPECT_EQ(window->Label194->text(), QDir(work).absoluteFilePath(QStringLiteral("New Input File_a.in")));

  // A dialog elsewhere moves the current folder; saves and runs still go
  // where the file is.
  const QString elsewhere = path(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  ASSERT_TRUE(QDir::setCurrent(elsewhere));
  type(window->Ititle, QStringLiteral("Saved after the run"));
  window->Save1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_TRUE(bytesOf(work + QStringLiteral("/New Input File_a.in")).startsWith("Saved after the run\r\n"));
  confirmInterfaceRun(QString());
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(linesOf(record).at(2), QDir(work).absoluteFilePath(QStringLiteral("New Input File_b.in")));
  EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("/New Input File_b.in")));
  EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList());
  EXPECT_EQ(window->Ititle->text(), QStringLiteral("Saved after the run"));
}

TEST_F(EngineRunWindow, ErrorOutputShowsInTheLogPanelInOrderWithTheScreenOutput) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  // Ends with status 0 after its stop message: that message is what the
  // user needs, and the run reads its ICF back as any other.
  qputenv("QM_FAKE_TARQ_ERROR", "STOP END OF FILE TAPE4\n");
  qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(dataPath(QStringLiteral("icf/model1.in"))));
  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(window->Memo2->toPlainText(),
            QStringLiteral("TARQ fake: first line\nCYCLE 1\nSTOP END OF FILE TAPE4\nEND OF RUN"));
  EXPECT_EQ(window->Ititle->text(), QStringLiteral("Background from a file"));
  EXPECT_EQ(quarnel::currentFileName, QStringLiteral("al2o3_a.in"));
}

TEST_F(EngineRunWindow, AnEngineEndingWithAnErrorStatusIsReportedAndNothingIsReadBack) {
  openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
  qputenv("QM_FAKE_TARQ_ERROR", "cannot go on: bad input\n");
  qputenv("QM_FAKE_TARQ_EXIT", "3");
  qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(dataPath(QStringLiteral("icf/model1.in"))));
  qputenv("QM_FAKE_TARQ_SCREEN", "screen of the failed run\n");
  const DocumentState before = documentState();
  const QString panel =
      QStringLiteral("TARQ fake: first line\nCYCLE 1\ncannot go on: bad input\nEND OF RUN");

  confirmInterfaceRun(data);
  window->FromthisFile1->trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("TARQ ended with exit status 3; \"%1/al2o3_a.in\" was "
                                               "not read back. The log panel shows what it reported.")
                                    .arg(work)});
  EXPECT_EQ(documentState(), before);
  EXPECT_EQ(window->Memo2->toPlainText(), panel);
  // The ICF of the run stays on disk as the engine left it.
  EXPECT_EQ(bytesOf(work + QStringLiteral("/al2o3_a.in")), bytesOf(dataPath(QStringLiteral("icf/model1.in"))));
  EXPECT_FALSE(window->rodar5->isChecked());

  // The run on chosen files says so too.
  errors.clear();
  window->Memo2->clear();
  confirmFileRun(data, work + QStringLiteral("/al2o3.in"), work + QStringLiteral("/chosen.out"));
  window->FromtheFile2->trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("TARQ ended with exit status 3. The log panel shows "
                                               "what it reported.")});
  EXPECT_EQ(window->Memo2->toPlainText(), panel);
  EXPECT_EQ(documentState(), before);
  EXPECT_FALSE(window->rodar2->isChecked());
}

TEST_F(EngineRunWindow, PagesTakeNoInputWhileTheEngineRunsAndTakeItAgainAfterEveryEnd) {
  const QString bad = path(QStringLiteral("unreadable.in"));
  writeFile(bad, "A title\r\nnot a line two\r\n");
  struct Case {
    const char* name;
    std::function<void()> prepare;
    bool stop;        // Stop pressed while it runs
    bool reported;    // the end is reported in a message
    bool runs = true; // the engine starts at all
  };
  const Case cases[] = {
      {"finished", [] {}, false, false},
      {"stopped", [] {}, true, false},
      {"crashed", [] { qputenv("QM_FAKE_TARQ_CRASH", "1"); }, false, true},
      {"exit status 3", [] { qputenv("QM_FAKE_TARQ_EXIT", "3"); }, false, true},
      {"unreadable read-back", [bad] { qputenv("QM_FAKE_TARQ_REWRITE", QFile::encodeName(bad)); },
       false, true},
      {"failed to start", [this] { QFile::remove(engine); }, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    openCopy(QStringLiteral("two_phases.in"), QStringLiteral("al2o3.in"));
    window->paginas->setCurrentWidget(window->TabSheet1);
    for (const char* name : kFakeVariables)
      if (qstrcmp(name, "QM_FAKE_TARQ_RECORD") != 0) qunsetenv(name);
    c.prepare();
    const QString go = path(QStringLiteral("go"));
    QFile::remove(go);
    qputenv("QM_FAKE_TARQ_GO", QFile::encodeName(go));

    struct Seen {
      bool pagesEnabled = true, stopEnabled = false, panelEnabled = false, closeEnabled = false;
      bool titleKept = false, icfKept = false, phasesKept = false;
    } seen;
    bool ran = false;
    whenFirstLineShows([&] {
      ran = true;
      const QString title = window->Ititle->text();
      const QString icf = window->Memo1->toPlainText();
      const int phases = theAmostra.numFases();
      // The user types a value, adds a phase and edits the ICF page.
      QTest::keyClicks(window->Ititle, QStringLiteral("typed"));
      QTest::mouseClick(window->Button10, Qt::LeftButton);
      QTest::keyClicks(window->Memo1, QStringLiteral("typed"));
      seen = {window->paginas->isEnabled(),     window->ButtonStop->isEnabled(),
              window->Memo2->isEnabled(),        window->Button26->isEnabled(),
              window->Ititle->text() == title,   window->Memo1->toPlainText() == icf,
              theAmostra.numFases() == phases};
      if (c.stop) QTest::mouseClick(window->ButtonStop, Qt::LeftButton);
      else writeFile(go, "");
    });
    confirmInterfaceRun(data);
    window->FromthisFile1->trigger();
    EXPECT_EQ(ran, c.runs);
    EXPECT_EQ(errors.size(), c.reported ? 1 : 0) << errors.join('\n').toStdString();
    if (c.runs) {
      EXPECT_FALSE(seen.pagesEnabled);
      EXPECT_TRUE(seen.stopEnabled);
      EXPECT_TRUE(seen.panelEnabled);
      EXPECT_TRUE(seen.closeEnabled);
      EXPECT_TRUE(seen.titleKept);
      EXPECT_TRUE(seen.icfKept);
      EXPECT_TRUE(seen.phasesKept);
    }
    // The window is whole again, whatever the end.
    EXPECT_TRUE(window->paginas->isEnabled());
    EXPECT_TRUE(window->FileMenu->menuAction()->isEnabled());
    EXPECT_TRUE(window->RunMenu->menuAction()->isEnabled());
    EXPECT_TRUE(window->ButtonStop->isHidden());
    EXPECT_TRUE(window->LabelRunning->isHidden());
    window->paginas->setCurrentWidget(window->TabSheet1);
    const QString before = window->Ititle->text();
    QTest::keyClicks(window->Ititle, QStringLiteral("!"));
    EXPECT_EQ(window->Ititle->text(), before + QStringLiteral("!"));
    window->paginas->setCurrentWidget(window->TabSheet4);
    const int phases = theAmostra.numFases();
    QTest::mouseClick(window->Button10, Qt::LeftButton);
    EXPECT_EQ(theAmostra.numFases(), phases + 1);

    if (!c.runs) install(QStringLiteral("tarq"), engine);
  }
}

TEST_F(EngineRunWindow, PlotterRunsInTheChosenFilesFolderAndIsWaitedFor) {
  const QString plotter = programs + QStringLiteral("/PLIVOR.exe");
  const QString plotRecord = path(QStringLiteral("plivor-record.txt"));
  qputenv("QM_FAKE_RECORD", QFile::encodeName(plotRecord));
  const QString plots = path(QStringLiteral("plot files"));
  ASSERT_TRUE(QDir().mkpath(plots));
  writeFile(plots + QStringLiteral("/plotinfo"), "x\n");

  // Cancelled: nothing starts, the command stays as it was.
  install(QStringLiteral("talker"), plotter);
  window->RunPlivor1->trigger();
  EXPECT_EQ(window->Edit11->text(), QString());
  EXPECT_EQ(linesOf(plotRecord), QStringList{"<missing>"});

  chooser.openAnswers = {plots + QStringLiteral("/plotinfo")};
  window->RunPlivor1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // Its record is complete when the handler returns: it was waited for.
  EXPECT_EQ(linesOf(plotRecord), (QStringList{canonical(plots), "plotinfo", "pltinfo.bin"}));
  EXPECT_EQ(window->Edit11->text(), QStringLiteral("\"%1\" plotinfo pltinfo.bin").arg(plotter));
  EXPECT_EQ(window->Memo2->toPlainText(), QString()); // the plotter's output is no engine output
  EXPECT_TRUE(window->RunMenu->menuAction()->isEnabled());

  // A plotter that does not end: the pages take no input, Stop ends it.
  qputenv("QM_FAKE_GO", QFile::encodeName(path(QStringLiteral("never"))));
  struct {
    QString label, stop;
    bool pages = true, runMenu = true;
  } seen;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, window.get(), [&] {
    if (window->ButtonStop->isHidden() || !QFileInfo::exists(plotRecord)) return;
    poll.stop();
    seen = {window->LabelRunning->text(), window->ButtonStop->text(), window->paginas->isEnabled(),
            window->RunMenu->menuAction()->isEnabled()};
    QTest::mouseClick(window->ButtonStop, Qt::LeftButton);
  });
  poll.start(20);
  QFile::remove(plotRecord);
  chooser.openAnswers = {plots + QStringLiteral("/plotinfo")};
  window->RunPlivor1->trigger();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(seen.label, QStringLiteral("Plivor is running"));
  EXPECT_EQ(seen.stop, QStringLiteral("Stop Plivor"));
  EXPECT_FALSE(seen.pages);
  EXPECT_FALSE(seen.runMenu);
  EXPECT_TRUE(window->paginas->isEnabled());
  EXPECT_TRUE(window->RunMenu->menuAction()->isEnabled());
  EXPECT_TRUE(window->ButtonStop->isHidden());
  qunsetenv("QM_FAKE_GO");

  // A missing plotter is named; the command stays as it was.
  QFile::remove(plotter);
  window->Edit11->setText(QStringLiteral("earlier"));
  chooser.openAnswers = {plots + QStringLiteral("/plotinfo")};
  window->RunPlivor1->trigger();
  EXPECT_EQ(errors, QStringList{QStringLiteral("The program \"%1\" was not found.").arg(plotter)});
  EXPECT_EQ(window->Edit11->text(), QStringLiteral("earlier"));
}

TEST_F(EngineRunWindow, ScreenFileShowsWholeOrLeavesThePanelAsItWas) {
  const QString folder = work + QLatin1Char('/');
  struct Case {
    const char* name;
    const char* bytes; // nullptr: no file
    QString shown;
  };
  const Case cases[] = {
      {"no file: the panel as it was", nullptr, QStringLiteral("before")},
      {"empty file: an empty panel", "", QString()},
      {"LF and a last line without end", "a\nlast", QStringLiteral("a\nlast")},
      {"CR LF", "a\r\nb\r\n", QStringLiteral("a\nb")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->Button26Click();
    window->setClientHeight(382);
    window->Memo2->setPlainText(QStringLiteral("before"));
    QFile::remove(folder + QStringLiteral("screen.dat"));
    if (c.bytes) writeFile(folder + QStringLiteral("screen.dat"), c.bytes);
    window->ShowScreenOutput(folder);
    EXPECT_EQ(window->Memo2->toPlainText(), c.shown);
    EXPECT_EQ(window->clientHeight(), c.bytes ? 630 : 382);
    EXPECT_EQ(window->Button26->isHidden(), c.bytes == nullptr);
  }
}

TEST_F(EngineRunWindow, InterfaceDialogFillsItsBoxAndTheSharedLabel) {
  EXPECT_EQ(form6->Label1->text(), QStringLiteral("Choose the Data File:"));
  EXPECT_EQ(form6->Button1->text(), QStringLiteral("File.."));
  EXPECT_EQ(form6->Button2->text(), QStringLiteral("OK"));
  EXPECT_EQ(form6->Button3->text(), QStringLiteral("Cancel"));
  EXPECT_FALSE(form6->Edit1->isEnabled());
  EXPECT_FALSE(form6->Button2->isEnabled());
  form6->show();
  QApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(form6.get()), QStringList());
  saveShot(form6.get(), "form6");

  form6->Button1->click(); // cancelled
  EXPECT_FALSE(form6->Button2->isEnabled());
  chooser.openAnswers = {data};
  form6->Button1->click();
  EXPECT_EQ(form6->Edit1->text(), data);
  EXPECT_EQ(window->Label190->text(), data);
  EXPECT_TRUE(form6->Button2->isEnabled());
  EXPECT_EQ(canonical(QDir::currentPath()), canonical(work));
  form6->Button1->click(); // cancelled again: the choice stays
  EXPECT_EQ(form6->Edit1->text(), data);
  EXPECT_TRUE(form6->Button2->isEnabled());
  form6->Button2->click();
  EXPECT_TRUE(window->rodar5->isChecked());
  EXPECT_FALSE(form6->isVisible());
  form6->show();
  form6->Button3->click();
  EXPECT_FALSE(window->rodar5->isChecked());
}

TEST_F(EngineRunWindow, FileDialogEnablesOkOnlyWithAllThreeFiles) {
  EXPECT_EQ(form4->Label1->text(), QStringLiteral("Choose the Data File:"));
  EXPECT_EQ(form4->Label2->text(), QStringLiteral("Choose the Input File:"));
  EXPECT_EQ(form4->Label3->text(), QStringLiteral("Choose the Output File:"));
  for (QLineEdit* e : {form4->Edit1, form4->Edit2, form4->Edit3}) EXPECT_FALSE(e->isEnabled());
  form4->show();
  QApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(form4.get()), QStringList());
  saveShot(form4.get(), "form4");

  const QString icf = work + QStringLiteral("/in.in");
  const QString out = work + QStringLiteral("/run.out");
  chooser.openAnswers = {data, icf};
  chooser.saveAnswers = {out};
  form4->Button1->click();
  EXPECT_FALSE(form4->Button2->isEnabled());
  form4->Button4->click();
  EXPECT_FALSE(form4->Button2->isEnabled());
  form4->Button7->click();
  EXPECT_TRUE(form4->Button2->isEnabled());
  EXPECT_EQ((QStringList{form4->Edit1->text(), form4->Edit2->text(), form4->Edit3->text()}),
            (QStringList{data, icf, out}));
  EXPECT_EQ((QStringList{window->Label190->text(), window->Label191->text(), window->Label192->text()}),
            (QStringList{data, icf, out}));
  form4->Button2->click();
  EXPECT_TRUE(window->rodar2->isChecked());
  form4->show();
  form4->Button3->click();
  EXPECT_FALSE(window->rodar2->isChecked());
}

} // namespace
