// Whole passes through the wizard's real windows, as a user goes through
// them, saved from the ICF text window: the 9807 dialect with two phases (the
// second the internal standard), one scattering set given by coefficients and
// the line-printer plot, and the 9411 dialect with one phase and the plotter
// lines. Each saved file equals a file composed by hand; the 9807 file then
// opens in the editor's main window with every value, phase, atom and
// codeword in place. Then a table of passes over the background models, a
// scattering set given by a table of points, excluded regions and a pattern
// calculation, in both dialects where the dialect has the case: each file is
// read by the editor's ICF reader in the engine's layout with every value in
// place, and the editor's writer takes the document read.
#include "editor/core/codeword_table.h"
#include "editor/core/document.h"
#include "editor/core/icf_reader.h"
#include "editor/core/icf_writer.h"
#include "editor/core/model.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/radio_group.h"
#include "tests/editor/qstring_print.h"
#include "tests/wizard/wizard_fixture.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile4.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/error_form.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/forminputfile.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/onecomplete.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

using namespace quarnel;
using wizardtest::WizardFrame;

namespace {

QByteArray fixture(const char* name) {
  return QByteArray::fromStdString(qmtest::readFileBytes(qmtest::testDataDir() + "/wizard/" + name));
}

void choose(platform::RadioGroup* g, int item) { g->button(item)->click(); }

// Texts typed into edits, by the edits' names, in the window given.
void fill(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts) {
  for (const auto& [name, text] : texts) {
    auto* e = window->findChild<QLineEdit*>(name);
    ASSERT_NE(e, nullptr) << name;
    ASSERT_TRUE(e->isEnabled()) << name;
    e->setText(QString::fromLatin1(text));
  }
}

class WholePass : public WizardFrame {
protected:
  void SetUp() override {
    WizardFrame::SetUp();
    // Any missing-parameters report is a failure of the pass: recorded and answered.
    onModal = [this](QDialog& d) {
      if (&d == error) {
        reports << error->lines();
        click(error->butok);
      }
    };
  }
  void TearDown() override {
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    WizardFrame::TearDown();
  }

  // One atom in the atom window: Defaults first, then the texts given.
  void atom(std::initializer_list<std::pair<const char*, const char*>> texts) {
    ASSERT_TRUE(fatoms->isVisible());
    click(fatoms->butdef);
    fill(fatoms, texts);
    click(fatoms->butnext);
  }

  QStringList reports;
};

} // namespace

TEST_F(WholePass, Dialect9807TwoPhasesAndAScatteringSet) {
  formver->Version->setItemIndex(1);

  // Step one.
  Editfile->show();
  fill(Editfile, {{"Ititle", "Silicon and quartz, Cu K-alpha"}, {"nphase", "2"}, {"nexclude", "0"},
                  {"nscatter", "1"}, {"isphase", "2"}});
  choose(Editfile->optjobtyp, 0);
  choose(Editfile->optnprof, 5);
  choose(Editfile->optnbckgd, 0);
  choose(Editfile->optinstrm, 0);
  choose(Editfile->optipref, 1);
  choose(Editfile->optiabsr, 1);
  choose(Editfile->optasym, 0);
  choose(Editfile->optidata, 0);
  click(Editfile->butnext);

  // Step two.
  ASSERT_TRUE(EditFile298->isVisible());
  for (QCheckBox* box : {EditFile298->iot, EditFile298->ipl, EditFile298->ipc1, EditFile298->lst}) box->click();
  fill(EditFile298, {{"lambda1", "1.5406"}, {"lambda2", "1.5444"}, {"ratio", ".5000"}, {"bkpos", "90.0000"},
                     {"wdt", "8.0000"}, {"cthm", ".8009"}, {"tmr", "1.0000"}, {"rlim", "35.0000"}, {"sw", "0.0000"}});
  click(EditFile298->butnext);

  // Step three.
  ASSERT_TRUE(EditFile3->isVisible());
  fill(EditFile3, {{"mcycle", "5"}, {"eps", ".10"}, {"relax1", ".95"}, {"relax2", ".95"}, {"relax3", ".95"},
                   {"relax4", ".95"}});
  click(EditFile3->butnext);

  // Step four: the zero point and two background coefficients refined.
  ASSERT_TRUE(EditFile5->isVisible());
  fill(EditFile5, {{"zer", ".0000"},     {"disp", "-.0183"},    {"transp", ".0000"},  {"p", ".0000"},
                   {"q", ".0000"},       {"r", "1.0000"},       {"t", ".0000"},       {"flgzer", "11.00"},
                   {"back1", "38.6419"}, {"back2", "116.9530"}, {"back3", ".0000"},   {"back4", ".0000"},
                   {"back5", ".0000"},   {"back6", ".0000"},    {"fback1", "21.00"},  {"fback2", "31.00"},
                   {"fback3", ".0000"},  {"fback4", ".0000"},   {"fback5", ".0000"},  {"fback6", ".0000"}});
  click(EditFile5->butnext);

  // The scattering set, by its coefficients.
  ASSERT_TRUE(EditFile4->isVisible());
  ASSERT_TRUE(onecomplete->isVisible());
  fill(EditFile4, {{"nam", "O2-"}, {"dfp", ".2"}, {"dfpp", ".3"}, {"aw", "15.9994"}});
  choose(EditFile4->RadioGroup1, 0);
  click(EditFile4->Button1);
  fill(EditFile4, {{"a1", "4.1916"}, {"b1", "12.8573"}, {"a2", "1.6397"}, {"b2", "4.1724"}, {"a3", "1.5267"},
                   {"b3", "47.0179"}, {"a4", "-20.307"}, {"b4", "-0.01404"}, {"c", "21.9412"}});
  EXPECT_EQ(EditFile4->butok->text(), "Finish");
  click(EditFile4->butok);
  EXPECT_FALSE(EditFile4->isVisible());
  EXPECT_EQ(onecomplete->ProgressBar1->value(), 100);
  click(onecomplete->Button1);

  // Phase 1, silicon: one atom.
  ASSERT_TRUE(EditPhase->isVisible());
  EXPECT_EQ(EditPhase->Label5->text(), "1");
  EXPECT_EQ(EditPhase->Label7->text(), "2");
  EXPECT_TRUE(EditPhase->wtis->isHidden()); // phase 2 is the internal standard
  fill(EditPhase, {{"phsnm", "Silicon"}, {"n", "1"}, {"fu", "8"}, {"pref1", "1.00"}, {"pref2", "0.00"},
                   {"pref3", "0.00"}, {"symb", "f d -3 m"}, {"afqpa", "1.0"}});
  click(EditPhase->butatoms);
  EXPECT_EQ(fatoms->butnext->text(), "Finish");
  atom({{"label", "Si"}, {"m", "8"}, {"ntyp", "si"}, {"x", "0.12500"}, {"y", "0.12500"}, {"z", "0.12500"},
        {"b", "0.45"}, {"cb", "41.00"}});
  ASSERT_TRUE(formfur->isVisible());
  fill(formfur, {{"sf", "0.0012"}, {"q", "0.0"},     {"u", "0.01"},     {"v", "-0.01"},     {"w", "0.02"},
                 {"ct", "0.0"},    {"a", "5.4309"},  {"b", "5.4309"},   {"c", "5.4309"},    {"alpha", "90.0000"},
                 {"beta", "90.0000"}, {"gamma", "90.0000"}, {"cs", "51.00"}, {"cq", ".00"}, {"cu", ".00"},
                 {"cv", ".00"},    {"cw", "61.00"},  {"cct", ".00"},    {"ca", "71.00"}});
  click(formfur->butnext);
  ASSERT_TRUE(formfur2->isVisible());
  EXPECT_EQ(formfur2->Label9->text(), "G1 = 1.000 for no preferred orientation");
  EXPECT_FALSE(formfur2->ncl->isEnabled()); // pseudo-Voigt: NA and NB of the low side only
  fill(formfur2, {{"g1", "1.0"}, {"g2", "0.0"}, {"p", "0.0"}, {"nal", "0.5"}, {"nbl", "0.0"}, {"cnal", "81.00"}});
  click(formfur2->butfin);

  // Phase 2, quartz, the internal standard: two atoms and its weight.
  ASSERT_TRUE(EditPhase->isVisible());
  EXPECT_EQ(EditPhase->Label5->text(), "2");
  EXPECT_FALSE(EditPhase->wtis->isHidden());
  fill(EditPhase, {{"phsnm", "Quartz"}, {"n", "2"}, {"fu", "3"}, {"pref1", "0.00"}, {"pref2", "0.00"},
                   {"pref3", "1.00"}, {"symb", "p 32 2 1"}, {"afqpa", "1"}, {"wtis", "25.0"}});
  click(EditPhase->butatoms);
  atom({{"label", "Si1"}, {"m", "3"}, {"ntyp", "si"}, {"x", "0.4697"}, {"y", "0.0"}, {"z", "0.3333"}, {"b", "0.5"},
        {"cx", "91.00"}});
  atom({{"label", "O1"}, {"m", "6"}, {"ntyp", "o2-"}, {"x", "0.4135"}, {"y", "0.2669"}, {"z", "0.1191"},
        {"b", "1"}, {"cb", "101.00"}});
  // The further windows keep the first phase's values: what differs is typed.
  ASSERT_TRUE(formfur->isVisible());
  fill(formfur, {{"sf", "0.0005"}, {"cs", "111.00"}, {"cw", ".00"}, {"a", "4.9134"}, {"b", "4.9134"},
                 {"c", "5.4052"}, {"gamma", "120.0000"}, {"ca", "121.00"}, {"cb", "121.00"}, {"cc", "131.00"}});
  click(formfur->butnext);
  fill(formfur2, {{"cnal", ".00"}});
  click(formfur2->butfin);

  // After the last phase: the line-printer part of the plotter window, then
  // the ICF text window, saved.
  EXPECT_FALSE(EditPhase->isVisible());
  ASSERT_TRUE(formplotter->isVisible());
  EXPECT_TRUE(formplotter->ifobs->isHidden());
  fill(formplotter, {{"iscale", "100"}, {"idif", "10"}});
  click(formplotter->butshow);
  ASSERT_TRUE(forminputfile->isVisible());
  const QString path = workFolder() + "/quartz.in";
  answers = {path};
  click(forminputfile->Button1);
  EXPECT_EQ(readFile(path).toStdString(), fixture("pass_9807.in").toStdString());
  EXPECT_EQ(FormRun->filename->text(), path);

  // The editor opens the file with everything in place.
  answers = {path};
  formdata->OpenInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(formdata->Ititle->text(), "Silicon and quartz, Cu K-alpha");
  EXPECT_EQ(formdata->lambda1->text(), "1.5406");
  EXPECT_EQ(formdata->rlim->text(), "35.0000");
  EXPECT_EQ(formdata->mcycle->text(), "5");
  EXPECT_EQ(formdata->disp->text(), "-.0183");
  EXPECT_EQ(formdata->back2->text(), "116.9530");
  EXPECT_EQ(formdata->optnprof->itemIndex(), 5);
  EXPECT_EQ(formdata->optiabsr->itemIndex(), 1);
  EXPECT_EQ(formdata->optipref->itemIndex(), 1);
  EXPECT_TRUE(formdata->ipl->isChecked());
  EXPECT_EQ(formdata->iscale->text(), "100");
  EXPECT_EQ(formdata->idif->text(), "10");

  ASSERT_EQ(theAmostra.numFases(), 2);
  const Fase& si = theAmostra.fases[0];
  const Fase& qz = theAmostra.fases[1];
  const auto phaseTexts = [](const Fase& f, std::initializer_list<int> which) {
    QStringList out;
    for (int i : which) out << f.text(i);
    return out;
  };
  const std::initializer_list<int> phaseValues = {Fase::kName,     Fase::kAtomCount, Fase::kFormulaUnits,
                                                  Fase::kAfqpa,    Fase::kPrefDir1,  Fase::kPrefDir2,
                                                  Fase::kPrefDir3, Fase::kWtis,      Fase::kSpaceGroup,
                                                  Fase::kScale,    Fase::kFwhmW,     Fase::kCellA,
                                                  Fase::kCellC,    Fase::kCellGamma, Fase::kG1,
                                                  Fase::kNaLow};
  EXPECT_EQ(phaseTexts(si, phaseValues), QStringList({"Silicon", "1", "8", "1.0", "1.00", "0.00", "0.00", "",
                                                      "F D -3 M", "0.0012", "0.02", "5.4309", "5.4309", "90.0000",
                                                      "1.0", "0.5"}));
  EXPECT_EQ(phaseTexts(qz, phaseValues), QStringList({"Quartz", "2", "3", "1.", "0.00", "0.00", "1.00", "25.0",
                                                      "P 32 2 1", "0.0005", "0.02", "4.9134", "5.4052", "120.0000",
                                                      "1.0", "0.5"}));
  ASSERT_EQ(si.numAtomos(), 1);
  ASSERT_EQ(qz.numAtomos(), 2);
  const auto atomTexts = [](const Atomo& a) {
    QStringList out;
    for (int i = Atomo::kLabel; i <= Atomo::kOccupancy; ++i) out << a.text(i);
    return out;
  };
  EXPECT_EQ(atomTexts(si.atomos[0]),
            QStringList({"Si", "8", "SI", "0.12500", "0.12500", "0.12500", "0.45", "1.00000"}));
  EXPECT_EQ(atomTexts(qz.atomos[0]), QStringList({"Si1", "3", "SI", "0.4697", "0.0", "0.3333", "0.5", "1.00000"}));
  EXPECT_EQ(atomTexts(qz.atomos[1]), QStringList({"O1", "6", "O2-", "0.4135", "0.2669", "0.1191", "1.", "1.00000"}));

  // Every codeword, numbered 1 to 13 as typed: phase, atom, parameter, codeword.
  EXPECT_EQ(theCodewords.maxs(), 13);
  QStringList table;
  for (int r = 1; r < theCodewords.rowCount(); ++r) {
    const CodewordRow& row = theCodewords.row(r);
    table << QStringList{row.phase, row.atom, row.parameter, row.value}.join(' ');
  }
  EXPECT_EQ(table, QStringList({"-1 -1 zer 11.00", "-1 -1 back1 21.00", "-1 -1 back2 31.00", "0 0 b0 41.00",
                                "0 -1 sf 51.00", "0 -1 w 61.00", "0 -1 a 71.00", "0 -1 nal 81.00", "1 0 x 91.00",
                                "1 1 b0 101.00", "1 -1 sf 111.00", "1 -1 a b 121.00", "1 -1 c 131.00"}));
}

TEST_F(WholePass, Dialect9411OnePhaseAndThePlotterLines) {
  formver->Version->setItemIndex(0);

  // Step one: Pearson VII, one excluded region, no scattering set.
  Editfile->show();
  fill(Editfile, {{"Ititle", "Corundum, Cu K-alpha"}, {"nphase", "1"}, {"nexclude", "1"}, {"nscatter", "0"},
                  {"isphase", "0"}});
  choose(Editfile->optjobtyp, 0);
  choose(Editfile->optnprof, 6);
  choose(Editfile->optnbckgd, 0);
  choose(Editfile->optinstrm, 0);
  choose(Editfile->optipref, 0);
  choose(Editfile->optiabsr, 0);
  click(Editfile->butnext);

  // Step two: the line-printer plot and the plot file asked for.
  ASSERT_TRUE(EditFile2->isVisible());
  for (QCheckBox* box : {EditFile2->iot, EditFile2->ipl, EditFile2->ipc2, EditFile2->ipl2, EditFile2->iplst1})
    box->click();
  fill(EditFile2, {{"lambda1", "1.5406"}, {"lambda2", "1.5444"}, {"ratio", ".5"}, {"bkpos", "40.0"}, {"wdt", "8.0"},
                   {"cthm", ".8009"}, {"tmr", "1.0"}, {"rlim", "35.0"}});
  click(EditFile2->butnext);

  // Step three with the excluded region.
  fill(EditFile3, {{"mcycle", "10"}, {"eps", ".1"}, {"relax1", ".9"}, {"relax2", ".9"}, {"relax3", ".9"},
                   {"relax4", ".9"}, {"alow", "10.0"}, {"ahigh", "20.0"}});
  click(EditFile3->butnext);

  // Step four as its Defaults fill it (three background coefficients refined).
  ASSERT_TRUE(EditFile5->isVisible());
  click(EditFile5->butdefault);
  click(EditFile5->butnext);
  EXPECT_FALSE(EditFile4->isVisible());
  click(onecomplete->Button1);

  // The phase: two atoms; the absorption factor is asked for though this
  // dialect does not write it; the orientation typed without points.
  ASSERT_TRUE(EditPhase->isVisible());
  fill(EditPhase, {{"phsnm", "Corundum"}, {"n", "2"}, {"fu", "6"}, {"pref1", "0"}, {"pref2", "0"}, {"pref3", "1"},
                   {"symb", "r -3 c"}, {"afqpa", "1.0"}});
  click(EditPhase->butatoms);
  atom({{"label", "Al"}, {"m", "12"}, {"ntyp", "al+3"}, {"x", "0"}, {"y", "0"}, {"z", "0.3522"}, {"b", "0.3"},
        {"n", "1"}, {"cz", "51.00"}});
  atom({{"label", "O"}, {"m", "18"}, {"ntyp", "o"}, {"x", "0.3062"}, {"y", "0"}, {"z", "0.25"}, {"b", "0.35"},
        {"n", "1.0"}, {"cx", "61.00"}});
  ASSERT_TRUE(formfur->isVisible());
  fill(formfur, {{"sf", "0.001"}, {"q", "0.0"},    {"u", "0.02"},   {"v", "-0.02"},  {"w", "0.01"},
                 {"ct", "0.0"},   {"a", "4.7588"}, {"b", "4.7588"}, {"c", "12.992"}, {"alpha", "90"},
                 {"beta", "90"},  {"gamma", "120"}, {"cs", "11.00"}, {"cq", ".00"},   {"cu", ".00"},
                 {"cv", ".00"},   {"cw", "21.00"}, {"cct", ".00"},  {"ca", "71.00"}, {"cb", "71.00"},
                 {"cc", "81.00"}});
  click(formfur->butnext);

  // Pearson VII: every mixing input empty and open; two codewords left empty.
  ASSERT_TRUE(formfur2->isVisible());
  EXPECT_EQ(formfur2->Label7->text(), "Icorr=Iobs(G2+(1-G2)*exp[-G1*Alphak^2]");
  EXPECT_EQ(formfur2->cnch->text(), "");
  click(formfur2->Button1);
  fill(formfur2, {{"g2", "1.0"}, {"nal", "1.5"}, {"nbl", "0.01"}, {"ncl", "0.0"}, {"nah", "1.5"}, {"nbh", "0.0"},
                  {"nch", "0.0"}, {"a", "0.0"}, {"cnal", "91.00"}, {"cncl", ".00"}, {"cnbl", ".00"},
                  {"cnah", ".00"}, {"cnbh", ".00"}});
  click(formfur2->butfin);

  // After the phase: the plotter window, then the ICF text window.
  EXPECT_FALSE(EditPhase->isVisible());
  ASSERT_TRUE(formplotter->isVisible());
  ASSERT_TRUE(formplotter->iscale->isEnabled());
  ASSERT_TRUE(formplotter->ifobs->isEnabled());
  fill(formplotter, {{"iscale", "100"}, {"idif", "10"}});
  choose(formplotter->ifobs, 2);
  choose(formplotter->ifcalc, 1);
  choose(formplotter->ifrefl, 1);
  choose(formplotter->ifdiff, 1);
  choose(formplotter->ifb, 1);
  click(formplotter->butshow);
  ASSERT_TRUE(forminputfile->isVisible());
  const QString path = workFolder() + "/corundum";
  answers = {path};
  click(forminputfile->Button1);
  EXPECT_EQ(readFile(path + ".in").toStdString(), fixture("pass_9411.in").toStdString());
  EXPECT_EQ(FormRun->outfilename->text(), path + ".out");
}

// ---------------------------------------------------------------------------

namespace {

// A 9411 file in the 9807 layout, as the engine's own conversion gives it:
// LINE 2 gains the asymmetry (0) before the roughness and the data format (0)
// and internal standard (0) after it; the eleven flags of LINE 3 go to their
// 9807 columns; LINE 4 loses its comment; an atom line's type moves from
// columns 5-8 to the columns of NTYP (11-14), the multiplicity left blank.
// Every other line is the same in both dialects, the counts line of a phase
// included (two counts, 8 blanks, three orientation values).
QByteArray in9807Layout(const QByteArray& file9411) {
  QStringList lines = QString::fromLatin1(file9411).split("\r\n");
  for (QString& l : lines) {
    if (l.endsWith("LINE 2")) {
      const auto field = [&](int i) { return l.mid(4 * i, 4); };
      QString converted;
      for (int i = 0; i < 8; ++i) converted += field(i);
      l = converted + "   0" + field(8) + "   0   0" + QString(9, ' ') + "LINE 2.1";
    } else if (l.endsWith("LINE 3")) {
      l = l.left(5) + ' ' + l.mid(5, 5) + ' ' + l.mid(10, 1) + "0000 000" + QString(36, ' ') + "LINE 3";
    } else if (l.endsWith("LINE 4")) {
      l = l.left(64);
    } else if (l.endsWith("  x y z B N")) {
      l = l.left(4) + QString(6, ' ') + l.mid(4, 4) + "  " + l.mid(16, 40) + "  LBL M NTYP x y z B So";
    }
  }
  return lines.join("\r\n").toLatin1();
}

// Every field of the global values, by name, for readable comparisons.
QStringList described(const IcfGlobals& g) {
  QStringList out;
  const auto pairs = [](const std::vector<IcfPair>& v) {
    QStringList t;
    for (const IcfPair& p : v) t << p.first + ' ' + p.second;
    return t.join(", ");
  };
  out << "title " + g.Ititle << "label49 " + g.Label49 << "lambda " + QStringList{g.lambda1, g.lambda2, g.ratio}.join(' ');
  out << QString("choices %1 %2 %3 %4 %5 %6 %7 %8 standard %9")
             .arg(g.optjobtyp)
             .arg(g.optnprof)
             .arg(g.optnbckgd)
             .arg(g.optinstrm)
             .arg(g.optipref)
             .arg(g.optasym)
             .arg(g.optiabsr)
             .arg(g.optidata)
             .arg(g.internalStandardPhase);
  QString flags;
  for (bool f : {g.iot, g.ipl, g.ipc1, g.ipc2, g.RadioButton3, g.RadioButton4, g.mat, g.nxt, g.lst, g.ecalst2,
                 g.ecalst3, g.ipl1, g.ipl2, g.iplst1, g.iplst2, g.ploss, g.plcal, g.plpol, g.plcom, g.pldis, g.plam,
                 g.plotbig})
    flags += f ? '1' : '0';
  out << "flags " + flags;
  out << "line 4 " + QStringList{g.bkpos, g.wdt, g.cthm, g.tmr, g.rlim, g.sw}.join('|');
  out << "line 5 " + QStringList{g.mcycle, g.eps, g.relax1, g.relax2, g.relax3, g.relax4, g.thmin, g.step, g.thmax}.join('|');
  out << "points " + pairs(g.backgroundPoints) << "regions " + pairs(g.excludedRegions);
  for (const IcfScatteringSet& set : g.scatteringSets)
    out << "set " + QStringList{set.mode, set.nam, set.dfp, set.dfpp, set.aw, set.a1, set.a2, set.a3, set.a4, set.b1,
                                set.b2, set.b3, set.b4, set.c}.join('|') + " pairs " + pairs(set.pairs);
  out << "globals " + QStringList{g.zer, g.disp, g.transp, g.p, g.Edit14, g.r, g.t}.join('|');
  out << "background " + QStringList{g.back1, g.back2, g.back3, g.back4, g.back5, g.back6}.join('|');
  out << "am mon " + QStringList{g.am, g.mon1, g.mon2}.join('|');
  out << QString("physically based %1 %2").arg(g.optias).arg(g.optfondo);
  out << "line printer " + g.iscale + ' ' + g.idif;
  return out;
}

struct PassCase {
  const char* name;
  int version;    // 0: dialect 9411, 1: dialect 9807
  int jobType;    // 0 X-ray, 2 pattern calculation
  int background; // 0 refined, 2 points, 3 physically based
  bool regions;   // two excluded regions
  bool pointSet;  // one scattering set given by a table of points
};

void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

const PassCase kPasses[] = {
    {"RefinedBackground9411", 0, 0, 0, false, false},
    {"RefinedBackground9807", 1, 0, 0, false, false},
    {"BackgroundPoints9411", 0, 0, 2, false, false},
    {"BackgroundPoints9807", 1, 0, 2, false, false},
    {"PhysicallyBasedBackground9807", 1, 0, 3, false, false},
    {"ScatteringSetOfPoints9411", 0, 0, 0, false, true},
    {"ScatteringSetOfPoints9807", 1, 0, 0, false, true},
    {"ExcludedRegions9411", 0, 0, 0, true, false},
    {"ExcludedRegions9807", 1, 0, 0, true, false},
    {"PatternCalculation9411", 0, 2, 0, false, false},
    {"PatternCalculation9807", 1, 2, 0, false, false},
};

const std::vector<IcfPair> kPoints = {{"20.0", "100.0"}, {"60.0", "80.0"}, {"100.0", "90.0"}};
const std::vector<IcfPair> kRegions = {{"10.0", "12.5"}, {"140.0", "180.0"}};
const std::vector<IcfPair> kSetPoints = {{"0.0", "10.0"}, {"0.1", "8.5"}, {"0.2", "6.1"}};

class PassTable : public WholePass, public testing::WithParamInterface<PassCase> {
protected:
  // A codeword typed into `edit`, numbered in the order typed, and the row
  // the codeword table then holds for it.
  void refine(QLineEdit* edit, int phase, int atom, const char* parameter) {
    ASSERT_TRUE(edit->isEnabled()) << parameter;
    const QString codeword = QString::number(rows.size() + 1) + "1.00";
    edit->setText(codeword);
    rows << QString("%1 %2 %3 %4").arg(phase).arg(atom).arg(parameter, codeword);
  }
  QStringList rows;
};

} // namespace

TEST_P(PassTable, SavedFileIsReadByTheEditorWithEveryValueInPlace) {
  const PassCase& c = GetParam();
  const bool v9807 = c.version == 1;
  const bool calculation = c.jobType == 2;
  const bool coefficients = c.background == 0 || c.background == 3;
  formver->Version->setItemIndex(c.version);

  // Step one: the 9411 dialect needs no asymmetry and no data format.
  Editfile->show();
  fill(Editfile, {{"Ititle", "Quartz, one pass"}, {"nphase", "1"}, {"nexclude", c.regions ? "2" : "0"},
                  {"nscatter", c.pointSet ? "1" : "0"}, {"isphase", "1"}});
  choose(Editfile->optjobtyp, c.jobType);
  choose(Editfile->optnprof, 5);
  choose(Editfile->optnbckgd, c.background);
  if (c.background == 2) fill(Editfile, {{"npoints", "3"}});
  choose(Editfile->optinstrm, 0);
  choose(Editfile->optipref, 1);
  choose(Editfile->optiabsr, 1);
  if (v9807) {
    choose(Editfile->optasym, 0);
    choose(Editfile->optidata, 1);
  }
  click(Editfile->butnext);
  if (c.background == 3) {
    ASSERT_TRUE(formostrel->isVisible());
    choose(formostrel->optias, 1);
    choose(formostrel->optfondo, 2);
    click(formostrel->Button1);
  }

  // Step two.
  StepTwoWindow* two = v9807 ? static_cast<StepTwoWindow*>(EditFile298) : static_cast<StepTwoWindow*>(EditFile2);
  ASSERT_TRUE(two->isVisible());
  for (QCheckBox* box : {two->iot, two->ipl, two->ipc1, two->lst}) box->click();
  fill(two, {{"lambda1", "1.5406"}, {"lambda2", "1.5444"}, {"ratio", ".5000"}, {"bkpos", "40.0000"},
             {"wdt", "8.0000"}, {"cthm", ".8009"}, {"tmr", "1.0000"}, {"rlim", "35.0000"}});
  if (v9807) fill(two, {{"sw", "0.0000"}});
  click(two->butnext);

  // Step three: a row for each point and region step one announced.
  ASSERT_TRUE(EditFile3->isVisible());
  fill(EditFile3, {{"mcycle", "10"}, {"eps", ".10"}, {"relax1", ".95"}, {"relax2", ".95"}, {"relax3", ".95"},
                   {"relax4", ".95"}});
  if (calculation) fill(EditFile3, {{"thmin", "10.00"}, {"step", ".02"}, {"thmax", "100.00"}});
  const auto rowsOf = [](const std::vector<IcfPair>& pairs, const char* first, const char* second) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      const QByteArray n = i ? QByteArray::number(static_cast<int>(i) + 1) : QByteArray();
      fill(EditFile3, {{(first + n).constData(), pairs[i].first.toLatin1().constData()},
                       {(second + n).constData(), pairs[i].second.toLatin1().constData()}});
    }
  };
  if (c.background == 2) rowsOf(kPoints, "pos", "bck");
  if (c.regions) rowsOf(kRegions, "alow", "ahigh");
  click(EditFile3->butnext);

  // Step four: the zero point refined, and the first background coefficient
  // and the amorphous scale where the file carries them.
  ASSERT_TRUE(EditFile5->isVisible());
  fill(EditFile5, {{"zer", ".0000"}, {"disp", "-.0183"}, {"transp", ".0000"}, {"p", ".0000"}, {"q", ".0000"},
                   {"r", "1.0000"}, {"t", ".0000"}, {"back1", "38.6419"}, {"back2", "116.9530"},
                   {"back3", ".0000"}, {"back4", ".0000"}, {"back5", ".0000"}, {"back6", ".0000"},
                   {"am", "1.0000"}, {"mon1", ".0100"}, {"mon2", ".0200"}});
  if (!calculation) {
    refine(EditFile5->flgzer, -1, -1, "zer");
    if (coefficients) refine(EditFile5->fback1, -1, -1, "back1");
    if (c.background == 3) refine(EditFile5->flam, -1, -1, "am");
  }
  click(EditFile5->butnext);

  if (c.pointSet) {
    ASSERT_TRUE(EditFile4->isVisible());
    fill(EditFile4, {{"nam", "O2-"}, {"dfp", ".047"}, {"dfpp", ".032"}, {"aw", "15.999"}});
    choose(EditFile4->RadioGroup1, 1);
    click(EditFile4->Button1);
    for (const IcfPair& point : kSetPoints) {
      EditFile4->posi->setText(point.first);
      EditFile4->scat->setText(point.second);
      click(&point == &kSetPoints.back() ? EditFile4->butfin : EditFile4->butnext);
    }
    EXPECT_FALSE(EditFile4->isVisible());
  }
  ASSERT_TRUE(onecomplete->Button1->isEnabled());
  click(onecomplete->Button1);

  // The phase, the internal standard of the 9807 dialect.
  ASSERT_TRUE(EditPhase->isVisible());
  fill(EditPhase, {{"phsnm", "Quartz"}, {"n", "2"}, {"fu", "3"}, {"pref1", "0.00"}, {"pref2", "0.00"},
                   {"pref3", "1.00"}, {"symb", "p 32 2 1"}, {"afqpa", "1.0000"}});
  EXPECT_EQ(EditPhase->wtis->isHidden(), !v9807);
  if (v9807) fill(EditPhase, {{"wtis", "25.00"}});
  click(EditPhase->butatoms);
  ASSERT_TRUE(fatoms->isVisible());
  click(fatoms->butdef);
  fill(fatoms, {{"label", "Si1"}, {"m", "3"}, {"ntyp", "si"}, {"x", "0.4697"}, {"y", "0.0000"}, {"z", "0.3333"},
                {"b", "0.5000"}});
  if (!calculation) refine(fatoms->cb, 0, 0, "b0");
  click(fatoms->butnext);
  click(fatoms->butdef);
  fill(fatoms, {{"label", "O1"}, {"m", "6"}, {"ntyp", "o2-"}, {"x", "0.4135"}, {"y", "0.2669"}, {"z", "0.1191"},
                {"b", "1.0000"}});
  if (!calculation) refine(fatoms->cx, 0, 1, "x");
  click(fatoms->butnext);

  ASSERT_TRUE(formfur->isVisible());
  fill(formfur, {{"sf", "0.0005"}, {"q", "0.0000"}, {"u", "0.0100"}, {"v", "-0.0100"}, {"w", "0.0200"},
                 {"ct", "0.0000"}, {"a", "4.9134"}, {"b", "4.9134"}, {"c", "5.4052"}, {"alpha", "90.0000"},
                 {"beta", "90.0000"}, {"gamma", "120.0000"}});
  if (!calculation) {
    refine(formfur->cs, 0, -1, "sf");
    refine(formfur->cw, 0, -1, "w");
    refine(formfur->ca, 0, -1, "a");
  }
  click(formfur->butnext);
  ASSERT_TRUE(formfur2->isVisible());
  click(formfur2->Button1);
  fill(formfur2, {{"g1", "1.0"}, {"nal", "0.5"}});
  if (!calculation) refine(formfur2->cnal, 0, -1, "nal");
  click(formfur2->butfin);

  // The line-printer plot; the 9411 plot controls as well.
  ASSERT_TRUE(formplotter->isVisible());
  fill(formplotter, {{"iscale", "100"}, {"idif", "10"}});
  if (!v9807)
    for (platform::RadioGroup* g :
         {formplotter->ifobs, formplotter->ifcalc, formplotter->ifrefl, formplotter->ifdiff, formplotter->ifb})
      choose(g, 1);
  click(formplotter->butshow);
  ASSERT_TRUE(forminputfile->isVisible());
  const QString path = workFolder() + "/pass.in";
  answers = {path};
  click(forminputfile->Button1);
  const QByteArray saved = readFile(path);
  ASSERT_NE(saved, "<missing>");

  IcfDocument doc;
  try {
    doc = ParseIcf(v9807 ? saved : in9807Layout(saved));
  } catch (const IcfReadError& e) {
    FAIL() << e.message().toStdString() << "\n" << saved.toStdString();
  }
  EXPECT_FALSE(doc.olderLayout) << saved.toStdString();
  EXPECT_EQ(doc.hasLine22, c.background == 3);
  EXPECT_EQ(doc.hasAmMonLines, c.background == 3);
  EXPECT_EQ(doc.hasBackgroundLines, coefficients);
  EXPECT_EQ(doc.hasScatteringSetLines, c.pointSet);
  EXPECT_TRUE(doc.hasPlotLine);

  IcfGlobals expected;
  expected.Ititle = "Quartz, one pass";
  expected.optjobtyp = c.jobType;
  expected.optnprof = 5;
  expected.Label49 = "1";
  expected.optnbckgd = c.background;
  expected.optinstrm = 0;
  expected.optipref = 1;
  expected.optasym = 0;
  expected.optiabsr = 1;
  expected.optidata = v9807 ? 1 : 0;
  expected.internalStandardPhase = v9807 ? 1 : 0;
  expected.lambda1 = "1.5406";
  expected.lambda2 = "1.5444";
  expected.ratio = ".5000";
  expected.iot = expected.ipl = expected.ipc1 = expected.lst = true;
  expected.ipc2 = expected.mat = expected.nxt = expected.iplst1 = false;
  expected.bkpos = "40.0000";
  expected.wdt = "8.0000";
  expected.cthm = ".8009";
  expected.tmr = "1.0000";
  expected.rlim = "35.0000";
  expected.sw = v9807 ? "0.0000" : "";
  expected.mcycle = "10";
  expected.eps = ".10";
  expected.relax1 = expected.relax2 = expected.relax3 = expected.relax4 = ".95";
  expected.thmin = calculation ? "10.00" : "";
  expected.step = calculation ? ".02" : "";
  expected.thmax = calculation ? "100.00" : "";
  if (c.background == 2) expected.backgroundPoints = kPoints;
  if (c.regions) expected.excludedRegions = kRegions;
  if (c.pointSet) {
    IcfScatteringSet set;
    set.mode = "0";
    set.nam = "O2-";
    set.dfp = ".047";
    set.dfpp = ".032";
    set.aw = "15.999";
    set.pairs = kSetPoints;
    expected.scatteringSets = {set};
  }
  expected.zer = ".0000";
  expected.disp = "-.0183";
  expected.transp = expected.p = expected.Edit14 = expected.t = ".0000";
  expected.r = "1.0000";
  if (coefficients) {
    expected.back1 = "38.6419";
    expected.back2 = "116.9530";
    expected.back3 = expected.back4 = expected.back5 = expected.back6 = ".0000";
  }
  if (c.background == 3) {
    expected.am = "1.0000";
    expected.mon1 = ".0100";
    expected.mon2 = ".0200";
    expected.optias = 1;
    expected.optfondo = 2;
  }
  expected.iscale = "100";
  expected.idif = "10";
  EXPECT_EQ(described(doc.globals), described(expected));
  EXPECT_TRUE(doc.globals == expected);

  ASSERT_EQ(doc.sample.numFases(), 1);
  const Fase& phase = doc.sample.fases[0];
  QStringList phaseTexts;
  for (int i = Fase::kName; i < Fase::kValueCount; ++i) phaseTexts << phase.text(i);
  EXPECT_EQ(phaseTexts,
            QStringList({"Quartz", "2", "3", "0.00", "0.00", "1.00", v9807 ? "1.0000" : "", v9807 ? "25.00" : "",
                         "P 32 2 1", "0.0005", "0.0000", "0.0100", "-0.0100", "0.0200", "0.0000", ".00000", ".00000",
                         ".00000", "4.9134", "4.9134", "5.4052", "90.0000", "90.0000", "120.0000", "1.0", "0.0",
                         "0.0", "0.5", "0.0", ".0000", ".0000", ".0000", ".0000", ".0000"}));
  ASSERT_EQ(phase.numAtomos(), 2);
  const auto atomTexts = [](const Atomo& a) {
    QStringList out;
    for (int i = Atomo::kLabel; i < Atomo::kTextCount; ++i) out << a.text(i);
    return out;
  };
  const QStringList betas(6, ".00000");
  EXPECT_EQ(atomTexts(phase.atomos[0]),
            QStringList({"Si1", v9807 ? "3" : "", "SI", "0.4697", "0.0000", "0.3333", "0.5000", "1.00000"}) + betas);
  EXPECT_EQ(atomTexts(phase.atomos[1]),
            QStringList({"O1", v9807 ? "6" : "", "O2-", "0.4135", "0.2669", "0.1191", "1.0000", "1.00000"}) + betas);

  // Every refined parameter in its row, numbered as typed.
  EXPECT_EQ(doc.maxsText, QString::number(rows.size()));
  QStringList table;
  for (std::size_t r = 1; r < doc.codewordRows.size(); ++r) {
    const CodewordRow& row = doc.codewordRows[r];
    table << QStringList{row.phase, row.atom, row.parameter, row.value}.join(' ');
  }
  EXPECT_EQ(table, rows);

  // The editor's writer takes the document as read.
  CodewordTable codewords;
  FillCodewordTable(doc, codewords);
  try {
    ComposeIcf(doc.globals, doc.sample, codewords);
  } catch (const EditorError& e) {
    ADD_FAILURE() << e.message().toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PassTable, testing::ValuesIn(kPasses),
                         [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });
