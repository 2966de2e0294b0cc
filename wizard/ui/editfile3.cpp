#include "wizard/ui/editfile3.h"

#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/formrefine.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quarnel {

TEditFile3* EditFile3 = nullptr;

namespace {
// A group of rows of two edits under two column labels; the rows scroll
// when there are many.
QGridLayout* rowArea(QGroupBox* group, QLabel* first, QLabel* second) {
  auto* layout = new QVBoxLayout(group);
  auto* heads = new QHBoxLayout;
  heads->addWidget(first, 1);
  heads->addWidget(second, 1);
  layout->addLayout(heads);
  auto* scroll = new QScrollArea(group);
  scroll->setObjectName(group->objectName() + QStringLiteral("Rows"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* inner = new QWidget;
  auto* grid = new QGridLayout(inner);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setAlignment(Qt::AlignTop);
  scroll->setWidget(inner);
  layout->addWidget(scroll);
  layout->addStretch(1);
  return grid;
}

void fitRows(QGridLayout* grid, int rows) {
  QWidget* w = grid->parentWidget();
  while (w && !qobject_cast<QScrollArea*>(w)) w = w->parentWidget();
  if (!w) return;
  auto* scroll = static_cast<QScrollArea*>(w);
  const int shown = std::min(rows, 4);
  const int rowHeight = QLineEdit().sizeHint().height() + grid->verticalSpacing();
  scroll->setMinimumHeight(shown * rowHeight + 4);
  scroll->setMaximumHeight(shown * rowHeight + 4);
}
} // namespace

TEditFile3::TEditFile3() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Three"));

  mcycle = wizard::makeEdit(this, "mcycle", QString(), 4);
  eps = wizard::makeEdit(this, "eps", QString(), 4);
  eps->setToolTip(QStringLiteral("Obs: not the actually applied shifts shown in the output"));
  GroupBox1 = new QGroupBox(QStringLiteral("Group relaxation factors for shifts"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  relax1 = wizard::makeEdit(GroupBox1, "relax1", QString(), 4);
  relax2 = wizard::makeEdit(GroupBox1, "relax2", QString(), 4);
  relax3 = wizard::makeEdit(GroupBox1, "relax3", QString(), 4);
  relax4 = wizard::makeEdit(GroupBox1, "relax4", QString(), 4);
  auto* relax = new QFormLayout(GroupBox1);
  relax->addRow(wizard::makeLabel(GroupBox1, "Label3", QStringLiteral("Coordinates and isotropic temperature factors")),
                relax1);
  relax->addRow(wizard::makeLabel(GroupBox1, "Label4", QStringLiteral("Anisotropic temperature parameters")),
                relax2);
  relax->addRow(wizard::makeLabel(GroupBox1, "Label5",
                                  QStringLiteral("Profile width, asymetry, overall temperature, and preferred "
                                                 "orientation parameters")),
                relax3);
  relax->addRow(wizard::makeLabel(GroupBox1, "Label6",
                                  QStringLiteral("Lattice parameters, 2\u00D8-zero, overall scale factor, and site "
                                                 "occupancies")),
                relax4);

  // The range edits belong to the window itself, so they are enabled one by one.
  GroupBox3 = new QGroupBox(QStringLiteral("Used when in calculation only mode"), this);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  Label7 = wizard::makeLabel(GroupBox3, "Label7",
                             QStringLiteral("Starting angle (\u00B02\u00D8) for the pattern to be calculated"), true);
  Label8 = wizard::makeLabel(GroupBox3, "Label8", QStringLiteral("Step size"));
  Label9 = wizard::makeLabel(GroupBox3, "Label9", QStringLiteral("Ending angle"));
  thmin = wizard::makeEdit(this, "thmin", QString(), 8);
  step = wizard::makeEdit(this, "step", QString(), 8);
  thmax = wizard::makeEdit(this, "thmax", QString(), 8);
  auto* range = new QGridLayout(GroupBox3);
  range->addWidget(Label7, 0, 0);
  range->addWidget(Label8, 1, 0);
  range->addWidget(Label9, 2, 0);
  range->setColumnMinimumWidth(1, thmin->sizeHint().width());

  GroupBox2 = new QGroupBox(
      QStringLiteral("Used only when background is to be determined by linear interpolation between the points given"),
      this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  Label10 = wizard::makeLabel(GroupBox2, "Label10", QStringLiteral("Position in degrees 2\u00D8"), true);
  Label11 = wizard::makeLabel(GroupBox2, "Label11", QStringLiteral("Background counts at this position"), true);
  pointGrid_ = rowArea(GroupBox2, Label10, Label11);

  GroupBox4 = new QGroupBox(QStringLiteral("Used when the number of excluded regions is bigger than 0"), this);
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  Label12 = wizard::makeLabel(GroupBox4, "Label12", QStringLiteral("Low angle bound"));
  Label13 = wizard::makeLabel(GroupBox4, "Label13", QStringLiteral("High angle bound"));
  regionGrid_ = rowArea(GroupBox4, Label12, Label13);

  setRows(points_, pointGrid_, 1, "pos", "bck");
  setRows(regions_, regionGrid_, 1, "alow", "ahigh");
  pos = points_[0].first;
  bck = points_[0].second;
  alow = regions_[0].first;
  ahigh = regions_[0].second;

  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  butprev = wizard::makeButton(this, "butprev", QStringLiteral("<< Previous"));
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));

  for (QLineEdit* e : {mcycle, eps, relax1, relax2, relax3, relax4}) wizard::fitWidth(e, 4);
  for (QLineEdit* e : {thmin, step, thmax}) wizard::fitWidth(e, 8);

  auto* layout = new QGridLayout(this);
  auto* cycles = new QFormLayout;
  cycles->addRow(wizard::makeLabel(this, "Label1", QStringLiteral("Number of cycles:")), mcycle);
  auto* epsRow = new QHBoxLayout;
  epsRow->addWidget(wizard::makeLabel(this, "Label2", QStringLiteral("Run terminates when all calculated shifts are <")));
  epsRow->addWidget(eps);
  epsRow->addWidget(wizard::makeLabel(this, "Label14", QStringLiteral("standard deviation")));
  epsRow->addStretch(1);
  cycles->addRow(epsRow);
  layout->addLayout(cycles, 0, 0, 1, 2);
  layout->addWidget(GroupBox1, 1, 0);
  auto* rangeRow = new QHBoxLayout;
  rangeRow->addWidget(GroupBox3, 1);
  auto* rangeEdits = new QVBoxLayout;
  rangeEdits->addStretch(1);
  rangeEdits->addWidget(thmin);
  rangeEdits->addWidget(step);
  rangeEdits->addWidget(thmax);
  rangeEdits->addStretch(1);
  rangeRow->addLayout(rangeEdits);
  layout->addLayout(rangeRow, 1, 1);
  layout->addWidget(GroupBox2, 2, 0);
  layout->addWidget(GroupBox4, 2, 1);
  layout->addLayout(wizard::stepButtonRow(butdefault, butprev, butnext, butcancel), 3, 0, 1, 2);

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butprev, [this] { butprevClick(); });
  wizard::onClick(butcancel, [this] { butcancelClick(); });
  wizard::onClick(butdefault, [this] { butdefaultClick(); });
}

void TEditFile3::setRows(std::vector<Row>& rows, QGridLayout* grid, int count, const char* first,
                         const char* second) {
  count = std::max(count, 1);
  while (static_cast<int>(rows.size()) > count) {
    delete rows.back().first;
    delete rows.back().second;
    rows.pop_back();
  }
  QWidget* area = grid->parentWidget();
  while (static_cast<int>(rows.size()) < count) {
    const int n = static_cast<int>(rows.size()) + 1;
    const QByteArray suffix = n == 1 ? QByteArray() : QByteArray::number(n);
    auto* a = wizard::makeEdit(area, (QByteArray(first) + suffix).constData(), QString(), 8);
    auto* b = wizard::makeEdit(area, (QByteArray(second) + suffix).constData(), QString(), 8);
    grid->addWidget(a, n - 1, 0);
    grid->addWidget(b, n - 1, 1);
    rows.emplace_back(a, b);
  }
  fitRows(grid, count);
}

void TEditFile3::setBackgroundPointRows(int count) { setRows(points_, pointGrid_, count, "pos", "bck"); }

void TEditFile3::setExcludedRegionRows(int count) { setRows(regions_, regionGrid_, count, "alow", "ahigh"); }

std::vector<TextPair> TEditFile3::backgroundPoints() const {
  std::vector<TextPair> out;
  for (const Row& r : points_) out.emplace_back(r.first->text(), r.second->text());
  return out;
}

std::vector<TextPair> TEditFile3::excludedRegions() const {
  std::vector<TextPair> out;
  for (const Row& r : regions_) out.emplace_back(r.first->text(), r.second->text());
  return out;
}

void TEditFile3::setPatternRangeEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(GroupBox3), static_cast<QWidget*>(thmin), static_cast<QWidget*>(step),
                     static_cast<QWidget*>(thmax), static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label8),
                     static_cast<QWidget*>(Label9)})
    w->setEnabled(enabled);
}

void TEditFile3::setBackgroundPointsEnabled(bool enabled) {
  GroupBox2->setEnabled(enabled);
  Label10->setEnabled(enabled);
  Label11->setEnabled(enabled);
  for (const Row& r : points_) {
    r.first->setEnabled(enabled);
    r.second->setEnabled(enabled);
  }
}

void TEditFile3::setExcludedRegionsEnabled(bool enabled) {
  GroupBox4->setEnabled(enabled);
  Label12->setEnabled(enabled);
  Label13->setEnabled(enabled);
  for (const Row& r : regions_) {
    r.first->setEnabled(enabled);
    r.second->setEnabled(enabled);
  }
}

void TEditFile3::butnextClick() {
  if (wizard::newExampleMode()) {
    ExampleStore store;
    wizard::writeExample(this, store, exampleSection(wizard::exampleName(), ExampleSection::ThirdParameterWindow),
                         thirdParameterWindowValues());
  }
  hide();
  EditFile5->show();
  // A calculated pattern shows the refined-parameters window beside step four.
  const int jobType = Editfile->optjobtyp->itemIndex();
  if (jobType == 2 || jobType == 3) formrefine->show();
}

void TEditFile3::butprevClick() {
  hide();
  TEditfile::stepTwoWindow()->show();
}

void TEditFile3::butcancelClick() { hide(); }

void TEditFile3::butdefaultClick() {
  wizard::fillFromExample(this, ExampleStore(),
                          exampleSection(wizard::chosenExample(), ExampleSection::ThirdParameterWindow),
                          thirdParameterWindowValues());
}

} // namespace quarnel
