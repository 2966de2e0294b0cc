#include "tools/ui/form5.h"

#include "editor/ui/arqdata.h"
#include "tools/ui/dialog_controls.h"

#include <QCheckBox>
#include <QGridLayout>

namespace quarnel {

TForm5* Form5 = nullptr;

namespace {
const QString kListingFilter =
    QStringLiteral("out (*.out);;txt (*.txt);;All Suported Files (*.out *.txt);;All Files (*)");
const QString kReportFilter = QStringLiteral("DAT (*.dat)");
} // namespace

TForm5::TForm5() {
  using namespace dialogs;
  setWindowTitle(QStringLiteral("Scherrer"));

  Label6 = makeLabel(this, "Label6", QStringLiteral("Choose U, V, W parameters:"));
  Label3 = makeLabel(this, "Label3", QStringLiteral("U:"));
  Edit3 = makeEdit(this, "Edit3", QStringLiteral("0.001617"));
  Label4 = makeLabel(this, "Label4", QStringLiteral("V:"));
  Edit4 = makeEdit(this, "Edit4", QStringLiteral("-0.001751"));
  Label5 = makeLabel(this, "Label5", QStringLiteral("W:"));
  Edit5 = makeEdit(this, "Edit5", QStringLiteral("0.001663"));
  Label1 = makeLabel(this, "Label1", QStringLiteral("Choose the TARQ Output File:"));
  // The two path boxes show the chosen files; only their "File.." buttons
  // fill them, so a box never shows a path other than the one used.
  Edit1 = makePathBox(this, "Edit1");
  Edit1->setReadOnly(true);
  Button1 = makeButton(this, "Button1", QStringLiteral("File.."));
  Label2 = makeLabel(this, "Label2", QStringLiteral("Choose the Output File:"));
  Edit2 = makePathBox(this, "Edit2");
  Edit2->setReadOnly(true);
  Button2 = makeButton(this, "Button2", QStringLiteral("File.."));
  Button3 = makeButton(this, "Button3", QStringLiteral("OK"));
  Button3->setEnabled(false);
  Button4 = makeButton(this, "Button4", QStringLiteral("Cancel"));
  Label3->setBuddy(Edit3);
  Label4->setBuddy(Edit4);
  Label5->setBuddy(Edit5);
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);

  auto* layout = makeDialogGrid(this);
  layout->addWidget(Label6, 0, 0, 1, 4);
  auto* uvw = new QHBoxLayout;
  for (auto [label, edit] : {std::pair{Label3, Edit3}, std::pair{Label4, Edit4}, std::pair{Label5, Edit5}}) {
    uvw->addWidget(label);
    uvw->addWidget(edit, 1);
  }
  layout->addLayout(uvw, 1, 0, 1, 4);
  layout->addWidget(Label1, 2, 0, 1, 4);
  layout->addWidget(Edit1, 3, 0, 1, 3);
  layout->addWidget(Button1, 3, 3);
  layout->addWidget(Label2, 4, 0, 1, 4);
  layout->addWidget(Edit2, 5, 0, 1, 3);
  layout->addWidget(Button2, 5, 3);
  finishDialogGrid(this, layout, Button3, Button4, 499, 312);

  onClick(Button1, [this] { Button1Click(); });
  onClick(Button2, [this] { Button2Click(); });
  onClick(Button3, [this] { Button3Click(); });
  onClick(Button4, [this] { Button4Click(); });
}

void TForm5::enableOk() {
  Button3->setEnabled(!Edit1->text().trimmed().isEmpty() && !Edit2->text().trimmed().isEmpty());
}

void TForm5::Button1Click() {
  if (dialogs::takeFileToRead(this, kListingFilter, Edit1, formdata->Label139)) Edit1->setEnabled(true);
  enableOk();
}

void TForm5::Button2Click() {
  if (dialogs::takeFileToWrite(this, kReportFilter, QStringLiteral(".dat"), Edit2, formdata->Label140))
    Edit2->setEnabled(true);
  enableOk();
}

void TForm5::Button3Click() {
  formdata->rodar3->setChecked(true);
  accept();
}

void TForm5::Button4Click() {
  formdata->rodar3->setChecked(false);
  reject();
}

} // namespace quarnel
