#include "wizard/ui/editfile.h"

#include "editor/ui/formostrel.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/core/first_block.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/formfur2.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <vector>

namespace quarnel {

TEditfile* Editfile = nullptr;

namespace {
platform::RadioGroup* group(QWidget* parent, const char* name, const QString& caption, const QStringList& items) {
  auto* g = new platform::RadioGroup(caption, items, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

// The codeword edits of the later windows that a pattern calculation (job
// types 2 and 3) fills with "00.0000" and locks, in the order they are set.
// Windows are looked up by the names of their edits; an edit a window does
// not hold is passed over.
struct CodewordEdits {
  QWidget* window;
  std::vector<const char*> names;
};

QLineEdit* edit(QWidget* window, const char* name) {
  return window->findChild<QLineEdit*>(QString::fromLatin1(name));
}

const QString kNotIn9411 = QStringLiteral("The physically based background cannot be used in TARQ 9411");
} // namespace

TEditfile::TEditfile() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step One"));

  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Title:"));
  Ititle = wizard::makeEdit(this, "Ititle", QString(), 70);
  optjobtyp = group(this, "optjobtyp", QStringLiteral("Job Type"),
                    {QStringLiteral("X-ray case"), QStringLiteral("Neutron case (nuclear scattering only)"),
                     QStringLiteral("Pattern calculation only, x-ray"),
                     QStringLiteral("Pattern calculation only, neutron")});
  optnprof = group(this, "optnprof", QStringLiteral("Profile Selection"),
                   {QStringLiteral("Gaussian"), QStringLiteral("Lorentzian"), QStringLiteral("Mod 1 Lorentzian"),
                    QStringLiteral("Mod 2 Lorentzian"), QStringLiteral("Split Pearson VII (asymmetric)"),
                    QStringLiteral("pseudo-Voigt (pV)"), QStringLiteral("Pearson VII (symmetric)"),
                    QStringLiteral("Modified Thompson-Cox-Hastings pV")});
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Uncheck"));
  optnbckgd = group(this, "optnbckgd", QStringLiteral("Background Model Control"),
                    {QStringLiteral("Background to be refined (5th order polynomial in 2\u00D8"),
                     QStringLiteral("Background to be read from file Tape 3"),
                     QStringLiteral("Background to be determined by linear interpolation between the            "
                                    "points given"),
                     QStringLiteral("Physically based background (1995) - Only for TARQ 9807")});
  npoints = wizard::makeEdit(this, "npoints", QString());
  npoints->setToolTip(QStringLiteral("Number of background points"));
  optinstrm = group(this, "optinstrm",
                    QStringLiteral("Laboratory \u00D8-2\u00D8 X-ray, synchrotron X-ray, or neutron diffractometers "
                                   "using a fixed wavelenght radiation"),
                    {QStringLiteral("Laboratory \u00D8-2\u00D8 x-ray data or single detector neutron data"),
                     QStringLiteral("Synchrotron x-ray data or multiple counter neutron data ")});
  optipref = group(this, "optipref", QStringLiteral("Preferred orientation function"),
                   {QStringLiteral("Rietveld-Toraya function"), QStringLiteral("March-Dollase function")});
  optiabsr = group(this, "optiabsr", QStringLiteral("Choice of surface roughness model"),
                   {QStringLiteral("Combination model"), QStringLiteral("Sparks, et al. model"),
                    QStringLiteral("Suortti model"), QStringLiteral("Pitschke, et al. model")});
  optasym = group(this, "optasym", QStringLiteral("Asymmetry"),
                  {QStringLiteral("Usual Rietveld asymmetry model"),
                   QStringLiteral("Alternative asymmetry model (1995)")});
  optidata = group(this, "optidata", QStringLiteral("Input diffraction data file"),
                   {QStringLiteral("Standard TARQ"), QStringLiteral("Free format"), QStringLiteral("GSAS format"),
                    QStringLiteral("Philips UDF format"), QStringLiteral("Scintag text format"),
                    QStringLiteral("Reserved")});
  optidata->setToolTip(QStringLiteral("See TARQ manual for more info on this options"));
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("Number of phases (up to 8):"));
  nphase = wizard::makeEdit(this, "nphase", QString(), 2);
  Label5 = wizard::makeLabel(this, "Label5", QStringLiteral("Number of excluded regions:"));
  nexclude = wizard::makeEdit(this, "nexclude", QString());
  Label6 = wizard::makeLabel(this, "Label6", QStringLiteral("Number of scattering sets to be added manually:"));
  nscatter = wizard::makeEdit(this, "nscatter", QString());
  label = wizard::makeLabel(this, "label", QStringLiteral("Number of the phase used as internal standard (IST):"));
  isphase = wizard::makeEdit(this, "isphase", QString());
  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));

  auto* layout = new QVBoxLayout(this);
  auto* title = new QHBoxLayout;
  title->addWidget(Label1);
  title->addWidget(Ititle, 1);
  layout->addLayout(title);

  auto* columns = new QGridLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(optjobtyp);
  auto* profile = new QHBoxLayout;
  profile->addWidget(optnprof, 1);
  profile->addWidget(Button1, 0, Qt::AlignBottom);
  left->addLayout(profile);
  auto* background = new QHBoxLayout;
  background->addWidget(optnbckgd, 1);
  background->addWidget(npoints, 0, Qt::AlignVCenter);
  left->addLayout(background);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(optinstrm), static_cast<QWidget*>(optipref),
                     static_cast<QWidget*>(optiabsr), static_cast<QWidget*>(optasym),
                     static_cast<QWidget*>(optidata)})
    right->addWidget(w);
  right->addStretch(1);
  columns->addLayout(left, 0, 0);
  columns->addLayout(right, 0, 1);
  layout->addLayout(columns);

  for (QLineEdit* e : {npoints, nphase, nexclude, nscatter, isphase}) wizard::fitWidth(e, 4);
  auto* counts = new QFormLayout;
  counts->addRow(Label4, nphase);
  counts->addRow(Label5, nexclude);
  counts->addRow(Label6, nscatter);
  counts->addRow(label, isphase);
  layout->addLayout(counts);
  layout->addStretch(1);
  layout->addLayout(wizard::stepButtonRow(butdefault, nullptr, butnext, butcancel));

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butdefault, [this] { butdefaultClick(); });
  wizard::onClick(butcancel, [this] { butcancelClick(); });
  wizard::onClick(Button1, [this] { Button1Click(); });
  connect(optnbckgd, &platform::RadioGroup::itemChosen, this,
          [this](int i) { platform::guarded([&] { optnbckgdClick(i); }); });
  connect(optasym, &platform::RadioGroup::itemChosen, this,
          [this](int i) { platform::guarded([&] { optasymClick(i); }); });
}

std::optional<TEditfile::Counts> TEditfile::readCounts(QStringList& bad) const {
  Counts counts;
  bool good = true;
  const auto take = [&](const QLineEdit* e, int least, int most, const QString& what, int& out) {
    const std::optional<int> n = countValue(e->text());
    if (n && *n >= least && *n <= most) {
      out = *n;
      return;
    }
    good = false;
    bad << QStringLiteral("%1: a whole number from %2 to %3 (typed: \"%4\")")
               .arg(what)
               .arg(least)
               .arg(most)
               .arg(e->text());
  };
  take(nphase, 1, 8, QStringLiteral("Number of phases"), counts.phases);
  // Interpolation needs two points at least: the engine reads a count of 1
  // as a background read from a file.
  if (optnbckgd->itemIndex() == 2) take(npoints, 2, 9999, QStringLiteral("Number of background points"), counts.points);
  take(nexclude, 0, 9999, QStringLiteral("Number of excluded regions"), counts.regions);
  take(nscatter, 0, 9999, QStringLiteral("Number of scattering sets"), counts.sets);
  // The 9807 dialect writes the internal-standard phase into line 2: 0 for
  // none, else one of the phases.
  if (!wizard::dialect9411()) {
    const QString what = QStringLiteral("Number of the phase used as internal standard");
    if (counts.phases > 0) {
      take(isphase, 0, counts.phases, what, counts.internalStandard);
    } else if (!countValue(isphase->text())) {
      good = false;
      bad << QStringLiteral("%1: a whole number from 0 to the number of phases (typed: \"%2\")")
                 .arg(what, isphase->text());
    }
  }
  if (!good) return std::nullopt;
  return counts;
}

QStringList TEditfile::unchosenGroups() const {
  std::vector<const platform::RadioGroup*> groups = {optjobtyp, optnbckgd, optinstrm, optipref, optiabsr};
  if (!wizard::dialect9411()) groups.insert(groups.end(), {optasym, optidata});
  QStringList unchosen;
  for (const platform::RadioGroup* g : groups)
    if (g->itemIndex() < 0) unchosen << g->title();
  return unchosen;
}

void TEditfile::prepareLaterWindows(int jobType) {
  const CodewordEdits windows[] = {
      {EditFile5, {"flgzer", "fldisp", "fltrns", "flgp", "flgq", "flgr", "flgt", "fback1", "fback2", "fback3",
                   "fback4", "fback5", "fback6", "flam", "flmon1", "flmon2"}},
      {fatoms, {"cx", "cy", "cz", "cb", "cn", "cb11", "cb22", "cb33", "cb12", "cb13", "cb23"}},
      {formfur, {"cs", "cq", "cu", "cv", "cw", "cx", "cy", "cz", "cct", "ca", "cb", "cc", "calpha", "cbeta",
                 "cgamma"}},
      {formfur2, {"cg1", "cg2", "cp", "cnal", "cnbl", "cncl", "cnah", "cnbh", "cnch", "ca"}},
  };
  // A calculated pattern refines nothing.
  const bool calculationOnly = jobType == 2 || jobType == 3;
  for (const CodewordEdits& w : windows)
    for (const char* name : w.names)
      if (QLineEdit* e = edit(w.window, name)) {
        if (calculationOnly) e->setText(QStringLiteral("00.0000"));
        e->setEnabled(!calculationOnly);
      }
}

void TEditfile::butnextClick() {
  const bool exampleMode = wizard::newExampleMode();
  Counts counts;
  if (!exampleMode) {
    // Nothing changes anywhere while a choice is missing or a count is bad.
    QStringList bad = unchosenGroups();
    const std::optional<Counts> read = readCounts(bad);
    if (!read || !bad.isEmpty()) {
      wizard::reportMissing(bad);
      return;
    }
    counts = *read;
  }

  const int jobType = optjobtyp->itemIndex();
  prepareLaterWindows(jobType);

  if (exampleMode) {
    ExampleStore store;
    wizard::writeExample(this, store, exampleSection(wizard::exampleName(), ExampleSection::FirstParameterWindow),
                         firstParameterWindowValues());
    // This window stays on screen beside the later steps.
    stepTwoWindow()->show();
    return;
  }

  // Profile: the Thompson-Cox-Hastings function has the Z, X, Y widths.
  const bool tch = optnprof->itemIndex() == 7;
  for (const char* name : {"z", "x", "y"})
    if (QLineEdit* e = edit(formfur, name)) {
      e->setEnabled(tch);
      e->setText(tch ? QString() : QStringLiteral(".00000"));
    }
  for (const char* name : {"cz", "cx", "cy"})
    if (QLineEdit* e = edit(formfur, name)) {
      e->setEnabled(tch);
      e->setText(tch ? QString() : QStringLiteral(".00"));
    }

  EditFile3->setPatternRangeEnabled(jobType == 2 || jobType == 3);

  // Step three takes every background point and excluded region announced.
  const int background = optnbckgd->itemIndex();
  if (background == 2) EditFile3->setBackgroundPointRows(counts.points);
  EditFile3->setBackgroundPointsEnabled(background == 2);
  if (counts.regions > 0) EditFile3->setExcludedRegionRows(counts.regions);
  EditFile3->setExcludedRegionsEnabled(counts.regions > 0);

  if (background == 3 && wizard::dialect9411()) {
    wizard::reportMissing({kNotIn9411});
    return;
  }
  hide();
  if (background == 3) {
    // The background's own dialog first; its OK leads on to step two.
    QObject::disconnect(backgroundDialog_);
    backgroundDialog_ = connect(formostrel, &QDialog::finished, this,
                                [this](int result) { platform::guarded([&] { backgroundDialogClosed(result); }); });
    formostrel->show();
    return;
  }
  stepTwoWindow()->show();
}

void TEditfile::backgroundDialogClosed(int result) {
  QObject::disconnect(backgroundDialog_);
  if (result == QDialog::Accepted)
    stepTwoWindow()->show();
  else
    show(); // closed without OK: back to the choices
}

QDialog* TEditfile::stepTwoWindow() {
  if (wizard::dialect9411()) return EditFile2;
  return EditFile298;
}

void TEditfile::butdefaultClick() {
  wizard::fillFromExample(this, ExampleStore(),
                          exampleSection(wizard::chosenExample(), ExampleSection::FirstParameterWindow),
                          firstParameterWindowValues());
}

void TEditfile::butcancelClick() { hide(); }

void TEditfile::Button1Click() { optnprof->setItemIndex(-1); }

void TEditfile::optnbckgdClick(int index) {
  if (index < 0) return; // runs only when an item becomes chosen
  npoints->setEnabled(index == 2);
}

void TEditfile::optasymClick(int index) {
  if (index < 0) return;
  EditFile298->Label7->setText(
      index == 1 ? QStringLiteral("peaks < (90-this angle) and peaks > (90 + this angle) are corrected for asymmetry")
                 : QStringLiteral("A 2\u00D8 value hat determines the 2\u00D8 range(s) over which the asymmetry "
                                  "correction is applied"));
}

} // namespace quarnel
