#include "wizard/ui/formabout.h"

#include "wizard/ui/wizard_controls.h"

#include <QGridLayout>
#include <QStyle>

namespace quarnel {

TFormAbout* FormAbout = nullptr;

TFormAbout::TFormAbout() {
  setWindowTitle(QStringLiteral("About Quarnel 2.4 Beta for Windows "));
  Image1 = wizard::makeLabel(this, "Image1", QString());
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  ProductName = wizard::makeLabel(this, "ProductName", QStringLiteral("Quarnel 2.4 Beta"));
  QFont bold = ProductName->font();
  bold.setBold(true);
  ProductName->setFont(bold);
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("Quarnel prepares Input Control Files for the TARQ Rietveld "
                                            "refinement program and runs TARQ on them."),
                             true);
  Label2 = wizard::makeLabel(this, "Label2",
                             QStringLiteral("Questions and reports: please write to the address given with "
                                            "your copy of Quarnel."),
                             true);
  Label3 = wizard::makeLabel(this, "Label3",
                             QStringLiteral("TARQ is the work of its own authors and is distributed by them."),
                             true);
  Label4 = wizard::makeLabel(this, "Label4",
                             QStringLiteral("Quarnel is provided as it is, without warranty of any kind. "
                                            "Check the results of every refinement."),
                             true);
  Label5 = wizard::makeLabel(this, "Label5",
                             QStringLiteral("If you use Quarnel in published work, please cite Quarnel and "
                                            "TARQ."),
                             true);
  butok = wizard::makeButton(this, "butok", QStringLiteral("OK"));
  butok->setDefault(true);
  connect(butok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Image1, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(ProductName, 0, 1);
  int row = 1;
  for (QLabel* l : {Label1, Label2, Label3, Label4, Label5}) layout->addWidget(l, row++, 1);
  layout->setRowStretch(row, 1);
  layout->addWidget(butok, row + 1, 0, 1, 2, Qt::AlignHCenter);
  layout->setColumnStretch(1, 1);
  const int width = std::max(400, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));
}

} // namespace quarnel
