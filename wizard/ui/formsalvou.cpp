#include "wizard/ui/formsalvou.h"

#include "wizard/ui/wizard_controls.h"

#include <QVBoxLayout>

namespace quarnel {

TFormsalvou* Formsalvou = nullptr;

TFormsalvou::TFormsalvou() {
  setWindowTitle(QStringLiteral("Example saved!"));
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("The data you entered was saved as an example. To use it the next "
                                            "time you edit an Input Control File with Quarnel, choose"),
                             true);
  Label2 = wizard::makeLabel(this, "Label2", QString());
  QPalette red = Label2->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label2->setPalette(red);
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("OK"));
  Button1->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addStretch(1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  const int width = std::max(360, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width) + 10);

  wizard::onClick(Button1, [this] { hide(); });
}

} // namespace quarnel
