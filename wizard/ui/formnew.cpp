#include "wizard/ui/formnew.h"

#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile2.h"
#include "wizard/ui/editfile298.h"
#include "wizard/ui/editfile3.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QGridLayout>
#include <tuple>

namespace quarnel {

Tformnew* formnew = nullptr;

Tformnew::Tformnew() {
  setWindowTitle(QStringLiteral("Create New Example"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("Use this option to save the parameters you use most frequently for your refinements. "
                     "After choosing a name for this example and hitting OK, fill the parameter windows the "
                     "same way you compile an ICF. The data will be saved for future use."),
      true);
  examplename = wizard::makeEdit(this, "examplename", QStringLiteral("ExampleName"), 20);
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("*Alphanumerical characters only"));
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("Non-alphanumerical characters will be ignored"));
  butok = wizard::makeButton(this, "butok", QStringLiteral("OK"));
  butok->setDefault(true);
  butcancel = wizard::makeButton(this, "butcancel", QStringLiteral("Cancel"));
  modo = new platform::RadioGroup(QStringLiteral("Modo"), {QStringLiteral("Editando"), QStringLiteral("Novo")},
                                  this);
  modo->setObjectName(QStringLiteral("modo"));
  modo->hide();

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 3);
  layout->addWidget(examplename, 1, 0);
  layout->addWidget(Label2, 1, 1, 1, 2);
  layout->addWidget(Label3, 2, 1, 1, 2);
  layout->setRowStretch(3, 1);
  layout->addWidget(butok, 4, 1);
  layout->addWidget(butcancel, 4, 2);
  layout->setColumnStretch(0, 1);
  const int width = std::max(420, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(butok, [this] { butokClick(); });
  wizard::onClick(butcancel, [this] { butcancelClick(); });
}

void Tformnew::butokClick() {
  const QString name = cleanExampleName(examplename->text());
  examplename->setText(name);
  ExampleStore store;
  const bool taken = exampleNameTaken(store, name);
  if (taken || name.isEmpty()) {
    if (taken) wizard::addMissing(QStringLiteral("An example with the specified name already exists"));
    if (name.isEmpty()) wizard::addMissing(QStringLiteral("You must specify a name for your example"));
    wizard::showMissing();
    return;
  }
  // The steps now store what is entered: their Defaults, Previous and Cancel
  // buttons have no use in this mode and stay hidden for the run.
  Editfile->butdefault->hide();
  Editfile->butcancel->hide();
  for (auto [def, prev, cancel] :
       {std::tuple{EditFile2->butdefault, EditFile2->butprev, EditFile2->butcancel},
        std::tuple{EditFile298->butdefault, EditFile298->butprev, EditFile298->butcancel},
        std::tuple{EditFile3->butdefault, EditFile3->butprev, EditFile3->butcancel},
        std::tuple{EditFile5->butdefault, EditFile5->butprev, EditFile5->butcancel}}) {
    def->hide();
    prev->hide();
    cancel->hide();
  }
  modo->setItemIndex(1);
  hide();
  Editfile->show();
  appendExampleName(store, name);
}

void Tformnew::butcancelClick() { hide(); }

} // namespace quarnel
