#include "wizard/ui/formajuref.h"

#include "wizard/ui/wizard_controls.h"

#include <QVBoxLayout>

namespace quarnel {

Tformajuref* formajuref = nullptr;

Tformajuref::Tformajuref() {
  setWindowTitle(QStringLiteral("Help for refinable parameters"));
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("Some refinable parameters are chosen by ticking their check boxes."),
                             true);
  Label2 = wizard::makeLabel(this, "Label2",
                             QStringLiteral("For others you type how many of that parameter are to be refined."),
                             true);
  Label3 = wizard::makeLabel(this, "Label3",
                             QStringLiteral("Typing 3 in the x, y and z boxes refines the coordinates of three "
                                            "atoms."),
                             true);
  Label4 = wizard::makeLabel(this, "Label4",
                             QStringLiteral("Typing 2 in the Scale Factor box refines the scale factors of two "
                                            "phases."),
                             true);
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("OK"));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  for (QLabel* l : {Label1, Label2, Label3, Label4}) layout->addWidget(l);
  layout->addStretch(1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  const int width = std::max(380, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));
}

} // namespace quarnel
