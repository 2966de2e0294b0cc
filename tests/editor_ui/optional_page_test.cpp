// Page "Optional Parameters" driven as a user drives it: excluded regions,
// background points and scattering sets are added and removed with the page's
// buttons and scroll bar, and the ICF composed afterwards holds exactly what
// was entered; a file opened shows its regions, points and sets in the editors.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

#include "document_fixture.h"
#include "platform/ui/radio_group.h"
#include "samples.h"

namespace {

using doctest::DocumentTest;
using quarnel::Tformdata;

QString fixture(const char* folder, const char* name) {
  return QString::fromStdString(qmtest::testDataDir()) + "/" + QString::fromLatin1(folder) + "/" +
         QString::fromLatin1(name);
}

QString cell(const QTableWidget* grid, int r, int c) {
  const QTableWidgetItem* item = grid->item(r, c);
  return item ? item->text() : QString();
}

// The rows of a grid, each as its cells joined by "|".
QStringList gridRows(const QTableWidget* grid) {
  QStringList rows;
  for (int r = 0; r < grid->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->columnCount(); ++c) cells << cell(grid, r, c);
    rows << cells.join(u'|');
  }
  return rows;
}

class OptionalPage : public DocumentTest {
protected:
  Tformdata& w() { return *window; }

  QStringList composed() {
    w().WriteICF();
    return w().Memo1->toPlainText().split(u'\n');
  }
  void addRegion(const QString& low, const QString& high) {
    w().alow->setText(low);
    w().ahigh->setText(high);
    w().Button18->click();
  }
  void addPoint(const QString& position, const QString& counts) {
    w().pos->setText(position);
    w().bck->setText(counts);
    w().Button2->click();
  }
  void addPair(const QString& posi, const QString& scat) {
    w().posi->setText(posi);
    w().scat->setText(scat);
    w().Button5->click();
  }
  void typeSet(const QString& symbol, const QString& fp, const QString& fpp,
               const QString& weight) {
    w().nam->setText(symbol);
    w().dfp->setText(fp);
    w().dfpp->setText(fpp);
    w().aw->setText(weight);
  }
  void typeCoefficients(const QStringList& values) { // A1, B1, A2, B2, A3, B3, A4, B4, C
    QLineEdit* edits[] = {w().a1, w().b1, w().a2, w().b2, w().a3, w().b3, w().a4, w().b4, w().c};
    for (int k = 0; k < 9; ++k) edits[k]->setText(values[k]);
  }
  // The user moves the scroll bar one step.
  void scrollTo(int number) {
    QScrollBar* bar = w().ScrollBar1;
    while (bar->value() > number) bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    while (bar->value() < number) bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  }
  void open(const QString& file) {
    chooser.openAnswers = {file};
    w().OpenInputControlFile1->trigger();
  }
  void saveAs(const QString& file) {
    chooser.saveAnswers = {file};
    w().Saveas1->trigger();
  }
};

TEST_F(OptionalPage, RegionsAreAddedWithPointsAndRemovedFromTheEnd) {
  EXPECT_EQ(quarnel::excludedRegionCount, 0);
  EXPECT_EQ(w().StringGrid3->width(), 97);
  addRegion("2,5", "10");
  EXPECT_EQ(quarnel::excludedRegionCount, 1);
  EXPECT_EQ(gridRows(w().StringGrid3), QStringList({"LO|HI", "2.5|10.", "|"}));
  EXPECT_TRUE(w().Button21->isEnabled());
  EXPECT_EQ(w().StringGrid3->width(), 97);
  addRegion("20", "20.25");
  EXPECT_EQ(w().StringGrid3->width(), 113); // from the second region on
  addRegion("1,2345", "40");
  EXPECT_EQ(quarnel::excludedRegionCount, 3);
  EXPECT_EQ(gridRows(w().StringGrid3),
            QStringList({"LO|HI", "2.5|10.", "20.|20.25", "1.2345|40.", "|"}));
  EXPECT_EQ(w().StringGrid3->width(), 113);

  QStringList l = composed();
  EXPECT_EQ(l[1].mid(16, 4), "   3");
  EXPECT_EQ(l[5], "     2.5     10.");
  EXPECT_EQ(l[6], "     20.   20.25");
  EXPECT_EQ(l[7], "  1.2345     40.");
  EXPECT_TRUE(l[8].endsWith("PARAMS REFINED"));

  // Whatever cell is selected, the last region goes.
  w().StringGrid3->setCurrentCell(1, 0);
  w().Button21->click();
  EXPECT_EQ(quarnel::excludedRegionCount, 2);
  EXPECT_EQ(gridRows(w().StringGrid3), QStringList({"LO|HI", "2.5|10.", "20.|20.25", "|"}));
  EXPECT_EQ(w().StringGrid3->width(), 113);
  w().Button21->click();
  EXPECT_EQ(w().StringGrid3->width(), 97); // back to one region
  w().Button21->click();
  EXPECT_EQ(quarnel::excludedRegionCount, 0);
  EXPECT_EQ(gridRows(w().StringGrid3), QStringList({"|", "|"}));
  EXPECT_FALSE(w().Button21->isEnabled());
  // Called once more (as from code): nothing changes, the title row stays.
  w().Button21Click();
  EXPECT_EQ(quarnel::excludedRegionCount, 0);
  EXPECT_EQ(w().StringGrid3->rowCount(), 2);
  l = composed();
  EXPECT_EQ(l[1].mid(16, 4), "   0");
  EXPECT_TRUE(l[5].endsWith("PARAMS REFINED"));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionalPage, BackgroundPointsGoIntoTheInterpolatedModel) {
  EXPECT_FALSE(w().Button2->isEnabled());
  w().optnbckgd->setItemIndex(2);
  ASSERT_TRUE(w().Button2->isEnabled());
  EXPECT_FALSE(w().Button4->isEnabled());
  EXPECT_EQ(w().StringGrid1->width(), 209);
  addPoint("10", "300,5");
  EXPECT_EQ(w().StringGrid1->width(), 225);
  addPoint("30", "250");
  addPoint("60.0", "200");
  EXPECT_EQ(quarnel::backgroundPointCount, 3);
  EXPECT_EQ(gridRows(w().StringGrid1),
            QStringList({"Position|Intensity", "10.|300.5", "30.|250.", "60.0|200.", "|"}));
  EXPECT_TRUE(w().Button4->isEnabled());
  EXPECT_EQ(w().StringGrid1->width(), 225);

  w().StringGrid1->setCurrentCell(1, 1);
  w().Button4->click();
  EXPECT_EQ(quarnel::backgroundPointCount, 2);
  EXPECT_EQ(gridRows(w().StringGrid1),
            QStringList({"Position|Intensity", "10.|300.5", "30.|250.", "|"}));
  EXPECT_EQ(w().StringGrid1->width(), 225);
  w().Button4->click();
  EXPECT_EQ(w().StringGrid1->width(), 229); // back to one point
  addPoint("70", "150");
  EXPECT_EQ(w().StringGrid1->width(), 225);
  const QStringList l = composed();
  EXPECT_EQ(l[1].mid(12, 4), "   2");
  EXPECT_EQ(l[5], "     10.   300.5");
  EXPECT_EQ(l[6], "     70.    150.");
  EXPECT_TRUE(l[7].endsWith("PARAMS REFINED"));

  w().Button4->click();
  w().Button4->click();
  EXPECT_EQ(quarnel::backgroundPointCount, 0);
  EXPECT_EQ(gridRows(w().StringGrid1), QStringList({"|", "|"}));
  EXPECT_FALSE(w().Button4->isEnabled());
  EXPECT_EQ(w().StringGrid1->width(), 229); // not back to its start
  w().Button4Click();
  EXPECT_EQ(w().StringGrid1->rowCount(), 2);
  EXPECT_EQ(quarnel::backgroundPointCount, 0);
}

// An entry that is not a number once its decimal comma is taken as a point
// is refused by every Add button with a message naming it, and nothing is
// added: not to the grid, its count, nor the pair store. "1,5" is 1.5.
TEST_F(OptionalPage, EveryAddButtonRefusesAnEntryThatIsNoNumber) {
  w().optnbckgd->setItemIndex(2);
  w().Button1->click();
  w().RadioButton2->click();
  addRegion("5", "10");
  addPoint("20", "100");
  addPair("0", "26");
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  struct Entry {
    QLineEdit* edit;
    QLineEdit* other;
    QPushButton* add;
    QTableWidget* grid;
    QString caption;
  };
  const Entry entries[] = {
      {w().alow, w().ahigh, w().Button18, w().StringGrid3, "Low angle bound"},
      {w().ahigh, w().alow, w().Button18, w().StringGrid3, "High angle bound"},
      {w().pos, w().bck, w().Button2, w().StringGrid1, QString::fromUtf8("Position in degrees 2Ø")},
      {w().bck, w().pos, w().Button2, w().StringGrid1, "Background counts at this position"},
      {w().posi, w().scat, w().Button5, w().StringGrid2, "Posi"},
      {w().scat, w().posi, w().Button5, w().StringGrid2, "Scat"},
  };
  const auto state = [this] {
    return QStringList{gridRows(w().StringGrid3).join(';'), gridRows(w().StringGrid1).join(';'),
                       gridRows(w().StringGrid2).join(';'), gridRows(w().datascat).join(';'),
                       QString::number(quarnel::excludedRegionCount),
                       QString::number(quarnel::backgroundPointCount)};
  };
  const QStringList before = state();
  for (const Entry& e : entries) {
    for (const char* bad : {"abc", "", "1,2,3", "1.2.3", "-", "2.5x"}) {
      SCOPED_TRACE(e.caption.toStdString() + " <" + bad + ">");
      e.other->setText("2");
      e.edit->setText(bad);
      e.add->click();
      const QString expected =
          QString(bad).isEmpty()
              ? e.caption + ": no number was entered. Nothing was added."
              : e.caption + ": \"" + bad + "\" is not a number. Nothing was added.";
      EXPECT_EQ(errors, QStringList({expected}));
      errors.clear();
      EXPECT_EQ(state(), before);
    }
  }
  // A decimal comma is a point; a number without a point gets one, before
  // its exponent when it has one.
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.caption.toStdString());
    e.edit->setText("1,5");
    e.other->setText("1E-3");
    const int rows = e.grid->rowCount();
    e.add->click();
    ASSERT_EQ(e.grid->rowCount(), rows + 1);
    const int column = e.edit == w().alow || e.edit == w().pos || e.edit == w().posi ? 0 : 1;
    EXPECT_EQ(cell(e.grid, rows - 1, column), "1.5");
    EXPECT_EQ(cell(e.grid, rows - 1, 1 - column), "1.E-3");
  }
  EXPECT_EQ(quarnel::excludedRegionCount, 3);
  EXPECT_EQ(quarnel::backgroundPointCount, 3);
  EXPECT_EQ(gridRows(w().datascat), QStringList({"1|0.|26.", "1|1.5|1.E-3", "1|1.E-3|1.5", "||"}));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  const QStringList l = composed();
  EXPECT_EQ(l[5], "     20.    100.");
  EXPECT_EQ(l[6], "     1.5   1.E-3");
  EXPECT_EQ(l[7], "   1.E-3     1.5");
  EXPECT_EQ(l[8], "      5.     10.");
  EXPECT_EQ(l[9], "     1.5   1.E-3");
  EXPECT_EQ(l[10], "   1.E-3     1.5");
}

// X-ray job types: one set by coefficients, one as a table of pairs.
class XraySets : public OptionalPage, public ::testing::WithParamInterface<int> {};

TEST_P(XraySets, CoefficientAndTableSetsAreWrittenAsEntered) {
  w().optjobtyp->setItemIndex(GetParam());
  EXPECT_FALSE(w().nam->isEnabled());

  w().Button1->click();
  EXPECT_EQ(w().Label28->text(), "1");
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_TRUE(w().Button22->isEnabled());
  EXPECT_TRUE(w().nam->isEnabled() && w().dfpp->isEnabled() && w().RadioButton1->isEnabled());
  w().RadioButton1->click();
  EXPECT_TRUE(w().a1->isEnabled());
  EXPECT_FALSE(w().posi->isEnabled());
  typeSet("Cu", "-2,019", ".589", "63.546");
  typeCoefficients(
      {"13.338", "3.5828", "7.1676", ".247", "5.6158", "11.3966", "1.6735", "64.8126", "1,191"});

  // The second set starts as a copy of the first; the first reaches its row.
  w().Button1->click();
  EXPECT_EQ(w().Label28->text(), "2");
  EXPECT_EQ(w().Label30->text(), "2");
  ASSERT_EQ(w().scat2->rowCount(), 2);
  EXPECT_EQ(gridRows(w().scat2)[0],
            "1|Cu|-2,019|.589|63.546|13.338|7.1676|5.6158|1.6735|3.5828|.247|"
            "11.3966|64.8126|1,191");
  EXPECT_EQ(w().ScrollBar1->minimum(), 1);
  EXPECT_EQ(w().ScrollBar1->maximum(), 2);
  EXPECT_EQ(w().ScrollBar1->value(), 2);
  EXPECT_EQ(w().nam->text(), "Cu");

  typeSet("Ba", "-.5", "2,3", "137.33");
  w().RadioButton2->click();
  EXPECT_FALSE(w().a1->isEnabled());
  EXPECT_TRUE(w().posi->isEnabled() && w().Button5->isEnabled());
  EXPECT_EQ(w().StringGrid2->width(), 121);
  addPair("0", "56");
  addPair(".1", ""); // incomplete: refused, nothing added
  EXPECT_EQ(errors, QStringList({"Scat: no number was entered. Nothing was added."}));
  errors.clear();
  addPair("0,1", "50,5");
  EXPECT_EQ(w().StringGrid2->width(), 121);
  addPair(".2", "40.25");
  EXPECT_EQ(w().StringGrid2->width(), 137); // from the third pair on
  EXPECT_EQ(gridRows(w().StringGrid2),
            QStringList({"Position|f", "0.|56.", "0.1|50.5", ".2|40.25", "|"}));
  EXPECT_EQ(gridRows(w().datascat), QStringList({"2|0.|56.", "2|0.1|50.5", "2|.2|40.25", "||"}));
  w().Button6->click(); // the last pair goes
  EXPECT_EQ(w().StringGrid2->width(), 121);
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"Position|f", "0.|56.", "0.1|50.5", "|"}));
  EXPECT_EQ(gridRows(w().datascat), QStringList({"2|0.|56.", "2|0.1|50.5", "||"}));

  const QStringList l = composed();
  EXPECT_EQ(l[1].mid(20, 4), "   2");
  ASSERT_GE(l.size(), 12);
  EXPECT_EQ(l[5], "Cu    -2.019    .589  63.546");
  EXPECT_EQ(l[6], "  13.338  3.5828  7.1676    .247  5.6158 11.3966  1.6735 "
                  "64.8126   1.191");
  EXPECT_EQ(l[7], "Ba       -.5     2.3  137.33");
  EXPECT_EQ(l[8], "      0.     56.");
  EXPECT_EQ(l[9], "     0.1    50.5");
  EXPECT_EQ(l[10], "-100");
  EXPECT_TRUE(l[11].endsWith("PARAMS REFINED"));

  // Back to set 1: set 2 is stored, set 1 shown with its own inputs.
  scrollTo(1);
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_EQ(gridRows(w().scat2)[1].left(22), "0|Ba|-.5|2,3|137.33|13");
  EXPECT_EQ(w().nam->text(), "Cu");
  EXPECT_EQ(w().c->text(), "1,191");
  EXPECT_TRUE(w().RadioButton1->isChecked());
  EXPECT_TRUE(w().a1->isEnabled());
  EXPECT_FALSE(w().Button5->isEnabled());
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"|", "|"}));
  scrollTo(2);
  EXPECT_EQ(w().nam->text(), "Ba");
  EXPECT_TRUE(w().RadioButton2->isChecked());
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"Position|f", "0.|56.", "0.1|50.5", "|"}));
  EXPECT_TRUE(w().Button6->isEnabled());
  EXPECT_EQ(composed(), l);
  EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(JobTypes, XraySets, ::testing::Values(0, 2));

class NeutronSets : public OptionalPage, public ::testing::WithParamInterface<int> {};

TEST_P(NeutronSets, OneLinePerSetWithoutXrayInputs) {
  w().optjobtyp->setItemIndex(GetParam());
  w().Button1->click();
  EXPECT_TRUE(w().nam->isEnabled() && w().dfp->isEnabled() && w().aw->isEnabled());
  EXPECT_FALSE(w().dfpp->isEnabled());
  EXPECT_FALSE(w().RadioButton1->isEnabled() || w().RadioButton2->isEnabled());
  EXPECT_FALSE(w().Button5->isEnabled());
  typeSet("Fe", "9,45", "", "55.85");
  w().Button1->click();
  typeSet("O", "5.803", "", "16");
  const QStringList l = composed();
  EXPECT_EQ(l[1].mid(0, 4), QString("   %1").arg(GetParam()));
  EXPECT_EQ(l[1].mid(20, 4), "   2");
  EXPECT_EQ(l[5], "Fe      9.45   55.85");
  EXPECT_EQ(l[6], "O      5.803     16.");
  EXPECT_TRUE(l[7].endsWith("PARAMS REFINED"));
  EXPECT_TRUE(errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(JobTypes, NeutronSets, ::testing::Values(1, 3));

// Removing a set takes its pairs along and moves later sets and their pairs
// down one number; the editor then shows the set that took the number.
TEST_F(OptionalPage, RemovingASetKeepsTheOthersWhole) {
  w().Button1->click();
  w().RadioButton2->click();
  typeSet("A", "1", "2", "3");
  addPair("0", "10");
  w().Button1->click();
  typeSet("B", "4", "5", "6");
  addPair(".5", "20");
  addPair(".6", "21");
  w().Button1->click();
  w().RadioButton1->click();
  typeSet("C", "7", "8", "9");
  typeCoefficients({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EXPECT_EQ(gridRows(w().datascat), QStringList({"1|0.|10.", "2|.5|20.", "2|.6|21.", "||"}));

  scrollTo(1);
  w().Button22->click();
  EXPECT_EQ(w().Label28->text(), "2");
  ASSERT_EQ(w().scat2->rowCount(), 2);
  EXPECT_EQ(cell(w().scat2, 0, 1), "B");
  EXPECT_EQ(cell(w().scat2, 1, 1), "C");
  EXPECT_EQ(gridRows(w().datascat), QStringList({"1|.5|20.", "1|.6|21.", "||"}));
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_EQ(w().nam->text(), "B");
  EXPECT_TRUE(w().RadioButton2->isChecked());
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"Position|f", ".5|20.", ".6|21.", "|"}));
  EXPECT_EQ(w().ScrollBar1->maximum(), 2);
  EXPECT_EQ(w().ScrollBar1->value(), 1);

  const QStringList l = composed();
  EXPECT_EQ(l[1].mid(20, 4), "   2");
  EXPECT_EQ(l[5], "B         4.      5.      6.");
  EXPECT_EQ(l[6], "      .5     20.");
  EXPECT_EQ(l[7], "      .6     21.");
  EXPECT_EQ(l[8], "-100");
  EXPECT_EQ(l[9], "C         7.      8.      9.");
  EXPECT_EQ(l[10], "      1.      2.      3.      4.      5.      6.      7.   "
                   "   8.      9.");
  EXPECT_TRUE(l[11].endsWith("PARAMS REFINED"));

  // The last set removed: the one before it is shown.
  scrollTo(2);
  w().Button22->click();
  EXPECT_EQ(w().Label28->text(), "1");
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_EQ(w().nam->text(), "B");
  w().Button22->click();
  EXPECT_EQ(w().Label28->text(), "0");
  EXPECT_EQ(w().Label30->text(), "0");
  EXPECT_FALSE(w().Button22->isEnabled());
  EXPECT_FALSE(w().nam->isEnabled() || w().Button5->isEnabled());
  EXPECT_EQ(gridRows(w().datascat), QStringList({"||"}));
  EXPECT_EQ(composed()[1].mid(20, 4), "   0");
  EXPECT_TRUE(composed()[5].endsWith("PARAMS REFINED"));

  // A new set after that is set 1 again.
  w().Button1->click();
  EXPECT_EQ(w().Label28->text(), "1");
  EXPECT_EQ(w().ScrollBar1->maximum(), 1);
  EXPECT_EQ(composed()[5], "B         4.      5.      6.");
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(OptionalPage, AnOpenedFileShowsItsRegionsPointsAndSets) {
  const QString source = fixture("optional_page", "regions_points_sets.in");
  const QByteArray original = bytesOf(source);
  ASSERT_NE(original, "<missing>");
  open(source);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  EXPECT_EQ(gridRows(w().StringGrid1),
            QStringList({"Position|Intensity", "10.|300.", "60.|200.", "|"}));
  EXPECT_EQ(gridRows(w().StringGrid3), QStringList({"Low|High", "2.5|10.", "33.1|34.7", "|"}));
  EXPECT_EQ(quarnel::excludedRegionCount, 2);
  EXPECT_EQ(quarnel::backgroundPointCount, 2);
  EXPECT_EQ(w().StringGrid3->width(), 113);
  EXPECT_EQ(w().StringGrid1->width(), 225);
  // The first set is shown and can be edited.
  EXPECT_EQ(w().Label28->text(), "2");
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_EQ(w().nam->text(), "Cu");
  EXPECT_EQ(w().dfp->text(), "-2.019");
  EXPECT_EQ(w().a1->text(), "13.338");
  EXPECT_EQ(w().b1->text(), "3.5828");
  EXPECT_EQ(w().c->text(), "1.191");
  EXPECT_TRUE(w().RadioButton1->isChecked());
  EXPECT_TRUE(w().nam->isEnabled() && w().a1->isEnabled() && w().Button22->isEnabled());
  scrollTo(2);
  EXPECT_EQ(w().Label30->text(), "2");
  EXPECT_EQ(w().nam->text(), "Ba");
  EXPECT_TRUE(w().RadioButton2->isChecked());
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"Position|f", "0.|56.", ".1|50.5", "|"}));

  // Walking through the sets changes nothing of the file.
  scrollTo(1);
  saveAs(path("walked.in"));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(bytesOf(path("walked.in")), original);

  // What is entered after opening is saved; the last pair of set 2 removed.
  addRegion("40", "41,5");
  scrollTo(2);
  w().Button6->click();
  w().nam->setText("Ba2");
  saveAs(path("edited.in"));
  const QStringList l = QString::fromLatin1(bytesOf(path("edited.in"))).split("\r\n");
  EXPECT_EQ(l[1], "   0   5   0   2   3   2   0   1   0   1   1   0         LINE 2.1");
  EXPECT_EQ(l[9], "     40.    41.5");
  EXPECT_EQ(l[12], "Ba2      -.5     2.3  137.33");
  EXPECT_EQ(l[13], "      0.     56.");
  EXPECT_EQ(l[14], "-100");
  EXPECT_TRUE(l[15].endsWith("PARAMS REFINED"));

  // A file without sets, regions or points leaves none of them.
  open(fixture("icf", "no_phase.in"));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(w().Label28->text(), "0");
  EXPECT_EQ(w().Label30->text(), "0");
  EXPECT_FALSE(w().nam->isEnabled() || w().Button5->isEnabled() || w().Button22->isEnabled());
  EXPECT_EQ(gridRows(w().StringGrid2), QStringList({"|", "|"}));
  EXPECT_EQ(quarnel::excludedRegionCount, 0);
  EXPECT_EQ(gridRows(w().StringGrid3), QStringList({"Low|High", "|"}));
}

// A neutron job chosen while sets are edited: f'' and the scattering-factor
// inputs are off, also when another set is shown; symbol, b and weight stay.
TEST_F(OptionalPage, NeutronJobChosenWhileEditingSets) {
  w().Button1->click();
  w().RadioButton2->click();
  typeSet("Fe", "9.45", "3.1", "55.85");
  addPair("0", "26");
  w().Button1->click();
  w().RadioButton1->click();
  typeSet("O", "5.803", "0", "16.00");
  w().optjobtyp->setItemIndex(1);
  EXPECT_TRUE(w().nam->isEnabled() && w().dfp->isEnabled() && w().aw->isEnabled());
  EXPECT_EQ(w().Label32->text(), "b (scattering length in units of 10E-12cm)");
  scrollTo(1);
  EXPECT_EQ(w().nam->text(), "Fe");
  EXPECT_TRUE(w().nam->isEnabled());
  EXPECT_FALSE(w().dfpp->isEnabled() || w().a1->isEnabled() || w().posi->isEnabled() ||
               w().Button5->isEnabled() || w().Button6->isEnabled() ||
               w().RadioButton1->isEnabled());
  const QStringList l = composed();
  EXPECT_EQ(l[5], "Fe      9.45   55.85");
  EXPECT_EQ(l[6], "O      5.803   16.00");
  EXPECT_TRUE(l[7].endsWith("PARAMS REFINED"));
}

// A pair needs a set being edited: before the first set nothing is stored.
TEST_F(OptionalPage, NoPairWithoutASet) {
  w().posi->setText("0.1");
  w().scat->setText("5");
  w().Button5Click();
  EXPECT_EQ(gridRows(w().datascat), QStringList({"||"}));
  EXPECT_EQ(w().StringGrid2->rowCount(), 2);
  w().Button6Click();
  w().Button22Click();
  EXPECT_EQ(w().StringGrid2->rowCount(), 2);
  EXPECT_EQ(w().Label28->text(), "0");
  EXPECT_EQ(w().scat2->rowCount(), 1);
}

// A neutron file opened: its first set is shown with the inputs a neutron
// set has; saving it again gives the file back.
TEST_F(OptionalPage, AnOpenedNeutronFileShowsItsFirstSet) {
  const QString source = fixture("icf", "job1_neutron_sets.in");
  open(source);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(w().Label30->text(), "1");
  EXPECT_EQ(w().nam->text(), "Fe");
  EXPECT_EQ(w().dfp->text(), "9.45");
  EXPECT_EQ(w().aw->text(), "55.85");
  EXPECT_TRUE(w().nam->isEnabled() && w().dfp->isEnabled() && w().aw->isEnabled());
  EXPECT_FALSE(w().dfpp->isEnabled() || w().a1->isEnabled() || w().posi->isEnabled() ||
               w().Button5->isEnabled() || w().RadioButton2->isEnabled());
  scrollTo(2);
  EXPECT_EQ(w().nam->text(), "O");
  scrollTo(1);
  saveAs(path("again.in"));
  EXPECT_EQ(bytesOf(path("again.in")), bytesOf(source));
}

} // namespace
