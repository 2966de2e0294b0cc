#include "editor/ui/arqdata.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/core/document.h"
#include "editor/core/scattering_names.h"
#include "editor/ui/arqdata_build.h"
#include "editor/ui/grid_cells.h"
#include "platform/core/program_folder.h"
#include "platform/ui/error_box.h"
#include "platform/ui/radio_group.h"

namespace quarnel {

using namespace build;

Tformdata* formdata = nullptr;
bool fillingControls = false;
QString currentFileName;
int shownPhaseIndex = -1;
int shownAtomIndex = 0;
int profilePhaseIndex = -1;
int shownProfilePhaseIndex = -1;
int internalStandardPhase = 0;
std::int16_t excludedRegionCount = 0;
int backgroundPointCount = 0;
bool scatterBarActive = true;

namespace {

constexpr int kClientWidth = 726;
constexpr int kClientHeight = 382;
constexpr int kPagesHeight = 385;
const QString kRefine = QStringLiteral("Refine");

// A string grid: `rows` rows of text cells, the first `fixedRows` of them a
// header row drawn in the button colour; no header of Qt's own.
QTableWidget* grid(QTableWidget*& member, const char* name, int columns, int rows, int fixedRows) {
  member = new QTableWidget(rows, columns);
  member->setObjectName(QString::fromLatin1(name));
  member->horizontalHeader()->hide();
  member->verticalHeader()->hide();
  member->verticalHeader()->setDefaultSectionSize(18);
  member->horizontalHeader()->setDefaultSectionSize(60);
  member->setEditTriggers(QAbstractItemView::NoEditTriggers);
  member->setProperty("fixedRows", fixedRows);
  return member;
}

QGridLayout* tightGrid(QWidget* parent = nullptr) {
  auto* g = new QGridLayout(parent);
  g->setContentsMargins(4, 2, 4, 2);
  g->setHorizontalSpacing(4);
  g->setVerticalSpacing(1);
  return g;
}

QLabel* heading(const QString& text) {
  auto* l = new QLabel(text);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The page's body: a frameless scroll area fills the page, so that a page
// whose options need more height than the window gives scrolls instead of
// squeezing its controls into each other.
QWidget* scrolled(QWidget* page) {
  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->setContentsMargins(0, 0, 0, 0);
  auto* area = new QScrollArea;
  area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* body = new QWidget;
  body->setObjectName(page->objectName() + QStringLiteral("Body"));
  area->setWidget(body);
  pageLayout->addWidget(area);
  return body;
}

QFont windowFont() {
  QFont f;
  f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                 QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"),
                 QStringLiteral("DejaVu Sans")});
  f.setPixelSize(11);
  return f;
}

} // namespace

// ---------------------------------------------------------------------------------------

Tformdata::Tformdata(QWidget* owner) : QMainWindow(owner) {
  setObjectName(QStringLiteral("formdata"));
  setWindowTitle(QStringLiteral("Quarnel 2.4 - Beta"));
  setFont(windowFont());
  // Fixed single border with system menu and minimize, no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);

  // Welcome texts on the form itself, under the (hidden) page control.
  label(QM_NM(intro),
        QStringLiteral("Welcome to Quarnel 2.4 for Windows.\n\n"
                       "Quarnel prepares and edits the Input Control File of the Rietveld "
                       "refinement program TARQ: job and output options, wavelengths, global "
                       "parameters, background, phases, atoms and the refined-parameter "
                       "codewords. It was made in a powder diffraction laboratory for its "
                       "own refinements and is shared with every user of TARQ.\n\n"
                       "Choose one of the options on top menu."),
        client_);
  intro->setWordWrap(true);
  intro->setGeometry(24, 20, 678, 130);
  label(QM_NM(Label142),
        QStringLiteral("Authors: the Quarnel development team."), client_);
  Label142->setGeometry(24, 160, 678, 20);
  label(QM_NM(Label143),
        QStringLiteral("We request that all written works that had a relation with this program "
                       "had the following citation:"),
        client_);
  Label143->setWordWrap(true);
  Label143->setGeometry(24, 196, 678, 32);
  makeBlue(Label143);
  label(QM_NM(Label144),
        QStringLiteral("Quarnel 2.4: an editor of Input Control Files for the Rietveld "
                       "refinement program TARQ (computer program and manual)."),
        client_);
  Label144->setWordWrap(true);
  Label144->setGeometry(24, 232, 678, 40);
  {
    QFont f = Label144->font();
    f.setBold(true);
    Label144->setFont(f);
    makeBlue(Label144);
  }

  paginas = new QTabWidget(client_);
  paginas->setObjectName(QStringLiteral("paginas"));
  paginas->setGeometry(0, 0, kClientWidth, kPagesHeight);
  // Eight captions on one row of tabs within the window's width.
  paginas->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
  const struct {
    QWidget** page;
    const char* name;
    const char* caption;
  } pages[] = {{&TabSheet1, "TabSheet1", "Main"},
               {&TabSheet2, "TabSheet2", "Further Parameters and Flags"},
               {&TabSheet3, "TabSheet3", "Optional Parameters"},
               {&TabSheet8, "TabSheet8", "Refinable Global Parameters"},
               {&TabSheet4, "TabSheet4", "Phases"},
               {&TabSheet5, "TabSheet5", "Phase parameters"},
               {&TabSheet6, "TabSheet6", "Plotter Controls"},
               {&TabSheet7, "TabSheet7", "ICF"}};
  for (const auto& pg : pages) {
    *pg.page = new QWidget;
    (*pg.page)->setObjectName(QString::fromLatin1(pg.name));
    paginas->addTab(*pg.page, QString::fromLatin1(pg.caption));
  }
  paginas->hide();

  // The strip under the pages and the run log below it.
  label(QM_NM(Label138), QStringLiteral("Total parameters being refined:"), client_);
  Label138->setGeometry(8, 384, 170, 16);
  label(QM_NM(maxs), QStringLiteral("0"), client_);
  maxs->setGeometry(180, 384, 60, 16);
  makeBlue(maxs);
  button(QM_NM(Button26), QStringLiteral("X"), client_);
  Button26->setGeometry(kClientWidth - 24, 384, 20, 16);
  Button26->hide();
  Memo2 = new QPlainTextEdit(client_);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo2->setPlainText(QString());
  Memo2->setGeometry(0, 403, kClientWidth, 630 - 403);

  buildPageMain();
  buildPageFlags();
  buildPageOptional();
  buildPageGlobals();
  buildPagePhases();
  buildPageProfile();
  buildPagePlotter();
  buildPageICF();
  buildHidden();
  buildMenus();
  buildEngineRunControls();
  // Check boxes and radio buttons one text line high, so that the pages hold
  // their many options at the window's fixed size.
  for (QCheckBox* box : findChildren<QCheckBox*>()) box->setMaximumHeight(16);
  for (QRadioButton* radio : findChildren<QRadioButton*>()) radio->setMaximumHeight(16);

  // Lists and grids take the height their page gives them: their own wish of
  // about 200 pixels would make the scrolled pages taller than they need be.
  for (QAbstractScrollArea* view : {static_cast<QAbstractScrollArea*>(ListBox2),
                                    static_cast<QAbstractScrollArea*>(StringGrid2),
                                    static_cast<QAbstractScrollArea*>(StringGrid3)}) {
    view->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    view->setMinimumHeight(44);
  }

  setClientHeight(kClientHeight);
  connectHandlers();

  // MAXS is kept by the codeword table; the label and its hidden copy show it.
  auto showMaxs = [this] {
    maxs->setText(theCodewords.maxsText());
    maxscaixa->setText(theCodewords.maxsText());
  };
  showMaxs();
  codewordsSubscription_ = theCodewords.subscribe(showMaxs);
  // Every new refined parameter ends by storing the values shown on the pages.
  theCodewords.setCommitHook([this] { CommitEdits(); });

  // The engine's path and the scattering-type names.
  Edit12->setText(platform::programFolder() + QStringLiteral("/TARQ9807.exe"));
  // Filled once for the run (a second window, as in tests, finds it filled).
  if (scatteringTypeNames.isEmpty()) FillScatteringNames();
}

Tformdata::~Tformdata() {
  disconnectMultiplierBoxes();
  theCodewords.unsubscribe(codewordsSubscription_);
  theCodewords.setCommitHook({});
}

int Tformdata::clientWidth() const { return client_->width(); }
int Tformdata::clientHeight() const { return client_->height(); }

void Tformdata::setClientHeight(int height) {
  client_->setFixedSize(kClientWidth, height);
  // The window follows its client area; the menu bar comes on top.
  const int menu = menuBar() ? menuBar()->sizeHint().height() : 0;
  setFixedSize(kClientWidth, height + menu);
}

// ---- page "Main" -----------------------------------------------------------------------

void Tformdata::buildPageMain() {
  auto* g = tightGrid(scrolled(TabSheet1));
  g->setContentsMargins(2, 1, 2, 1);
  g->setVerticalSpacing(1);

  auto* titleRow = new QHBoxLayout;
  edit(QM_NM(Ititle), QString(), 57);
  titleRow->addWidget(caption(QStringLiteral("Title:"), Ititle));
  titleRow->addWidget(Ititle, 1);

  optjobtyp = new platform::RadioGroup(
      QStringLiteral("Job Type"),
      {QStringLiteral("X-ray case"), QStringLiteral("Neutron case (nuclear scattering only)"),
       QStringLiteral("Pattern calculation only, x-ray"),
       QStringLiteral("Pattern calculation only, neutron")});
  optjobtyp->setObjectName(QStringLiteral("optjobtyp"));
  optnprof = new platform::RadioGroup(
      QStringLiteral("Profile Selection"),
      {QStringLiteral("Gaussian"), QStringLiteral("Lorentzian"), QStringLiteral("Mod 1 Lorentzian"),
       QStringLiteral("Mod 2 Lorentzian"), QStringLiteral("Split Pearson VII (asymmetric)"),
       QStringLiteral("pseudo-Voigt (pV)"), QStringLiteral("Pearson VII (symmetric)"),
       QStringLiteral("Modified Thompson-Cox-Hastings pV")},
      nullptr, 2);
  optnprof->setObjectName(QStringLiteral("optnprof"));
  optnbckgd = new platform::RadioGroup(
      QStringLiteral("Background Model Control"),
      {QStringLiteral("Background to be refined (5th order polynomial in 2Ø"),
       QStringLiteral("Background to be read from file Tape 3"),
       QStringLiteral("Background to be determined by linear interpolation (a series of points "
                      "must be given)"),
       QStringLiteral("Physically based background (1995)")});
  optnbckgd->setObjectName(QStringLiteral("optnbckgd"));
  optinstrm = new platform::RadioGroup(
      QStringLiteral("Instrumentation"),
      {QStringLiteral("Laboratory Ø-2Ø x-ray data or single detector neutron data"),
       QStringLiteral("Synchrotron x-ray data or multiple counter neutron data ")});
  optinstrm->setObjectName(QStringLiteral("optinstrm"));
  optipref = new platform::RadioGroup(
      QStringLiteral("Preferred orientation function"),
      {QStringLiteral("Rietveld-Toraya function"), QStringLiteral("March-Dollase function")});
  optipref->setObjectName(QStringLiteral("optipref"));
  optasym = new platform::RadioGroup(
      QStringLiteral("Asymmetry"), {QStringLiteral("Usual Rietveld asymmetry model"),
                                    QStringLiteral("Alternative asymmetry model (1995)")});
  optasym->setObjectName(QStringLiteral("optasym"));
  optiabsr = new platform::RadioGroup(
      QStringLiteral("Choice of surface roughness model"),
      {QStringLiteral("Combination model"), QStringLiteral("Sparks, et al. model"),
       QStringLiteral("Suortti model"), QStringLiteral("Pitschke, et al. model")},
      nullptr, 1);
  optiabsr->setObjectName(QStringLiteral("optiabsr"));
  optidata = new platform::RadioGroup(
      QStringLiteral("Input diffraction data file"),
      {QStringLiteral("Standard TARQ"), QStringLiteral("Free format"),
       QStringLiteral("GSAS format"), QStringLiteral("Philips UDF format"),
       QStringLiteral("Scintag text format"), QStringLiteral("Reserved"),
       QStringLiteral("Siemens UXD (9807a only)"), QStringLiteral("Rigaku ASCII (9807a only)")},
      nullptr, 4);
  optidata->setObjectName(QStringLiteral("optidata"));
  for (platform::RadioGroup* rg : {optjobtyp, optnprof, optnbckgd, optinstrm, optipref, optasym,
                                   optiabsr, optidata}) {
    rg->layout()->setContentsMargins(4, 0, 4, 0);
    rg->layout()->setSpacing(0);
    static_cast<QGridLayout*>(rg->layout())->setHorizontalSpacing(4);
  }
  optjobtyp->setItemIndex(0);
  optnprof->setItemIndex(5);
  optnbckgd->setItemIndex(0);
  optinstrm->setItemIndex(0);
  optipref->setItemIndex(1);
  optasym->setItemIndex(0);
  optiabsr->setItemIndex(0);
  optidata->setItemIndex(1);

  GroupBoxWavelengths = new QGroupBox(QStringLiteral("Wavelengths"));
  GroupBoxWavelengths->setObjectName(QStringLiteral("GroupBoxWavelengths"));
  {
    auto* wg = new QHBoxLayout(GroupBoxWavelengths);
    wg->setContentsMargins(6, 0, 6, 2);
    wg->setSpacing(4);
    edit(QM_NM(lambda1), QStringLiteral("1.54050"), 8, nullptr, 56);
    edit(QM_NM(lambda2), QStringLiteral("1.54430"), 8, nullptr, 56);
    edit(QM_NM(ratio), QStringLiteral(".50000"), 8, nullptr, 56);
    auto* ratioLabel = caption(QStringLiteral("Ratio:"), ratio);
    ratio->setToolTip(QStringLiteral("(Kalpha2/Kalpha1)"));
    ratioLabel->setToolTip(QStringLiteral("(Kalpha2/Kalpha1)"));
    wg->addWidget(caption(QStringLiteral("Lambda (1):"), lambda1));
    wg->addWidget(lambda1);
    wg->addSpacing(4);
    wg->addWidget(caption(QStringLiteral("Lambda (2):"), lambda2));
    wg->addWidget(lambda2);
    wg->addSpacing(4);
    wg->addWidget(ratioLabel);
    wg->addWidget(ratio);
    button(QM_NM(Button25), QStringLiteral("List"));
    Button25->setFixedWidth(44);
    wg->addWidget(Button25);
  }

  // Title and wavelengths on top; the radio groups of ICF line 2 below.
  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  top->addLayout(titleRow, 1);
  top->addWidget(GroupBoxWavelengths);
  g->addLayout(top, 0, 0, 1, 3);
  g->addWidget(optjobtyp, 1, 0);
  g->addWidget(optnbckgd, 1, 1, 1, 2);
  g->addWidget(optnprof, 2, 0, 1, 2);
  auto* right2 = new QHBoxLayout;
  right2->setSpacing(4);
  right2->addWidget(optiabsr);
  right2->addWidget(optipref);
  g->addLayout(right2, 2, 2);
  auto* row3 = new QHBoxLayout;
  row3->setSpacing(4);
  row3->addWidget(optinstrm);
  row3->addWidget(optasym);
  row3->addStretch(1);
  g->addLayout(row3, 3, 0, 1, 3);
  g->addWidget(optidata, 4, 0, 1, 3);
  g->setRowStretch(5, 1);
}

// ---- page "Further Parameters and Flags" ---------------------------------------------

void Tformdata::buildPageFlags() {
  auto* outer = new QVBoxLayout(scrolled(TabSheet2));
  outer->setContentsMargins(4, 2, 4, 2);
  outer->setSpacing(2);

  auto* flags = new QGroupBox(QStringLiteral("Output Control Flags"));
  auto* fg = tightGrid(flags);
  fg->setVerticalSpacing(0);
  check(QM_NM(iot), QStringLiteral("Observed and calculated intensities at each step"));
  check(QM_NM(ipl), QStringLiteral("Line Printer Plot"));
  check(QM_NM(ipc1), QStringLiteral("|Structure Factors|^2 and R-Bragg"), true);
  check(QM_NM(ipc2), QStringLiteral("plus |F|obs, |F|calc and R-F"), true);
  RadioButton3 = new QRadioButton(QStringLiteral("Phases reported directly as "));
  RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
  RadioButton4 = new QRadioButton(QStringLiteral("Fobs and Fcalc written in A+iB"));
  RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
  RadioButton3->setChecked(true);
  RadioButton3->setEnabled(false);
  RadioButton4->setEnabled(false);
  label(QM_NM(Label4), QStringLiteral(" phase angles"));
  label(QM_NM(Label104), QStringLiteral("form to include phase information"));
  Label4->setEnabled(false);
  Label104->setEnabled(false);
  check(QM_NM(mat), QStringLiteral("Correlation Matrix"), true);
  check(QM_NM(nxt), QStringLiteral("Input file updated from last-cycle results"), true);
  check(QM_NM(lst),
        QStringLiteral("Initial reflection list with indices, multiplicities, breadths, positions, "
                       "LP factors, and mixing parameters"),
        true);
  check(QM_NM(ecalst2), QStringLiteral("Data list (as corrected, e.g., for background)"));
  check(QM_NM(ecalst3), QStringLiteral("Merged reflection list"));
  check(QM_NM(ipl1), QStringLiteral("Symmetry operators"));
  check(QM_NM(ipl2), QStringLiteral("Calcomp plot-file to be created"));
  check(QM_NM(iplst1),
        QStringLiteral("Stacked summary of the cycle-by-cycle value of each parameter, applied "
                       "shift, and R-value"),
        true);
  check(QM_NM(iplst2),
        QStringLiteral("Same as the option above, plus a separate summary of the last-cycle "
                       "parameters and their e.s.d.'s."));
  check(QM_NM(ploss), QStringLiteral("Obs. data plot file corrected for absorption scatter."));
  check(QM_NM(plcal), QStringLiteral("Calculated 'data' plot file"));
  check(QM_NM(plpol), QStringLiteral("Polynomial background plot file"));
  check(QM_NM(plcom), QStringLiteral("Compton scattering plot file"));
  check(QM_NM(pldis), QStringLiteral("Uncorrelated disorder plot file"));
  check(QM_NM(plam), QStringLiteral("Plot file of data in 'amorphous' diffr. data file"));
  check(QM_NM(plotbig), QStringLiteral("PLOTBIG"));

  auto pair = [](QWidget* a, QWidget* b) {
    auto* h = new QHBoxLayout;
    h->setSpacing(0);
    h->addWidget(a);
    h->addWidget(b);
    h->addStretch(1);
    return h;
  };
  // Three columns; the long captions take two or all three.
  const struct {
    QWidget* widget;
    QLayout* layout;
    int row, column, span;
  } cells[] = {
      {iot, nullptr, 0, 0, 2},     {ipl, nullptr, 0, 2, 1},
      {ipc1, nullptr, 1, 0, 1},    {ipc2, nullptr, 1, 1, 1},
      {mat, nullptr, 1, 2, 1},     {nullptr, pair(RadioButton3, Label4), 2, 0, 1},
      {nullptr, pair(RadioButton4, Label104), 2, 1, 2},
      {nxt, nullptr, 3, 0, 1},     {ecalst2, nullptr, 3, 1, 2},
      {lst, nullptr, 4, 0, 3},     {ecalst3, nullptr, 5, 0, 1},
      {ipl1, nullptr, 5, 1, 1},    {ipl2, nullptr, 5, 2, 1},
      {iplst1, nullptr, 6, 0, 3},  {iplst2, nullptr, 7, 0, 3},
      {ploss, nullptr, 8, 0, 2},   {plcal, nullptr, 8, 2, 1},
      {plpol, nullptr, 9, 0, 1},   {plcom, nullptr, 9, 1, 1},
      {pldis, nullptr, 9, 2, 1},   {plam, nullptr, 10, 0, 2},
      {plotbig, nullptr, 10, 2, 1},
  };
  for (const auto& cell : cells) {
    if (cell.widget) fg->addWidget(cell.widget, cell.row, cell.column, 1, cell.span);
    else fg->addLayout(cell.layout, cell.row, cell.column, 1, cell.span);
  }
  for (int col = 0; col < 3; ++col) fg->setColumnStretch(col, 1);
  outer->addWidget(flags);

  // ICF lines 4 and 5.
  auto* lower = new QHBoxLayout;
  lower->setSpacing(6);
  auto* line4 = tightGrid();
  edit(QM_NM(bkpos), QStringLiteral("90.0000"), 8, nullptr, 56);
  edit(QM_NM(wdt), QStringLiteral("8.0000"), 8, nullptr, 56);
  edit(QM_NM(cthm), QStringLiteral(".8009"), 8, nullptr, 56);
  edit(QM_NM(tmr), QStringLiteral("1.0000"), 8, nullptr, 56);
  edit(QM_NM(rlim), QStringLiteral("45.0000"), 8, nullptr, 56);
  edit(QM_NM(sw), QStringLiteral(".0000"), 0, nullptr, 56);
  wdt->setToolTip(QStringLiteral("beyond this the calculated profile is set to zero"));
  const struct {
    QLineEdit* e;
    const char* text;
  } l4[] = {
      {bkpos, "Origin of polynomial for background (in °2Ø)"},
      {wdt, "Range of calculated profile in units of Hk"},
      {cthm, "Monochromator coeff. in polarization correction in LP factor: "
             "(1+CTHM*cos²2Ø)/sin²Ø cosØ)"},
      {tmr, "Absorption-correction coefficient"},
      {rlim, "Peaks below this angle (2Ø) are corrected for asymmetry by "
             "(1-P*sign(2Øi-2Øk)*(2Øi-2Øk)^2/tanØk)"},
      {sw, "Measured sample thickness (cm):"},
  };
  line4->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 6; ++i) {
    line4->addWidget(l4[i].e, i, 0, Qt::AlignTop);
    line4->addWidget(wrapped(QString::fromUtf8(l4[i].text), 290, l4[i].e), i, 1, Qt::AlignTop);
  }
  line4->setRowStretch(7, 1);
  lower->addLayout(line4);

  auto* line5 = new QVBoxLayout;
  line5->setSpacing(1);
  edit(QM_NM(mcycle), QStringLiteral("5"), 4, nullptr, 40);
  edit(QM_NM(eps), QStringLiteral(".10"), 4, nullptr, 40);
  auto* cycles = new QHBoxLayout;
  cycles->addWidget(mcycle);
  cycles->addWidget(caption(QStringLiteral("Number of cycles:"), mcycle));
  cycles->addStretch(1);
  line4->addLayout(cycles, 6, 0, 1, 2);
  line5->addWidget(caption(QStringLiteral("Run terminates when"), eps));
  auto* conv = new QHBoxLayout;
  conv->addWidget(caption(QStringLiteral("all calculated shifts are <"), eps));
  conv->addWidget(eps);
  conv->addWidget(caption(QStringLiteral("standard deviation"), eps));
  conv->addStretch(1);
  line5->addLayout(conv);
  auto* relax = new QGroupBox(QStringLiteral("Group relaxation factors for shifts"));
  auto* rg = tightGrid(relax);
  edit(QM_NM(relax1), QStringLiteral(".95"), 4, nullptr, 40);
  edit(QM_NM(relax2), QStringLiteral(".95"), 4, nullptr, 40);
  edit(QM_NM(relax3), QStringLiteral(".95"), 4, nullptr, 40);
  edit(QM_NM(relax4), QStringLiteral(".95"), 4, nullptr, 40);
  const struct {
    QLineEdit* e;
    const char* text;
  } rl[] = {
      {relax1, "Coordinates and isotropic temperature factors"},
      {relax2, "Anisotropic temperature parameters"},
      {relax3, "Profile width, asymetry, overall temperature, and preferred orientation "
               "parameters"},
      {relax4, "Lattice parameters, 2Ø-zero, overall scale factor, and site occupancies"},
  };
  for (int i = 0; i < 4; ++i) {
    rg->addWidget(rl[i].e, i, 0, Qt::AlignTop);
    rg->addWidget(wrapped(QString::fromUtf8(rl[i].text), 280, rl[i].e), i, 1, Qt::AlignTop);
  }
  line5->addWidget(relax);
  line5->addStretch(1);
  lower->addLayout(line5, 1);
  outer->addLayout(lower);
  outer->addStretch(1);
}

// ---- page "Optional Parameters" ------------------------------------------------------

void Tformdata::buildPageOptional() {
  auto* outer = tightGrid(scrolled(TabSheet3));
  outer->setVerticalSpacing(2);

  // Background points.
  GroupBox5 = new QGroupBox(QStringLiteral(
      "Used only when background is to be determined by linear interpolation between the "
      "points given"));
  GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
  {
    auto* g = tightGrid(GroupBox5);
    edit(QM_NM(pos), QStringLiteral("0.0"), 7, nullptr, 52);
    edit(QM_NM(bck), QStringLiteral("0.0"), 7, nullptr, 52);
    label(QM_NM(Label23), QStringLiteral("Position in degrees 2Ø"));
    label(QM_NM(Label24), QStringLiteral("Background counts at this position"));
    Label23->setBuddy(pos);
    Label24->setBuddy(bck);
    button(QM_NM(Button2), QStringLiteral("Add"));
    button(QM_NM(Button4), QStringLiteral("Remove"));
    grid(QM_NM(StringGrid1), 2, 2, 1);
    StringGrid1->setFixedHeight(44);
    setGridWidth(StringGrid1, kPointGridWidth);
    g->addWidget(Label23, 0, 0);
    g->addWidget(pos, 0, 1);
    g->addWidget(Button2, 0, 2);
    g->addWidget(Label24, 1, 0);
    g->addWidget(bck, 1, 1);
    g->addWidget(Button4, 1, 2);
    g->addWidget(StringGrid1, 0, 3, 2, 1);
    g->setColumnStretch(4, 1);
    for (QWidget* wdg : std::initializer_list<QWidget*>{GroupBox5, Label23, Label24, pos, bck,
                                                        Button2, Button4, StringGrid1})
      wdg->setEnabled(false);
  }

  // Calculation range.
  GroupBox4 = new QGroupBox(QStringLiteral("Used when in calculation only mode"));
  GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
  {
    auto* g = tightGrid(GroupBox4);
    edit(QM_NM(thmin), QStringLiteral("0.0"), 8, nullptr, 52);
    edit(QM_NM(step), QStringLiteral("0.0"), 8, nullptr, 52);
    edit(QM_NM(thmax), QStringLiteral("0.0"), 8, nullptr, 52);
    label(QM_NM(Label20), QStringLiteral("Starting angle (°2Ø) for the pattern to be calculated"));
    Label20->setWordWrap(true);
    label(QM_NM(Label21), QStringLiteral("Step size"));
    label(QM_NM(Label22), QStringLiteral("Ending angle"));
    Label20->setBuddy(thmin);
    Label21->setBuddy(step);
    Label22->setBuddy(thmax);
    Label20->setFixedWidth(112);
    g->addWidget(Label20, 0, 0);
    g->addWidget(thmin, 0, 1);
    g->addWidget(Label21, 1, 0);
    g->addWidget(step, 1, 1);
    g->addWidget(Label22, 2, 0);
    g->addWidget(thmax, 2, 1);
    for (QWidget* wdg : std::initializer_list<QWidget*>{GroupBox4, Label20, Label21, Label22,
                                                        thmin, step, thmax})
      wdg->setEnabled(false);
  }

  // Excluded regions.
  auto* excluded = new QGroupBox(QStringLiteral("Excluded regions"));
  {
    auto* g = tightGrid(excluded);
    edit(QM_NM(alow), QStringLiteral("0.0"), 7, nullptr, 52);
    edit(QM_NM(ahigh), QStringLiteral("0.0"), 7, nullptr, 52);
    g->addWidget(caption(QStringLiteral("Low angle bound:"), alow), 0, 0);
    g->addWidget(alow, 0, 1);
    g->addWidget(caption(QStringLiteral("High angle bound:"), ahigh), 1, 0);
    g->addWidget(ahigh, 1, 1);
    button(QM_NM(Button18), QStringLiteral("Add"));
    button(QM_NM(Button21), QStringLiteral("Remove"));
    Button21->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button18);
    buttons->addWidget(Button21);
    g->addLayout(buttons, 2, 0, 1, 2);
    grid(QM_NM(StringGrid3), 2, 2, 1);
    setGridWidth(StringGrid3, kRegionGridWidth);
    g->addWidget(StringGrid3, 3, 0, 1, 2, Qt::AlignLeft);
    g->setRowStretch(3, 1);
  }

  // Scattering sets.
  auto* sets = new QGroupBox(QStringLiteral("Add Scattering Sets"));
  {
    auto* g = tightGrid(sets);
    g->setVerticalSpacing(2);
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    label(QM_NM(Label27), QStringLiteral("Total Number of Scatterers Added:"));
    label(QM_NM(Label28), QStringLiteral("0"));
    makeBlue(Label28);
    label(QM_NM(Label29), QStringLiteral("Now editing scaterrer #"));
    label(QM_NM(Label30), QStringLiteral("0"));
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(0, 0);
    ScrollBar1->setFixedWidth(50);
    button(QM_NM(Button1), QStringLiteral("Add Scatterer"));
    button(QM_NM(Button22), QStringLiteral("Remove Scatterer"));
    Button22->setEnabled(false);
    top->addWidget(Label27);
    top->addWidget(Label28);
    top->addSpacing(8);
    top->addWidget(Label29);
    top->addWidget(Label30);
    top->addWidget(ScrollBar1);
    top->addStretch(1);
    g->addLayout(top, 0, 0, 1, 2);

    grid(QM_NM(scat2), 14, 1, 0);
    grid(QM_NM(datascat), 3, 1, 0);
    scat2->horizontalHeader()->setDefaultSectionSize(40);
    datascat->horizontalHeader()->setDefaultSectionSize(40);
    for (QTableWidget* t : {scat2, datascat}) {
      t->setFixedHeight(22);
      t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    auto* stores = new QHBoxLayout;
    stores->setSpacing(4);
    stores->addWidget(scat2, 3);
    stores->addWidget(datascat, 1);
    stores->addWidget(Button1);
    stores->addWidget(Button22);
    g->addLayout(stores, 1, 0, 1, 2);

    // Symbol, dispersion and weight.
    auto* own = tightGrid();
    own->setContentsMargins(0, 0, 0, 0);
    edit(QM_NM(nam), QString(), 4, nullptr, 52);
    edit(QM_NM(dfp), QStringLiteral("0.0"), 8, nullptr, 52);
    edit(QM_NM(dfpp), QStringLiteral("0.0"), 8, nullptr, 52);
    edit(QM_NM(aw), QStringLiteral("0.0"), 8, nullptr, 52);
    label(QM_NM(Label31), QStringLiteral("Symbol identifying this set (atom)"));
    label(QM_NM(Label32), QStringLiteral("f' (real part of the anomalous dispersion)"));
    label(QM_NM(Label33), QStringLiteral("f'' (imaginary part of the anomalous dispersion)"));
    label(QM_NM(Label34), QStringLiteral("Atomic weight (must be included as part of the set)"));
    const std::pair<QLabel*, QLineEdit*> ownRows[] = {
        {Label31, nam}, {Label32, dfp}, {Label33, dfpp}, {Label34, aw}};
    for (int i = 0; i < 4; ++i) {
      auto [l, e] = ownRows[i];
      l->setBuddy(e);
      l->setWordWrap(true);
      l->setFixedWidth(150);
      own->addWidget(l, i / 2, (i % 2) * 2);
      own->addWidget(e, i / 2, (i % 2) * 2 + 1, Qt::AlignTop);
    }
    g->addLayout(own, 2, 0, 1, 2);

    // Coefficients of the approximation to f.
    auto* coeff = tightGrid();
    coeff->setContentsMargins(0, 0, 0, 0);
    RadioButton1 = new QRadioButton(QStringLiteral("Enter coefficients for approximation to f"));
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    coeff->addWidget(RadioButton1, 0, 0, 1, 4);
    edit(QM_NM(a1), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(b1), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(a2), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(b2), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(a3), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(b3), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(a4), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(b4), QStringLiteral("00.0000"), 8, nullptr, 56);
    edit(QM_NM(c), QStringLiteral("00.0000"), 8, nullptr, 56);
    label(QM_NM(Label35), QStringLiteral("A1:"));
    label(QM_NM(Label36), QStringLiteral("A2:"));
    label(QM_NM(Label37), QStringLiteral("B2:"));
    label(QM_NM(Label38), QStringLiteral("B1:"));
    label(QM_NM(Label39), QStringLiteral("A3:"));
    label(QM_NM(Label40), QStringLiteral("B3:"));
    label(QM_NM(Label41), QStringLiteral("A4:"));
    label(QM_NM(Label42), QStringLiteral("B4:"));
    label(QM_NM(Label43), QStringLiteral("C:"));
    const std::pair<QLabel*, QLineEdit*> coeffs[] = {
        {Label35, a1}, {Label38, b1}, {Label36, a2}, {Label37, b2}, {Label39, a3},
        {Label40, b3}, {Label41, a4}, {Label42, b4}, {Label43, c}};
    for (int i = 0; i < 9; ++i) {
      coeffs[i].first->setBuddy(coeffs[i].second);
      const int row = 1 + i / 2;
      const int col = (i % 2) * 2;
      coeff->addWidget(coeffs[i].first, row, col);
      coeff->addWidget(coeffs[i].second, row, col + 1);
    }
    coeff->setColumnStretch(4, 1);
    coeff->setRowStretch(6, 1);
    g->addLayout(coeff, 3, 0);

    // Pairs of (Posi, Scat).
    auto* pairs = tightGrid();
    pairs->setContentsMargins(0, 0, 0, 0);
    RadioButton2 = new QRadioButton(QStringLiteral("Enter several values for Posi and Scat*"));
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    pairs->addWidget(RadioButton2, 0, 0, 1, 5);
    edit(QM_NM(posi), QString(), 7, nullptr, 52);
    edit(QM_NM(scat), QString(), 7, nullptr, 52);
    label(QM_NM(Label44), QStringLiteral("Posi:"));
    label(QM_NM(Label45), QStringLiteral("Scat:"));
    Label44->setBuddy(posi);
    Label45->setBuddy(scat);
    Label44->hide();
    Label45->hide();
    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(2);
    auto* posiRow = new QHBoxLayout;
    posiRow->addWidget(Label44);
    posiRow->addWidget(posi);
    posiRow->addWidget(Label45);
    posiRow->addWidget(scat);
    posiRow->addStretch(1);
    inputs->addLayout(posiRow);
    button(QM_NM(Button5), QStringLiteral("Add"));
    button(QM_NM(Button6), QStringLiteral("Remove"));
    auto* pairButtons = new QHBoxLayout;
    pairButtons->addWidget(Button5);
    pairButtons->addWidget(Button6);
    pairButtons->addStretch(1);
    inputs->addLayout(pairButtons);
    label(QM_NM(Label46), QStringLiteral("*Posi = (sinØ)/lambda"));
    label(QM_NM(Label47), QStringLiteral(" Scat = f"));
    inputs->addWidget(Label46);
    inputs->addWidget(Label47);
    inputs->addStretch(1);
    pairs->addLayout(inputs, 1, 0);
    grid(QM_NM(StringGrid2), 2, 2, 1);
    setGridWidth(StringGrid2, kPairGridWidth);
    pairs->addWidget(StringGrid2, 1, 1);
    pairs->setRowStretch(1, 1);
    g->addLayout(pairs, 3, 1);
    g->setRowStretch(3, 1);

    for (QWidget* wdg : std::initializer_list<QWidget*>{
             nam, dfp, dfpp, aw, Label31, Label32, Label33, Label34, a1, b1, a2, b2, a3, b3, a4,
             b4, c, Label35, Label36, Label37, Label38, Label39, Label40, Label41, Label42,
             Label43, Label44, Label45, Label46, Label47, RadioButton1, RadioButton2, posi,
             scat, Button5, Button6, StringGrid2})
      wdg->setEnabled(false);
  }

  auto* row1 = new QHBoxLayout;
  row1->setSpacing(4);
  row1->addWidget(GroupBox5, 1);
  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  left->addWidget(excluded, 1);
  left->addWidget(GroupBox4);
  auto* row2 = new QHBoxLayout;
  row2->setSpacing(4);
  row2->addLayout(left);
  row2->addWidget(sets, 1);
  outer->setContentsMargins(2, 1, 2, 1);
  outer->addLayout(row1, 0, 0);
  outer->addLayout(row2, 1, 0);
  outer->setRowStretch(1, 1);
}

// ---- page "Refinable Global Parameters" ---------------------------------------------

void Tformdata::buildPageGlobals() {
  auto* outer = new QVBoxLayout(scrolled(TabSheet8));
  outer->setContentsMargins(4, 2, 4, 2);
  auto* group = new QGroupBox(QStringLiteral("Refinable global parameters"));
  outer->addWidget(group);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setContentsMargins(0, 0, 0, 0);
  groupLayout->setSpacing(4);
  auto* g = tightGrid();
  groupLayout->addLayout(g);
  QGridLayout* target = g;

  auto member = [&](const char* name, QLineEdit* value, QCheckBox* box, QComboBox* combo,
                    QLabel* number, QLineEdit* codeword) {
    combo->hide();
    globalMembers.push_back({QString::fromLatin1(name), box, number, combo, value, codeword});
  };
  int row = 0;
  auto single = [&](const char* pname, const char* text, QLineEdit*& value, const char* vname,
                    const char* start, int limit, QCheckBox*& box, const char* bname,
                    QComboBox*& combo, const char* cname, QLabel*& number, const char* nname,
                    QLineEdit*& cw, const char* cwname) {
    edit(value, vname, QString::fromLatin1(start), limit, nullptr, 56);
    check(box, bname, kRefine);
    multiplier(combo, cname);
    build::number(number, nname);
    codeword(cw, cwname, QStringLiteral(".0000"), 0, group);
    target->addWidget(caption(QString::fromUtf8(text), value), row, 0, 1, 3);
    target->addWidget(value, row, 3);
    target->addWidget(box, row, 4);
    target->addWidget(combo, row, 5);
    target->addWidget(number, row, 6);
    ++row;
    member(pname, value, box, combo, number, cw);
  };
  single("zer", "Offset of the 2Ø zero point (in °2Ø)", QM_NM(zer), ".0000", 7, QM_NM(chkzer),
         QM_NM(Combozer), QM_NM(Label145), QM_NM(flzer));
  single("disp", "Sample displacement", QM_NM(disp), ".0000", 7, QM_NM(chkdisp),
         QM_NM(Combodisp), QM_NM(Label146), QM_NM(fldisp));
  single("transp", "Sample transparency coefficient", QM_NM(transp), ".0000", 7, QM_NM(chktrns),
         QM_NM(Combotransp), QM_NM(Label147), QM_NM(fltrns));
  single("p", "Surface roughness parameter p", QM_NM(p), ".0000", 7, QM_NM(chkp), QM_NM(Combop),
         QM_NM(Label148), QM_NM(flgp));
  single("q", "Surface roughness parameter q", QM_NM(Edit14), ".0000", 7, QM_NM(chk14),
         QM_NM(Comboq), QM_NM(Label149), QM_NM(flgq));
  single("r", "Surface roughness parameter r", QM_NM(r), "1.0000", 7, QM_NM(chkr), QM_NM(Combor),
         QM_NM(Label150), QM_NM(flgr));
  single("t", "Surface roughness parameter t", QM_NM(t), ".0000", 7, QM_NM(chkt), QM_NM(Combot),
         QM_NM(Label151), QM_NM(flgt));

  // Background coefficients on the right: the six values side by side, their
  // Refine boxes, combos and number labels under their own caption.
  auto* back = tightGrid();
  back->setContentsMargins(8, 0, 0, 0);
  back->addWidget(wrapped(QStringLiteral("Background coefficients in polynomial representation:"),
                          0),
                  0, 0, 1, 6);
  QLineEdit** backs[] = {&back1, &back2, &back3, &back4, &back5, &back6};
  QCheckBox** boxes[] = {&chkback1, &chkback2, &chkback3, &chkback4, &chkback5, &chkback6};
  QComboBox** combos[] = {&Comboback1, &Comboback2, &Comboback3,
                          &Comboback4, &Comboback5, &Comboback6};
  QLabel** numbers[] = {&Label152, &Label153, &Label154, &Label155, &Label156, &Label157};
  QLineEdit** cws[] = {&fback1, &fback2, &fback3, &fback4, &fback5, &fback6};
  back->addWidget(caption(QStringLiteral("Codewords for background coefficients")), 3, 0, 1, 6);
  for (int i = 0; i < 6; ++i) {
    const QByteArray k = QByteArray::number(i + 1);
    edit(*backs[i], ("back" + k).constData(), QStringLiteral(".00"), 7, nullptr, 56);
    check(*boxes[i], ("chkback" + k).constData(), kRefine);
    multiplier(*combos[i], ("Comboback" + k).constData());
    build::number(*numbers[i], ("Label" + QByteArray::number(152 + i)).constData());
    codeword(*cws[i], ("fback" + k).constData(), QStringLiteral(".0000"), 0, group);
    auto* valueCell = new QHBoxLayout;
    valueCell->setSpacing(2);
    valueCell->addWidget(caption(QStringLiteral("%1:").arg(i + 1), *backs[i]));
    valueCell->addWidget(*backs[i]);
    valueCell->addStretch(1);
    back->addLayout(valueCell, 1 + i / 3, (i % 3) * 2, 1, 2);
    auto* codeCell = new QHBoxLayout;
    codeCell->setSpacing(2);
    codeCell->addWidget(caption(QStringLiteral("%1:").arg(i + 1), *boxes[i]));
    codeCell->addWidget(*boxes[i]);
    codeCell->addWidget(*combos[i]);
    codeCell->addWidget(*numbers[i]);
    codeCell->addStretch(1);
    back->addLayout(codeCell, 4 + i / 2, (i % 2) * 3, 1, 3);
    member(("back" + k).constData(), *backs[i], *boxes[i], *combos[i], *numbers[i], *cws[i]);
  }
  back->setRowStretch(7, 1);
  g->addLayout(back, 0, 7, 7, 1);

  // The optional parameters in a grid of their own under the others, so that
  // their long captions do not widen the rows above.
  auto* optional = tightGrid();
  groupLayout->addLayout(optional);
  target = optional;
  row = 0;
  check(QM_NM(CheckBox38), QStringLiteral("Optional parameters (used only in TARQ 9807)"));
  CheckBox38->setEnabled(false);
  optional->addWidget(CheckBox38, row, 0, 1, 3);
  optional->addWidget(caption(QStringLiteral("Codewords:")), row, 4, 1, 2);
  ++row;
  single("am", "Scale factor for amorphous, or other, pattern on Tape 11:", QM_NM(am), ".0000", 8,
         QM_NM(CheckBox39), QM_NM(Comboam), QM_NM(Label158), QM_NM(flam));
  single("mon1", "Monochromator band-pass parameter (1):", QM_NM(mon1), ".0000", 8,
         QM_NM(CheckBox40), QM_NM(Combomon1), QM_NM(Label159), QM_NM(flmon1));
  single("mon2", "Monochromator band-pass parameter (2):", QM_NM(mon2), ".0000", 8,
         QM_NM(CheckBox41), QM_NM(Combomon2), QM_NM(Label160), QM_NM(flmon2));
  optional->setColumnStretch(7, 1);
  groupLayout->addStretch(1);
  g->setColumnStretch(7, 1);
}

// ---- page "Phases" -------------------------------------------------------------------

void Tformdata::buildPagePhases() {
  auto* outer = new QVBoxLayout(scrolled(TabSheet4));
  outer->setContentsMargins(4, 2, 4, 2);
  outer->setSpacing(2);

  auto* top = new QHBoxLayout;
  top->setSpacing(8);
  auto* listCol = new QVBoxLayout;
  listCol->setSpacing(2);
  auto* countRow = new QHBoxLayout;
  label(QM_NM(Label49), QStringLiteral("0"));
  makeBlue(Label49);
  countRow->addWidget(caption(QStringLiteral("Total Number of Phases:"), Label49));
  countRow->addWidget(Label49);
  countRow->addStretch(1);
  listCol->addLayout(countRow);
  ListBox1 = new QListWidget;
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setFixedSize(150, 84);
  listCol->addWidget(ListBox1);
  top->addLayout(listCol);

  auto* phaseButtons = new QVBoxLayout;
  phaseButtons->setSpacing(2);
  button(QM_NM(Button10), QStringLiteral("Add new phase"));
  button(QM_NM(Button8), QStringLiteral("Remove this phase"));
  button(QM_NM(Button24), QStringLiteral("Import phase from CIF"));
  Button8->setEnabled(false);
  phaseButtons->addWidget(Button10);
  phaseButtons->addWidget(Button8);
  phaseButtons->addWidget(Button24);
  phaseButtons->addStretch(1);
  top->addLayout(phaseButtons);

  // The shown phase's own values, one row each.
  auto* pg = new QVBoxLayout;
  pg->setSpacing(1);
  edit(QM_NM(phsnm), QString(), 56);
  edit(QM_NM(fu), QString(), 0, nullptr, 60);
  edit(QM_NM(pref1), QStringLiteral(".00"), 4, nullptr, 40);
  edit(QM_NM(pref2), QStringLiteral(".00"), 4, nullptr, 40);
  edit(QM_NM(pref3), QStringLiteral(".00"), 4, nullptr, 40);
  edit(QM_NM(symb), QString(), 20, nullptr, 120);
  edit(QM_NM(afqpa), QStringLiteral("1.0000"), 8, nullptr, 60);
  edit(QM_NM(wtis), QString(), 6, nullptr, 60);
  button(QM_NM(Button23), QStringLiteral("List"));
  Button23->setFixedWidth(44);
  Button23->setEnabled(false);
  auto line = [pg](std::initializer_list<QWidget*> widgets, bool stretchLast = false) {
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    int i = 0;
    for (QWidget* wdg : widgets) h->addWidget(wdg, stretchLast && ++i == int(widgets.size()));
    if (!stretchLast) h->addStretch(1);
    pg->addLayout(h);
  };
  line({caption(QStringLiteral("Phase Name and Number:"), phsnm), phsnm}, true);
  line({caption(QStringLiteral("Number of formula units in the unit cell:"), fu), fu});
  auto* prefLabel =
      caption(QStringLiteral("Preferred orientation direction (in reciprocal space):"), pref1);
  prefLabel->setToolTip(QStringLiteral("e.g., 1.00 1.00 0.00 for 110"));
  pref1->setToolTip(QStringLiteral("e.g., 1.00 1.00 0.00 for 110"));
  line({prefLabel, pref1, pref2, pref3});
  line({caption(QStringLiteral("Space group symbol:"), symb), symb, Button23});
  line({caption(QStringLiteral("Particle absorption factor, used in microabsorption correction:"),
                afqpa),
        afqpa});
  wtisLabel = caption(QStringLiteral("Weight of internal standard (%):"), wtis);
  wtisLabel->setObjectName(QStringLiteral("wtisLabel"));
  line({wtisLabel, wtis});
  wtis->hide();
  wtisLabel->hide();
  wtisLabel->setEnabled(false);
  pg->addStretch(1);
  top->addLayout(pg, 1);
  outer->addLayout(top);
  for (QWidget* wdg :
       std::initializer_list<QWidget*>{phsnm, fu, pref1, pref2, pref3, symb, afqpa, wtis})
    wdg->setEnabled(false);

  // Atoms of the shown phase.
  GroupBoxAtoms = new QGroupBox(QStringLiteral("Atoms on this phase"));
  GroupBoxAtoms->setObjectName(QStringLiteral("GroupBoxAtoms"));
  auto* ag = tightGrid(GroupBoxAtoms);
  ag->setHorizontalSpacing(10);

  auto* atomList = new QVBoxLayout;
  atomList->setSpacing(2);
  auto* atomCount = new QHBoxLayout;
  label(QM_NM(Label57), QStringLiteral("0"));
  makeBlue(Label57);
  atomCount->addWidget(wrapped(QStringLiteral("Total number of atoms in this phase:"), 90,
                               Label57));
  atomCount->addWidget(Label57);
  atomCount->addStretch(1);
  atomList->addLayout(atomCount);
  ListBox2 = new QListWidget;
  ListBox2->setObjectName(QStringLiteral("ListBox2"));
  ListBox2->setFixedWidth(104);
  atomList->addWidget(ListBox2, 1);
  button(QM_NM(Button13), QStringLiteral("Add new atom"));
  button(QM_NM(Button12), QStringLiteral("Remove this atom"));
  Button13->setEnabled(false);
  Button12->setEnabled(false);
  atomList->addWidget(Button13);
  atomList->addWidget(Button12);
  ag->addLayout(atomList, 0, 0);

  // Identity of the atom, then its coordinates, B and occupancy.
  auto* mid = tightGrid();
  mid->setContentsMargins(0, 0, 0, 0);
  edit(QM_NM(Edit1), QString(), 4, nullptr, 50);
  edit(QM_NM(m), QString(), 4, nullptr, 50);
  edit(QM_NM(ntyp), QString(), 4, nullptr, 50);
  mid->addWidget(caption(QStringLiteral("Identification characters for atom:"), Edit1), 0, 0, 1, 3);
  mid->addWidget(Edit1, 0, 3);
  mid->addWidget(caption(QStringLiteral("Multiciplity of the particular site:"), m), 1, 0, 1, 3);
  mid->addWidget(m, 1, 3);
  mid->addWidget(caption(QStringLiteral("Link to scattering data for atom:"), ntyp), 2, 0, 1, 3);
  mid->addWidget(ntyp, 2, 3);
  mid->addWidget(heading(QStringLiteral("Fractional atomic coordinates")), 3, 0, 1, 5);
  mid->addWidget(caption(QStringLiteral("Codewords")), 4, 2, 1, 3);

  auto atomRow = [&](QGridLayout* grid, int row, int col, const char* pname, const QString& text,
                     QLineEdit*& value, const char* vname, const QString& start, QCheckBox*& box,
                     const char* bname, QComboBox*& combo, const char* cname, QLabel*& number,
                     const char* nname, QLineEdit*& cw, const char* cwname, const QString& cwStart,
                     bool comboEnabled) {
    edit(value, vname, start, 7, nullptr, 52);
    check(box, bname, kRefine);
    multiplier(combo, cname);
    combo->setEnabled(comboEnabled);
    combo->hide();
    build::number(number, nname);
    codeword(cw, cwname, cwStart, 0, GroupBoxAtoms);
    QLabel* cap = caption(text, value);
    if (text.size() > 12) {
      cap->setWordWrap(true);
      cap->setFixedWidth(110);
    }
    grid->addWidget(cap, row, col);
    grid->addWidget(value, row, col + 1);
    grid->addWidget(box, row, col + 2);
    grid->addWidget(combo, row, col + 3);
    grid->addWidget(number, row, col + 4);
    atomMembers.push_back({QString::fromLatin1(pname), box, number, combo, value, cw});
  };
  const QString zero = QStringLiteral("0.0");
  const QString unrefined = QStringLiteral("00.0000");
  const QString none = QStringLiteral(".00");
  atomRow(mid, 5, 0, "x", QStringLiteral("x:"), QM_NM(x), zero, QM_NM(chkatx), QM_NM(Combox),
          QM_NM(Label161), QM_NM(cx), unrefined, false);
  atomRow(mid, 6, 0, "y", QStringLiteral("y:"), QM_NM(y), zero, QM_NM(chkaty), QM_NM(Comboy),
          QM_NM(Label162), QM_NM(cy), unrefined, false);
  atomRow(mid, 7, 0, "z", QStringLiteral("z:"), QM_NM(z), zero, QM_NM(chkatz), QM_NM(Comboz),
          QM_NM(Label163), QM_NM(cz), unrefined, false);
  mid->setRowStretch(8, 1);
  ag->addLayout(mid, 0, 1);

  auto* betas = tightGrid();
  betas->setContentsMargins(0, 0, 0, 0);
  atomRow(betas, 0, 0, "b0", QStringLiteral("Isotropic temperature parameter for atom:"), QM_NM(b),
          zero, QM_NM(chkcb0), QM_NM(Combob0), QM_NM(Label199), QM_NM(cb), none, true);
  atomRow(betas, 1, 0, "n", QStringLiteral("Occupation number ('multiplier'):"), QM_NM(n), zero,
          QM_NM(chkcn), QM_NM(Combon), QM_NM(Label200), QM_NM(cn), none, true);
  betas->addWidget(heading(QStringLiteral("Anisotropic 'thermal' parameters and codewords:")), 2, 0,
                   1, 5);
  const QString betaStart = QStringLiteral(".00000");
  atomRow(betas, 3, 0, "b11", QStringLiteral("Beta 11:"), QM_NM(b11), betaStart, QM_NM(chkcb11),
          QM_NM(Combob11), QM_NM(Label73), QM_NM(cb11), none, false);
  atomRow(betas, 4, 0, "b22", QStringLiteral("Beta 22:"), QM_NM(b22), betaStart, QM_NM(chkcb22),
          QM_NM(Combob22), QM_NM(Label75), QM_NM(cb22), none, false);
  atomRow(betas, 5, 0, "b33", QStringLiteral("Beta 33:"), QM_NM(b33), betaStart, QM_NM(chkcb33),
          QM_NM(Combob33), QM_NM(Label195), QM_NM(cb33), none, false);
  atomRow(betas, 6, 0, "b12", QStringLiteral("Beta 12:"), QM_NM(b12), betaStart, QM_NM(chkcb12),
          QM_NM(Combob12), QM_NM(Label196), QM_NM(cb12), none, false);
  atomRow(betas, 7, 0, "b13", QStringLiteral("Beta 13:"), QM_NM(b13), betaStart, QM_NM(chkcb13),
          QM_NM(Combob13), QM_NM(Label197), QM_NM(cb13), none, false);
  atomRow(betas, 8, 0, "b23", QStringLiteral("Beta 23:"), QM_NM(b23), betaStart, QM_NM(chkcb23),
          QM_NM(Combob23), QM_NM(Label198), QM_NM(cb23), none, false);
  betas->setRowStretch(9, 1);
  ag->addLayout(betas, 0, 2);
  ag->setColumnStretch(2, 1);
  outer->addWidget(GroupBoxAtoms, 1);

  for (QWidget* wdg : std::initializer_list<QWidget*>{Edit1, m, ntyp})
    wdg->setEnabled(false);
  for (const RefineMember& mb : atomMembers) {
    mb.value->setEnabled(false);
    mb.box->setEnabled(false);
    mb.codeword->setEnabled(false);
  }
}

// ---- page "Phase parameters" ---------------------------------------------------------

void Tformdata::buildPageProfile() {
  auto* outer = new QVBoxLayout(scrolled(TabSheet5));
  outer->setContentsMargins(4, 2, 4, 2);
  outer->setSpacing(2);
  auto* chooser = new QHBoxLayout;
  ComboBox1 = new QComboBox;
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setFixedWidth(260);
  ComboBox1->setCurrentText(QString());
  chooser->addWidget(caption(QStringLiteral("Phase:"), ComboBox1));
  chooser->addWidget(ComboBox1);
  chooser->addStretch(1);
  ListBox3 = new QListWidget(TabSheet5);
  ListBox3->setObjectName(QStringLiteral("ListBox3"));
  ListBox3->hide();
  outer->addLayout(chooser);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  QGridLayout* cols[3];
  for (auto& col : cols) {
    col = tightGrid();
    col->setContentsMargins(0, 0, 0, 0);
    columns->addLayout(col);
  }
  outer->addLayout(columns);
  outer->addStretch(1);

  // The Refine boxes of this page carry their caption above their column.
  int rows[3] = {1, 1, 1};
  for (auto* col : cols) col->addWidget(caption(kRefine), 0, 2, 1, 3, Qt::AlignLeft);
  auto head = [&](int col, const QString& text) {
    auto* l = heading(text);
    l->setWordWrap(true);
    cols[col]->addWidget(l, rows[col]++, 0, 1, 5);
  };
  auto row = [&](int col, const char* pname, const QString& text, QLineEdit*& value,
                 const char* vname, const char* start, QCheckBox*& box, const char* bname,
                 QComboBox*& combo, const char* cname, bool comboEnabled,
                 QLabel*& number, const char* nname, QLineEdit*& cw, const char* cwname) {
    edit(value, vname, QString::fromLatin1(start), 8, nullptr, 56);
    check(box, bname, QString());
    box->setToolTip(kRefine);
    multiplier(combo, cname);
    combo->setEnabled(comboEnabled);
    build::number(number, nname);
    codeword(cw, cwname, QStringLiteral(".00"), 8, TabSheet5);
    QLabel* cap = caption(text, value);
    if (text.size() > 12) {
      cap->setWordWrap(true);
      cap->setFixedWidth(80);
    }
    const int rr = rows[col]++;
    cols[col]->addWidget(cap, rr, 0);
    cols[col]->addWidget(value, rr, 1);
    cols[col]->addWidget(box, rr, 2);
    cols[col]->addWidget(combo, rr, 3);
    cols[col]->addWidget(number, rr, 4);
    profileMembers.push_back({QString::fromLatin1(pname), box, number, combo, value, cw});
  };
  row(0, "sf", QStringLiteral("Scale factor:"), QM_NM(sf), ".139E-02", QM_NM(CheckBox25),
      QM_NM(combosf), true, QM_NM(Label103), QM_NM(cs));
  row(0, "q", QStringLiteral("Overall thermal parameter: "), QM_NM(q), ".000", QM_NM(CheckBox26), QM_NM(comboqf), true, QM_NM(Label164), QM_NM(cq));
  head(0, QStringLiteral("Full width at half height parameters:"));
  row(0, "u", QStringLiteral("U:"), QM_NM(u), ".000", QM_NM(chkcu), QM_NM(combou), false,
      QM_NM(Label166), QM_NM(cu));
  row(0, "v", QStringLiteral("V:"), QM_NM(v), ".000", QM_NM(chkcv), QM_NM(combov), false,
      QM_NM(Label167), QM_NM(cv));
  row(0, "w", QStringLiteral("W:"), QM_NM(w), ".100", QM_NM(chkcw), QM_NM(combow), false,
      QM_NM(Label168), QM_NM(cw));
  row(0, "z", QStringLiteral("Z:"), QM_NM(Edit2), ".000", QM_NM(chkcz), QM_NM(combozf),
      false, QM_NM(Label169), QM_NM(Edit5));
  row(0, "x", QStringLiteral("X:"), QM_NM(Edit3), ".000", QM_NM(chkcx), QM_NM(comboxf),
      false, QM_NM(Label170), QM_NM(Edit6));
  row(0, "y", QStringLiteral("Y:"), QM_NM(Edit4), ".000", QM_NM(chkcy), QM_NM(comboyf),
      false, QM_NM(Label171), QM_NM(Edit7));
  row(0, "ct", QStringLiteral("CT:"), QM_NM(ct), ".000", QM_NM(chkcct), QM_NM(comboct),
      false, QM_NM(Label172), QM_NM(cct));
  head(1, QStringLiteral("Lattice parameters (units: ångstrons (Å) and degrees (°)"));
  row(1, "a", QStringLiteral("a:"), QM_NM(a), ".0000", QM_NM(chkca), QM_NM(comboa), false,
      QM_NM(Label173), QM_NM(ca));
  row(1, "b", QStringLiteral("b:"), QM_NM(Edit8), ".0000", QM_NM(chkcb), QM_NM(combob),
      false, QM_NM(Label174), QM_NM(Edit10));
  row(1, "c", QStringLiteral("c:"), QM_NM(Edit9), ".0000", QM_NM(chkcc), QM_NM(comboc),
      false, QM_NM(Label175), QM_NM(cc));
  row(1, "alpha", QStringLiteral("Alpha:"), QM_NM(alpha), ".0000", QM_NM(chkcalpha),
      QM_NM(comboalpha), false, QM_NM(Label176), QM_NM(calpha));
  row(1, "beta", QStringLiteral("Beta:"), QM_NM(beta), ".0000", QM_NM(chkcbeta),
      QM_NM(combobeta), false, QM_NM(Label177), QM_NM(cbeta));
  row(1, "gamma", QStringLiteral("Gamma:"), QM_NM(gamma), ".0000", QM_NM(chkcgamma),
      QM_NM(combogamma), false, QM_NM(Label178), QM_NM(cgamma));
  head(1, QStringLiteral("Preferred orientation parameters:"));
  row(1, "g1", QStringLiteral("G1:"), QM_NM(g1), ".000", QM_NM(chkcg1), QM_NM(combog1), true,
      QM_NM(Label179), QM_NM(cg1));
  row(1, "g2", QStringLiteral("G2:"), QM_NM(g2), ".000", QM_NM(chkcg2), QM_NM(combog2), true,
      QM_NM(Label180), QM_NM(cg2));
  head(2, QStringLiteral("Mixing/Shape parameters:"));
  row(2, "ap", QStringLiteral("Rietveld asymmetry parameter"), QM_NM(ap), "0", QM_NM(chkcap), QM_NM(comboap), true, QM_NM(Label181), QM_NM(cap));
  head(2, QStringLiteral("Low angle side of SP7 and codewords:"));
  row(2, "nal", QStringLiteral("NA:"), QM_NM(nal), ".100", QM_NM(chkcnal), QM_NM(combonal),
      true, QM_NM(Label182), QM_NM(cnal));
  row(2, "nbl", QStringLiteral("NB:"), QM_NM(nbl), ".100", QM_NM(chkcnbl), QM_NM(combonbl),
      true, QM_NM(Label183), QM_NM(cnbl));
  row(2, "ncl", QStringLiteral("NC:"), QM_NM(ncl), ".100", QM_NM(chkcncl), QM_NM(comboncl),
      true, QM_NM(Label184), QM_NM(cncl));
  head(2, QStringLiteral("High angle side of SP7 and codewords:"));
  row(2, "nah", QStringLiteral("NA:"), QM_NM(nah), ".000", QM_NM(chkcnah), QM_NM(combonah),
      true, QM_NM(Label185), QM_NM(cnah));
  row(2, "nbh", QStringLiteral("NB:"), QM_NM(nbh), ".000", QM_NM(chkcnbh), QM_NM(combonbh),
      true, QM_NM(Label186), QM_NM(cnbh));
  row(2, "nch", QStringLiteral("NC:"), QM_NM(nch), ".000", QM_NM(chkcnch), QM_NM(combonch),
      true, QM_NM(Label187), QM_NM(cnch));
  row(2, "sp7", QStringLiteral("SP7 Asymmetry  factor:"), QM_NM(sp7), ".000", QM_NM(chkcsp7), QM_NM(combosp7), false, QM_NM(Label188), QM_NM(csp7));
  for (auto* col : cols) col->setRowStretch(13, 1);
}

// ---- page "Plotter Controls" ---------------------------------------------------------

void Tformdata::buildPagePlotter() {
  auto* outer = new QVBoxLayout(scrolled(TabSheet6));
  outer->setContentsMargins(6, 4, 6, 4);
  outer->setSpacing(3);
  outer->addWidget(heading(QStringLiteral("Line printer plot options:")));
  auto* lp = tightGrid();
  edit(QM_NM(iscale), QString(), 8, nullptr, 70);
  edit(QM_NM(idif), QString(), 8, nullptr, 70);
  auto* l1 = caption(QStringLiteral(
                         "Counts per character position for observed and calculated curves on "
                         "line printer plot::"),
                     iscale);
  auto* l2 = caption(QStringLiteral("Counts per character for difference curve:"), idif);
  for (QWidget* wdg : std::initializer_list<QWidget*>{iscale, idif, l1, l2}) wdg->setEnabled(false);
  lp->addWidget(l1, 0, 0);
  lp->addWidget(iscale, 0, 1);
  lp->addWidget(l2, 1, 0);
  lp->addWidget(idif, 1, 1);
  lp->setColumnStretch(2, 1);
  outer->addLayout(lp);
  outer->addWidget(heading(QStringLiteral("Calcomp, Versatec, etc. plots options:")));

  const QStringList three = {QStringLiteral("Do not plot"), QStringLiteral("Plot as solid line"),
                             QStringLiteral("Plot as points")};
  ifobs = new platform::RadioGroup(QStringLiteral("Observed data plot control"), three);
  ifobs->setObjectName(QStringLiteral("ifobs"));
  ifcalc = new platform::RadioGroup(QStringLiteral("Calculated data plot control"), three);
  ifcalc->setObjectName(QStringLiteral("ifcalc"));
  ifrefl = new platform::RadioGroup(QStringLiteral("Reflection marker plot control"),
                                    {QStringLiteral("Do not plot"),
                                     QStringLiteral("Plot as solid line")});
  ifrefl->setObjectName(QStringLiteral("ifrefl"));
  ifdiff = new platform::RadioGroup(
      QStringLiteral("Difference plot control"),
      {QStringLiteral("Do not plot"), QStringLiteral("Plot as solid line"),
       QStringLiteral("Use a weighted difference (WTD) plot, where WTDi=(Yio-Yic)/(Wi^1/2)")});
  ifdiff->setObjectName(QStringLiteral("ifdiff"));
  ifb = new platform::RadioGroup(
      QStringLiteral("Background polynomial plot control"),
      {QStringLiteral("Do not plot"),
       QStringLiteral("Solid line plot offset a few units below the data plots")});
  ifb->setObjectName(QStringLiteral("ifb"));
  auto* groups = new QGridLayout;
  groups->setSpacing(4);
  groups->addWidget(ifobs, 0, 0);
  groups->addWidget(ifcalc, 0, 1);
  groups->addWidget(ifrefl, 0, 2);
  groups->addWidget(ifdiff, 1, 0, 1, 2);
  groups->addWidget(ifb, 1, 2);
  for (platform::RadioGroup* rg : {ifobs, ifcalc, ifrefl, ifdiff, ifb}) {
    rg->layout()->setContentsMargins(6, 2, 6, 2);
    rg->layout()->setSpacing(0);
    rg->setEnabled(false);
  }
  outer->addLayout(groups);

  auto* ex = new QHBoxLayout;
  edit(QM_NM(expand), QStringLiteral("0.95"), 8, nullptr, 70);
  ex->addWidget(caption(QStringLiteral("Expansion factor to be applied to the data before plotting:"),
                        expand));
  ex->addWidget(expand);
  ex->addStretch(1);
  outer->addLayout(ex);
  outer->addWidget(wrapped(
      QStringLiteral("If expansion factor = 1, the top border of the frame will be tangent to the "
                     "top of the highest peak. A smaller factor leaves room between the highest "
                     "peak and the border."),
      0));
  outer->addStretch(1);
}

// ---- page "ICF" ----------------------------------------------------------------------

void Tformdata::buildPageICF() {
  auto* outer = new QVBoxLayout(TabSheet7);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  Memo1 = new QPlainTextEdit;
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPixelSize(12);
  Memo1->setFont(mono);
  outer->addWidget(Memo1, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  button(QM_NM(Button3), QStringLiteral("Save"));
  row->addWidget(Button3);
  outer->addLayout(row);
  // The page's lower edge lies under the client area's bottom at height 382.
  outer->addSpacing(6);
}

// ---- hidden mailbox controls ---------------------------------------------------------

void Tformdata::buildHidden() {
  QLabel** labels[] = {&Label194, &Label190, &Label191, &Label192,
                       &Label139, &Label140, &Label201, &Label165};
  const char* labelNames[] = {"Label194", "Label190", "Label191", "Label192",
                              "Label139", "Label140", "Label201", "Label165"};
  for (int i = 0; i < 8; ++i) {
    label(*labels[i], labelNames[i], QString(), client_);
    (*labels[i])->hide();
  }
  edit(QM_NM(Edit12), QStringLiteral("Edit12"), 0, client_);
  edit(QM_NM(Edit11), QString(), 0, client_);
  edit(QM_NM(maxscaixa), QStringLiteral("0"), 0, client_);
  for (QLineEdit* e : {Edit12, Edit11, maxscaixa}) e->hide();
  check(QM_NM(rodar), QString(), true, client_);
  check(QM_NM(rodar2), QString(), false, client_);
  check(QM_NM(rodar3), QString(), false, client_);
  check(QM_NM(rodar4), QString(), false, client_);
  check(QM_NM(rodar5), QString(), false, client_);
  check(QM_NM(rodarJmol), QString(), false, client_);
  for (QCheckBox* cb : {rodar, rodar2, rodar3, rodar4, rodar5, rodarJmol}) cb->hide();

  const QString icf = QStringLiteral("Input Control Files (*.in; *.icf)|*.in;*.icf|All Files|*.*");
  OpenDialog1 = {icf, QStringLiteral("in"), QStringLiteral(".")};
  SaveDialog1 = {icf, QStringLiteral("in"), QStringLiteral(".")};
  OpenDialog2 = {QStringLiteral("CIF (*.cif)|*.cif|ICSD for WWW generated (*.txt)|*.txt|All "
                                "Suported Files|*.cif ; *.txt|All Files (*.*)|*.*"),
                 QStringLiteral("txt"), QString()};
  OpenDialog3 = {QString(), QString(), QString()};
}

// ---- menus ---------------------------------------------------------------------------

void Tformdata::buildMenus() {
  auto action = [](QMenu* menu, QAction*& member, const char* name, const QString& text) {
    member = menu->addAction(text);
    member->setObjectName(QString::fromLatin1(name));
    return member;
  };
  FileMenu = menuBar()->addMenu(QStringLiteral("&File"));
  FileMenu->setObjectName(QStringLiteral("FileMenu"));
  action(FileMenu, QM_NM(NewInputControlFile1), QStringLiteral("&New Input Control File"));
  action(FileMenu, QM_NM(OpenInputControlFile1), QStringLiteral("&Open Input Control File..."));
  FileMenu->addSeparator();
  action(FileMenu, QM_NM(Save1), QStringLiteral("Save"));
  action(FileMenu, QM_NM(Saveas1), QStringLiteral("Save As..."));
  FileMenu->addSeparator();
  action(FileMenu, QM_NM(Exit1), QStringLiteral("E&xit"));

  OptionsMenu = menuBar()->addMenu(QStringLiteral("&Options"));
  OptionsMenu->setObjectName(QStringLiteral("OptionsMenu"));
  action(OptionsMenu, QM_NM(menautocode), QStringLiteral("&Automatic codeword assignment"));
  menautocode->setCheckable(true);
  menautocode->setChecked(true);
  menautocode->setEnabled(false);
  action(OptionsMenu, QM_NM(menuused), QStringLiteral("&Show used codewords"));
  menuused->setCheckable(true);
  menuused->setChecked(false);

  RunMenu = menuBar()->addMenu(QStringLiteral("&Run"));
  RunMenu->setObjectName(QStringLiteral("RunMenu"));
  RunTARQ1 = RunMenu->addMenu(QStringLiteral("TARQ"));
  RunTARQ1->setObjectName(QStringLiteral("RunTARQ1"));
  action(RunTARQ1, QM_NM(FromthisFile1), QStringLiteral("Interface"));
  action(RunTARQ1, QM_NM(FromtheFile2), QStringLiteral("From the File..."));
  Plot1 = RunMenu->addMenu(QStringLiteral("Plot"));
  Plot1->setObjectName(QStringLiteral("Plot1"));
  action(Plot1, QM_NM(Fromthelastdata1), QStringLiteral("From the last data"));
  action(Plot1, QM_NM(FromtheFile1), QStringLiteral("From the File..."));
  action(Plot1, QM_NM(WilliamsonHallPlot1), QStringLiteral("Williamson-Hall Plot..."));
  action(RunMenu, QM_NM(RunPlivor1), QStringLiteral("Pl&ivor..."));
  action(RunMenu, QM_NM(Scherrer1), QStringLiteral("Scherrer..."));
  action(RunMenu, QM_NM(WilliamsonHall1), QStringLiteral("Williamson-Hall..."));
  Jmol1 = RunMenu->addMenu(QStringLiteral("Jmol"));
  Jmol1->setObjectName(QStringLiteral("Jmol1"));
  action(Jmol1, QM_NM(Interface1), QStringLiteral("Interface"));
  action(Jmol1, QM_NM(FromcifFile1), QStringLiteral("From cif File..."));

  HelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
  HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
  action(HelpMenu, QM_NM(QuarnelHelp1), QStringLiteral("&Quarnel Help"));
  action(HelpMenu, QM_NM(AboutQuarnel1), QStringLiteral("&About Quarnel"));
}

// ---- wiring --------------------------------------------------------------------------

void Tformdata::connectHandlers() {
  auto on = [](auto&& fn) { return [fn]() { platform::guarded(fn); }; };
  // Pages set from code block the signal: only the user's changes commit.
  connect(paginas, &QTabWidget::currentChanged, this, on([this] { paginasChange(); }));
  connect(Button23, &QPushButton::clicked, this, on([this] { Button23Click(); }));
  connect(Button25, &QPushButton::clicked, this, on([this] { Button25Click(); }));
  connect(Button26, &QPushButton::clicked, this, on([this] { Button26Click(); }));
  connect(optjobtyp, &platform::RadioGroup::itemChosen, this, on([this] { optjobtypClick(); }));
  connect(optnbckgd, &platform::RadioGroup::itemChosen, this, on([this] { optnbckgdClick(); }));
  connect(ipc2, &QCheckBox::toggled, this, on([this] { ipc2Click(); }));
  // The item's check mark is the handler's to set: undo the toggle that Qt
  // makes on every trigger before the handler looks at it.
  connect(menuused, &QAction::triggered, this, [this](bool checked) {
    {
      QSignalBlocker block(menuused);
      menuused->setChecked(!checked);
    }
    platform::guarded([this] { menuusedClick(); });
  });
  connectFileMenu();
  connectCifHandlers();
  connectGlobalRefineBoxes();
  connectPhaseAndAtomRefineBoxes();
  connectMultiplierBoxes();
  connectOptionalPage();
  connectLists();
  connectScherrer();
  connectEngineRuns();
  connectPlotMenu();
}

} // namespace quarnel
