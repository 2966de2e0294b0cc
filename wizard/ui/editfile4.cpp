#include "wizard/ui/editfile4.h"

#include "editor/core/icf_writer.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/first_block.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/onecomplete.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

namespace quarnel {

TEditFile4* EditFile4 = nullptr;

namespace {
const QString kNextSet = QStringLiteral("Next scattering set");
const QString kFinish = QStringLiteral("Finish");
} // namespace

TEditFile4::TEditFile4() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Entering scattering sets"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("The lines compiled using the following parameters are needed only for those scatterers not "
                     "included in the incorporated tables of scattering factor coefficients, neutron coherent "
                     "scattering lenghts, and atomic weights."),
      true);
  Label6 = wizard::makeLabel(this, "Label6", QStringLiteral("You are now entering scattering set number"));
  Label8 = wizard::makeLabel(this, "Label8", QStringLiteral("X"));
  Label7 = wizard::makeLabel(this, "Label7", QStringLiteral("of"));
  Label9 = wizard::makeLabel(this, "Label9", QStringLiteral("X"));
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("Symbol identifying this set (atom)"));
  nam = wizard::makeEdit(this, "nam", QString(), 4);
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("f' (real part of the anomalous dispersion)"));
  dfp = wizard::makeEdit(this, "dfp", QString(), 8);
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("f'' (imaginary part of the anomalous dispersion)"));
  dfpp = wizard::makeEdit(this, "dfpp", QString(), 8);
  Label5 = wizard::makeLabel(this, "Label5", QStringLiteral("Atomic weight (must be included as part of the set)"));
  aw = wizard::makeEdit(this, "aw", QString(), 8);
  RadioGroup1 = new platform::RadioGroup(
      QStringLiteral("Choose one of the options below:"),
      {QStringLiteral("Type the coefficients for the approximation to f"),
       QStringLiteral("Enter several values for Posi and Scat, where Posi = (sin\u00D8)/lambda and Scat = f")},
      this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Enter data"));
  Label10 = wizard::makeLabel(
      this, "Label10",
      QStringLiteral("Coefficients a1, b1, a2, b2, a3, b3, a4, b4 and c:"));
  QLineEdit** coefficients[] = {&a1, &b1, &a2, &b2, &a3, &b3, &a4, &b4, &c};
  const char* names[] = {"a1", "b1", "a2", "b2", "a3", "b3", "a4", "b4", "c"};
  auto* coefficientRow = new QHBoxLayout;
  for (int i = 0; i < 9; ++i) {
    *coefficients[i] = wizard::makeEdit(this, names[i], QString(), 8);
    coefficientRow->addWidget(*coefficients[i]);
  }
  Label11 = wizard::makeLabel(this, "Label11", QStringLiteral("Posi:"));
  posi = wizard::makeEdit(this, "posi", QString(), 8);
  Label12 = wizard::makeLabel(this, "Label12", QStringLiteral("Scat:"));
  scat = wizard::makeEdit(this, "scat", QString(), 8);
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next"));
  butfin = wizard::makeButton(this, "butfin", kFinish);
  butok = wizard::makeButton(this, "butok", kNextSet);

  for (QLineEdit* e : findChildren<QLineEdit*>()) wizard::fitWidth(e, 8);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  auto* number = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label7),
                     static_cast<QWidget*>(Label9)})
    number->addWidget(w);
  number->addStretch(1);
  layout->addLayout(number);
  auto* header = new QGridLayout;
  header->addWidget(Label2, 0, 0);
  header->addWidget(nam, 0, 1);
  header->addWidget(Label3, 1, 0);
  header->addWidget(dfp, 1, 1);
  header->addWidget(Label4, 2, 0);
  header->addWidget(dfpp, 2, 1);
  header->addWidget(Label5, 3, 0);
  header->addWidget(aw, 3, 1);
  header->setColumnStretch(0, 1);
  layout->addLayout(header);
  auto* option = new QHBoxLayout;
  option->addWidget(RadioGroup1, 1);
  option->addWidget(Button1, 0, Qt::AlignBottom);
  layout->addLayout(option);
  layout->addWidget(Label10);
  layout->addLayout(coefficientRow);
  auto* points = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(Label11), static_cast<QWidget*>(posi), static_cast<QWidget*>(Label12),
                     static_cast<QWidget*>(scat), static_cast<QWidget*>(butnext), static_cast<QWidget*>(butfin)})
    points->addWidget(w);
  points->addStretch(1);
  layout->addLayout(points);
  layout->addWidget(butok, 0, Qt::AlignRight);

  for (QWidget* w : coefficientInputs()) w->hide();
  for (QWidget* w : pointInputs()) w->hide();
  butok->setEnabled(false);

  wizard::onClick(Button1, [this] { Button1Click(); });
  wizard::onClick(butnext, [this] { butnextClick(); });
  wizard::onClick(butok, [this] { butokClick(); });
  wizard::onClick(butfin, [this] { butfinClick(); });
}

QList<QWidget*> TEditFile4::coefficientInputs() const { return {Label10, a1, b1, a2, b2, a3, b3, a4, b4, c}; }

QList<QWidget*> TEditFile4::pointInputs() const { return {Label11, posi, Label12, scat, butnext, butfin}; }

void TEditFile4::showSetNumber() {
  Label8->setText(QString::number(current_));
  Label9->setText(QString::number(count_));
}

void TEditFile4::startSets(int count, int jobType) {
  count_ = std::max(count, 1);
  current_ = 1;
  neutron_ = neutronJob(jobType);
  open_ = true;
  showSetNumber();
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    e->clear();
    e->setEnabled(true);
  }
  RadioGroup1->setItemIndex(-1);
  for (QWidget* w : coefficientInputs()) w->hide();
  for (QWidget* w : pointInputs()) w->hide();
  // A neutron set is symbol, scattering length and atomic weight: one press
  // of the button each.
  for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(dfpp), static_cast<QWidget*>(RadioGroup1),
                     static_cast<QWidget*>(Button1)})
    w->setVisible(!neutron_);
  Button1->setEnabled(true);
  butok->show();
  butok->setEnabled(neutron_);
  butok->setText(count_ == 1 ? kFinish : kNextSet);
  show();
  adjustSize();
}

void TEditFile4::Button1Click() {
  butok->setText(lastSet() ? kFinish : kNextSet);
  const int option = RadioGroup1->itemIndex();
  if (option == 0) {
    for (QWidget* w : coefficientInputs()) w->show();
    for (QWidget* w : pointInputs()) w->hide();
    butok->show();
    butok->setEnabled(true);
  } else if (option == 1) {
    for (QWidget* w : coefficientInputs()) w->hide();
    for (QWidget* w : pointInputs()) w->show();
    butok->hide();
  } else {
    return; // no option chosen: nothing is written
  }
  adjustSize();
  wizard::appendIcfLine(scatteringSetHeader(nam->text(), dfp->text(), dfpp->text(), aw->text()));
  for (QWidget* w : {static_cast<QWidget*>(nam), static_cast<QWidget*>(dfp), static_cast<QWidget*>(dfpp),
                     static_cast<QWidget*>(aw), static_cast<QWidget*>(Button1)})
    w->setEnabled(false);
}

void TEditFile4::butnextClick() {
  wizard::appendIcfLine(scatteringPoint(posi->text(), scat->text()));
  posi->clear();
  scat->clear();
}

void TEditFile4::butokClick() {
  if (neutron_) {
    wizard::appendIcfLine(neutronScatteringSet(nam->text(), dfp->text(), aw->text()));
  } else {
    // The engine would take coefficients whose A2 reads as zero for a table
    // of points: refused, the set stays open for another A2.
    const QString problem = IcfCoefficientSetProblem(current_, nam->text(), a2->text());
    if (!problem.isEmpty()) {
      wizard::reportMissing({problem});
      return;
    }
    // A set given by coefficients is two lines; nothing follows them.
    wizard::appendIcfLine(scatteringCoefficients({a1->text(), b1->text(), a2->text(), b2->text(), a3->text(),
                                                  b3->text(), a4->text(), b4->text(), c->text()}));
  }
  if (lastSet()) {
    finishSets();
    return;
  }
  ++current_;
  showSetNumber();
  if (neutron_) {
    if (lastSet()) butok->setText(kFinish);
    for (QLineEdit* e : {nam, dfp, dfpp, aw}) e->clear();
    return;
  }
  readyForNextSet();
}

void TEditFile4::butfinClick() {
  // The point on the screen is the table's last, unless nothing was typed.
  if (!posi->text().trimmed().isEmpty() || !scat->text().trimmed().isEmpty())
    wizard::appendIcfLine(scatteringPoint(posi->text(), scat->text()));
  wizard::appendIcfLine(kEndOfPointTable);
  if (lastSet()) {
    finishSets();
    return;
  }
  ++current_;
  showSetNumber();
  butok->setText(lastSet() ? kFinish : kNextSet);
  readyForNextSet();
}

void TEditFile4::readyForNextSet() {
  for (QLineEdit* e : findChildren<QLineEdit*>()) e->clear();
  for (QWidget* w : coefficientInputs()) w->hide();
  for (QWidget* w : pointInputs()) w->hide();
  butok->show();
  butok->setEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(nam), static_cast<QWidget*>(dfp), static_cast<QWidget*>(dfpp),
                     static_cast<QWidget*>(aw), static_cast<QWidget*>(Button1)})
    w->setEnabled(true);
  adjustSize();
}

void TEditFile4::finishSets() {
  open_ = false;
  hide();
  onecomplete->ProgressBar1->setValue(80);
  EditFile5->appendGlobalLines([](int i) {
    if (i == 1) onecomplete->ProgressBar1->setValue(90); // after the zero-point line
  });
  onecomplete->ProgressBar1->setValue(100);
  onecomplete->Button1->setEnabled(true);
}

void TEditFile4::reject() {
  if (open_) return; // the global block is not complete yet
  QDialog::reject();
}

} // namespace quarnel
