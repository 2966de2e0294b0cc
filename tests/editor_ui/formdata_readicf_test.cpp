// Opening an ICF in the main window: controls, lists, model, codeword table,
// caption and the reactions of the option groups; failed opens change nothing.
#include "editor/core/document.h"
#include "editor/core/icf_reader.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_instance.h"
#include "samples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

QString fixturePath(const char* name) {
  return QString::fromStdString(qmtest::testDataDir() + "/icf/") + QString::fromLatin1(name);
}

QByteArray fixtureBytes(const char* name) {
  QFile f(fixturePath(name));
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

QString cell(QTableWidget* grid, int r, int c) {
  const QTableWidgetItem* item = grid->item(r, c);
  return item ? item->text() : QString();
}

const RefineMember& member(const QVector<RefineMember>& members, const char* name) {
  for (const RefineMember& m : members)
    if (m.name == QLatin1String(name)) return m;
  throw std::runtime_error(std::string("no member ") + name);
}

class ReadIcfWindow : public ::testing::Test {
protected:
  void SetUp() override {
    dialog = platform::createWindowInstance(formostrel);
    window = platform::createWindowInstance(formdata);
    platform::setModalHook([this](QDialog& d) {
      if (&d == formostrel) {
        ++dialogRuns;
        dialogChoices = {formostrel->optias->itemIndex(), formostrel->optfondo->itemIndex()};
        fillingDuringDialog = fillingControls;
      }
      return int(QDialog::Accepted);
    });
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
  }
  void TearDown() override {
    // Leave the document as the program starts with it.
    theCodewords.cutToTitleRow();
    theCodewords.setRow(0, CodewordRow{});
    theAmostra = Amostra();
    currentFileName.clear();
    shownPhaseIndex = -1;
    shownAtomIndex = 0;
    internalStandardPhase = 0;
    excludedRegionCount = 0;
    backgroundPointCount = 0;
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    window.reset();
    formdata = nullptr;
    dialog.reset();
    formostrel = nullptr;
  }

  // Writes a file into the temporary folder and returns its path.
  QString writeFile(const char* name, const QByteArray& bytes) {
    const QString path = tmp.path() + u'/' + QString::fromLatin1(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
  }

  QTemporaryDir tmp;
  std::unique_ptr<Tformostrel> dialog;
  std::unique_ptr<Tformdata> window;
  int dialogRuns = 0;
  std::pair<int, int> dialogChoices{-2, -2};
  bool fillingDuringDialog = false;
  QStringList errors;
};

TEST_F(ReadIcfWindow, TwoPhasesFillTheWindowTheModelAndTheTable) {
  Tformdata& w = *formdata;
  const QString path = fixturePath("two_phases.in");
  w.ReadICF(path);

  EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - two_phases.in");
  EXPECT_EQ(currentFileName, "two_phases.in");
  EXPECT_EQ(w.Label194->text(), path);
  EXPECT_FALSE(fillingControls);
  EXPECT_FALSE(w.paginas->isHidden());
  EXPECT_EQ(shownPhaseIndex, 0);
  EXPECT_EQ(shownAtomIndex, 0);
  EXPECT_EQ(w.Ititle->text(), "Two phases");
  EXPECT_EQ(w.Label49->text(), "2");

  // Lists and selections.
  ASSERT_EQ(w.ListBox1->count(), 2);
  EXPECT_EQ(w.ListBox1->item(1)->text(), "Hexagonal");
  EXPECT_EQ(w.ListBox1->currentRow(), 0);
  ASSERT_EQ(w.ListBox3->count(), 2);
  EXPECT_EQ(w.ListBox3->currentRow(), 0);
  ASSERT_EQ(w.ListBox2->count(), 3);
  EXPECT_EQ(w.ListBox2->item(2)->text(), "Zr1");
  EXPECT_EQ(w.ListBox2->currentRow(), 0);

  // The first phase and its first atom.
  EXPECT_EQ(w.phsnm->text(), "Barium titanate");
  EXPECT_EQ(w.Label57->text(), "3");
  EXPECT_EQ(w.fu->text(), "4");
  EXPECT_EQ(w.symb->text(), "P m -3 m");
  EXPECT_TRUE(w.phsnm->isEnabled());
  EXPECT_TRUE(w.Button8->isEnabled());
  EXPECT_EQ(w.Edit1->text(), "Ba");
  EXPECT_EQ(w.m->text(), "4");
  EXPECT_EQ(w.ntyp->text(), "BA+2");
  EXPECT_EQ(w.x->text(), "0.25000");
  EXPECT_EQ(w.cx->text(), "31.00");
  EXPECT_TRUE(w.chkatx->isChecked() && w.chkaty->isChecked() && w.chkatz->isChecked());
  EXPECT_FALSE(w.Combox->isHidden());
  EXPECT_EQ(w.Combox->currentText(), "1.00");
  EXPECT_FALSE(w.chkcb0->isChecked());
  EXPECT_TRUE(w.Combob0->isHidden());
  EXPECT_TRUE(w.Edit1->isEnabled());

  // Page "Phase parameters" shows the first phase.
  EXPECT_EQ(w.a->text(), "5.4307");
  EXPECT_TRUE(w.chkca->isChecked() && w.chkcb->isChecked() && w.chkcc->isChecked());
  EXPECT_TRUE(w.comboa->isEnabled());
  EXPECT_EQ(w.ca->text(), "21.00");
  EXPECT_FALSE(w.CheckBox25->isChecked());  // scale fixed in the file
  EXPECT_FALSE(w.combosf->isEnabled());
  EXPECT_EQ(w.cs->text(), ".00");

  // Global codewords: zer refined as parameter 1.
  EXPECT_TRUE(w.chkzer->isChecked());
  EXPECT_FALSE(w.Combozer->isHidden());
  EXPECT_EQ(w.Combozer->currentText(), "1.00");
  EXPECT_EQ(w.flzer->text(), "11.00");
  EXPECT_FALSE(w.chkdisp->isChecked());
  EXPECT_TRUE(w.Combodisp->isHidden());

  // Model and table.
  ASSERT_EQ(theAmostra.numFases(), 2);
  EXPECT_EQ(theAmostra.fases[1].numAtomos(), 2);
  EXPECT_EQ(theCodewords.maxsText(), "9");
  EXPECT_EQ(w.maxs->text(), "9");
  EXPECT_EQ(w.maxscaixa->text(), "9");
  EXPECT_EQ(theCodewords.rows(), ParseIcf(fixtureBytes("two_phases.in")).codewordRows);
  EXPECT_EQ(theCodewords.FindCodeword(1, 1, "occ0", 2), "80.50");
}

TEST_F(ReadIcfWindow, GlobalFilingOfLines8And10) {
  Tformdata& w = *formdata;
  w.ReadICF(fixturePath("no_phase.in"));
  for (const char* name : {"disp", "back1", "back2", "back3"}) {
    const RefineMember& m = member(w.globalMembers, name);
    EXPECT_TRUE(m.box->isChecked()) << name;
    EXPECT_FALSE(m.combo->isHidden()) << name;
    EXPECT_EQ(m.combo->currentText(), "1.00") << name;
  }
  for (const char* name : {"zer", "back4", "am"}) {
    const RefineMember& m = member(w.globalMembers, name);
    EXPECT_FALSE(m.box->isChecked()) << name;
    EXPECT_TRUE(m.combo->isHidden()) << name;
  }
  EXPECT_EQ(w.fback2->text(), "31.00");
  ASSERT_EQ(theCodewords.rowCount(), 5);
  EXPECT_EQ(theCodewords.row(3), (CodewordRow{"-1", "-1", "back2", "31.00"}));
  EXPECT_EQ(theCodewords.row(0), (CodewordRow{"Phase", "Atom", "Parameter", "Value"}));
  // No phase: nothing of a phase or an atom is enabled.
  EXPECT_FALSE(w.Button8->isEnabled());
  EXPECT_FALSE(w.phsnm->isEnabled());
  EXPECT_FALSE(w.Edit1->isEnabled());
  EXPECT_EQ(w.ListBox1->count(), 0);
}

TEST_F(ReadIcfWindow, InternalStandardAndTitleKeptTo65Characters) {
  Tformdata& w = *formdata;
  w.ReadICF(fixturePath("phase_no_atoms.in"));
  EXPECT_EQ(internalStandardPhase, 1);
  QByteArray text = fixtureBytes("no_phase.in");
  text.replace("No phase", QByteArray(80, 'T'));
  w.ReadICF(writeFile("long title.in", text));
  EXPECT_EQ(w.Ititle->text(), QString(65, u'T'));
  EXPECT_EQ(internalStandardPhase, 0);
  EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - long title.in");
}

TEST_F(ReadIcfWindow, PhysicallyBasedBackgroundOpensTheDialogWithTheFilesChoices) {
  Tformdata& w = *formdata;
  w.ReadICF(fixturePath("model3.in"));
  EXPECT_EQ(w.optnbckgd->itemIndex(), 3);
  EXPECT_EQ(dialogRuns, 1);
  EXPECT_EQ(dialogChoices, std::make_pair(1, 2));
  EXPECT_TRUE(fillingDuringDialog);
  EXPECT_EQ(formostrel->optias->itemIndex(), 1);
  EXPECT_EQ(w.am->text(), "1.2500");
  EXPECT_EQ(w.mon2->text(), ".0600");
  const RefineMember& am = member(w.globalMembers, "am");
  EXPECT_TRUE(am.box->isChecked());
  EXPECT_FALSE(am.combo->isHidden());
  EXPECT_EQ(w.back1->text(), "10.5");
  EXPECT_EQ(member(w.globalMembers, "back1").combo->currentText(), "0.50");
  // Phase output "3": ipc2 with the second choice.
  EXPECT_TRUE(w.ipc2->isChecked());
  EXPECT_TRUE(w.RadioButton4->isChecked());
  // Reading the same model again opens no dialog: the item does not change.
  w.ReadICF(fixturePath("model3.in"));
  EXPECT_EQ(dialogRuns, 1);
}

TEST_F(ReadIcfWindow, FlagsJobTypeAndPlotLine) {
  Tformdata& w = *formdata;
  ASSERT_TRUE(w.ipc2->isChecked());
  w.ReadICF(fixturePath("model1.in"));
  // Column 3 "1": ipc1 ticked and ipc2 unticked, so a save keeps "1".
  EXPECT_TRUE(w.ipc1->isChecked());
  EXPECT_FALSE(w.ipc2->isChecked());
  EXPECT_FALSE(w.RadioButton3->isEnabled());  // ipc2's reaction ran
  EXPECT_TRUE(w.iplst1->isChecked() && w.iplst2->isChecked() && w.plotbig->isChecked());
  EXPECT_EQ(w.optnbckgd->itemIndex(), 1);
  EXPECT_EQ(w.optiabsr->itemIndex(), 2);
  EXPECT_EQ(w.iscale->text(), "20");
  EXPECT_EQ(w.idif->text(), "10");
  EXPECT_EQ(dialogRuns, 0);

  w.ReadICF(fixturePath("job2_xray_sets.in"));
  EXPECT_EQ(w.optjobtyp->itemIndex(), 2);
  EXPECT_TRUE(w.thmin->isEnabled());  // the job type's reaction ran
  EXPECT_EQ(w.thmin->text(), "10.00");
  EXPECT_EQ(w.Label28->text(), "3");
  ASSERT_EQ(w.scat2->rowCount(), 3);
  EXPECT_EQ(cell(w.scat2, 0, 0), "1");
  EXPECT_EQ(cell(w.scat2, 0, 1), "Cu");
  EXPECT_EQ(cell(w.scat2, 0, 13), "1.191");
  EXPECT_EQ(cell(w.scat2, 1, 0), "0");
  EXPECT_EQ(cell(w.scat2, 1, 1), "Ba");
  ASSERT_EQ(w.datascat->rowCount(), 4);
  EXPECT_EQ(cell(w.datascat, 2, 0), "2");
  EXPECT_EQ(cell(w.datascat, 2, 2), "40.25");
  EXPECT_EQ(cell(w.datascat, 3, 0), "");
}

TEST_F(ReadIcfWindow, PointsAndRegionsOfTheFileOnly) {
  Tformdata& w = *formdata;
  w.ReadICF(fixturePath("points_regions.in"));
  EXPECT_EQ(w.optnbckgd->itemIndex(), 2);
  ASSERT_EQ(w.StringGrid1->rowCount(), 5);
  EXPECT_EQ(cell(w.StringGrid1, 0, 0), "Position");
  EXPECT_EQ(cell(w.StringGrid1, 3, 1), "60.");
  EXPECT_EQ(cell(w.StringGrid1, 4, 0), "");
  EXPECT_EQ(backgroundPointCount, 3);
  EXPECT_TRUE(w.Button4->isEnabled());
  ASSERT_EQ(w.StringGrid3->rowCount(), 4);
  EXPECT_EQ(cell(w.StringGrid3, 0, 1), "High");
  EXPECT_EQ(cell(w.StringGrid3, 2, 0), "60.1");
  EXPECT_EQ(excludedRegionCount, 2);
  EXPECT_TRUE(w.Button21->isEnabled());

  w.ReadICF(fixturePath("no_phase.in"));
  EXPECT_EQ(w.StringGrid1->rowCount(), 2);
  EXPECT_EQ(w.StringGrid3->rowCount(), 2);
  EXPECT_EQ(backgroundPointCount, 0);
  EXPECT_EQ(excludedRegionCount, 0);
  EXPECT_FALSE(w.Button21->isEnabled());
  EXPECT_FALSE(w.Button4->isEnabled());
}

TEST_F(ReadIcfWindow, NoAtomControlsOfThePreviousDocumentStay) {
  Tformdata& w = *formdata;
  w.ReadICF(fixturePath("two_phases.in"));
  ASSERT_TRUE(w.chkatx->isChecked());
  w.ReadICF(fixturePath("phase_no_atoms.in"));
  EXPECT_TRUE(w.phsnm->isEnabled());
  EXPECT_EQ(w.phsnm->text(), "Empty phase");
  EXPECT_EQ(w.ListBox2->count(), 0);
  EXPECT_FALSE(w.Edit1->isEnabled());
  EXPECT_FALSE(w.chkatx->isChecked());
  EXPECT_FALSE(w.chkatx->isEnabled());
  EXPECT_TRUE(w.Combox->isHidden());
  EXPECT_EQ(w.x->text(), "");
  EXPECT_TRUE(w.CheckBox25->isChecked());
  EXPECT_TRUE(w.combosf->isEnabled());

  w.ReadICF(fixturePath("two_phases.in"));
  ASSERT_TRUE(w.chkca->isChecked());
  w.ReadICF(fixturePath("no_phase.in"));
  EXPECT_FALSE(w.phsnm->isEnabled());
  EXPECT_EQ(w.phsnm->text(), "");
  EXPECT_FALSE(w.chkca->isChecked());
  EXPECT_FALSE(w.comboa->isEnabled());
  EXPECT_FALSE(w.chkatx->isChecked());
  EXPECT_FALSE(w.Button8->isEnabled());
  EXPECT_EQ(theAmostra.numFases(), 0);
}

TEST_F(ReadIcfWindow, FailedReadsChangeNothing) {
  Tformdata& w = *formdata;
  const QString good = fixturePath("two_phases.in");
  w.ReadICF(good);
  const std::vector<CodewordRow> rows = theCodewords.rows();

  QList<QByteArray> lines = fixtureBytes("two_phases.in").split('\n');
  const auto join = [](const QList<QByteArray>& ls) { return ls.join('\n'); };
  QList<QByteArray> abc = lines;
  abc[5] = "     abc                                                 PARAMS REFINED\r";
  QList<QByteArray> atoms = lines;
  atoms[11] = "   x   4 1.0000  .00 .00 .00                             #ATMS #FU AFQPA PREFDIR\r";
  const std::pair<QString, QString> cases[] = {
      {tmp.path() + "/missing.in", "Cannot open file"},
      {writeFile("cut.in", join(lines.mid(0, 7)) + '\n'), "The file ends after line 7"},
      {writeFile("abc.in", join(abc)), "'abc' is not a valid integer value"},
      {writeFile("atoms.in", join(atoms)), "'x' is not a valid integer value"},
  };
  for (const auto& [path, message] : cases) {
    errors.clear();
    const QString& file = path; // clang 14 refuses to capture a structured binding
    platform::guarded([&] { w.ReadICF(file); });
    ASSERT_EQ(errors.size(), 1) << path.toStdString();
    EXPECT_TRUE(errors[0].contains(message)) << errors[0].toStdString();
    EXPECT_FALSE(fillingControls);
    EXPECT_EQ(w.windowTitle(), "Quarnel 2.3 - Beta - two_phases.in");
    EXPECT_EQ(currentFileName, "two_phases.in");
    EXPECT_EQ(w.Label194->text(), good);
    EXPECT_EQ(theCodewords.rows(), rows);
    EXPECT_EQ(theAmostra.numFases(), 2);
    EXPECT_EQ(w.ListBox1->count(), 2);
    EXPECT_EQ(w.phsnm->text(), "Barium titanate");
  }
  // The reading form without a path takes Label194.
  w.Label194->setText(fixturePath("no_phase.in"));
  w.ReadICF();
  EXPECT_EQ(currentFileName, "no_phase.in");
}

// Opening each file in turn in one window and composing it again gives the
// file back: every value reached its control, and nothing of the file read
// before leaks into the next.
TEST_F(ReadIcfWindow, OpenThenComposeGivesEveryFileBack) {
  Tformdata& w = *formdata;
  for (const char* name :
       {"two_phases.in", "no_phase.in", "model3.in", "points_regions.in", "model1.in",
        "job2_xray_sets.in", "job1_neutron_sets.in", "phase_no_atoms.in", "ipl.in",
        "job3_neutron.in", "ties_by_number.in", "model3.in", "two_phases.in"}) {
    w.ReadICF(fixturePath(name));
    w.WriteICF();
    QString expected = QString::fromLatin1(fixtureBytes(name));
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    expected.chop(1);
    EXPECT_EQ(w.Memo1->toPlainText().toStdString(), expected.toStdString()) << name;
  }
  // An older file is composed in the engine's layout.
  w.ReadICF(fixturePath("older_model3.in"));
  w.WriteICF();
  const QStringList lines = w.Memo1->toPlainText().split(u'\n');
  ASSERT_EQ(lines.size(), 13);
  EXPECT_EQ(lines[2].toStdString(), "   1   2                                                 LINE 2.2");
  EXPECT_EQ(lines[9].toStdString(), "  1.2500   .0500   .0600                                 AM MON1 MON2");
}

} // namespace
