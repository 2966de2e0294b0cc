#include "wizard/ui/editphase.h"

#include "wizard/ui/wizard_controls.h"

#include <QGridLayout>

namespace quarnel {

TEditPhase* EditPhase = nullptr;

TEditPhase::TEditPhase() {
  setWindowTitle(QStringLiteral("Phase-specific parameters"));
  auto* layout = new QGridLayout(this);
  layout->addWidget(wizard::makeLabel(this, "Label4", QStringLiteral("Editing phase")), 0, 0);
  Label5 = wizard::makeLabel(this, "Label5", QStringLiteral("X"));
  layout->addWidget(Label5, 0, 1);
  layout->addWidget(wizard::makeLabel(this, "Label6", QStringLiteral("of")), 0, 2);
  Label7 = wizard::makeLabel(this, "Label7", QStringLiteral("N"));
  layout->addWidget(Label7, 0, 3);
  Label11 = wizard::makeLabel(this, "Label11", QStringLiteral("Weight of internal standard (%)"));
  Label11->hide();
  wtis = wizard::makeEdit(this, "wtis", QString(), 6);
  wtis->hide();
  layout->addWidget(Label11, 1, 0, 1, 3);
  layout->addWidget(wtis, 1, 3);
  layout->setRowStretch(2, 1);
}

} // namespace quarnel
