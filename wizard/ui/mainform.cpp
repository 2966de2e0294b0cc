#include "wizard/ui/mainform.h"

#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/core/process_start.h"
#include "platform/ui/modal.h"
#include "wizard/core/example_store.h"
#include "wizard/core/run_names.h"
#include "wizard/ui/example_controls.h"
#include "wizard/ui/formabout.h"
#include "wizard/ui/formhelp.h"
#include "wizard/ui/formnew.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/formver.h"
#include "wizard/ui/wizard_controls.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QMenuBar>
#include <QVBoxLayout>

namespace quarnel {

TMainform* Mainform = nullptr;

TMainform::TMainform() {
  setWindowTitle(QStringLiteral("Quarnel 2.4 Beta"));
  // A single border with the system menu and the minimise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  auto action = [this](QMenu* menu, const char* name, const QString& text, void (TMainform::*handler)()) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    if (handler) connect(a, &QAction::triggered, this, [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); });
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("File1"));
  EditInputFile1 = action(file, "EditInputFile1", QStringLiteral("&Edit Input Control File..."),
                          &TMainform::editinputClick);
  OpenInputControlFile1 = action(file, "OpenInputControlFile1", QStringLiteral("Open Input Control File..."), nullptr);
  file->addSeparator();
  Exit1 = action(file, "Exit1", QStringLiteral("E&xit"), &TMainform::Exit1Click);
  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("Options1"));
  TARQVersion1 = action(options, "TARQVersion1", QStringLiteral("TARQ &Version..."), &TMainform::TARQVersion1Click);
  CreateNewConfiguration1 = action(options, "CreateNewConfiguration1", QStringLiteral("&Create New Example"),
                                   &TMainform::CreateNewConfiguration1Click);
  QMenu* run = menuBar()->addMenu(QStringLiteral("&Run"));
  run->setObjectName(QStringLiteral("Run1"));
  RunTARQ1 = action(run, "RunTARQ1", QStringLiteral("Run &TARQ..."), &TMainform::RunTARQ1Click);
  RunPlivor1 = action(run, "RunPlivor1", QStringLiteral("Run Pl&ivor..."), &TMainform::RunPlivor1Click);
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("Help1"));
  QuarnelHelp1 = action(help, "QuarnelHelp1", QStringLiteral("Quarnel &Help..."), &TMainform::QuarnelHelp1Click);
  AboutQuarnel1 = action(help, "AboutQuarnel1", QStringLiteral("&About Quarnel..."), &TMainform::AboutQuarnel1Click);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("client"));
  setCentralWidget(central);
  intro = wizard::makeLabel(
      central, "intro",
      QStringLiteral("Welcome to Quarnel 2.4 Beta for Windows. Quarnel was written to make the preparation "
                     "of TARQ's Input Control Files and the runs of TARQ easier. Choose one of the options on "
                     "your right or click on Help for information."),
      true);
  Label1 = wizard::makeLabel(central, "Label1", QStringLiteral("Written by the Quarnel developers."), true);
  Label2 = wizard::makeLabel(central, "Label2",
                             QStringLiteral("If you use Quarnel in published work, please cite it together "
                                            "with TARQ."),
                             true);
  Label3 = wizard::makeLabel(central, "Label3",
                             QStringLiteral("The references are given under Help > About Quarnel."), true);
  editinput = wizard::makeButton(central, "editinput", QStringLiteral("Edit an input control file"));
  openicf = wizard::makeButton(central, "openicf", QStringLiteral("Open an input control file"));
  runtarq = wizard::makeButton(central, "runtarq", QStringLiteral("Run TARQ"));
  runplivor = wizard::makeButton(central, "runplivor", QStringLiteral("Run Plivor"));

  auto* layout = new QGridLayout(central);
  auto* texts = new QVBoxLayout;
  texts->addWidget(intro);
  texts->addStretch(1);
  for (QLabel* l : {Label1, Label2, Label3}) texts->addWidget(l);
  layout->addLayout(texts, 0, 0);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {editinput, openicf, runtarq, runplivor}) buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons, 0, 1);
  layout->setColumnStretch(0, 1);
  const int width = std::max(520, layout->minimumSize().width());
  const int height = std::max(layout->totalHeightForWidth(width), buttons->minimumSize().height()) +
                     menuBar()->sizeHint().height() + 20;
  setFixedSize(width, std::max(height, 240));

  wizard::onClick(editinput, [this] { editinputClick(); });
  wizard::onClick(runtarq, [this] { runtarqClick(); });
  wizard::onClick(runplivor, [this] { runplivorClick(); });
}

void TMainform::editinputClick() { formdata->show(); }

void TMainform::Exit1Click() { QCoreApplication::exit(0); }

void TMainform::TARQVersion1Click() {
  {
    const ExampleStore store;
    wizard::setStoredItemIndex(formver->Version,
                               store.readIndex(kSettingsSection, kVersionKey, QStringLiteral("0")));
  }
  platform::runModal(*formver);
}

void TMainform::CreateNewConfiguration1Click() { formnew->show(); }

void TMainform::runtarqClick() { platform::runModal(*FormRun); }

void TMainform::RunTARQ1Click() { runtarqClick(); }

void TMainform::runplivorClick() {
  const QString folder = QDir::currentPath();
  const QString problem = platform::startDetached(programInFolder(QStringLiteral("plivor.exe"), folder),
                                                  {QStringLiteral("plotinfo")}, folder);
  if (!problem.isEmpty()) throw EditorError(problem);
}

void TMainform::RunPlivor1Click() { runplivorClick(); }

void TMainform::QuarnelHelp1Click() { platform::runModal(*formhelp); }

void TMainform::AboutQuarnel1Click() { platform::runModal(*FormAbout); }

} // namespace quarnel
