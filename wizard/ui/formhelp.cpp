#include "wizard/ui/formhelp.h"

#include "wizard/ui/wizard_controls.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quarnel {

Tformhelp* formhelp = nullptr;

Tformhelp::Tformhelp() {
  setWindowTitle(QStringLiteral("Quarnel Help"));
  Label1 = wizard::makeLabel(this, "Label1", QStringLiteral("Choose one of the following topics:"));
  Button4 = wizard::makeButton(this, "Button4", QStringLiteral("TARQ and Quarnel"));
  Button5 = wizard::makeButton(this, "Button5", QStringLiteral("TARQ Versions"));
  Button2 = wizard::makeButton(this, "Button2", QStringLiteral("Errors regarding TARQ and Plivor"));
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("Assembling an Input Control File (ICF)"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Close"));
  memohelp = new QPlainTextEdit(this);
  memohelp->setObjectName(QStringLiteral("memohelp"));
  memohelp->setReadOnly(true);
  memohelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* layout = new QHBoxLayout(this);
  auto* topics = new QVBoxLayout;
  topics->addWidget(Label1);
  for (QPushButton* b : {Button4, Button5, Button2, Button3}) topics->addWidget(b);
  topics->addStretch(1);
  topics->addWidget(Button1);
  layout->addLayout(topics);
  layout->addWidget(memohelp, 1);
  resize(layout->minimumSize().expandedTo(QSize(600, 300)));

  wizard::onClick(Button4, [this] { Button4Click(); });
  wizard::onClick(Button5, [this] { Button5Click(); });
  wizard::onClick(Button2, [this] { Button2Click(); });
  wizard::onClick(Button3, [this] { Button3Click(); });
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tformhelp::Button4Click() {
  memohelp->setPlainText(QStringLiteral(
      "TARQ is a Rietveld refinement program written by other authors; its current version is 9807. "
      "Quarnel works with the TARQ versions 9411 and 9807. It was developed as an easy way to work with "
      "TARQ. If you cite Quarnel in written works, please cite both programs, as shown in the About option "
      "of the Help menu."));
}

void Tformhelp::Button5Click() {
  memohelp->setPlainText(QStringLiteral(
      "Quarnel 2.3 can be used with TARQ 9411 and TARQ 9807. You can also convert an ICF from version 9411 "
      "to version 9807 by entering a negative value for NPROF (profile selection), which is the second value "
      "on line 2. Then run TARQ with this ICF as the input file and an alternate file name as the output "
      "file."));
}

void Tformhelp::Button2Click() {
  memohelp->setPlainText(QStringLiteral(
      "If nothing happens when you choose the options 'Run TARQ' or 'Run Plivor', please check if the two "
      "programs were correctly installed in the same directory as Quarnel. The extension for the executable "
      "file (.exe) is also needed (ex.: typing TARQ instead of TARQ.exe won't run the program)"));
}

void Tformhelp::Button3Click() {
  memohelp->setPlainText(QStringLiteral(
      "Quarnel was developed so that creating ICF's would be a simple task. It's done step by step in a way "
      "that just the needed data can be entered and everything is correctly placed on the lines of the ICF. "
      "Consulting the TARQ manual will be rare, because the parameters are described on the screen. After "
      "the ICF is assembled, it is shown on the screen (and can be edited if wanted) and then saved on disk "
      "after a file name is specified."));
}

} // namespace quarnel
