#pragma once
// The main window of Quarnel and the globals of its unit: the one editor window
// that holds the global values of the open Input Control File in its controls and
// shows one phase, one atom and one phase's profile values at a time.
//
// Other windows and routines reach the controls directly through the instance
// `quarnel::formdata`, by the names below; that is why they are public members.
#include <QMainWindow>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;
class QWidget;
struct IcfGlobals;
class Atomo;

namespace platform {
class RadioGroup;
}

namespace quarnel {

// Settings of one of the window's file dialogs.
struct FileDialogSettings {
  QString filter;        // in the "Text (*.a)|*.a|..." form of the file formats
  QString defaultSuffix; // without the dot; empty: none
  QString initialFolder; // empty: the dialog's own choice
};

// The controls of one refinable value: its Refine box, its parameter name in the
// codeword table, its number label, its multiplier combo box, its value edit
// and (for most) its hidden codeword edit.
struct RefineMember {
  QString name;
  QCheckBox* box = nullptr;
  QLabel* number = nullptr;
  QComboBox* combo = nullptr;
  QLineEdit* value = nullptr;
  QLineEdit* codeword = nullptr;
};

class Tformdata : public QMainWindow {
  Q_OBJECT
public:
  explicit Tformdata(QWidget* owner = nullptr);
  ~Tformdata() override;

  // The client area (below the menu bar): 726 wide; 382, 401 or 630 high.
  QWidget* client() const { return client_; }
  int clientWidth() const;
  int clientHeight() const;
  void setClientHeight(int height);

  // ---- handlers --------------------------------------------------------------
  void Button23Click();
  void Button25Click();
  void Button26Click();
  void optjobtypClick();
  void optnbckgdClick();
  void ipc2Click();
  void menuusedClick();
  // The user's change of the active page: commits the pending edits and fills
  // page "Phase parameters" or "ICF" when it is entered. Routines that need
  // its effect after setting the page from code call it themselves.
  void paginasChange();
  // Sets the active page from code; no page-change handler runs.
  void setActivePage(QWidget* page);

  // ---- showing and storing phases and atoms ------------------------------------
  // Values move as texts between the model (theAmostra) and the pages "Phases"
  // and "Phase parameters"; indexes are 0-based, and an index that names no
  // phase (or atom) makes a store or show do nothing.
  void EnablePhaseControls();
  void DisablePhaseControls();
  void EnableAtomControls();
  void ClearAtomControls();
  void ShowPhaseAndAtom(int phase, int atom);
  void ShowPhaseProfile(int phase);
  void EnablePhaseProfileControls();
  void DisablePhaseProfileControls();
  void StorePhase(int phase);
  void StoreAtom(int atom, int phase);
  void StorePhaseProfile(int phase);
  // Stores every pending edit of the two pages and resets the caption; also
  // the last step of every new refined parameter.
  void CommitEdits();
  // Stores what is typed on the pages into the model before the document is
  // composed for a file or an outside program, keeping the caption as it is.
  void StoreTypedEdits();

  // Refreshes every parameter-number label from the codeword table.
  void UpdateCodewordLabels();

  // Phase and atom lists of page "Phases" and the phase chooser of page
  // "Phase parameters" (formdata_lists.cpp).
  void ListBox1Click();
  void ListBox2Click();
  void Button10Click();  // "Add new phase"
  void Button8Click();   // "Remove this phase"
  void Button13Click();  // "Add new atom"
  void Button12Click();  // "Remove this atom"
  void ComboBox1Change();
  // Leaves no phase chosen on page "Phase parameters", its chooser's text
  // cleared without running its handler: the page after a file is read.
  void ClearPhaseChoice();

  // Phase import from a CIF file and the structure viewer (tools/ui/formdata_cif.cpp).
  void Button24Click();    // "Import phase from CIF"
  void Interface1Click();  // Run > Jmol > Interface
  void FromcifFile1Click(); // Run > Jmol > "From cif File..."
  void connectCifHandlers();

  // Run > Plot (tools/ui/formdata_plot.cpp).
  void Fromthelastdata1Click(); // "From the last data": shows the plot window
  void FromtheFile1Click();     // "From the File...": the plot-file dialog
  void connectPlotMenu();

  // The 25 refinable values of a phase in the model's order.
  std::array<QLineEdit*, 25> profileValueEdits() const;
  std::array<QComboBox*, 25> profileCombos() const;

  // Composes the whole ICF of the open document into Memo1 from the global
  // values of the controls, theAmostra and the codeword table. A document the
  // file cannot carry raises an error and leaves Memo1 as it was.
  void WriteICF();
  // The global ICF values as the controls hold them now.
  IcfGlobals icfGlobalsFromControls() const;

  // Opens the ICF at `path` (the first form: at the path in Label194). A file
  // that cannot be read raises and leaves everything as it was.
  void ReadICF();
  void ReadICF(const QString& path);

  // File menu and the ICF page's "Save" (formdata_filemenu.cpp).
  void NewInputControlFile1Click();
  void OpenInputControlFile1Click();
  void Save1Click();
  void Saveas1Click();
  void Exit1Click();
  void Button3Click();
  // Run > "Scherrer...": the crystallite-size report (formdata_scherrer.cpp).
  void Scherrer1Click();
  // Engine runs and the plotter start (tools/ui/formdata_engine.cpp).
  void FromthisFile1Click(); // Run > TARQ > "Interface": the open document
  void FromtheFile2Click();  // Run > TARQ > "From the File...": chosen files
  void RunPlivor1Click();    // Run > "Plivor...": the plotter, waited for
  // Shows "screen.dat" of `folder` (empty, or ending in "/") in the log panel
  // Memo2 and opens the panel; a file that cannot be opened leaves the panel
  // as it was.
  void ShowScreenOutput(const QString& folder);
  // The lines of Memo1 as the file holds them: Latin-1, each ended by CR LF.
  QByteArray memoFileBytes() const;

  // Refine boxes of page "Refinable Global Parameters" (formdata_refine_global.cpp):
  // the handler of every global box, and the availability of the controls whose
  // lines the file carries only under some background models or plot options.
  void globalRefineClick(const RefineMember& member);
  // The common steps of a Refine box whose combo shows only while its value
  // is refined. Tick: the combo shows, the row (phase, atom, name) is
  // appended and the label numbered. Untick: the hidden codeword edit reads
  // "00.0000", the combo hides with "1.00", the row goes and every label is
  // refreshed.
  void tickRefineMember(const RefineMember& member, int phase, int atom);
  void untickRefineMember(const RefineMember& member, int phase, int atom);
  void applyGlobalAvailability();
  void applyPlotterAvailability();

  // Page "Optional Parameters" (formdata_optional.cpp): excluded regions,
  // background points and scattering sets.
  void Button18Click();  // add an excluded region
  void Button21Click();  // remove the last excluded region
  void Button2Click();   // add a background point
  void Button4Click();   // remove the last background point
  void Button1Click();   // "Add Scatterer"
  void Button22Click();  // "Remove Scatterer": the set being edited
  void ScrollBar1Change();
  void RadioButton1Click(); // coefficients or pairs, for both radio buttons
  void Button5Click();   // add a (Posi, Scat) pair to the set being edited
  void Button6Click();   // remove its last pair
  // Stores the edits of the set being edited into its row of scat2.
  void storeScatteringSet();
  // Shows set `number` (1-based) in the edits and its pairs in StringGrid2.
  void showScatteringSet(int number);
  // After a read: shows the first set read, or clears the editor when none.
  void showScatteringSetsAfterRead();

  // Refine boxes of the chosen phase's values on page "Phase parameters"
  // (formdata_refine_phase.cpp) and of the shown atom on page "Phases"
  // (formdata_refine_atom.cpp); `member` is the place in profileMembers or
  // atomMembers.
  void profileRefineClick(int member);
  void atomRefineClick(int member);
  void coordinateRefineClick(int coordinate, int phase, int atom);
  void occupancyRefineClick(int phase, int atom);
  // Another atom of the selected phase on the site the edits x, y, z show; -1: none.
  int sameSiteAtom(int atom) const;

  // Multiplier boxes of every refinable value (formdata_multipliers.cpp).
  void multiplierChange(const RefineMember& member);
  void multiplierFocusOut(const RefineMember& member);
  void showMultiplierOfRow(int row, const QString& text);

  // The refinable values of the three pages, in the order of their pages.
  QVector<RefineMember> globalMembers;  // page "Refinable Global Parameters"
  QVector<RefineMember> atomMembers;    // the shown atom on page "Phases"
  QVector<RefineMember> profileMembers; // page "Phase parameters"

  // ---- the window's surface ----------------------------------------------------
  QTabWidget* paginas = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet8 = nullptr,
          *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet7 = nullptr;

  // Welcome texts, covered by the pages once they are visible.
  QLabel *intro = nullptr, *Label142 = nullptr, *Label143 = nullptr, *Label144 = nullptr;

  // Strip under the pages and the run log.
  QLabel *Label138 = nullptr, *maxs = nullptr;
  QPushButton* Button26 = nullptr;
  QPlainTextEdit* Memo2 = nullptr;
  // Shown while the engine runs: what runs, and the button that stops it.
  QLabel* LabelRunning = nullptr;
  QPushButton* ButtonStop = nullptr;

  // Page "Main".
  QLineEdit* Ititle = nullptr;
  platform::RadioGroup *optjobtyp = nullptr, *optnprof = nullptr, *optnbckgd = nullptr,
                       *optinstrm = nullptr, *optipref = nullptr, *optasym = nullptr,
                       *optiabsr = nullptr, *optidata = nullptr;
  QGroupBox* GroupBoxWavelengths = nullptr;
  QLineEdit *lambda1 = nullptr, *lambda2 = nullptr, *ratio = nullptr;
  QPushButton* Button25 = nullptr;

  // Page "Further Parameters and Flags".
  QCheckBox *iot = nullptr, *ipl = nullptr, *ipc1 = nullptr, *ipc2 = nullptr, *mat = nullptr,
            *nxt = nullptr, *lst = nullptr, *ecalst2 = nullptr, *ecalst3 = nullptr, *ipl1 = nullptr,
            *ipl2 = nullptr, *iplst1 = nullptr, *iplst2 = nullptr, *ploss = nullptr,
            *plcal = nullptr, *plpol = nullptr, *plcom = nullptr, *pldis = nullptr, *plam = nullptr,
            *plotbig = nullptr;
  QRadioButton *RadioButton3 = nullptr, *RadioButton4 = nullptr;
  QLabel *Label4 = nullptr, *Label104 = nullptr;
  QLineEdit *bkpos = nullptr, *wdt = nullptr, *cthm = nullptr, *tmr = nullptr, *rlim = nullptr,
            *sw = nullptr, *mcycle = nullptr, *eps = nullptr, *relax1 = nullptr, *relax2 = nullptr,
            *relax3 = nullptr, *relax4 = nullptr;

  // Page "Optional Parameters".
  QGroupBox *GroupBox4 = nullptr, *GroupBox5 = nullptr;
  QLabel *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr,
         *Label24 = nullptr;
  QLineEdit *thmin = nullptr, *step = nullptr, *thmax = nullptr, *pos = nullptr, *bck = nullptr;
  QPushButton *Button2 = nullptr, *Button4 = nullptr;
  QTableWidget* StringGrid1 = nullptr;
  QLineEdit *alow = nullptr, *ahigh = nullptr;
  QPushButton *Button18 = nullptr, *Button21 = nullptr;
  QTableWidget* StringGrid3 = nullptr;
  QLabel *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QPushButton *Button1 = nullptr, *Button22 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
  QLineEdit *nam = nullptr, *dfp = nullptr, *dfpp = nullptr, *aw = nullptr;
  QLabel *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr;
  QLineEdit *a1 = nullptr, *b1 = nullptr, *a2 = nullptr, *b2 = nullptr, *a3 = nullptr,
            *b3 = nullptr, *a4 = nullptr, *b4 = nullptr, *c = nullptr;
  QLabel *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr,
         *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr, *Label42 = nullptr,
         *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr, *Label46 = nullptr,
         *Label47 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
  QLineEdit *posi = nullptr, *scat = nullptr;
  QTableWidget *StringGrid2 = nullptr, *datascat = nullptr, *scat2 = nullptr;

  // Page "Refinable Global Parameters".
  QLineEdit *zer = nullptr, *disp = nullptr, *transp = nullptr, *p = nullptr, *Edit14 = nullptr,
            *r = nullptr, *t = nullptr, *back1 = nullptr, *back2 = nullptr, *back3 = nullptr,
            *back4 = nullptr, *back5 = nullptr, *back6 = nullptr, *am = nullptr, *mon1 = nullptr,
            *mon2 = nullptr;
  QCheckBox *chkzer = nullptr, *chkdisp = nullptr, *chktrns = nullptr, *chkp = nullptr,
            *chk14 = nullptr, *chkr = nullptr, *chkt = nullptr, *chkback1 = nullptr,
            *chkback2 = nullptr, *chkback3 = nullptr, *chkback4 = nullptr, *chkback5 = nullptr,
            *chkback6 = nullptr, *CheckBox39 = nullptr, *CheckBox40 = nullptr,
            *CheckBox41 = nullptr, *CheckBox38 = nullptr;
  QComboBox *Combozer = nullptr, *Combodisp = nullptr, *Combotransp = nullptr, *Combop = nullptr,
            *Comboq = nullptr, *Combor = nullptr, *Combot = nullptr, *Comboback1 = nullptr,
            *Comboback2 = nullptr, *Comboback3 = nullptr, *Comboback4 = nullptr,
            *Comboback5 = nullptr, *Comboback6 = nullptr, *Comboam = nullptr,
            *Combomon1 = nullptr, *Combomon2 = nullptr;
  QLabel *Label145 = nullptr, *Label146 = nullptr, *Label147 = nullptr, *Label148 = nullptr,
         *Label149 = nullptr, *Label150 = nullptr, *Label151 = nullptr, *Label152 = nullptr,
         *Label153 = nullptr, *Label154 = nullptr, *Label155 = nullptr, *Label156 = nullptr,
         *Label157 = nullptr, *Label158 = nullptr, *Label159 = nullptr, *Label160 = nullptr;
  QLineEdit *flzer = nullptr, *fldisp = nullptr, *fltrns = nullptr, *flgp = nullptr,
            *flgq = nullptr, *flgr = nullptr, *flgt = nullptr, *fback1 = nullptr,
            *fback2 = nullptr, *fback3 = nullptr, *fback4 = nullptr, *fback5 = nullptr,
            *fback6 = nullptr, *flam = nullptr, *flmon1 = nullptr, *flmon2 = nullptr;

  // Page "Phases".
  QLabel* Label49 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLineEdit *phsnm = nullptr, *fu = nullptr, *pref1 = nullptr, *pref2 = nullptr, *pref3 = nullptr,
            *symb = nullptr, *afqpa = nullptr, *wtis = nullptr;
  QLabel* wtisLabel = nullptr;
  QPushButton *Button10 = nullptr, *Button8 = nullptr, *Button24 = nullptr, *Button23 = nullptr;
  QGroupBox* GroupBoxAtoms = nullptr;
  QLabel* Label57 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QLineEdit *Edit1 = nullptr, *m = nullptr, *ntyp = nullptr;
  QLineEdit *x = nullptr, *y = nullptr, *z = nullptr, *b = nullptr, *n = nullptr, *b11 = nullptr,
            *b22 = nullptr, *b33 = nullptr, *b12 = nullptr, *b13 = nullptr, *b23 = nullptr;
  QCheckBox *chkatx = nullptr, *chkaty = nullptr, *chkatz = nullptr, *chkcb0 = nullptr,
            *chkcn = nullptr, *chkcb11 = nullptr, *chkcb22 = nullptr, *chkcb33 = nullptr,
            *chkcb12 = nullptr, *chkcb13 = nullptr, *chkcb23 = nullptr;
  QComboBox *Combox = nullptr, *Comboy = nullptr, *Comboz = nullptr, *Combob0 = nullptr,
            *Combon = nullptr, *Combob11 = nullptr, *Combob22 = nullptr, *Combob33 = nullptr,
            *Combob12 = nullptr, *Combob13 = nullptr, *Combob23 = nullptr;
  QLabel *Label161 = nullptr, *Label162 = nullptr, *Label163 = nullptr, *Label199 = nullptr,
         *Label200 = nullptr, *Label73 = nullptr, *Label75 = nullptr, *Label195 = nullptr,
         *Label196 = nullptr, *Label197 = nullptr, *Label198 = nullptr;
  QLineEdit *cx = nullptr, *cy = nullptr, *cz = nullptr, *cb = nullptr, *cn = nullptr,
            *cb11 = nullptr, *cb22 = nullptr, *cb33 = nullptr, *cb12 = nullptr, *cb13 = nullptr,
            *cb23 = nullptr;
  QPushButton *Button13 = nullptr, *Button12 = nullptr;

  // Page "Phase parameters".
  QComboBox* ComboBox1 = nullptr;
  QListWidget* ListBox3 = nullptr;
  QLineEdit *sf = nullptr, *q = nullptr, *u = nullptr, *v = nullptr, *w = nullptr, *Edit2 = nullptr,
            *Edit3 = nullptr, *Edit4 = nullptr, *ct = nullptr, *a = nullptr, *Edit8 = nullptr,
            *Edit9 = nullptr, *alpha = nullptr, *beta = nullptr, *gamma = nullptr, *g1 = nullptr,
            *g2 = nullptr, *ap = nullptr, *nal = nullptr, *nbl = nullptr, *ncl = nullptr,
            *nah = nullptr, *nbh = nullptr, *nch = nullptr, *sp7 = nullptr;
  QCheckBox *CheckBox25 = nullptr, *CheckBox26 = nullptr, *chkcu = nullptr, *chkcv = nullptr,
            *chkcw = nullptr, *chkcz = nullptr, *chkcx = nullptr, *chkcy = nullptr,
            *chkcct = nullptr, *chkca = nullptr, *chkcb = nullptr, *chkcc = nullptr,
            *chkcalpha = nullptr, *chkcbeta = nullptr, *chkcgamma = nullptr, *chkcg1 = nullptr,
            *chkcg2 = nullptr, *chkcap = nullptr, *chkcnal = nullptr, *chkcnbl = nullptr,
            *chkcncl = nullptr, *chkcnah = nullptr, *chkcnbh = nullptr, *chkcnch = nullptr,
            *chkcsp7 = nullptr;
  QComboBox *combosf = nullptr, *comboqf = nullptr, *combou = nullptr, *combov = nullptr,
            *combow = nullptr, *combozf = nullptr, *comboxf = nullptr, *comboyf = nullptr,
            *comboct = nullptr, *comboa = nullptr, *combob = nullptr, *comboc = nullptr,
            *comboalpha = nullptr, *combobeta = nullptr, *combogamma = nullptr,
            *combog1 = nullptr, *combog2 = nullptr, *comboap = nullptr, *combonal = nullptr,
            *combonbl = nullptr, *comboncl = nullptr, *combonah = nullptr, *combonbh = nullptr,
            *combonch = nullptr, *combosp7 = nullptr;
  QLabel *Label103 = nullptr, *Label164 = nullptr, *Label166 = nullptr, *Label167 = nullptr,
         *Label168 = nullptr, *Label169 = nullptr, *Label170 = nullptr, *Label171 = nullptr,
         *Label172 = nullptr, *Label173 = nullptr, *Label174 = nullptr, *Label175 = nullptr,
         *Label176 = nullptr, *Label177 = nullptr, *Label178 = nullptr, *Label179 = nullptr,
         *Label180 = nullptr, *Label181 = nullptr, *Label182 = nullptr, *Label183 = nullptr,
         *Label184 = nullptr, *Label185 = nullptr, *Label186 = nullptr, *Label187 = nullptr,
         *Label188 = nullptr;
  QLineEdit *cs = nullptr, *cq = nullptr, *cu = nullptr, *cv = nullptr, *cw = nullptr,
            *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *cct = nullptr, *ca = nullptr,
            *Edit10 = nullptr, *cc = nullptr, *calpha = nullptr, *cbeta = nullptr,
            *cgamma = nullptr, *cg1 = nullptr, *cg2 = nullptr, *cap = nullptr, *cnal = nullptr,
            *cnbl = nullptr, *cncl = nullptr, *cnah = nullptr, *cnbh = nullptr, *cnch = nullptr,
            *csp7 = nullptr;

  // Page "Plotter Controls".
  QLineEdit *iscale = nullptr, *idif = nullptr, *expand = nullptr;
  platform::RadioGroup *ifobs = nullptr, *ifcalc = nullptr, *ifrefl = nullptr, *ifdiff = nullptr,
                       *ifb = nullptr;

  // Page "ICF".
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button3 = nullptr;

  // Hidden mailbox controls through which routines and dialogs pass values.
  QLabel *Label194 = nullptr, *Label190 = nullptr, *Label191 = nullptr, *Label192 = nullptr,
         *Label139 = nullptr, *Label140 = nullptr, *Label201 = nullptr, *Label165 = nullptr;
  QLineEdit *Edit12 = nullptr, *Edit11 = nullptr, *maxscaixa = nullptr;
  QCheckBox *rodar = nullptr, *rodar2 = nullptr, *rodar3 = nullptr, *rodar4 = nullptr,
            *rodar5 = nullptr, *rodarJmol = nullptr;

  // Menus.
  QMenu *FileMenu = nullptr, *OptionsMenu = nullptr, *RunMenu = nullptr, *HelpMenu = nullptr;
  QAction *NewInputControlFile1 = nullptr, *OpenInputControlFile1 = nullptr, *Save1 = nullptr,
          *Saveas1 = nullptr, *Exit1 = nullptr;
  QAction *menautocode = nullptr, *menuused = nullptr;
  QMenu *RunTARQ1 = nullptr, *Plot1 = nullptr, *Jmol1 = nullptr;
  QAction *FromthisFile1 = nullptr, *FromtheFile2 = nullptr, *Fromthelastdata1 = nullptr,
          *FromtheFile1 = nullptr, *WilliamsonHallPlot1 = nullptr, *RunPlivor1 = nullptr,
          *Scherrer1 = nullptr, *WilliamsonHall1 = nullptr, *Interface1 = nullptr,
          *FromcifFile1 = nullptr;
  QAction *QuarnelHelp1 = nullptr, *AboutQuarnel1 = nullptr;

  // File dialogs.
  FileDialogSettings OpenDialog1, SaveDialog1, OpenDialog2, OpenDialog3;

private:
  void buildPageMain();
  void buildPageFlags();
  void buildPageOptional();
  void buildPageGlobals();
  void buildPagePhases();
  void buildPageProfile();
  void buildPagePlotter();
  void buildPageICF();
  void buildHidden();
  void buildMenus();
  void connectHandlers();
  void connectFileMenu();
  void connectGlobalRefineBoxes();
  void connectMultiplierBoxes();
  void disconnectMultiplierBoxes();
  void connectOptionalPage();
  void enableScatteringSetInputs(bool enabled);
  void clearScatteringEditor();
  void setScatterBar(int minimum, int maximum, int position);
  std::array<QLineEdit*, 9> scatteringCoefficientEdits() const;
  void connectLists();
  void connectScherrer();
  void buildEngineRunControls();
  void connectEngineRuns();
  void storePhaseKeepingAtomCount(int phase);
  // The Refine boxes and multiplier boxes of page "Phases" after an atom's
  // flags and multipliers; no Refine handler runs.
  void showAtomRefineState(const Atomo& atom);
  void connectPhaseAndAtomRefineBoxes();
  void connectPhaseRefineBoxes();
  void connectAtomRefineBoxes();
  QString askSaveName(const QString& proposedName);
  void saveMemo(const QString& path) const;
  void saveUnderNewName(const QString& proposedName);
  void composeForSaving();

  QWidget* client_ = nullptr;
  int codewordsSubscription_ = 0;
};

// ---- globals of the main window's unit ---------------------------------------------

extern Tformdata* formdata;

// Set while the program itself sets Refine boxes: their handlers then return at once.
extern bool fillingControls;
// File-name part of the current ICF, shown in the caption.
extern QString currentFileName;
extern int shownPhaseIndex;
extern int shownAtomIndex;
extern int profilePhaseIndex;
extern int shownProfilePhaseIndex;
extern int internalStandardPhase;
extern std::int16_t excludedRegionCount;
extern int backgroundPointCount;
extern bool scatterBarActive;

// Shows the physically based background dialog modally (through
// platform::runModal, which tests replace).
void showBackgroundDialog();

// True for a text of the codeword's multiplier form: one digit, ".", two digits.
bool IsMultiplierText(const QString& text);

} // namespace quarnel
