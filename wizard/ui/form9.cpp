#include "wizard/ui/form9.h"

#include "platform/ui/file_chooser.h"
#include "wizard/ui/wizard_controls.h"


namespace quarnel {

TForm9* Form9 = nullptr;

TForm9::TForm9() {
  setWindowTitle(QStringLiteral("Form9"));
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Choose the plotinfo file:"));
  Edit1 = wizard::makeEdit(this, "Edit1", QString());
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("File..."));
  Button2 = wizard::makeButton(this, "Button2", QStringLiteral("OK"));
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("Cancell"));

  wizard::fileDialogGrid(this, Label1, Edit1, Button1, Button2, Button3);

  wizard::onClick(Button1, [this] { Button1Click(); });
}

void TForm9::Button1Click() { platform::chooseOpenFile(this, QString(), QString(), QString()); }

} // namespace quarnel
