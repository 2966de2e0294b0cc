#include "wizard/ui/onecomplete.h"

#include "wizard/core/phase_lines.h"
#include "wizard/ui/editfile.h"
#include "wizard/ui/editfile5.h"
#include "wizard/ui/editphase.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QGridLayout>
#include <QProgressBar>

namespace quarnel {

Tonecomplete* onecomplete = nullptr;

Tonecomplete::Tonecomplete() {
  setWindowTitle(QStringLiteral("First block completed!"));
  // A dialog border with only the system menu among the title-bar icons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("You have just completed the main part of the Input Control File! "
                                            "Compiling entered information..."),
                             true);
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("Number of phases to be entered:"));
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("X"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Proceed to phase-specific parameters"));
  Button1->setDefault(true);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 3);
  layout->addWidget(ProgressBar1, 1, 0, 1, 3);
  layout->addWidget(Label2, 2, 0);
  layout->addWidget(Label3, 2, 1);
  layout->setColumnStretch(2, 1);
  layout->addWidget(Button1, 3, 0, 1, 3, Qt::AlignHCenter);
  const int width = std::max(380, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(Button1, [this] { Button1Click(); });
}

void Tonecomplete::setPhaseCount(int phases) {
  phases_ = phases;
  Label3->setText(QString::number(phases));
}

void Tonecomplete::Button1Click() {
  EditFile5->hide();
  hide();
  EditPhase->startPhases(phases_);
  EditPhase->show();
  // The weight of an internal-standard phase is asked for in the 9807 dialect
  // only, whose counts line carries it.
  if (isInternalStandard(Editfile->isphase->text(), QStringLiteral("1")) && !wizard::dialect9411()) {
    EditPhase->Label11->show();
    EditPhase->wtis->show();
  }
}

} // namespace quarnel
