#include "tools/ui/form6.h"

#include "editor/ui/arqdata.h"
#include "tools/ui/dialog_controls.h"

#include <QCheckBox>
#include <QGridLayout>

namespace quarnel {

TForm6* Form6 = nullptr;

TForm6::TForm6() {
  using namespace dialogs;
  setWindowTitle(QStringLiteral("Run TARQ From Interface - Input Data"));

  Label1 = makeLabel(this, "Label1", QStringLiteral("Choose the Data File:"));
  Edit1 = makePathBox(this, "Edit1");
  Button1 = makeButton(this, "Button1", QStringLiteral("File.."));
  Button2 = makeButton(this, "Button2", QStringLiteral("OK"));
  Button2->setEnabled(false);
  Button3 = makeButton(this, "Button3", QStringLiteral("Cancel"));
  Label1->setBuddy(Edit1);

  auto* layout = makeDialogGrid(this);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Edit1, 1, 0);
  layout->addWidget(Button1, 1, 1);
  layout->setColumnStretch(0, 1);
  finishDialogGrid(this, layout, Button2, Button3, 498, 176);

  onClick(Button1, [this] { Button1Click(); });
  onClick(Button2, [this] { Button2Click(); });
  onClick(Button3, [this] { Button3Click(); });
}

void TForm6::Button1Click() {
  dialogs::takeFileToRead(this, QString(), Edit1, formdata->Label190);
  Button2->setEnabled(!Edit1->text().isEmpty());
}

void TForm6::Button2Click() {
  formdata->rodar5->setChecked(true);
  accept();
}

void TForm6::Button3Click() {
  formdata->rodar5->setChecked(false);
  reject();
}

} // namespace quarnel
