#include "tools/ui/form11.h"

#include "editor/ui/arqdata.h"
#include "tools/core/structure_viewer.h"
#include "tools/ui/dialog_controls.h"

#include <QDir>

namespace quarnel {

TForm11* Form11 = nullptr;

namespace {
const QString kCifFilter = QStringLiteral("cif (*.cif);;all files (*)");
} // namespace

TForm11::TForm11() {
  using namespace dialogs;
  setWindowTitle(QStringLiteral("Jmol"));
  resize(498, 176);
  Label1 = makeLabel(this, "Label1", QStringLiteral("Choose the cif File:"));
  Label1->setGeometry(24, 24, 200, 17);
  // Shows the chosen file; only "File.." fills it.
  Edit1 = makePathBox(this, "Edit1");
  Edit1->setReadOnly(true);
  Edit1->setGeometry(24, 48, 353, 24);
  Button1 = makeButton(this, "Button1", QStringLiteral("File.."));
  Button1->setGeometry(392, 46, 81, 28);
  Button2 = makeButton(this, "Button2", QStringLiteral("OK"));
  Button2->setGeometry(144, 112, 89, 33);
  Button2->setEnabled(false);
  Button3 = makeButton(this, "Button3", QStringLiteral("Cancel"));
  Button3->setGeometry(264, 112, 89, 33);

  onClick(Button1, [this] { Button1Click(); });
  onClick(Button2, [this] { Button2Click(); });
  onClick(Button3, [this] { Button3Click(); });
}

void TForm11::Button1Click() {
  dialogs::takeFileToRead(this, kCifFilter, Edit1, nullptr);
  Button2->setEnabled(!Edit1->text().isEmpty());
}

void TForm11::Button2Click() {
  // The window stays open when the viewer cannot be started, so that the
  // message can be acted on or the window cancelled.
  StartStructureViewer(formdata->Edit12->text(), Edit1->text(), QDir::currentPath());
  accept();
}

void TForm11::Button3Click() { reject(); }

} // namespace quarnel
