#include "wizard/ui/step_two.h"

#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/formplotter.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarnel {

namespace {
QCheckBox* box(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QCheckBox(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}
} // namespace

StepTwoWindow::StepTwoWindow(bool dialect9807) : dialect9807_(dialect9807) {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Two"));
  const bool v9807 = dialect9807;

  auto* flags = new QGroupBox(QStringLiteral("Output Control Flags"), this);
  flags->setObjectName(QStringLiteral("GroupBox1"));
  iot = box(flags, "iot", QStringLiteral("Observed and calculated intensities at each step"));
  ipl = box(flags, "ipl", QStringLiteral("Line Printer Plot"));
  ipc1 = box(flags, "ipc1", QStringLiteral("|Structure Factors|^2 and R-Bragg"));
  ipc2 = box(flags, "ipc2",
             v9807 ? QStringLiteral("Same as above plus |F|obs, |F|calc and R-F")
                   : QStringLiteral("|Structure Factors|^2 and R-Bragg plus |F|obs, |F|calc and R-F"));
  if (v9807)
    ipc3 = box(flags, "ipc3",
               QStringLiteral("Same as above plus |F|obs, |F|calc and R-F with Fobs and Fcalc written in A + iB "
                              "form to include phase information"));
  mat = box(flags, "mat", QStringLiteral("Correlation Matrix"));
  nxt = box(flags, "nxt", QStringLiteral("Input file updated from last-cycle results"));
  lst = box(flags, "lst",
            QStringLiteral("Initial reflection list with indices, multiplicities, breadths, positions, LP "
                           "factors, and mixing parameters"));
  ecalst2 = box(flags, "ecalst2",
                v9807 ? QStringLiteral("Data list (as corrected, e.g., for background)")
                      : QStringLiteral("Data list (as corrected)"));
  ecalst3 = box(flags, "ecalst3", QStringLiteral("Merged reflection list"));
  ipl1 = box(flags, "ipl1", QStringLiteral("Symmetry operators"));
  ipl2 = box(flags, "ipl2", QStringLiteral("Calcomp plot-file to be created"));
  iplst1 = box(flags, "iplst1",
               QStringLiteral("Stacked summary of the cycle-by-cycle value of each parameter, applied shift, "
                              "and R-value"));
  iplst2 = box(flags, "iplst2",
               QStringLiteral("Same as the option above, plus a separate summary of the last-cycle parameters "
                              "and their e.s.d.'s."));
  if (v9807) {
    ploss = box(flags, "ploss", QStringLiteral("Observed data plot file corrected for absorption scattering"));
    plcal = box(flags, "plcal", QStringLiteral("Calculated 'data' plot file"));
    plpol = box(flags, "plpol", QStringLiteral("Polynomial background plot file"));
    plcom = box(flags, "plcom", QStringLiteral("Compton scattering plot file"));
    pldis = box(flags, "pldis", QStringLiteral("Uncorrelated disorder plot file"));
    plam = box(flags, "plam", QStringLiteral("Plot file of data in 'amorphous' diffraction data file"));
    plotbig = box(flags, "plotbig",
                  QStringLiteral("Observed corrected for absorption, amorphous, amorphous, amorphous plus "
                                 "Compton, Compton plus disorder, weighted residuals"));
  }
  auto* flagLayout = new QGridLayout(flags);
  const QList<QCheckBox*> boxes = flags->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
  const int perColumn = v9807 ? 11 : 13;
  for (int i = 0; i < boxes.size(); ++i) flagLayout->addWidget(boxes[i], i % perColumn, i / perColumn);

  auto* waves = new QGroupBox(QStringLiteral("Wavelenghts"), this);
  waves->setObjectName(QStringLiteral("GroupBox2"));
  const QString initial = QStringLiteral("00.0000");
  lambda1 = wizard::makeEdit(waves, "lambda1", initial, 8);
  lambda2 = wizard::makeEdit(waves, "lambda2", initial, 8);
  auto* waveLayout = new QFormLayout(waves);
  waveLayout->addRow(wizard::makeLabel(waves, "Label1", QStringLiteral("Lambda (1):")), lambda1);
  waveLayout->addRow(wizard::makeLabel(waves, "Label2", QStringLiteral("Lambda (2):")), lambda2);

  ratio = wizard::makeEdit(this, "ratio", initial, 8);
  bkpos = wizard::makeEdit(this, "bkpos", initial, 8);
  wdt = wizard::makeEdit(this, "wdt", initial, 8);
  wdt->setToolTip(QStringLiteral("beyond this the calculated profile is set to zero"));
  cthm = wizard::makeEdit(this, "cthm", initial, 8);
  tmr = wizard::makeEdit(this, "tmr", initial, 8);
  rlim = wizard::makeEdit(this, "rlim", initial, 8);
  Label7 = wizard::makeLabel(
      this, "Label7",
      v9807 ? QStringLiteral("peaks < (90-this angle) and peaks > (90 + this angle) are corrected for asymmetry")
            : QStringLiteral("Peaks below this angle (2\u00D8) are corrected for asymmetry by the factor "
                             "(1-P*sign(2\u00D8i-2\u00D8k)*(2\u00D8i-2\u00D8k)^2/tan\u00D8k)"),
      true);
  auto* values = new QFormLayout;
  values->addRow(wizard::makeLabel(this, "Label3", QStringLiteral("Intensity ratio (e.g., alpha2/alpha1):"), true),
                 ratio);
  values->addRow(
      wizard::makeLabel(this, "Label4", QStringLiteral("Origin of polynomial for background (in \u00B02\u00D8)"), true),
      bkpos);
  values->addRow(wizard::makeLabel(this, "Label5",
                                   v9807 ? QStringLiteral("Width (range of calculated profile in units of Hk")
                                         : QStringLiteral("Range of calculated profile in units of Hk"),
                                   true),
                 wdt);
  values->addRow(
      wizard::makeLabel(this, "Label6",
                        v9807 ? QStringLiteral("Monochromator coeff. in polarization correction in LP factor:")
                              : QStringLiteral("Monochromator coeff. in polarization correction in LP factor: "
                                               "(1+CTHM*COS^2\u00D8)/sin^2 cos\u00D8)"),
                        true),
      cthm);
  values->addRow(wizard::makeLabel(this, "Label8",
                                   v9807 ? QStringLiteral("Linear absorption-correction coefficient (cm^-1) needed "
                                                          "for the transparency correction")
                                         : QStringLiteral("Absorption-correction coefficient"),
                                   true),
                 tmr);
  values->addRow(Label7, rlim);
  if (v9807) {
    sw = wizard::makeEdit(this, "sw", initial, 8);
    values->addRow(wizard::makeLabel(this, "Label9", QStringLiteral("Measured sample Thickness (cm)"), true), sw);
  }

  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  butprev = wizard::makeButton(this, "butprev", QStringLiteral("<< Previous"));
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));

  for (QLineEdit* e : findChildren<QLineEdit*>()) wizard::fitWidth(e, 8);
  for (int i = 0; i < values->rowCount(); ++i)
    if (QLayoutItem* item = values->itemAt(i, QFormLayout::LabelRole))
      if (QWidget* label = item->widget()) label->setMinimumWidth(360);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flags);
  auto* lower = new QHBoxLayout;
  lower->addWidget(waves, 0, Qt::AlignTop);
  lower->addLayout(values, 1);
  layout->addLayout(lower);
  layout->addLayout(wizard::stepButtonRow(butdefault, butprev, butnext, butcancel));

  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butprev, [this] { butprevClick(); });
  wizard::onClick(butcancel, [this] { butcancelClick(); });
  wizard::onClick(butdefault, [this] { butdefaultClick(); });
  connect(ipl, &QCheckBox::toggled, this, [this] { platform::guarded([this] { iplClick(); }); });
  connect(ipl2, &QCheckBox::toggled, this, [this] { platform::guarded([this] { ipl2Click(); }); });
}

const std::vector<StoredValue>& StepTwoWindow::storedFlags() const {
  return dialect9807_ ? outputControlFlags9807() : outputControlFlags9411();
}

OutputFlags StepTwoWindow::outputFlags() const {
  const auto on = [](const QCheckBox* b) { return b && b->isChecked(); };
  OutputFlags f;
  f.iot = on(iot);
  f.ipl = on(ipl);
  f.ipc1 = on(ipc1);
  f.ipc2 = on(ipc2);
  f.ipc3 = on(ipc3);
  f.mat = on(mat);
  f.nxt = on(nxt);
  f.lst = on(lst);
  f.ecalst2 = on(ecalst2);
  f.ecalst3 = on(ecalst3);
  f.ipl1 = on(ipl1);
  f.ipl2 = on(ipl2);
  f.iplst1 = on(iplst1);
  f.iplst2 = on(iplst2);
  f.ploss = on(ploss);
  f.plcal = on(plcal);
  f.plpol = on(plpol);
  f.plcom = on(plcom);
  f.pldis = on(pldis);
  f.plam = on(plam);
  f.plotbig = on(plotbig);
  return f;
}

void StepTwoWindow::butnextClick() {
  if (wizard::newExampleMode()) {
    ExampleStore store;
    const QString name = wizard::exampleName();
    wizard::writeExample(this, store, exampleSection(name, ExampleSection::OutputControlFlags), storedFlags());
    wizard::writeExample(this, store, exampleSection(name, ExampleSection::SecondParameterWindow),
                         secondParameterWindowValues());
  }
  hide();
  EditFile3->show();
}

void StepTwoWindow::butprevClick() {
  hide();
  Editfile->show();
}

void StepTwoWindow::butcancelClick() { hide(); }

void StepTwoWindow::butdefaultClick() {
  const ExampleStore store;
  const QString name = wizard::chosenExample();
  // The 9411 window only ticks: a box already ticked stays ticked.
  wizard::fillFromExample(this, store, exampleSection(name, ExampleSection::OutputControlFlags), storedFlags(),
                          dialect9807_ ? wizard::FlagFill::TickAndUntick : wizard::FlagFill::TickOnly);
  wizard::fillFromExample(this, store, exampleSection(name, ExampleSection::SecondParameterWindow),
                          secondParameterWindowValues());
}

void StepTwoWindow::iplClick() { formplotter->setLinePrinterPartEnabled(ipl->isChecked()); }

void StepTwoWindow::ipl2Click() { formplotter->setCalcompPartEnabled(ipl2->isChecked()); }

} // namespace quarnel
