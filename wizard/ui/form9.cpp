#include "wizard/ui/form9.h"

#include "platform/ui/file_chooser.h"
#include "wizard/ui/wizard_controls.h"

#include <QGridLayout>

namespace quarnel {

TForm9* Form9 = nullptr;

TForm9::TForm9() {
  setWindowTitle(QStringLiteral("Form9"));
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Choose the plotinfo file:"));
  Edit1 = wizard::makeEdit(this, "Edit1", QString());
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("File..."));
  Button2 = wizard::makeButton(this, "Button2", QStringLiteral("OK"));
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("Cancell"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 3);
  layout->addWidget(Edit1, 1, 0, 1, 2);
  layout->addWidget(Button1, 1, 2);
  layout->setRowStretch(2, 1);
  layout->addWidget(Button2, 3, 1);
  layout->addWidget(Button3, 3, 2);
  layout->setColumnStretch(0, 1);
  resize(layout->minimumSize().expandedTo(QSize(400, 130)));

  wizard::onClick(Button1, [this] { Button1Click(); });
}

void TForm9::Button1Click() { platform::chooseOpenFile(this, QString(), QString(), QString()); }

} // namespace quarnel
