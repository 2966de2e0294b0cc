#include "editor/ui/formostrel.h"

#include "platform/ui/named_controls.h"
#include "platform/ui/radio_group.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quarnel {

Tformostrel* formostrel = nullptr;

Tformostrel::Tformostrel() {
  setWindowTitle(QStringLiteral("Alternative physically based background options"));
  // A fixed dialog whose only border icon is the system menu (with its close box).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  Label1 = platform::makeLabel(this, "Label1",
                               QStringLiteral("You have chosen the physically based background (1995). "
                                              "Please give the information below."),
                               true);
  optias = new platform::RadioGroup(
      QStringLiteral("Absorption correction"),
      {QStringLiteral("no correction"),
       QStringLiteral("an 'absorption' (really transmissivity) model for B-B reflection geometry *")},
      this);
  optias->setObjectName(QStringLiteral("optias"));
  Label2 = platform::makeLabel(this, "Label2",
                               QStringLiteral("*  A = 1 - exp(-2mT/sin\u00D8) where m (coded as TMR) is the "
                                              "linear absorption coefficient for the sample and T (coded as "
                                              "SW) is the effective sample thickness."),
                               true);
  optfondo = new platform::RadioGroup(
      QStringLiteral("'Alternate'-background module choice"),
      {QStringLiteral("Standard background"),
       QStringLiteral("Use Individual isotropic 'temperature factors' *"),
       QStringLiteral("Use Overall 'temperature factor' *")},
      this);
  optfondo->setObjectName(QStringLiteral("optfondo"));
  Label3 = platform::makeLabel(this, "Label3",
                               QStringLiteral("Choosing one of the last two options will use the selected "
                                              "parameter in calculation of the Compton and disorder-diffuse "
                                              "scattering contribution of each phase to the background."),
                               true);
  Label4 = platform::makeLabel(this, "Label4",
                               QStringLiteral("Note: the IUCr recommends the term 'atom displacement' rather "
                                              "than 'temperature or 'thermal'."),
                               true);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(4);
  layout->addWidget(Label1);
  layout->addWidget(optias);
  layout->addWidget(Label2);
  layout->addWidget(optfondo);
  layout->addWidget(Label3);
  layout->addWidget(Label4);
  layout->addStretch(1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  // 384 x 338 where the fonts allow; with the desktop's fonts the item texts
  // may need more room, and then the dialog grows so that nothing is cut off.
  const int width = std::max(384, layout->minimumSize().width());
  const int height = std::max(338, layout->totalHeightForWidth(width));
  setFixedSize(width, height);
}

} // namespace quarnel
