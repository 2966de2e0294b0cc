// The main window's CIF handlers driven as a user drives them: a phase
// imported from a CIF file on page "Phases", the chosen phase written as
// "temp.cif" for the structure viewer, and the viewer started on a chosen CIF
// file from Run > Jmol > "From cif File..."; a fake Java runtime stands in for
// the viewer.
#include "tests/editor_ui/document_fixture.h"

#include "answered_dialogs.h"
#include "layout_check.h"
#include "samples.h"
#include "tools/core/phase_cif.h"
#include "tools/ui/form11.h"
#include "tools/ui/form12.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

using doctest::DocumentTest;

QString dataPath(const QString& relative) {
  return QString::fromStdString(qmtest::testDataDir()) + QLatin1Char('/') + relative;
}

class CifWindow : public DocumentTest {
protected:
  void SetUp() override {
    DocumentTest::SetUp();
    form11 = platform::createWindowInstance(quarnel::Form11);
    form12 = platform::createWindowInstance(quarnel::Form12);
    savedPath_ = qgetenv("PATH");
  }
  void TearDown() override {
    qputenv("PATH", savedPath_);
    qunsetenv("QM_FAKE_JAVA_RECORD");
    form12.reset();
    quarnel::Form12 = nullptr;
    form11.reset();
    quarnel::Form11 = nullptr;
    DocumentTest::TearDown();
  }

  void importFile(const QString& file) {
    chooser.openAnswers = {file};
    window->Button24->click();
  }

  // Every atom of a phase as "label|type|mult|x|y|z|B|occupancy".
  static QStringList atoms(const Fase& f) {
    QStringList out;
    for (const Atomo& a : f.atomos)
      out << QStringList{a.getLabel(), a.getScatteringName(), a.getMultiplicity(), a.getX(),
                         a.getY(), a.getZ(), a.getIsoB(), a.getOccupancy()}
                 .join(u'|');
    return out;
  }

  static QStringList items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }

  // A program folder holding the viewer's archive, a PATH whose only Java is
  // the fake one, and a current folder with a blank in its name.
  void prepareViewer(bool withJar = true, bool withJava = true) {
    const QString programs = path(QStringLiteral("program folder"));
    ASSERT_TRUE(QDir().mkpath(programs));
    if (withJar) {
      QFile jar(programs + QStringLiteral("/Jmol.jar"));
      ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
    }
    window->Edit12->setText(programs + QStringLiteral("/TARQ9807.exe"));
    const QString bin = path(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    if (withJava) {
      ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("fake_programs/java")), bin + "/java"));
      QFile::setPermissions(bin + "/java", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", bin.toLocal8Bit());
    record = path(QStringLiteral("java-record.txt"));
    qputenv("QM_FAKE_JAVA_RECORD", record.toLocal8Bit());
    work = path(QStringLiteral("my work"));
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(QDir::setCurrent(work));
  }

  // Answers the phase chooser: picks the item and presses OK, or Cancel.
  void answerChooser(int item, bool ok) {
    platform::setModalHook([this, item, ok](QDialog& d) {
      shownChoices.clear();
      for (int i = 0; i < form12->ComboBox1->count(); ++i)
        shownChoices << form12->ComboBox1->itemText(i);
      if (&d != form12.get()) return int(QDialog::Rejected);
      if (item >= 0) form12->ComboBox1->setCurrentIndex(item);
      (ok ? form12->Button2 : form12->Button3)->click();
      return d.result();
    });
  }

  QStringList recorded() {
    QFile f(record);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLocal8Bit(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  // The next showing of "From cif File..." displays the window and runs `user`
  // on it; a window the user leaves open is closed by its close box.
  void whenFileWindowShown(std::function<void(quarnel::TForm11&)> user) {
    platform::setModalHook([this, user](QDialog& d) {
      ++fileWindowShown;
      EXPECT_EQ(&d, form11.get());
      return qmtest::answerModal(d, [this, &user](QDialog&) { user(*form11); });
    });
  }

  // Waits for the fake runtime's record of `lines` lines (its working folder
  // and its arguments, the last written last).
  QStringList waitForRecord(int lines) {
    for (int i = 0; i < 500 && recorded().size() < lines; ++i) QTest::qWait(20);
    return recorded();
  }

  std::unique_ptr<quarnel::TForm11> form11;
  std::unique_ptr<quarnel::TForm12> form12;
  int fileWindowShown = 0;
  QString record, work;
  QStringList shownChoices;

private:
  QByteArray savedPath_;
};

TEST_F(CifWindow, ImportIntoAnEmptyDocumentAddsThePhaseLikeAddNewPhase) {
  // The codeword rows that "Add new phase" gives an empty document.
  window->Button10->click();
  const QStringList newPhaseRows = rows();
  theAmostra.fases.clear();
  window->ListBox1->clear();
  theCodewords.cutToTitleRow();
  theCodewords.writeTitles();

  importFile(dataPath(QStringLiteral("cif/perovskite.cif")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(theAmostra.numFases(), 1);
  const Fase& f = theAmostra.fases[0];
  EXPECT_EQ(f.getName(), QStringLiteral("Ca Ti O3"));
  EXPECT_EQ(f.getCellA(), QStringLiteral("3.905"));
  EXPECT_EQ(atoms(f), (QStringList{"FE1|FE+3|4|0.25|0.25|0.25|0.0|1.0000",
                                   "O1|O-2|12|0|0.5|0.5|0.0|.950000",
                                   "CA2|CA|1|0|0|0|0.0|1.00000"}));
  EXPECT_EQ(items(window->ListBox1), QStringList{"Ca Ti O3"});
  EXPECT_EQ(window->ListBox1->currentRow(), 0);
  EXPECT_EQ(items(window->ListBox2), (QStringList{"FE1", "O1", "CA2"}));
  EXPECT_EQ(window->ListBox2->currentRow(), 2);
  EXPECT_EQ(window->phsnm->text(), QStringLiteral("Ca Ti O3"));
  EXPECT_EQ(window->fu->text(), QStringLiteral("4"));
  EXPECT_EQ(window->symb->text(), QStringLiteral("P M -3 M"));
  EXPECT_EQ(window->Label57->text(), QStringLiteral("3"));
  EXPECT_EQ(window->Label49->text(), QStringLiteral("1"));
  EXPECT_EQ(window->Edit1->text(), QStringLiteral("CA2"));
  EXPECT_EQ(window->ntyp->text(), QStringLiteral("CA"));
  EXPECT_EQ(window->n->text(), QStringLiteral("1.00000"));
  EXPECT_EQ(window->b->text(), QStringLiteral("0.0"));
  EXPECT_EQ(quarnel::shownPhaseIndex, 0);
  EXPECT_EQ(quarnel::shownAtomIndex, 2);
  EXPECT_EQ(rows(), newPhaseRows);
}

TEST_F(CifWindow, ImportAfterAnOpenedPhaseKeepsItsEditsAndSurvivesSaveAndOpen) {
  chooser.openAnswers = {dataPath(QStringLiteral("icf/two_phases.in"))};
  window->OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const int before = theAmostra.numFases();
  ASSERT_GE(before, 1);
  window->ListBox1->setCurrentRow(0);
  window->phsnm->setText(QStringLiteral("Edited first"));

  importFile(dataPath(QStringLiteral("cif/label_not_first.cif")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(theAmostra.numFases(), before + 1);
  EXPECT_EQ(theAmostra.fases[0].getName(), QStringLiteral("Edited first"));
  const Fase imported = theAmostra.fases.back();
  EXPECT_EQ(imported.getName(), QStringLiteral("Pb S O4"));
  EXPECT_EQ(window->ListBox1->currentRow(), before);
  EXPECT_EQ(window->ListBox1->item(before)->text(), QStringLiteral("Pb S O4"));

  // Written as an ICF and opened again, the imported phase is the same.
  chooser.saveAnswers = {path(QStringLiteral("with import.in"))};
  window->Saveas1->trigger();
  chooser.openAnswers = {path(QStringLiteral("with import.in"))};
  window->OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(theAmostra.numFases(), before + 1);
  EXPECT_EQ(theAmostra.fases.back().getName(), QStringLiteral("Pb S O4"));
  EXPECT_EQ(atoms(theAmostra.fases.back()).size(), 2);
  EXPECT_EQ(theAmostra.fases.back().atomos[0].getLabel(), QStringLiteral("PB1"));
  EXPECT_EQ(theAmostra.fases.back().atomos[0].getScatteringName(), QStringLiteral("PB+2"));
  EXPECT_EQ(theAmostra.fases.back().getSpaceGroup(), QStringLiteral("P"));
}

// A file without atom sites gives a whole phase: its name, cell, formula
// units and space group, no atoms and the refined values of a new phase. It
// saves with the empty atom line of an atomless phase and opens again.
TEST_F(CifWindow, FileWithoutAtomSitesGivesAPhaseThatSavesAndOpens) {
  chooser.openAnswers = {dataPath(QStringLiteral("icf/two_phases.in"))};
  window->OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const int before = theAmostra.numFases();
  const QStringList rowsBefore = table();

  importFile(dataPath(QStringLiteral("cif/cell_only.cif")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(theAmostra.numFases(), before + 1);
  const Fase& added = theAmostra.fases.back();
  EXPECT_EQ(added.getName(), QStringLiteral("Si O2"));
  EXPECT_EQ(added.getCellA(), QStringLiteral("4.913"));
  EXPECT_EQ(added.getCellC(), QStringLiteral("5.405"));
  EXPECT_EQ(added.getCellGamma(), QStringLiteral("120.000"));
  EXPECT_EQ(added.numAtomos(), 0);
  EXPECT_EQ(added.getAtomCountText(), QStringLiteral("0"));
  // Page "Phases" shows the new phase and an empty atom list.
  EXPECT_EQ(window->ListBox1->currentRow(), before);
  EXPECT_EQ(window->ListBox1->item(before)->text(), QStringLiteral("Si O2"));
  EXPECT_EQ(window->phsnm->text(), QStringLiteral("Si O2"));
  EXPECT_EQ(window->fu->text(), QStringLiteral("3"));
  EXPECT_EQ(window->symb->text(), QStringLiteral("P 32 2 1"));
  EXPECT_EQ(window->Label57->text(), QStringLiteral("0"));
  EXPECT_EQ(window->ListBox2->count(), 0);
  EXPECT_FALSE(window->Edit1->isEnabled());
  // The four refined values of a new phase, numbered after the others.
  const QString phase = QString::number(before);
  const int n = static_cast<int>(rowsBefore.size());
  QStringList expectedRows = rowsBefore;
  for (int k = 0; k < 4; ++k)
    expectedRows << QStringLiteral("%1 -1 %2 ").arg(phase, QStringList{"sf", "w", "ap", "nal"}[k]) +
                        QString::number(n + k + 1) + QStringLiteral("1.00");
  EXPECT_EQ(table(), expectedRows);

  chooser.saveAnswers = {path(QStringLiteral("cell only.in"))};
  window->Saveas1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // The atom block of the phase is the one empty line after its space group.
  const QList<QByteArray> saved = bytesOf(path(QStringLiteral("cell only.in"))).split('\n');
  const auto group = std::find_if(saved.begin(), saved.end(),
                                  [](const QByteArray& l) { return l.startsWith("P 32 2 1 "); });
  ASSERT_NE(group, saved.end());
  ASSERT_NE(group + 1, saved.end());
  EXPECT_EQ((group + 1)->trimmed(), QByteArray());
  EXPECT_TRUE((group + 2)->contains("SCALE")) << (group + 2)->toStdString();
  chooser.openAnswers = {path(QStringLiteral("cell only.in"))};
  window->OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  ASSERT_EQ(theAmostra.numFases(), before + 1);
  const Fase& opened = theAmostra.fases.back();
  EXPECT_EQ(opened.getName(), QStringLiteral("Si O2"));
  EXPECT_EQ(opened.numAtomos(), 0);
  EXPECT_EQ(opened.getSpaceGroup(), QStringLiteral("P 32 2 1"));
  EXPECT_EQ(table(), expectedRows);

  // Its cell on page "Phase parameters".
  window->show();
  QApplication::processEvents();
  QTabBar* bar = window->paginas->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(window->paginas->indexOf(window->TabSheet5)).center());
  choosePhase(before);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(window->a->text(), QStringLiteral("4.9130"));
  EXPECT_EQ(window->Edit8->text(), QStringLiteral("4.9130"));
  EXPECT_EQ(window->Edit9->text(), QStringLiteral("5.4050"));
  EXPECT_EQ(window->alpha->text(), QStringLiteral("90.0000"));
  EXPECT_EQ(window->gamma->text(), QStringLiteral("120.0000"));
}

TEST_F(CifWindow, CancelledOrUnusableFilesLeaveTheDocumentAsItWas) {
  window->Button10->click();
  const QStringList rowsBefore = rows();
  QFile bad(path(QStringLiteral("not a phase.cif")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write("# a file of another kind\n_cell_volume 23.5\n");
  bad.close();
  const QString missing = path(QStringLiteral("gone.cif"));
  struct Case {
    QString file;
    QString message; // empty: no message (a cancelled dialog)
  };
  const Case cases[] = {
      {QString(), QString()},
      {bad.fileName(), QStringLiteral("The file \"%1\" gives no phase: it holds no cell, "
                                      "space-group, formula or atom-site value.")
                           .arg(bad.fileName())},
      {missing, QStringLiteral("Cannot open the file \"%1\": ").arg(missing)},
  };
  for (const Case& c : cases) {
    errors.clear();
    importFile(c.file);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(errors.isEmpty());
    } else {
      ASSERT_EQ(errors.size(), 1);
      EXPECT_TRUE(errors[0].startsWith(c.message)) << errors[0].toStdString();
    }
    EXPECT_EQ(theAmostra.numFases(), 1);
    EXPECT_EQ(window->ListBox1->count(), 1);
    EXPECT_EQ(rows(), rowsBefore);
  }
}

TEST_F(CifWindow, ViewerStartsOnTempCifOfTheChosenPhase) {
  importFile(dataPath(QStringLiteral("cif/perovskite.cif")));
  importFile(dataPath(QStringLiteral("cif/label_not_first.cif")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  prepareViewer();
  answerChooser(1, true);
  window->Interface1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(shownChoices, (QStringList{"Ca Ti O3", "Pb S O4"}));
  EXPECT_EQ(bytesOf(work + QStringLiteral("/temp.cif")), PhaseCifText(&theAmostra.fases[1]));
  EXPECT_FALSE(window->rodarJmol->isChecked());
  EXPECT_EQ(waitForRecord(4), (QStringList{QFileInfo(work).canonicalFilePath(), "-jar",
                                     path(QStringLiteral("program folder")) + "/Jmol.jar",
                                     "temp.cif"}));
}

TEST_F(CifWindow, ViewerShowsThePhaseAsTypedOnThePages) {
  importFile(dataPath(QStringLiteral("cif/perovskite.cif")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  // Typed on page "Phases" for the shown atom CA2 and its phase, stored by
  // no page change.
  window->paginas->setCurrentWidget(window->TabSheet4);
  type(window->phsnm, QStringLiteral("Typed name"));
  type(window->x, QStringLiteral("0.1234"));
  const QString caption = window->windowTitle();
  prepareViewer();
  answerChooser(0, true);
  window->Interface1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(shownChoices, QStringList{"Typed name"});
  const QByteArray cif = bytesOf(work + QStringLiteral("/temp.cif"));
  EXPECT_TRUE(cif.contains("\nCA2 CA 1 ? 0.1234 ")) << cif.toStdString();
  EXPECT_EQ(cif, PhaseCifText(&theAmostra.fases[0]));
  EXPECT_EQ(window->windowTitle(), caption);
}

TEST_F(CifWindow, CancelWritesNothingAndNoPhaseWritesOnlyTheHeading) {
  prepareViewer();
  answerChooser(-1, false);
  window->Interface1->trigger();
  EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/temp.cif")));
  EXPECT_FALSE(window->rodarJmol->isChecked());

  // An empty document: OK writes the three heading lines and starts nothing.
  answerChooser(-1, true);
  window->Interface1->trigger();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(shownChoices, QStringList());
  EXPECT_EQ(bytesOf(work + QStringLiteral("/temp.cif")), PhaseCifText(nullptr));
  EXPECT_FALSE(window->rodarJmol->isChecked());
  QTest::qWait(200);
  EXPECT_FALSE(QFileInfo::exists(record));
}

TEST_F(CifWindow, AMissingViewerOrJavaIsReportedByName) {
  importFile(dataPath(QStringLiteral("cif/perovskite.cif")));
  prepareViewer(/*withJar=*/false, /*withJava=*/true);
  answerChooser(0, true);
  window->Interface1->trigger();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], QStringLiteral("The structure viewer \"%1/Jmol.jar\" was not found.")
                           .arg(path(QStringLiteral("program folder"))));
  EXPECT_FALSE(window->rodarJmol->isChecked());

  errors.clear();
  QFile jar(path(QStringLiteral("program folder/Jmol.jar")));
  ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
  jar.close();
  QFile::remove(path(QStringLiteral("bin/java")));
  window->Interface1->trigger();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], QStringLiteral("The program \"java\" was not found."));
  EXPECT_EQ(bytesOf(work + QStringLiteral("/temp.cif")), PhaseCifText(&theAmostra.fases[0]));
  EXPECT_FALSE(window->rodarJmol->isChecked());
}

TEST_F(CifWindow, FromCifFileWindowHasItsControlsAndEnablesOkOnceAFileIsChosen) {
  quarnel::TForm11& w = *form11;
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Jmol"));
  EXPECT_EQ(w.size(), QSize(498, 176));
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Choose the cif File:"));
  EXPECT_EQ(w.Button1->text(), QStringLiteral("File.."));
  EXPECT_EQ(w.Button2->text(), QStringLiteral("OK"));
  EXPECT_EQ(w.Button3->text(), QStringLiteral("Cancel"));
  EXPECT_TRUE(w.Edit1->text().isEmpty());
  EXPECT_FALSE(w.Edit1->isEnabled());
  EXPECT_TRUE(w.Edit1->isReadOnly());
  EXPECT_FALSE(w.Button2->isEnabled());
  w.show();
  QApplication::processEvents();
  EXPECT_TRUE(qmtest::layoutFaults(&w).isEmpty()) << qmtest::layoutFaults(&w).join('\n').toStdString();
  w.hide();

  const QString file = path(QStringLiteral("my work/a b.cif"));
  std::deque<QString> answers{QString(), file, QString()};
  QStringList filters;
  platform::setFileChooser(std::make_unique<qmtest::QueueChooser>(answers, filters));
  whenFileWindowShown([&](quarnel::TForm11& d) {
    d.Button1->click(); // cancelled: nothing chosen yet
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    EXPECT_FALSE(d.Button2->isEnabled());
    d.Button1->click();
    EXPECT_EQ(d.Edit1->text(), file);
    EXPECT_TRUE(d.Button2->isEnabled());
    d.Button1->click(); // cancelled again: the earlier choice stays
    EXPECT_EQ(d.Edit1->text(), file);
    EXPECT_TRUE(d.Button2->isEnabled());
  });
  window->FromcifFile1->trigger();
  EXPECT_EQ(filters, QStringList(3, QStringLiteral("cif (*.cif);;all files (*)")));
  // Shown again, the window still holds the file and OK is enabled at once.
  whenFileWindowShown([&](quarnel::TForm11& d) {
    EXPECT_EQ(d.Edit1->text(), file);
    EXPECT_TRUE(d.Button2->isEnabled());
  });
  window->FromcifFile1->trigger();
  EXPECT_EQ(fileWindowShown, 2);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// OK starts the viewer on the chosen file, named whole though it holds a
// blank, with the archive of the program folder; Cancel starts nothing.
TEST_F(CifWindow, FromCifFileOkStartsTheViewerOnTheChosenFileAndCancelStartsNothing) {
  prepareViewer();
  const QString file = work + QStringLiteral("/anglesite 'a'.cif");
  ASSERT_TRUE(QFile::copy(dataPath(QStringLiteral("cif/perovskite.cif")), file));
  const QString other = path(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(other));

  chooser.openAnswers = {file};
  whenFileWindowShown([](quarnel::TForm11& d) {
    d.Button1->click();
    d.Button3->click();
  });
  window->FromcifFile1->trigger();
  QTest::qWait(200);
  EXPECT_FALSE(QFileInfo::exists(record));
  EXPECT_FALSE(form11->isVisible());

  // OK from another current folder: the file is given by its full name.
  ASSERT_TRUE(QDir::setCurrent(other));
  whenFileWindowShown([](quarnel::TForm11& d) { d.Button2->click(); });
  window->FromcifFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(form11->result(), int(QDialog::Accepted));
  EXPECT_FALSE(form11->isVisible());
  EXPECT_EQ(waitForRecord(4), (QStringList{QFileInfo(other).canonicalFilePath(), "-jar",
                                           path(QStringLiteral("program folder")) + "/Jmol.jar", file}));
}

TEST_F(CifWindow, FromCifFileNamesAMissingViewerOrJavaAndStaysOpen) {
  const QString file = dataPath(QStringLiteral("cif/perovskite.cif"));
  struct Case {
    bool jar, java;
    QString message;
  };
  const Case cases[] = {
      {false, true, QStringLiteral("The structure viewer \"%1/Jmol.jar\" was not found.")
                        .arg(path(QStringLiteral("program folder")))},
      {true, false, QStringLiteral("The program \"java\" was not found.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    QDir(path(QStringLiteral("program folder"))).removeRecursively();
    QDir(path(QStringLiteral("bin"))).removeRecursively();
    prepareViewer(c.jar, c.java);
    errors.clear();
    chooser.openAnswers = {file};
    bool openAfterOk = false;
    whenFileWindowShown([&](quarnel::TForm11& d) {
      d.Button1->click();
      d.Button2->click();
      openAfterOk = d.isVisible();
    });
    window->FromcifFile1->trigger();
    EXPECT_EQ(errors, QStringList{c.message});
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(form11->result(), int(QDialog::Rejected));
  }
}

} // namespace
