#include "tools/ui/form4.h"

#include "editor/ui/arqdata.h"
#include "tools/ui/dialog_controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <tuple>

namespace quarnel {

TForm4* Form4 = nullptr;

namespace {
const QString kDataFilter = QStringLiteral(
    "dat (*.dat);;txt (*.txt);;All Suported Files (*.dat *.txt);;All Files (*)");
const QString kInputFilter = QStringLiteral(
    "IN (*.in);;ICF (*.icf);;txt (*.txt);;dat (*.dat);;"
    "All Suported Files (*.icf *.in *.txt *.dat);;All Files (*)");
const QString kOutputFilter = QStringLiteral("OUT (*.out)");
} // namespace

TForm4::TForm4() {
  using namespace dialogs;
  setWindowTitle(QStringLiteral("Run TARQ From FIle - Input Data"));

  Label1 = makeLabel(this, "Label1", QStringLiteral("Choose the Data File:"));
  Edit1 = makePathBox(this, "Edit1");
  Button1 = makeButton(this, "Button1", QStringLiteral("File.."));
  Label2 = makeLabel(this, "Label2", QStringLiteral("Choose the Input File:"));
  Edit2 = makePathBox(this, "Edit2");
  Button4 = makeButton(this, "Button4", QStringLiteral("File.."));
  Label3 = makeLabel(this, "Label3", QStringLiteral("Choose the Output File:"));
  Edit3 = makePathBox(this, "Edit3");
  Button7 = makeButton(this, "Button7", QStringLiteral("File.."));
  Button2 = makeButton(this, "Button2", QStringLiteral("OK"));
  Button2->setEnabled(false);
  Button3 = makeButton(this, "Button3", QStringLiteral("Cancel"));
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label3->setBuddy(Edit3);

  auto* layout = makeDialogGrid(this);
  int row = 0;
  for (auto [label, edit, button] : {std::tuple{Label1, Edit1, Button1}, std::tuple{Label2, Edit2, Button4},
                                     std::tuple{Label3, Edit3, Button7}}) {
    layout->addWidget(label, row++, 0, 1, 2);
    layout->addWidget(edit, row, 0);
    layout->addWidget(button, row++, 1);
  }
  layout->setColumnStretch(0, 1);
  finishDialogGrid(this, layout, Button2, Button3, 500, 294);

  onClick(Button1, [this] { Button1Click(); });
  onClick(Button4, [this] { Button4Click(); });
  onClick(Button7, [this] { Button7Click(); });
  onClick(Button2, [this] { Button2Click(); });
  onClick(Button3, [this] { Button3Click(); });
}

void TForm4::enableOk() {
  Button2->setEnabled(!Edit1->text().isEmpty() && !Edit2->text().isEmpty() &&
                      !Edit3->text().isEmpty());
}

void TForm4::Button1Click() {
  dialogs::takeFileToRead(this, kDataFilter, Edit1, formdata->Label190);
  enableOk();
}

void TForm4::Button4Click() {
  dialogs::takeFileToRead(this, kInputFilter, Edit2, formdata->Label191);
  enableOk();
}

void TForm4::Button7Click() {
  dialogs::takeFileToWrite(this, kOutputFilter, QStringLiteral(".out"), Edit3, formdata->Label192);
  enableOk();
}

void TForm4::Button2Click() {
  formdata->rodar2->setChecked(true);
  accept();
}

void TForm4::Button3Click() {
  formdata->rodar2->setChecked(false);
  reject();
}

} // namespace quarnel
