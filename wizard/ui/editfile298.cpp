#include "wizard/ui/editfile298.h"

#include "wizard/ui/wizard_controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarnel {

TEditFile298* EditFile298 = nullptr;

TEditFile298::TEditFile298() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Two"));
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  auto* buttons = new QHBoxLayout;
  butdefault = wizard::makeButton(this, "butdefault", QStringLiteral("Defaults"));
  buttons->addWidget(butdefault);
  buttons->addStretch(1);
  butprev = wizard::makeButton(this, "butprev", QStringLiteral("<< Previous"));
  buttons->addWidget(butprev);
  butnext = wizard::makeButton(this, "butnext", QStringLiteral("Next >>"));
  buttons->addWidget(butnext);
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));
  buttons->addWidget(butcancel);
  layout->addLayout(buttons);
}

} // namespace quarnel
