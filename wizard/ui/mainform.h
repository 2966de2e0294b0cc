#pragma once
#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;

namespace quarnel {

// The step-by-step wizard's menu window "Quarnel 2.4 Beta": shows the main
// window for editing, loads and shows the engine-version dialog, opens the
// new-example dialog, the run dialog, the help window and the about box, and
// starts the plotter. No window of the editor shows it.
class TMainform : public QMainWindow {
  Q_OBJECT
public:
  TMainform();

  void editinputClick();   // shows the main window
  void Exit1Click();       // ends the application
  void TARQVersion1Click(); // loads [Settings] Version, then the version dialog
  void CreateNewConfiguration1Click();
  void runtarqClick();
  void RunTARQ1Click();
  void runplivorClick();   // starts "plivor.exe" with "plotinfo" in the current folder
  void RunPlivor1Click();
  void QuarnelHelp1Click();
  void AboutQuarnel1Click();

  QLabel* intro = nullptr;   // the welcome text
  QLabel* Label1 = nullptr;  // authorship
  QLabel* Label2 = nullptr;  // citation request
  QLabel* Label3 = nullptr;
  QPushButton* editinput = nullptr; // "Edit an input control file"
  QPushButton* openicf = nullptr;   // "Open an input control file": no action
  QPushButton* runtarq = nullptr;   // "Run TARQ"
  QPushButton* runplivor = nullptr; // "Run Plivor"

  QAction* EditInputFile1 = nullptr;         // "&Edit Input Control File..."
  QAction* OpenInputControlFile1 = nullptr;  // "Open Input Control File...": no action
  QAction* Exit1 = nullptr;                  // "E&xit"
  QAction* TARQVersion1 = nullptr;           // "TARQ &Version..."
  QAction* CreateNewConfiguration1 = nullptr; // "&Create New Example"
  QAction* RunTARQ1 = nullptr;               // "Run &TARQ..."
  QAction* RunPlivor1 = nullptr;             // "Run Pl&ivor..."
  QAction* QuarnelHelp1 = nullptr;           // "Quarnel &Help..."
  QAction* AboutQuarnel1 = nullptr;          // "&About Quarnel..."
};

extern TMainform* Mainform;

} // namespace quarnel
