#include "tools/ui/form10.h"

#include "editor/ui/arqdata.h"
#include "tools/ui/dialog_controls.h"
#include "tools/ui/form8.h"

#include <QGridLayout>

namespace quarnel {

TForm10* Form10 = nullptr;

TForm10::TForm10() {
  using namespace dialogs;
  setWindowTitle(QStringLiteral("Plotinfo"));

  Label1 = makeLabel(this, "Label1", QStringLiteral("Choose the plotinfo File:"));
  Edit1 = makeEdit(this, "Edit1", QString());
  Label1->setBuddy(Edit1);
  Button1 = makeButton(this, "Button1", QStringLiteral("File..."));
  Button2 = makeButton(this, "Button2", QStringLiteral("OK"));
  Button3 = makeButton(this, "Button3", QStringLiteral("Cancel"));

  auto* layout = makeDialogGrid(this);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Edit1, 1, 0);
  layout->addWidget(Button1, 1, 1);
  finishDialogGrid(this, layout, Button2, Button3, 410, 160);

  onClick(Button1, [this] { Button1Click(); });
  onClick(Button2, [this] { Button2Click(); });
  onClick(Button3, [this] { Button3Click(); });
}

void TForm10::Button1Click() { dialogs::takeFileToRead(this, QString(), Edit1, formdata->Label201); }

void TForm10::Button2Click() {
  accept();
  Form8->showCurrentPlot();
}

void TForm10::Button3Click() { reject(); }

} // namespace quarnel
