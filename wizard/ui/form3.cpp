#include "wizard/ui/form3.h"

#include "editor/ui/arqdata.h"
#include "wizard/ui/wizard_controls.h"

#include <QCheckBox>

namespace quarnel {

TForm3* Form3 = nullptr;

TForm3::TForm3() {
  setWindowTitle(QStringLiteral("TARQ"));
  Label1 = wizard::makeLabel(this, "Label1",
                             QString::fromUtf8("Indique o local onde se encontra o execut\u00E1vel do TARQ:"));
  Edit1 = wizard::makeEdit(this, "Edit1", QString());
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Arquivo.."));
  Button2 = wizard::makeButton(this, "Button2", QStringLiteral("OK"));
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("Cancelar"));

  wizard::fileDialogGrid(this, Label1, Edit1, Button1, Button2, Button3);

  wizard::onClick(Button2, [this] { Button2Click(); });
  wizard::onClick(Button3, [this] { Button3Click(); });
}

void TForm3::Button2Click() {
  close();
  formdata->rodar->setChecked(true);
}

void TForm3::Button3Click() {
  close();
  formdata->rodar->setChecked(false);
}

} // namespace quarnel
