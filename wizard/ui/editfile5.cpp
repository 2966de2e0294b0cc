#include "wizard/ui/editfile5.h"

#include "editor/core/icf_writer.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile4.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/formsalvou.h"
#include "wizard/ui/onecomplete.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quarnel {

TEditFile5* EditFile5 = nullptr;

namespace {
QCheckBox* box(QWidget* parent, int number, const QString& caption = QString()) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(QStringLiteral("CheckBox%1").arg(number));
  return b;
}
} // namespace

TEditFile5::TEditFile5() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Four"));
  GroupBox1 = new QGroupBox(QStringLiteral("Global parameters"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  QWidget* g = GroupBox1;
  const QString seven = QStringLiteral("00.0000");
  const QString eight = QStringLiteral("000.0000");

  auto* grid = new QGridLayout(GroupBox1);
  int row = 0;
  int boxNumber = 2;
  // A row of the grid: caption, value, the codeword's caption, codeword and
  // its Refine box; value and codeword take at most `length` characters.
  const auto valueRow = [&](QLineEdit*& value, const char* valueName, QLineEdit*& codeword,
                            const char* codewordName, const QString& caption, int length,
                            const QString& codewordCaption) {
    value = wizard::makeEdit(g, valueName, seven, length);
    codeword = wizard::makeEdit(g, codewordName, seven, length);
    grid->addWidget(wizard::makeLabel(g, "", caption), row, 0);
    grid->addWidget(value, row, 1);
    grid->addWidget(wizard::makeLabel(g, "", codewordCaption), row, 2);
    grid->addWidget(codeword, row, 3);
    grid->addWidget(box(g, boxNumber++), row, 4);
    ++row;
  };
  const auto global = [&](QLineEdit*& value, const char* valueName, QLineEdit*& codeword, const char* codewordName,
                          const QString& caption) {
    valueRow(value, valueName, codeword, codewordName, caption, 7, QStringLiteral("Codeword:"));
  };
  global(zer, "zer", flgzer, "flgzer", QStringLiteral("Offset of the 2\u00D8 zero point (in \u00B02\u00D8)"));
  global(disp, "disp", fldisp, "fldisp", QStringLiteral("Sample displacement"));
  global(transp, "transp", fltrns, "fltrns", QStringLiteral("Sample transparency coefficient"));
  global(p, "p", flgp, "flgp", QStringLiteral("Surface roughness parameter p"));
  global(q, "q", flgq, "flgq", QStringLiteral("Surface roughness parameter q"));
  global(r, "r", flgr, "flgr", QStringLiteral("Surface roughness parameter r"));
  global(t, "t", flgt, "flgt", QStringLiteral("Surface roughness parameter t"));

  QLineEdit** backs[] = {&back1, &back2, &back3, &back4, &back5, &back6};
  QLineEdit** fbacks[] = {&fback1, &fback2, &fback3, &fback4, &fback5, &fback6};
  grid->addWidget(wizard::makeLabel(g, "", QStringLiteral("Background coefficients in polynomial representation:")),
                  row++, 0, 1, 5);
  auto* backRow = new QHBoxLayout;
  auto* fbackRow = new QHBoxLayout;
  auto* refineRow = new QHBoxLayout;
  for (int i = 0; i < 6; ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    *backs[i] = wizard::makeEdit(g, ("back" + n).constData(), eight, 8);
    *fbacks[i] = wizard::makeEdit(g, ("fback" + n).constData(), eight, 8);
    backRow->addWidget(*backs[i]);
    fbackRow->addWidget(*fbacks[i]);
  }
  grid->addLayout(backRow, row++, 0, 1, 5);
  grid->addWidget(wizard::makeLabel(g, "", QStringLiteral("Codewords for background coefficients")), row++, 0, 1, 5);
  grid->addLayout(fbackRow, row++, 0, 1, 5);
  for (int i = 0; i < 6; ++i) refineRow->addWidget(box(g, boxNumber++, QStringLiteral("Refine")));
  grid->addLayout(refineRow, row++, 0, 1, 5);

  CheckBox1 = box(g, 1, QStringLiteral("Optional parameters (used only in TARQ 9807)"));
  CheckBox1->setEnabled(false);
  grid->addWidget(CheckBox1, row++, 0, 1, 5);
  const auto optional = [&](QLineEdit*& value, const char* valueName, QLineEdit*& codeword, const char* codewordName,
                            const QString& caption) {
    valueRow(value, valueName, codeword, codewordName, caption, 8, QStringLiteral("Codewords:"));
  };
  optional(am, "am", flam, "flam", QStringLiteral("Scale factor for amorphous, or other, pattern on Tape 11:"));
  optional(mon1, "mon1", flmon1, "flmon1", QStringLiteral("Monochromator band-pass parameter (1):"));
  optional(mon2, "mon2", flmon2, "flmon2", QStringLiteral("Monochromator band-pass parameter (2):"));
  for (QLineEdit* e : findChildren<QLineEdit*>()) wizard::fitWidth(e, 8);
  grid->setColumnStretch(0, 1);

  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  butprev = wizard::makeButton(this, "butprev", QStringLiteral("<< Previous"));
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addLayout(wizard::stepButtonRow(butdefault, butprev, butnext, butcancel));

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butdefault, [this] { butdefaultClick(); });
  wizard::onClick(butprev, [this] { butprevClick(); });
  wizard::onClick(butcancel, [this] { butcancelClick(); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { platform::guarded([this] { CheckBox1Click(); }); });
}

QStringList TEditFile5::globalLines() const { return globalBlockLines(globalValues()); }

void TEditFile5::appendGlobalLines(const std::function<void(int)>& afterLine) const {
  const GlobalBlockValues v = globalValues();
  const QStringList lines = globalBlockLines(v);
  for (int i = 0; i < lines.size(); ++i) {
    // The codewords go with the last line, after the count line they are counted for.
    wizard::appendIcfLine(lines[i], i + 1 == lines.size() ? globalBlockCodewords(v) : QStringList());
    if (afterLine) afterLine(i);
  }
}

GlobalBlockValues TEditFile5::globalValues() const {
  GlobalBlockValues v;
  v.refinedCount = wizard::refinedParameterCount();
  v.values = {zer->text(), disp->text(), transp->text(), p->text(), q->text(), r->text(), t->text()};
  v.codewords = {flgzer->text(), fldisp->text(), fltrns->text(), flgp->text(),
                 flgq->text(),   flgr->text(),   flgt->text()};
  v.backgroundModel = Editfile->optnbckgd->itemIndex();
  v.background = {back1->text(), back2->text(), back3->text(), back4->text(), back5->text(), back6->text()};
  v.backgroundCodewords = {fback1->text(), fback2->text(), fback3->text(),
                           fback4->text(), fback5->text(), fback6->text()};
  v.monochromator = {am->text(), mon1->text(), mon2->text()};
  v.monochromatorCodewords = {flam->text(), flmon1->text(), flmon2->text()};
  return v;
}

void TEditFile5::butnextClick() {
  if (wizard::newExampleMode()) {
    ExampleStore store;
    wizard::writeExample(this, store, exampleSection(wizard::exampleName(), ExampleSection::FourthParameterWindow),
                         fourthParameterWindowValues());
    hide();
    Formsalvou->Label2->setText(wizard::exampleName());
    Formsalvou->show();
    return;
  }

  // Every choice is made and every count is a number the lines can announce
  // before anything is written.
  const int background = Editfile->optnbckgd->itemIndex();
  QStringList bad = Editfile->unchosenGroups();
  const std::optional<TEditfile::Counts> counts = Editfile->readCounts(bad);
  if (background == 3 && wizard::dialect9411())
    bad << QStringLiteral("The physically based background cannot be used in TARQ 9411");
  const QString cycles = EditFile3->mcycle->text();
  if (!IcfWholeNumber(cycles, 0))
    bad << QStringLiteral("Number of cycles: a whole number, 0 or more (typed: \"%1\")").arg(cycles);
  if (!counts || !bad.isEmpty()) {
    wizard::reportMissing(bad);
    return;
  }

  onecomplete->setPhaseCount(counts->phases);
  hide();
  onecomplete->show();
  onecomplete->ProgressBar1->setValue(2);

  const bool v9411 = wizard::dialect9411();
  StepTwoWindow* two = v9411 ? static_cast<StepTwoWindow*>(EditFile2) : static_cast<StepTwoWindow*>(EditFile298);
  // The 9411 engine reads the first wavelength as a real number.
  if (v9411) two->lambda1->setText(wavelengthWithPoint(two->lambda1->text()));

  FirstBlockValues v;
  v.dialect9411 = v9411;
  v.title = Editfile->Ititle->text();
  v.jobType = Editfile->optjobtyp->itemIndex();
  v.profile = Editfile->optnprof->itemIndex();
  v.background = background;
  v.instrument = Editfile->optinstrm->itemIndex();
  v.orientation = Editfile->optipref->itemIndex();
  v.asymmetry = Editfile->optasym->itemIndex();
  v.roughness = Editfile->optiabsr->itemIndex();
  v.dataFormat = Editfile->optidata->itemIndex();
  v.phases = counts->phases;
  v.scatteringSets = counts->sets;
  v.internalStandard = Editfile->isphase->text();
  v.absorption = formostrel->optias->itemIndex();
  v.backgroundModule = formostrel->optfondo->itemIndex();
  v.flags = two->outputFlags();
  v.instrument9 = {two->lambda1->text(), two->lambda2->text(), two->ratio->text(),
                   two->bkpos->text(),   two->wdt->text(),     two->cthm->text(),
                   two->tmr->text(),     two->rlim->text(),    two->sw ? two->sw->text() : QString()};
  v.cycles = {EditFile3->mcycle->text(), EditFile3->eps->text(),    EditFile3->relax1->text(),
              EditFile3->relax2->text(), EditFile3->relax3->text(), EditFile3->relax4->text()};
  v.range = {EditFile3->thmin->text(), EditFile3->step->text(), EditFile3->thmax->text()};
  // Step one gave step three one row per point and region; the rows are
  // what is written and announced.
  if (background == 2) {
    if (EditFile3->backgroundPointRows() != counts->points) EditFile3->setBackgroundPointRows(counts->points);
    v.backgroundPoints = EditFile3->backgroundPoints();
  }
  if (counts->regions > 0) {
    if (EditFile3->excludedRegionRows() != counts->regions) EditFile3->setExcludedRegionRows(counts->regions);
    v.excludedRegions = EditFile3->excludedRegions();
  }
  for (const QString& line : firstBlockLines(v)) wizard::appendIcfLine(line);
  onecomplete->ProgressBar1->setValue(60);

  if (counts->sets > 0) {
    // No phase line may come before the global block is complete.
    onecomplete->Button1->setEnabled(false);
    EditFile4->startSets(counts->sets, v.jobType);
    onecomplete->ProgressBar1->setValue(80);
    return;
  }
  onecomplete->ProgressBar1->setValue(80);
  appendGlobalLines();
  onecomplete->ProgressBar1->setValue(100);
  onecomplete->Button1->setEnabled(true);
}

void TEditFile5::butdefaultClick() {
  // The background codewords are filled only while they are enabled (a
  // calculated pattern keeps them at "00.0000").
  std::vector<StoredValue> values;
  for (const StoredValue& v : fourthParameterWindowValues()) {
    const QString name = QString::fromLatin1(v.control);
    if (name.startsWith(QStringLiteral("fback")) && !findChild<QLineEdit*>(name)->isEnabled()) continue;
    values.push_back(v);
  }
  wizard::fillFromExample(this, ExampleStore(),
                          exampleSection(wizard::chosenExample(), ExampleSection::FourthParameterWindow), values);
}

void TEditFile5::butprevClick() {
  hide();
  EditFile3->show();
}

void TEditFile5::butcancelClick() { hide(); }

void TEditFile5::CheckBox1Click() {
  const bool on = CheckBox1->isChecked();
  for (QLineEdit* e : {am, mon1, mon2, flam, flmon1, flmon2}) e->setEnabled(on);
}

} // namespace quarnel
