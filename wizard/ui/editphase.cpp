#include "wizard/ui/editphase.h"

#include "wizard/ui/editfile.h"
#include "wizard/ui/fatoms.h"
#include "wizard/ui/formfur.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace quarnel {

TEditPhase* EditPhase = nullptr;

TEditPhase::TEditPhase() {
  setWindowTitle(QStringLiteral("Phase-specific parameters"));
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("Editing phase"));
  Label5 = wizard::makeLabel(this, "Label5", QStringLiteral("X"));
  Label6 = wizard::makeLabel(this, "Label6", QStringLiteral("of"));
  Label7 = wizard::makeLabel(this, "Label7", QStringLiteral("N"));
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Phase name and number:"));
  phsnm = wizard::makeEdit(this, "phsnm", QString(), 56);
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("Number of atoms in the asymmetric unit:"), true);
  n = wizard::makeEdit(this, "n", QString(), 3);
  Label9 = wizard::makeLabel(
      this, "Label9",
      QStringLiteral("Number of formula units in the unit cell (used only for reporting molar phase fraction):"),
      true);
  fu = wizard::makeEdit(this, "fu", QString());
  Label3 = wizard::makeLabel(
      this, "Label3",
      QStringLiteral("Preferred orientation direction expressed in reciprocal space (e.g., 1.00 1.00 0.00 for 110)"),
      true);
  pref1 = wizard::makeEdit(this, "pref1", QString(), 4);
  pref2 = wizard::makeEdit(this, "pref2", QString(), 4);
  pref3 = wizard::makeEdit(this, "pref3", QString(), 4);
  Label8 = wizard::makeLabel(this, "Label8", QStringLiteral("Space group symbol:"));
  symb = wizard::makeEdit(this, "symb", QString(), 20);
  Label10 = wizard::makeLabel(this, "Label10",
                              QStringLiteral("Particle absorption factor, used in microabsorption correction"), true);
  afqpa = wizard::makeEdit(this, "afqpa", QString(), 8);
  Label11 = wizard::makeLabel(this, "Label11", QStringLiteral("Weight of internal standard (%)"));
  wtis = wizard::makeEdit(this, "wtis", QString(), 6);
  butatoms = wizard::makeButton(this, "butatoms", QStringLiteral("Edit atoms"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Defaults"));

  auto* layout = new QGridLayout(this);
  auto* counter = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                     static_cast<QWidget*>(Label7)})
    counter->addWidget(w);
  counter->addStretch(1);
  layout->addLayout(counter, 0, 0, 1, 4);
  layout->addWidget(Label1, 1, 0);
  layout->addWidget(phsnm, 1, 1, 1, 3);
  layout->addWidget(Label2, 2, 0, 1, 3);
  layout->addWidget(n, 2, 3);
  layout->addWidget(Label9, 3, 0, 1, 3);
  layout->addWidget(fu, 3, 3);
  layout->addWidget(Label3, 4, 0, 1, 4);
  layout->addWidget(pref1, 5, 1);
  layout->addWidget(pref2, 5, 2);
  layout->addWidget(pref3, 5, 3);
  layout->addWidget(Label8, 6, 0);
  layout->addWidget(symb, 6, 1, 1, 3);
  layout->addWidget(Label10, 7, 0, 1, 3);
  layout->addWidget(afqpa, 7, 3);
  layout->addWidget(Label11, 8, 0, 1, 3);
  layout->addWidget(wtis, 8, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(butatoms);
  layout->addLayout(buttons, 9, 0, 1, 4);
  layout->setColumnStretch(0, 1);
  for (int c = 1; c <= 3; ++c) layout->setColumnMinimumWidth(c, 80);
  const int width = std::max(560, layout->minimumSize().width());
  // Room for the weight of the internal standard, which comes and goes.
  resize(width, layout->totalHeightForWidth(width));
  Label11->hide();
  wtis->hide();

  wizard::onClick(butatoms, [this] { butatomsClick(); });
  wizard::onClick(Button1, [this] { Button1Click(); });
}

void TEditPhase::startPhases(int count) {
  phaseCount_ = count;
  Label7->setText(QString::number(count));
  startPhase(QStringLiteral("1"));
}

void TEditPhase::startPhase(const QString& number) {
  Label5->setText(number);
  linesWritten_ = false;
}

PhaseFields TEditPhase::fields() const {
  return {phsnm->text(), n->text(),    fu->text(),  {pref1->text(), pref2->text(), pref3->text()},
          symb->text(),  afqpa->text(), wtis->text()};
}

void TEditPhase::clearPhaseFields() {
  for (QLineEdit* e : {phsnm, n, fu, pref1, pref2, pref3, symb, afqpa}) e->clear();
}

void TEditPhase::butatomsClick() {
  symb->setText(symb->text().toUpper());
  if (linesWritten_) {
    // The phase's lines are in the text already; its atoms are under way.
    fatoms->show();
    fatoms->raise();
    return;
  }
  const PhaseFields phase = fields();
  const bool v9411 = wizard::dialect9411();
  const bool internalStandard = isInternalStandard(Editfile->isphase->text(), Label5->text());
  QStringList wrong = missingPhaseFields(phase, !v9411 && internalStandard);
  const std::optional<int> atoms = atomCountOf(phase.atoms);
  if (!phase.atoms.isEmpty() && !atoms)
    wrong.insert(phase.name.isEmpty() ? 1 : 0,
                 QStringLiteral("Number of atoms in the asymetric unit: a whole number, 0 or more"));
  wrong << oversizedPhaseFields(phase, v9411);
  if (!wrong.isEmpty()) {
    wizard::reportMissing(wrong);
    return;
  }

  Label11->hide();
  wtis->hide();
  for (const IcfLine& line : phaseLines(phase, Label5->text(), v9411, internalStandard))
    wizard::appendIcfLine(line);
  linesWritten_ = true;

  if (*atoms == 0) {
    // The engine reads one line for the atoms of a phase that has none.
    wizard::appendIcfLine(QString());
    fatoms->endOfPhaseAtoms();
    return;
  }
  fatoms->startAtoms(*atoms);
  fatoms->show();
}

void TEditPhase::Button1Click() {
  for (QLineEdit* e : {pref1, pref2, pref3, afqpa}) e->clear();
}

} // namespace quarnel
