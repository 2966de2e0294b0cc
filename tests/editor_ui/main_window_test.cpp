// The main window's controls at start and its option reactions, driven as a
// user would: typing, ticking, choosing items and menu entries.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "editor/ui/arqdata.h"
#include "editor/ui/formcodewords.h"
#include "editor/ui/formostrel.h"
#include "platform/ui/modal.h"
#include "tools/ui/wavelengths.h"
#include "platform/ui/radio_group.h"

namespace {

using quarnel::Tformdata;

enum class Kind { Edit, Label, Check, Radio, Group, RadioGroup, Button, Combo, List, Grid, Memo };

const char* kindName(Kind k) {
  switch (k) {
  case Kind::Edit: return "edit";
  case Kind::Label: return "label";
  case Kind::Check: return "check box";
  case Kind::Radio: return "radio button";
  case Kind::Group: return "group box";
  case Kind::RadioGroup: return "radio group";
  case Kind::Button: return "button";
  case Kind::Combo: return "combo box";
  case Kind::List: return "list box";
  case Kind::Grid: return "grid";
  case Kind::Memo: return "memo";
  }
  return "?";
}

bool isKind(QWidget* w, Kind k) {
  switch (k) {
  case Kind::Edit: return qobject_cast<QLineEdit*>(w) != nullptr;
  case Kind::Label: return qobject_cast<QLabel*>(w) != nullptr;
  case Kind::Check: return qobject_cast<QCheckBox*>(w) != nullptr;
  case Kind::Radio: return qobject_cast<QRadioButton*>(w) != nullptr;
  case Kind::RadioGroup: return qobject_cast<platform::RadioGroup*>(w) != nullptr;
  case Kind::Group: return qobject_cast<QGroupBox*>(w) != nullptr;
  case Kind::Button: return qobject_cast<QPushButton*>(w) != nullptr;
  case Kind::Combo: return qobject_cast<QComboBox*>(w) != nullptr;
  case Kind::List: return qobject_cast<QListWidget*>(w) != nullptr;
  case Kind::Grid: return qobject_cast<QTableWidget*>(w) != nullptr;
  case Kind::Memo: return qobject_cast<QPlainTextEdit*>(w) != nullptr;
  }
  return false;
}

QString textOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->toPlainText();
  return {};
}

// What the user gets when typing 80 characters into the emptied edit (the
// edit and its disabled groups enabled for the while).
int typedLength(QLineEdit* edit) {
  std::vector<QWidget*> disabled;
  for (QWidget* w = edit; w; w = w->parentWidget())
    if (w->testAttribute(Qt::WA_Disabled)) disabled.push_back(w);
  for (QWidget* w : disabled) w->setEnabled(true);
  const QString saved = edit->text();
  edit->clear();
  QTest::keyClicks(edit, QString(80, QLatin1Char('7')));
  const int length = static_cast<int>(edit->text().size());
  edit->setText(saved);
  for (QWidget* w : disabled) w->setEnabled(false);
  return length;
}

constexpr int kNoLimit = 80;  // all 80 typed characters arrive
constexpr int kSkip = -1;

struct ControlCase {
  const char* name;
  Kind kind;
  const char* text;     // caption, title or start text (UTF-8); nullptr: not compared
  bool enabled = true;  // effective state
  bool hidden = false;  // hidden by its own state (not by the hidden page control)
  int checked = kSkip;  // 1 ticked/selected, 0 not
  int item = kSkip;     // chosen item of a radio group
  int limit = kSkip;    // typing limit of an edit; kNoLimit for none
};

// The controls with their start states.
const ControlCase kControls[] = {
    // Page "Main".
    {"Ititle", Kind::Edit, "", true, false, kSkip, kSkip, 57},
    {"optjobtyp", Kind::RadioGroup, "Job Type", true, false, kSkip, 0},
    {"optnprof", Kind::RadioGroup, "Profile Selection", true, false, kSkip, 5},
    {"optnbckgd", Kind::RadioGroup, "Background Model Control", true, false, kSkip, 0},
    {"optinstrm", Kind::RadioGroup, "Instrumentation", true, false, kSkip, 0},
    {"optipref", Kind::RadioGroup, "Preferred orientation function", true, false, kSkip, 1},
    {"optasym", Kind::RadioGroup, "Asymmetry", true, false, kSkip, 0},
    {"optiabsr", Kind::RadioGroup, "Choice of surface roughness model", true, false, kSkip, 0},
    {"optidata", Kind::RadioGroup, "Input diffraction data file", true, false, kSkip, 1},
    {"lambda1", Kind::Edit, "1.54050", true, false, kSkip, kSkip, 8},
    {"lambda2", Kind::Edit, "1.54430", true, false, kSkip, kSkip, 8},
    {"ratio", Kind::Edit, ".50000", true, false, kSkip, kSkip, 8},
    {"Button25", Kind::Button, "List"},
    // Page "Further Parameters and Flags".
    {"iot", Kind::Check, "Observed and calculated intensities at each step", true, false, 0},
    {"ipl", Kind::Check, "Line Printer Plot", true, false, 0},
    {"ipc1", Kind::Check, "|Structure Factors|^2 and R-Bragg", true, false, 1},
    {"ipc2", Kind::Check, "plus |F|obs, |F|calc and R-F", true, false, 1},
    {"RadioButton3", Kind::Radio, "Phases reported directly as ", false, false, 1},
    {"RadioButton4", Kind::Radio, "Fobs and Fcalc written in A+iB", false, false, 0},
    {"Label4", Kind::Label, " phase angles", false},
    {"Label104", Kind::Label, "form to include phase information", false},
    {"mat", Kind::Check, "Correlation Matrix", true, false, 1},
    {"nxt", Kind::Check, "Input file updated from last-cycle results", true, false, 1},
    {"lst", Kind::Check,
     "Initial reflection list with indices, multiplicities, breadths, positions, LP factors, and "
     "mixing parameters",
     true, false, 1},
    {"ecalst2", Kind::Check, "Data list (as corrected, e.g., for background)", true, false, 0},
    {"ecalst3", Kind::Check, "Merged reflection list", true, false, 0},
    {"ipl1", Kind::Check, "Symmetry operators", true, false, 0},
    {"ipl2", Kind::Check, "Calcomp plot-file to be created", true, false, 0},
    {"iplst1", Kind::Check,
     "Stacked summary of the cycle-by-cycle value of each parameter, applied shift, and R-value",
     true, false, 1},
    {"iplst2", Kind::Check,
     "Same as the option above, plus a separate summary of the last-cycle parameters and their "
     "e.s.d.'s.",
     true, false, 0},
    {"ploss", Kind::Check, "Obs. data plot file corrected for absorption scatter.", true, false, 0},
    {"plcal", Kind::Check, "Calculated 'data' plot file", true, false, 0},
    {"plpol", Kind::Check, "Polynomial background plot file", true, false, 0},
    {"plcom", Kind::Check, "Compton scattering plot file", true, false, 0},
    {"pldis", Kind::Check, "Uncorrelated disorder plot file", true, false, 0},
    {"plam", Kind::Check, "Plot file of data in 'amorphous' diffr. data file", true, false, 0},
    {"plotbig", Kind::Check, "PLOTBIG", true, false, 0},
    {"bkpos", Kind::Edit, "90.0000", true, false, kSkip, kSkip, 8},
    {"wdt", Kind::Edit, "8.0000", true, false, kSkip, kSkip, 8},
    {"cthm", Kind::Edit, ".8009", true, false, kSkip, kSkip, 8},
    {"tmr", Kind::Edit, "1.0000", true, false, kSkip, kSkip, 8},
    {"rlim", Kind::Edit, "45.0000", true, false, kSkip, kSkip, 8},
    {"sw", Kind::Edit, ".0000", true, false, kSkip, kSkip, kNoLimit},
    {"mcycle", Kind::Edit, "5", true, false, kSkip, kSkip, 4},
    {"eps", Kind::Edit, ".10", true, false, kSkip, kSkip, 4},
    {"relax1", Kind::Edit, ".95", true, false, kSkip, kSkip, 4},
    {"relax2", Kind::Edit, ".95", true, false, kSkip, kSkip, 4},
    {"relax3", Kind::Edit, ".95", true, false, kSkip, kSkip, 4},
    {"relax4", Kind::Edit, ".95", true, false, kSkip, kSkip, 4},
    // Page "Optional Parameters".
    {"GroupBox4", Kind::Group, "Used when in calculation only mode", false},
    {"thmin", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"step", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"thmax", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"Label20", Kind::Label, "Starting angle (°2Ø) for the pattern to be calculated", false},
    {"Label21", Kind::Label, "Step size", false},
    {"Label22", Kind::Label, "Ending angle", false},
    {"GroupBox5", Kind::Group,
     "Used only when background is to be determined by linear interpolation between the points "
     "given",
     false},
    {"pos", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"bck", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"Label23", Kind::Label, "Position in degrees 2Ø", false},
    {"Label24", Kind::Label, "Background counts at this position", false},
    {"Button2", Kind::Button, "Add", false},
    {"Button4", Kind::Button, "Remove", false},
    {"StringGrid1", Kind::Grid, nullptr, false},
    {"alow", Kind::Edit, "0.0", true, false, kSkip, kSkip, 7},
    {"ahigh", Kind::Edit, "0.0", true, false, kSkip, kSkip, 7},
    {"Button18", Kind::Button, "Add"},
    {"Button21", Kind::Button, "Remove", false},
    {"StringGrid3", Kind::Grid, nullptr},
    {"Label27", Kind::Label, "Total Number of Scatterers Added:"},
    {"Label28", Kind::Label, "0"},
    {"Label29", Kind::Label, "Now editing scaterrer #"},
    {"Label30", Kind::Label, "0"},
    {"Button1", Kind::Button, "Add Scatterer"},
    {"Button22", Kind::Button, "Remove Scatterer", false},
    {"nam", Kind::Edit, "", false, false, kSkip, kSkip, 4},
    {"dfp", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"dfpp", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"aw", Kind::Edit, "0.0", false, false, kSkip, kSkip, 8},
    {"Label31", Kind::Label, "Symbol identifying this set (atom)", false},
    {"Label32", Kind::Label, "f' (real part of the anomalous dispersion)", false},
    {"Label33", Kind::Label, "f'' (imaginary part of the anomalous dispersion)", false},
    {"Label34", Kind::Label, "Atomic weight (must be included as part of the set)", false},
    {"a1", Kind::Edit, "00.0000", false, false, kSkip, kSkip, 8},
    {"b1", Kind::Edit, "00.0000", false, false, kSkip, kSkip, 8},
    {"a4", Kind::Edit, "00.0000", false, false, kSkip, kSkip, 8},
    {"c", Kind::Edit, "00.0000", false, false, kSkip, kSkip, 8},
    {"Label35", Kind::Label, "A1:", false},
    {"Label36", Kind::Label, "A2:", false},
    {"Label37", Kind::Label, "B2:", false},
    {"Label38", Kind::Label, "B1:", false},
    {"Label43", Kind::Label, "C:", false},
    {"Label44", Kind::Label, "Posi:", false, true},
    {"Label45", Kind::Label, "Scat:", false, true},
    {"Label46", Kind::Label, "*Posi = (sinØ)/lambda", false},
    {"Label47", Kind::Label, " Scat = f", false},
    {"RadioButton1", Kind::Radio, "Enter coefficients for approximation to f", false, false, 0},
    {"RadioButton2", Kind::Radio, "Enter several values for Posi and Scat*", false, false, 0},
    {"posi", Kind::Edit, "", false, false, kSkip, kSkip, 7},
    {"scat", Kind::Edit, "", false, false, kSkip, kSkip, 7},
    {"Button5", Kind::Button, "Add", false},
    {"Button6", Kind::Button, "Remove", false},
    {"StringGrid2", Kind::Grid, nullptr, false},
    {"scat2", Kind::Grid, nullptr},
    {"datascat", Kind::Grid, nullptr},
    // Page "Refinable Global Parameters".
    {"zer", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"disp", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"transp", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"p", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"Edit14", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"r", Kind::Edit, "1.0000", true, false, kSkip, kSkip, 7},
    {"t", Kind::Edit, ".0000", true, false, kSkip, kSkip, 7},
    {"back1", Kind::Edit, ".00", true, false, kSkip, kSkip, 7},
    {"back6", Kind::Edit, ".00", true, false, kSkip, kSkip, 7},
    // am, mon1 and mon2 are written only under background model 3.
    {"am", Kind::Edit, ".0000", false, false, kSkip, kSkip, 8},
    {"mon1", Kind::Edit, ".0000", false, false, kSkip, kSkip, 8},
    {"mon2", Kind::Edit, ".0000", false, false, kSkip, kSkip, 8},
    {"CheckBox38", Kind::Check, "Optional parameters (used only in TARQ 9807)", false, false, 0},
    {"flzer", Kind::Edit, ".0000", true, true},
    {"fback6", Kind::Edit, ".0000", true, true},
    // Page "Phases".
    {"Label49", Kind::Label, "0"},
    {"ListBox1", Kind::List, nullptr},
    {"phsnm", Kind::Edit, "", false, false, kSkip, kSkip, 56},
    {"fu", Kind::Edit, "", false, false, kSkip, kSkip, kNoLimit},
    {"pref1", Kind::Edit, ".00", false, false, kSkip, kSkip, 4},
    {"pref2", Kind::Edit, ".00", false, false, kSkip, kSkip, 4},
    {"pref3", Kind::Edit, ".00", false, false, kSkip, kSkip, 4},
    {"symb", Kind::Edit, "", false, false, kSkip, kSkip, 20},
    {"afqpa", Kind::Edit, "1.0000", false, false, kSkip, kSkip, 8},
    {"wtis", Kind::Edit, "", false, true, kSkip, kSkip, 6},
    {"wtisLabel", Kind::Label, "Weight of internal standard (%):", false, true},
    {"Button10", Kind::Button, "Add new phase"},
    {"Button8", Kind::Button, "Remove this phase", false},
    {"Button24", Kind::Button, "Import phase from CIF"},
    {"Button23", Kind::Button, "List", false},
    {"Label57", Kind::Label, "0"},
    {"ListBox2", Kind::List, nullptr},
    {"Edit1", Kind::Edit, "", false, false, kSkip, kSkip, 4},
    {"m", Kind::Edit, "", false, false, kSkip, kSkip, 4},
    {"ntyp", Kind::Edit, "", false, false, kSkip, kSkip, 4},
    {"x", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"y", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"z", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"b", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"n", Kind::Edit, "0.0", false, false, kSkip, kSkip, 7},
    {"b11", Kind::Edit, ".00000", false, false, kSkip, kSkip, 7},
    {"b23", Kind::Edit, ".00000", false, false, kSkip, kSkip, 7},
    {"cx", Kind::Edit, "00.0000", false, true},
    {"cz", Kind::Edit, "00.0000", false, true},
    {"cb", Kind::Edit, ".00", false, true},
    {"cn", Kind::Edit, ".00", false, true},
    {"cb11", Kind::Edit, ".00", false, true},
    {"Combox", Kind::Combo, "1.00", false, true},
    {"Combob0", Kind::Combo, "1.00", true, true},
    {"Combon", Kind::Combo, "1.00", true, true},
    {"Combob11", Kind::Combo, "1.00", false, true},
    {"Button13", Kind::Button, "Add new atom", false},
    {"Button12", Kind::Button, "Remove this atom", false},
    // Page "Phase parameters".
    {"ComboBox1", Kind::Combo, ""},
    {"ListBox3", Kind::List, nullptr, true, true},
    {"sf", Kind::Edit, ".139E-02", true, false, kSkip, kSkip, 8},
    {"q", Kind::Edit, ".000", true, false, kSkip, kSkip, 8},
    {"w", Kind::Edit, ".100", true, false, kSkip, kSkip, 8},
    {"Edit2", Kind::Edit, ".000", true, false, kSkip, kSkip, 8},
    {"a", Kind::Edit, ".0000", true, false, kSkip, kSkip, 8},
    {"Edit8", Kind::Edit, ".0000", true, false, kSkip, kSkip, 8},
    {"Edit9", Kind::Edit, ".0000", true, false, kSkip, kSkip, 8},
    {"ap", Kind::Edit, "0", true, false, kSkip, kSkip, 8},
    {"ncl", Kind::Edit, ".100", true, false, kSkip, kSkip, 8},
    {"sp7", Kind::Edit, ".000", true, false, kSkip, kSkip, 8},
    {"cs", Kind::Edit, ".00", true, true, kSkip, kSkip, 8},
    {"Edit10", Kind::Edit, ".00", true, true, kSkip, kSkip, 8},
    {"CheckBox25", Kind::Check, "", true, false, 0},
    {"CheckBox26", Kind::Check, "", true, false, 0},
    {"chkcap", Kind::Check, "", true, false, 0},
    {"combosf", Kind::Combo, "1.00"},
    {"combou", Kind::Combo, "1.00", false},
    {"combog1", Kind::Combo, "1.00"},
    {"comboap", Kind::Combo, "1.00"},
    {"combosp7", Kind::Combo, "1.00", false},
    // Page "Plotter Controls".
    {"iscale", Kind::Edit, "", false, false, kSkip, kSkip, 8},
    {"idif", Kind::Edit, "", false, false, kSkip, kSkip, 8},
    {"ifobs", Kind::RadioGroup, "Observed data plot control", false, false, kSkip, -1},
    {"ifcalc", Kind::RadioGroup, "Calculated data plot control", false, false, kSkip, -1},
    {"ifrefl", Kind::RadioGroup, "Reflection marker plot control", false, false, kSkip, -1},
    {"ifdiff", Kind::RadioGroup, "Difference plot control", false, false, kSkip, -1},
    {"ifb", Kind::RadioGroup, "Background polynomial plot control", false, false, kSkip, -1},
    {"expand", Kind::Edit, "0.95", true, false, kSkip, kSkip, 8},
    // Page "ICF".
    {"Memo1", Kind::Memo, ""},
    {"Button3", Kind::Button, "Save"},
    // Strip, run log and hidden mailbox controls.
    {"Label138", Kind::Label, "Total parameters being refined:"},
    {"maxs", Kind::Label, "0"},
    {"Button26", Kind::Button, "X", true, true},
    {"Memo2", Kind::Memo, ""},
    {"Label194", Kind::Label, "", true, true},
    {"Edit11", Kind::Edit, "", true, true},
    {"maxscaixa", Kind::Edit, "0", true, true},
    {"Label190", Kind::Label, "", true, true},
    {"Label191", Kind::Label, "", true, true},
    {"Label192", Kind::Label, "", true, true},
    {"Label139", Kind::Label, "", true, true},
    {"Label140", Kind::Label, "", true, true},
    {"Label201", Kind::Label, "", true, true},
    {"Label165", Kind::Label, "", true, true},
    {"rodar", Kind::Check, nullptr, true, true, 1},
    {"rodar2", Kind::Check, nullptr, true, true, 0},
    {"rodar3", Kind::Check, nullptr, true, true, 0},
    {"rodar4", Kind::Check, nullptr, true, true, 0},
    {"rodar5", Kind::Check, nullptr, true, true, 0},
    {"rodarJmol", Kind::Check, nullptr, true, true, 0},
};

class MainWindow : public ::testing::Test {
protected:
  void SetUp() override { window = std::make_unique<Tformdata>(); }
  void TearDown() override {
    window.reset();
    platform::setModalHook({});
  }

  QWidget* control(const char* name) {
    return window->findChild<QWidget*>(QString::fromLatin1(name));
  }

  std::unique_ptr<Tformdata> window;
};

TEST_F(MainWindow, EveryControlStartsWithItsKindTextStateAndTypingLimit) {
  for (const ControlCase& c : kControls) {
    SCOPED_TRACE(c.name);
    QWidget* w = control(c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(isKind(w, c.kind)) << "not a " << kindName(c.kind);
    if (c.text) {
      EXPECT_EQ(textOf(w), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(w->isEnabled(), c.enabled);
    EXPECT_EQ(w->isHidden(), c.hidden);
    if (c.checked != kSkip) {
      auto* b = qobject_cast<QAbstractButton*>(w);
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->isChecked(), c.checked == 1);
    }
    if (c.item != kSkip) {
      auto* g = qobject_cast<platform::RadioGroup*>(w);
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->itemIndex(), c.item);
    }
    if (c.limit != kSkip) {
      auto* e = qobject_cast<QLineEdit*>(w);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(typedLength(e), c.limit);
    }
  }
}

TEST_F(MainWindow, RadioGroupsHoldTheirItemsInOrder) {
  EXPECT_EQ(window->optjobtyp->items(),
            QStringList({"X-ray case", "Neutron case (nuclear scattering only)",
                         "Pattern calculation only, x-ray", "Pattern calculation only, neutron"}));
  EXPECT_EQ(window->optnprof->items(),
            QStringList({"Gaussian", "Lorentzian", "Mod 1 Lorentzian", "Mod 2 Lorentzian",
                         "Split Pearson VII (asymmetric)", "pseudo-Voigt (pV)",
                         "Pearson VII (symmetric)", "Modified Thompson-Cox-Hastings pV"}));
  const QStringList background = window->optnbckgd->items();
  ASSERT_EQ(background.size(), 4);
  EXPECT_EQ(background[0], QString::fromUtf8("Background to be refined (5th order polynomial in 2Ø"));
  EXPECT_EQ(background[1], "Background to be read from file Tape 3");
  EXPECT_EQ(background[2], "Background to be determined by linear interpolation (a series of "
                           "points must be given)");
  // The items left to us to word cite the literature without naming anyone.
  EXPECT_EQ(background[3], "Physically based background (1995)");
  EXPECT_EQ(window->optinstrm->items(),
            QStringList({QString::fromUtf8("Laboratory Ø-2Ø x-ray data or single detector neutron data"),
                         "Synchrotron x-ray data or multiple counter neutron data "}));
  EXPECT_EQ(window->optipref->items(),
            QStringList({"Rietveld-Toraya function", "March-Dollase function"}));
  EXPECT_EQ(window->optasym->items().first(), "Usual Rietveld asymmetry model");
  EXPECT_EQ(window->optasym->items().last(), "Alternative asymmetry model (1995)");
  EXPECT_EQ(window->optiabsr->items(), QStringList({"Combination model", "Sparks, et al. model",
                                                    "Suortti model", "Pitschke, et al. model"}));
  EXPECT_EQ(window->optidata->items(),
            QStringList({"Standard TARQ", "Free format", "GSAS format", "Philips UDF format",
                         "Scintag text format", "Reserved", "Siemens UXD (9807a only)",
                         "Rigaku ASCII (9807a only)"}));
  EXPECT_EQ(window->ifdiff->items().last(),
            "Use a weighted difference (WTD) plot, where WTDi=(Yio-Yic)/(Wi^1/2)");
}

TEST_F(MainWindow, RefineMembersStartUntickedWithEmptyBlueNumbersAndMultiplierChoices) {
  const QStringList multipliers = {"0.10", "0.20", "0.30", "0.40", "0.50",
                                   "0.60", "0.70", "0.80", "0.90", "1.00"};
  ASSERT_EQ(window->globalMembers.size(), 16);
  ASSERT_EQ(window->atomMembers.size(), 11);
  ASSERT_EQ(window->profileMembers.size(), 25);
  for (const auto* members : {&window->globalMembers, &window->atomMembers,
                              &window->profileMembers}) {
    for (const quarnel::RefineMember& mb : *members) {
      SCOPED_TRACE(mb.name.toStdString());
      EXPECT_FALSE(mb.box->isChecked());
      EXPECT_TRUE(mb.number->text().isEmpty());
      EXPECT_EQ(mb.number->palette().color(QPalette::WindowText), QColor(0, 0, 255));
      EXPECT_TRUE(mb.combo->isEditable());
      EXPECT_EQ(mb.combo->currentText(), "1.00");
      QStringList items;
      for (int i = 0; i < mb.combo->count(); ++i) items << mb.combo->itemText(i);
      EXPECT_EQ(items, multipliers);
      ASSERT_NE(mb.codeword, nullptr);
      EXPECT_TRUE(mb.codeword->isHidden());
    }
  }
  // Global combos are hidden until refined; page "Phase parameters" shows all.
  for (const auto& mb : window->globalMembers) EXPECT_TRUE(mb.combo->isHidden());
  for (const auto& mb : window->profileMembers) EXPECT_FALSE(mb.combo->isHidden());
  // The boxes and labels of the tables, in the table's order.
  EXPECT_EQ(window->globalMembers[4].box, window->chk14);
  EXPECT_EQ(window->globalMembers[4].number, window->Label149);
  EXPECT_EQ(window->globalMembers[13].box, window->CheckBox39);
  EXPECT_EQ(window->atomMembers[4].number, window->Label200);
  EXPECT_EQ(window->profileMembers[5].value, window->Edit2);
  EXPECT_EQ(window->profileMembers[5].codeword, window->Edit5);
  EXPECT_EQ(window->profileMembers[24].number, window->Label188);
  EXPECT_EQ(window->globalMembers[0].box->text(), "Refine");
  EXPECT_EQ(window->atomMembers[0].box->text(), "Refine");
}

struct MemberStart {
  const char* name;
  const char* value;
  int limit;
  bool comboEnabled;
  const char* codeword;
};

TEST_F(MainWindow, RefinableValuesStartWithTheirTextsLimitsAndCombos) {
  const MemberStart globals[] = {
      {"zer", ".0000", 7, true, ".0000"},   {"disp", ".0000", 7, true, ".0000"},
      {"transp", ".0000", 7, true, ".0000"}, {"p", ".0000", 7, true, ".0000"},
      {"q", ".0000", 7, true, ".0000"},     {"r", "1.0000", 7, true, ".0000"},
      {"t", ".0000", 7, true, ".0000"},     {"back1", ".00", 7, true, ".0000"},
      {"back2", ".00", 7, true, ".0000"},   {"back3", ".00", 7, true, ".0000"},
      {"back4", ".00", 7, true, ".0000"},   {"back5", ".00", 7, true, ".0000"},
      {"back6", ".00", 7, true, ".0000"},   {"am", ".0000", 8, true, ".0000"},
      {"mon1", ".0000", 8, true, ".0000"},  {"mon2", ".0000", 8, true, ".0000"}};
  const MemberStart atoms[] = {
      {"x", "0.0", 7, false, "00.0000"},    {"y", "0.0", 7, false, "00.0000"},
      {"z", "0.0", 7, false, "00.0000"},    {"b0", "0.0", 7, true, ".00"},
      {"n", "0.0", 7, true, ".00"},         {"b11", ".00000", 7, false, ".00"},
      {"b22", ".00000", 7, false, ".00"},   {"b33", ".00000", 7, false, ".00"},
      {"b12", ".00000", 7, false, ".00"},   {"b13", ".00000", 7, false, ".00"},
      {"b23", ".00000", 7, false, ".00"}};
  const MemberStart profile[] = {
      {"sf", ".139E-02", 8, true, ".00"}, {"q", ".000", 8, true, ".00"},
      {"u", ".000", 8, false, ".00"},     {"v", ".000", 8, false, ".00"},
      {"w", ".100", 8, false, ".00"},     {"z", ".000", 8, false, ".00"},
      {"x", ".000", 8, false, ".00"},     {"y", ".000", 8, false, ".00"},
      {"ct", ".000", 8, false, ".00"},    {"a", ".0000", 8, false, ".00"},
      {"b", ".0000", 8, false, ".00"},    {"c", ".0000", 8, false, ".00"},
      {"alpha", ".0000", 8, false, ".00"}, {"beta", ".0000", 8, false, ".00"},
      {"gamma", ".0000", 8, false, ".00"}, {"g1", ".000", 8, true, ".00"},
      {"g2", ".000", 8, true, ".00"},     {"ap", "0", 8, true, ".00"},
      {"nal", ".100", 8, true, ".00"},    {"nbl", ".100", 8, true, ".00"},
      {"ncl", ".100", 8, true, ".00"},    {"nah", ".000", 8, true, ".00"},
      {"nbh", ".000", 8, true, ".00"},    {"nch", ".000", 8, true, ".00"},
      {"sp7", ".000", 8, false, ".00"}};
  const struct {
    const QVector<quarnel::RefineMember>* members;
    const MemberStart* expected;
    int count;
    bool valueEnabled;
  } pages[] = {{&window->globalMembers, globals, 16, true},
               {&window->atomMembers, atoms, 11, false},
               {&window->profileMembers, profile, 25, true}};
  for (const auto& page : pages) {
    ASSERT_EQ(page.members->size(), page.count);
    for (int i = 0; i < page.count; ++i) {
      const quarnel::RefineMember& mb = (*page.members)[i];
      const MemberStart& e = page.expected[i];
      SCOPED_TRACE(e.name);
      EXPECT_EQ(mb.name, QString::fromLatin1(e.name));
      EXPECT_EQ(mb.value->text(), QString::fromLatin1(e.value));
      // am, mon1 and mon2 are written only under background model 3, which
      // is not the start model.
      const bool optional = page.members == &window->globalMembers && i >= 13;
      EXPECT_EQ(mb.value->isEnabled(), page.valueEnabled && !optional);
      EXPECT_EQ(typedLength(mb.value), e.limit);
      EXPECT_EQ(mb.combo->isEnabled(), e.comboEnabled);
      EXPECT_EQ(mb.codeword->text(), QString::fromLatin1(e.codeword));
      EXPECT_EQ(mb.box->isEnabled(), page.valueEnabled && !optional);
    }
  }
}

TEST_F(MainWindow, StartsWithMenuAndWelcomeTextsOnly) {
  EXPECT_EQ(window->windowTitle(), "Quarnel 2.4 - Beta");
  EXPECT_TRUE(window->paginas->isHidden());
  EXPECT_FALSE(window->intro->isHidden());
  EXPECT_TRUE(window->intro->text().startsWith("Welcome to Quarnel 2.4 for Windows."));
  EXPECT_TRUE(window->intro->text().endsWith("Choose one of the options on top menu."));
  EXPECT_EQ(window->Label143->text(), "We request that all written works that had a relation "
                                      "with this program had the following citation:");
  EXPECT_TRUE(window->Label144->font().bold());

  const QStringList pages = {"Main",   "Further Parameters and Flags", "Optional Parameters",
                             "Refinable Global Parameters", "Phases", "Phase parameters",
                             "Plotter Controls", "ICF"};
  ASSERT_EQ(window->paginas->count(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(window->paginas->tabText(i), pages[i]);
  EXPECT_EQ(window->paginas->widget(3), window->TabSheet8);
  EXPECT_EQ(window->paginas->widget(4), window->TabSheet4);

  // Menus in order; every item available but the automatic numbering, which
  // stays ticked and disabled.
  QStringList captions;
  for (QAction* a : window->FileMenu->actions())
    captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, QStringList({"&New Input Control File", "&Open Input Control File...", "-",
                                   "Save", "Save As...", "-", "E&xit"}));
  EXPECT_TRUE(window->menautocode->isChecked());
  EXPECT_FALSE(window->menautocode->isEnabled());
  EXPECT_FALSE(window->menuused->isChecked());
  EXPECT_EQ(window->menuused->text(), "&Show used codewords");
  for (QAction* a : {window->NewInputControlFile1, window->OpenInputControlFile1, window->Save1,
                     window->Saveas1, window->Exit1, window->menuused, window->FromthisFile1,
                     window->FromtheFile2, window->Fromthelastdata1, window->FromtheFile1,
                     window->WilliamsonHallPlot1, window->RunPlivor1, window->Scherrer1,
                     window->WilliamsonHall1, window->Interface1, window->FromcifFile1,
                     window->QuarnelHelp1, window->AboutQuarnel1})
    EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
  EXPECT_EQ(window->RunTARQ1->title(), "TARQ");
  EXPECT_EQ(window->Plot1->title(), "Plot");
  EXPECT_EQ(window->Jmol1->title(), "Jmol");
  EXPECT_EQ(window->RunPlivor1->text(), "Pl&ivor...");
  EXPECT_EQ(window->OpenDialog1.filter,
            "Input Control Files (*.in; *.icf)|*.in;*.icf|All Files|*.*");
  EXPECT_EQ(window->SaveDialog1.defaultSuffix, "in");
}

TEST_F(MainWindow, TypingLimitDoesNotCutTextSetByTheProgram) {
  window->lambda1->setText(QStringLiteral("0.5594075"));
  EXPECT_EQ(window->lambda1->text(), "0.5594075");
  window->phsnm->setText(QString(80, QLatin1Char('P')));
  EXPECT_EQ(window->phsnm->text().size(), 80);
}

TEST_F(MainWindow, ClientAreaIs726By382AndTheStripShowsAfterX) {
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(window->clientWidth(), 726);
  EXPECT_EQ(window->clientHeight(), 382);
  EXPECT_EQ(window->client()->size(), QSize(726, 382));
  // The strip lies under the client area until "X".
  EXPECT_GE(window->Label138->geometry().top(), 382);
  EXPECT_GE(window->paginas->geometry().bottom(), 382);

  window->Button26->show();  // the engine runs show it with the run log
  QTest::mouseClick(window->Button26, Qt::LeftButton);
  EXPECT_EQ(window->clientHeight(), 401);
  EXPECT_EQ(window->clientWidth(), 726);
  EXPECT_TRUE(window->Button26->isHidden());
  EXPECT_TRUE(window->client()->rect().contains(window->Label138->geometry()));
  EXPECT_TRUE(window->client()->rect().contains(window->maxs->geometry()));
  EXPECT_FALSE(window->client()->rect().intersects(window->Memo2->geometry()));
}

TEST_F(MainWindow, CheckBoxFromCodeRunsItsHandlerOnlyWhenItsStateChanges) {
  // ipc2 starts ticked while the phase-output choices keep their disabled
  // design state: ticking it again from code runs nothing.
  window->ipc2->setChecked(true);
  EXPECT_FALSE(window->RadioButton3->isEnabled());
  window->ipc2->setChecked(false);
  EXPECT_FALSE(window->RadioButton3->isEnabled());
  window->ipc2->setChecked(true);
  EXPECT_TRUE(window->RadioButton3->isEnabled());
  EXPECT_TRUE(window->RadioButton4->isEnabled());
  EXPECT_TRUE(window->Label4->isEnabled());
  EXPECT_TRUE(window->Label104->isEnabled());
}

TEST_F(MainWindow, UntickingPhaseOutputClearsTheSecondChoice) {
  window->ipc2->setChecked(false);
  window->ipc2->setChecked(true);
  window->RadioButton4->click();
  ASSERT_TRUE(window->RadioButton4->isChecked());
  EXPECT_FALSE(window->RadioButton3->isChecked());
  window->ipc2->click();  // the user unticks
  EXPECT_FALSE(window->ipc2->isChecked());
  EXPECT_FALSE(window->RadioButton4->isChecked());
  EXPECT_FALSE(window->RadioButton4->isEnabled());
  EXPECT_FALSE(window->Label104->isEnabled());
  window->ipc2->setChecked(true);
  EXPECT_FALSE(window->RadioButton3->isChecked());
  EXPECT_FALSE(window->RadioButton4->isChecked());
}

struct JobCase {
  int job;
  bool neutron;
  bool calculationOnly;
};

TEST_F(MainWindow, JobTypeRelabelsAndEnablesTheScatteringAndRangeInputs) {
  const JobCase cases[] = {{3, true, true}, {2, false, true}, {1, true, false}, {0, false, false}};
  for (const JobCase& c : cases) {
    SCOPED_TRACE(c.job);
    window->optjobtyp->setItemIndex(c.job);  // a choice from code runs the reaction
    EXPECT_EQ(window->Label32->text(), c.neutron
                                           ? "b (scattering length in units of 10E-12cm)"
                                           : "f' (real part of the anomalous dispersion)");
    for (QWidget* w : std::initializer_list<QWidget*>{
             window->Label33, window->dfpp, window->RadioButton1, window->RadioButton2,
             window->a1, window->a2, window->a3, window->a4, window->b1, window->b2, window->b3,
             window->b4, window->c, window->StringGrid2, window->Button5, window->Button6,
             window->posi, window->scat, window->Label46, window->Label47})
      EXPECT_EQ(w->isEnabled(), !c.neutron) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{window->GroupBox4, window->Label20,
                                                     window->Label21, window->Label22,
                                                     window->thmin, window->step, window->thmax})
      EXPECT_EQ(w->isEnabled(), c.calculationOnly) << w->objectName().toStdString();
  }
}

TEST_F(MainWindow, JobTypeLeavesTheSetSymbolDispersionAndWeightAlone) {
  // A neutron set has a symbol, a scattering length and an atomic weight.
  for (QWidget* w : std::initializer_list<QWidget*>{window->nam, window->dfp, window->aw,
                                                   window->Label31, window->Label32,
                                                   window->Label34})
    w->setEnabled(true);
  window->optjobtyp->setItemIndex(1);
  for (QWidget* w : std::initializer_list<QWidget*>{window->nam, window->dfp, window->aw,
                                                   window->Label31, window->Label32,
                                                   window->Label34})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(MainWindow, BackgroundItemTwoEnablesThePointInputsAndRemoveOnlyWithPoints) {
  const auto pointInputs = [&] {
    return std::vector<QWidget*>{window->GroupBox5, window->Label23, window->Label24,
                                 window->pos,       window->bck,     window->Button2,
                                 window->StringGrid1};
  };
  QTest::mouseClick(window->optnbckgd->button(2), Qt::LeftButton);
  ASSERT_EQ(window->optnbckgd->itemIndex(), 2);
  for (QWidget* w : pointInputs()) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(window->Button4->isEnabled());

  // With one point entered (grid: header, point, empty row) Remove comes too.
  window->StringGrid1->setRowCount(3);
  window->optnbckgd->setItemIndex(1);
  for (QWidget* w : pointInputs()) EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(window->Button4->isEnabled());
  EXPECT_EQ(window->StringGrid1->rowCount(), 3);  // the points stay
  window->optnbckgd->setItemIndex(2);
  EXPECT_TRUE(window->Button4->isEnabled());
}

TEST_F(MainWindow, BackgroundItemThreeOpensTheBackgroundDialogOnce) {
  quarnel::Tformostrel dialog;
  quarnel::formostrel = &dialog;
  std::vector<QDialog*> shown;
  platform::setModalHook([&](QDialog& d) {
    shown.push_back(&d);
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(window->optnbckgd->button(3), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], &dialog);
  EXPECT_FALSE(window->GroupBox5->isEnabled());
  // Choosing it again runs nothing.
  QTest::mouseClick(window->optnbckgd->button(3), Qt::LeftButton);
  window->optnbckgd->setItemIndex(3);
  EXPECT_EQ(shown.size(), 1u);
  // From code (as the reader sets it) it opens again after another choice.
  window->optnbckgd->setItemIndex(0);
  window->optnbckgd->setItemIndex(3);
  EXPECT_EQ(shown.size(), 2u);
  quarnel::formostrel = nullptr;
}

TEST_F(MainWindow, ShowUsedCodewordsTwiceShowsThenHidesTheCodewordsWindow) {
  quarnel::Tformcodewords codewords;
  quarnel::formcodewords = &codewords;
  window->menuused->trigger();
  EXPECT_TRUE(codewords.isVisible());
  EXPECT_TRUE(window->menuused->isChecked());
  window->menuused->trigger();
  EXPECT_FALSE(codewords.isVisible());
  EXPECT_FALSE(window->menuused->isChecked());
  quarnel::formcodewords = nullptr;
}

TEST_F(MainWindow, WavelengthListShowsTheWavelengthWindowModally) {
  quarnel::Twavelengths table;
  quarnel::Twavelengths* saved = std::exchange(quarnel::wavelengths, &table);
  std::vector<QDialog*> shown;
  platform::setModalHook([&](QDialog& d) {
    shown.push_back(&d);
    return int(QDialog::Rejected);
  });
  QTest::mouseClick(window->Button25, Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], &table);
  quarnel::wavelengths = saved;
}

} // namespace
