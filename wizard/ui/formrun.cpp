#include "wizard/ui/formrun.h"

#include "editor/core/text_convert.h"
#include "platform/core/process_start.h"
#include "platform/ui/file_chooser.h"
#include "wizard/core/run_names.h"
#include "wizard/ui/wizard_controls.h"
#include "wizard/ui/wizard_state.h"

#include <QDir>
#include <QGridLayout>
#include <tuple>

namespace quarnel {

TFormRun* FormRun = nullptr;

TFormRun::TFormRun() {
  setWindowTitle(QStringLiteral("Run TARQ"));
  Label1 = wizard::makeLabel(this, "Label1",
                             QStringLiteral("You are about to run TARQ. Please make sure that the input control "
                                            "file and the data file are on the Quarnel folder, then proceed."),
                             true);
  Label2 = wizard::makeLabel(this, "Label2", QStringLiteral("TARQ exec file:"));
  tarqexec = wizard::makeEdit(this, "tarqexec", QStringLiteral("tarq24k.exe"));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Choose..."));
  Label3 = wizard::makeLabel(this, "Label3", QStringLiteral("Data file name:"));
  datafilename = wizard::makeEdit(this, "datafilename", QStringLiteral("QDATA"));
  Button2 = wizard::makeButton(this, "Button2", QStringLiteral("Choose.."));
  Label4 = wizard::makeLabel(this, "Label4", QStringLiteral("ICF file name:"));
  filename = wizard::makeEdit(this, "filename", QString());
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("Choose..."));
  Label5 = wizard::makeLabel(this, "Label5", QStringLiteral("Output (refined) file name:"));
  outfilename = wizard::makeEdit(this, "outfilename", QString());
  butrun = wizard::makeButton(this, "butrun", QStringLiteral("Run TARQ"));
  for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(datafilename)})
    w->setToolTip(QStringLiteral("Data file from equipment (usually QDATA)"));
  for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(outfilename)})
    w->setToolTip(QStringLiteral("This file will be created by TARQ"));

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 3);
  int row = 1;
  for (auto [label, edit, button] : {std::tuple{Label2, tarqexec, Button1}, std::tuple{Label3, datafilename, Button2},
                                     std::tuple{Label4, filename, Button3},
                                     std::tuple{Label5, outfilename, static_cast<QPushButton*>(nullptr)}}) {
    label->setBuddy(edit);
    layout->addWidget(label, row, 0);
    layout->addWidget(edit, row, 1);
    if (button) layout->addWidget(button, row, 2);
    ++row;
  }
  layout->setRowStretch(row, 1);
  layout->addWidget(butrun, row + 1, 0, 1, 3, Qt::AlignHCenter);
  layout->setColumnStretch(1, 1);
  const int width = std::max(480, layout->minimumSize().width());
  resize(width, layout->totalHeightForWidth(width));

  wizard::onClick(Button1, [this] { Button1Click(); });
  wizard::onClick(Button2, [this] { Button2Click(); });
  wizard::onClick(Button3, [this] { Button3Click(); });
  wizard::onClick(butrun, [this] { butrunClick(); });
}

void TFormRun::choose(QLineEdit* into) {
  const QString path = platform::chooseOpenFile(this, QString(), QString(), QString());
  if (!path.isEmpty()) into->setText(path);
}

void TFormRun::Button1Click() { choose(tarqexec); }
void TFormRun::Button2Click() { choose(datafilename); }
void TFormRun::Button3Click() { choose(filename); }

void TFormRun::butrunClick() {
  const QString engine = tarqexec->text();
  const QString icf = filename->text();
  const QString output = outfilename->text();
  const QStringList missing = missingRunNames(engine, icf, output);
  if (!missing.isEmpty()) {
    wizard::reportMissing(missing);
    return;
  }
  // Each name is one argument, whole, whatever blanks it holds; the engine
  // runs in the current folder, where bare names resolve.
  const QString folder = QDir::currentPath();
  const QString problem = platform::startDetached(programInFolder(engine, folder),
                                                  {datafilename->text(), icf, output}, folder);
  if (!problem.isEmpty()) throw EditorError(problem);
}

} // namespace quarnel
