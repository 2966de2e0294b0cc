// Documents opened and saved through the main window's File menu: the ICF
// fixtures come back byte for byte, what the user types is in the file, and
// a file that cannot be read leaves the document as it was.
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "document_fixture.h"
#include "platform/ui/radio_group.h"
#include "samples.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

QString fixturePath(const char* name) {
  return QString::fromStdString(qmtest::testDataDir()) + "/icf/" + QString::fromLatin1(name);
}

class OpenSave : public DocumentTest {
protected:
  void open(const QString& file) {
    chooser.openAnswers = {file};
    window->OpenInputControlFile1->trigger();
  }
  void saveAs(const QString& file) {
    chooser.saveAnswers = {file};
    window->Saveas1->trigger();
  }
};

// Files in the layout the program writes: opened and saved under a new name,
// they come back byte for byte.
TEST_F(OpenSave, FixturesComeBackByteForByte) {
  const char* fixtures[] = {"two_phases.in",     "no_phase.in",          "model3.in",
                            "points_regions.in", "model1.in",            "job2_xray_sets.in",
                            "job1_neutron_sets.in", "phase_no_atoms.in", "ipl.in",
                            "job3_neutron.in",   "ties_by_number.in",    "model3.in",
                            "two_phases.in"};
  int n = 0;
  for (const char* name : fixtures) {
    SCOPED_TRACE(name);
    const QString source = fixturePath(name);
    const QByteArray original = bytesOf(source);
    ASSERT_NE(original, "<missing>");
    open(source);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(window->Label194->text(), source);
    EXPECT_EQ(quarnel::currentFileName, QString::fromLatin1(name));
    EXPECT_EQ(window->windowTitle(), "Quarnel 2.3 - Beta - " + QString::fromLatin1(name));
    EXPECT_FALSE(quarnel::fillingControls);
    const QString copy = path(QString("copy%1.in").arg(++n));
    saveAs(copy);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(bytesOf(copy), original);
    EXPECT_EQ(window->Label194->text(), copy);
    EXPECT_EQ(bytesOf(source), original); // the opened file is never written
  }
}

// A document with a file: Save writes to its path and asks nothing; the
// caption names the file until the first commit; New then Save asks for a
// name and leaves the opened file as it was.
TEST_F(OpenSave, SaveAfterOpenWritesToThePathAndNewNeverOverwritesIt) {
  Tformdata& w = *window;
  const QString mine = path("mine.in");
  ASSERT_TRUE(QFile::copy(fixturePath("two_phases.in"), mine));
  open(mine);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  w.Ititle->setText("Retitled");
  w.Save1->trigger();
  EXPECT_TRUE(chooser.saveAsked.isEmpty());
  EXPECT_TRUE(bytesOf(mine).startsWith("Retitled\r\n"));
  EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - mine.in");
  EXPECT_EQ(w.Label194->text(), mine);

  // The first commit (a Refine tick) gives the program's own caption back.
  w.chkzer->setChecked(false); // an untick commits nothing
  EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - mine.in");
  w.chkzer->setChecked(true);
  EXPECT_EQ(w.windowTitle(), "Quarnel 2.4 - Beta");

  const QByteArray opened = bytesOf(mine);
  w.NewInputControlFile1->trigger();
  w.Save1->trigger(); // asks; cancelled
  EXPECT_EQ(chooser.saveAsked.size(), 1);
  EXPECT_EQ(bytesOf(mine), opened);
  EXPECT_EQ(w.Label194->text(), "");
  EXPECT_EQ(quarnel::currentFileName, "New Input File.in");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// What the user typed on page "Phases" and saved at once, without a page
// change or a Refine tick, is in the file.
TEST_F(OpenSave, ValuesTypedOnThePhasesPageAreSavedAtOnce) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  w.paginas->setCurrentWidget(w.TabSheet4);
  w.phsnm->setText("Renamed phase");
  w.x->setText("0.12345");
  saveAs(path("typed.in"));
  const QByteArray saved = bytesOf(path("typed.in"));
  EXPECT_TRUE(saved.contains("Renamed phase")) << saved.toStdString();
  EXPECT_TRUE(saved.contains("0.12345")) << saved.toStdString();

  // The file opened again shows them.
  open(path("typed.in"));
  EXPECT_EQ(w.phsnm->text(), "Renamed phase");
  EXPECT_EQ(w.x->text(), "0.12345");
}

TEST_F(OpenSave, AFileThatCannotBeReadLeavesTheDocument) {
  Tformdata& w = *window;
  open(fixturePath("two_phases.in"));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QStringList rowsBefore = rows();
  const QString caption = w.windowTitle();
  const int phases = theAmostra.numFases();

  for (const QString& bad : {path("missing.in"), [&] {
         QFile f(path("cut.in"));
         f.open(QIODevice::WriteOnly);
         f.write(bytesOf(fixturePath("two_phases.in")).left(200));
         return path("cut.in");
       }()}) {
    SCOPED_TRACE(bad.toStdString());
    errors.clear();
    open(bad);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(rows(), rowsBefore);
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(w.Label194->text(), fixturePath("two_phases.in"));
    EXPECT_EQ(quarnel::currentFileName, "two_phases.in");
    EXPECT_EQ(theAmostra.numFases(), phases);
    EXPECT_FALSE(quarnel::fillingControls);
  }
  // The Refine boxes act again.
  errors.clear();
  const int maxs = theCodewords.maxs();
  w.chkzer->setChecked(!w.chkzer->isChecked());
  EXPECT_NE(theCodewords.maxs(), maxs);
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A document the file cannot carry (an interpolated background without its
// points) shown on page "ICF" does not keep another file from being opened.
TEST_F(OpenSave, AnUncomposableDocumentOnTheIcfPageDoesNotBlockOpen) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  w.optnbckgd->button(2)->click();
  w.paginas->setCurrentWidget(w.TabSheet7); // the user's page change composes and fails
  ASSERT_EQ(errors.size(), 1);
  errors.clear();
  open(fixturePath("two_phases.in"));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - two_phases.in");
  EXPECT_EQ(w.paginas->currentWidget(), w.TabSheet1);
}

// Model 3 makes am, mon1 and mon2 refinable, and their codewords reach the file.
TEST_F(OpenSave, OptionalParametersOfModelThreeReachTheFile) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  w.optnbckgd->button(3)->click();
  w.am->setText("2.5");
  w.CheckBox39->setChecked(true);
  w.CheckBox41->setChecked(true);
  saveAs(path("m3.in"));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QList<QByteArray> lines = bytesOf(path("m3.in")).split('\n');
  bool values = false, codewords = false;
  for (int i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].contains("AM MON1 MON2")) {
      values = lines[i].contains("2.5");
      codewords = lines[i + 1].contains("51.00") && lines[i + 1].contains("61.00") &&
                  lines[i + 1].contains("CODEWORDS");
    }
  }
  EXPECT_TRUE(values);
  EXPECT_TRUE(codewords);
  // Read back: the same rows.
  const QStringList before = rows();
  open(path("m3.in"));
  EXPECT_EQ(rows(), before);
  EXPECT_TRUE(w.CheckBox39->isChecked());
  EXPECT_FALSE(w.CheckBox40->isChecked());
}

} // namespace
