#include "wizard/ui/editfile.h"

#include "wizard/ui/wizard_controls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarnel {

TEditfile* Editfile = nullptr;

TEditfile::TEditfile() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step One"));
  auto* layout = new QVBoxLayout(this);
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("Number of phases (up to 8):"));
  nphase = wizard::makeEdit(this, "nphase", QString(), 2);
  label = wizard::makeLabel(this, "label", QStringLiteral("Number of the phase used as internal standard (IST):"));
  isphase = wizard::makeEdit(this, "isphase", QString());
  auto* counts = new QFormLayout;
  counts->addRow(Label4, nphase);
  counts->addRow(label, isphase);
  layout->addLayout(counts);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  buttons->addWidget(butdefault);
  buttons->addStretch(1);
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  buttons->addWidget(butnext);
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));
  buttons->addWidget(butcancel);
  layout->addLayout(buttons);
}

} // namespace quarnel
