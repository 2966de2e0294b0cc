#include "wizard/ui/editfile3.h"

#include "wizard/ui/wizard_controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quarnel {

TEditFile3* EditFile3 = nullptr;

TEditFile3::TEditFile3() {
  setWindowTitle(QStringLiteral("Edit an Input Control File - Step Three"));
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
