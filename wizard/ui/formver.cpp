#include "wizard/ui/formver.h"

#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/wizard_controls.h"

#include <QVBoxLayout>

namespace quarnel {

Tformver* formver = nullptr;

Tformver::Tformver() {
  setWindowTitle(QStringLiteral("TARQ Version"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("There are some differences between the Input Control Files (ICFs) for different "
                     "versions of TARQ. Quarnel can make Input Control Files for versions 9411 and 9807. "
                     "Choose  the version you are using and press OK."),
      true);
  Version = new platform::RadioGroup(QStringLiteral("TARQ Version"),
                                     {QStringLiteral("TARQ-9411"), QStringLiteral("TARQ-9807")}, this);
  Version->setObjectName(QStringLiteral("Version"));
  Version->setItemIndex(1);
  butok = wizard::makeButton(this, "butok", QStringLiteral("OK"));
  butok->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Version);
  layout->addWidget(butok, 0, Qt::AlignHCenter);
  const int width = std::max(340, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(butok, [this] { butokClick(); });
}

void Tformver::butokClick() {
  ExampleStore store;
  store.writeIndex(kSettingsSection, kVersionKey, Version->itemIndex());
  accept();
}

} // namespace quarnel
