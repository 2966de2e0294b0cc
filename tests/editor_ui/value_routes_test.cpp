// Every phase and atom value travels between its model field and its own
// control, and every global control reaches its own columns of the written
// file. Each field gets a value of its own, so a value that lands in a
// neighbour's field or control shows as a mismatch.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/formostrel.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_instance.h"

namespace {

using namespace quarnel;

void resetDocument() {
  theAmostra.fases.clear();
  theCodewords.cutToTitleRow();
  theCodewords.writeTitles();
  profilePhaseIndex = -1;
  shownProfilePhaseIndex = -1;
  internalStandardPhase = 0;
  excludedRegionCount = 0;
  fillingControls = false;
}

using FaseGet = QString (Fase::*)() const;
using FaseSet = void (Fase::*)(const QString&);
using AtomoGet = QString (Atomo::*)() const;
using AtomoSet = void (Atomo::*)(const QString&);
using FaseFlag = std::uint8_t (Fase::*)() const;
using AtomoFlag = std::uint8_t (Atomo::*)() const;
using AtomoSetFlag = void (Atomo::*)(std::uint8_t);
using Edit = QLineEdit* Tformdata::*;
using Combo = QComboBox* Tformdata::*;
using Box = QCheckBox* Tformdata::*;

// The phase's own values of page "Phases" that are shown and stored.
struct PhaseOwn {
  const char* what;
  FaseGet get;
  FaseSet set;
  Edit control;
  const char* shown;
  const char* typed;
};
const PhaseOwn kPhaseOwn[] = {
    {"name", &Fase::getName, &Fase::setName, &Tformdata::phsnm, "Phase One", "Phase Two"},
    {"formula units", &Fase::getFormulaUnits, &Fase::setFormulaUnits, &Tformdata::fu, "7", "8"},
    {"direction 1", &Fase::getPrefDir1, &Fase::setPrefDir1, &Tformdata::pref1, ".11", ".44"},
    {"direction 2", &Fase::getPrefDir2, &Fase::setPrefDir2, &Tformdata::pref2, ".22", ".55"},
    {"direction 3", &Fase::getPrefDir3, &Fase::setPrefDir3, &Tformdata::pref3, ".33", ".66"},
    {"absorption factor", &Fase::getAfqpa, &Fase::setAfqpa, &Tformdata::afqpa, "0.8765", "0.5432"},
    {"space group", &Fase::getSpaceGroup, &Fase::setSpaceGroup, &Tformdata::symb, "P 63/m m c",
     "F d -3 m"},
};

// The 14 atom texts and their edits.
struct AtomText {
  const char* what;
  AtomoGet get;
  AtomoSet set;
  Edit control;
  const char* shown;
  const char* typed;
};
const AtomText kAtomTexts[] = {
    {"label", &Atomo::getLabel, &Atomo::setLabel, &Tformdata::Edit1, "Fe1", "Co2"},
    {"multiplicity", &Atomo::getMultiplicity, &Atomo::setMultiplicity, &Tformdata::m, "12", "24"},
    {"scattering name", &Atomo::getScatteringName, &Atomo::setScatteringName, &Tformdata::ntyp,
     "FE+3", "CO+2"},
    {"x", &Atomo::getX, &Atomo::setX, &Tformdata::x, "0.11111", "0.12121"},
    {"y", &Atomo::getY, &Atomo::setY, &Tformdata::y, "0.22222", "0.23232"},
    {"z", &Atomo::getZ, &Atomo::setZ, &Tformdata::z, "0.33333", "0.34343"},
    {"isotropic B", &Atomo::getIsoB, &Atomo::setIsoB, &Tformdata::b, "0.44444", "0.45454"},
    {"occupancy", &Atomo::getOccupancy, &Atomo::setOccupancy, &Tformdata::n, "0.55555",
     "0.56565"},
    {"beta 11", &Atomo::getBeta11, &Atomo::setBeta11, &Tformdata::b11, ".0061", ".0071"},
    {"beta 22", &Atomo::getBeta22, &Atomo::setBeta22, &Tformdata::b22, ".0062", ".0072"},
    {"beta 33", &Atomo::getBeta33, &Atomo::setBeta33, &Tformdata::b33, ".0063", ".0073"},
    {"beta 12", &Atomo::getBeta12, &Atomo::setBeta12, &Tformdata::b12, ".0064", ".0074"},
    {"beta 13", &Atomo::getBeta13, &Atomo::setBeta13, &Tformdata::b13, ".0065", ".0075"},
    {"beta 23", &Atomo::getBeta23, &Atomo::setBeta23, &Tformdata::b23, ".0066", ".0076"},
};

// The 11 refinable atom values: flag, multiplier, Refine box, multiplier box.
struct AtomRefinable {
  const char* what;
  AtomoFlag isRefined;
  AtomoSetFlag setRefined;
  AtomoGet getMultiplier;
  AtomoSet setMultiplier;
  Box box;
  Combo combo;
};
#define QM_ATOM_REFINABLE(Name, box, combo)                                                  \
  {#Name, &Atomo::is##Name##Refined, &Atomo::set##Name##Refined,                             \
   &Atomo::get##Name##Multiplier, &Atomo::set##Name##Multiplier, &Tformdata::box,            \
   &Tformdata::combo}
const AtomRefinable kAtomRefinables[] = {
    QM_ATOM_REFINABLE(X, chkatx, Combox),       QM_ATOM_REFINABLE(Y, chkaty, Comboy),
    QM_ATOM_REFINABLE(Z, chkatz, Comboz),       QM_ATOM_REFINABLE(IsoB, chkcb0, Combob0),
    QM_ATOM_REFINABLE(Occupancy, chkcn, Combon), QM_ATOM_REFINABLE(Beta11, chkcb11, Combob11),
    QM_ATOM_REFINABLE(Beta22, chkcb22, Combob22), QM_ATOM_REFINABLE(Beta33, chkcb33, Combob33),
    QM_ATOM_REFINABLE(Beta12, chkcb12, Combob12), QM_ATOM_REFINABLE(Beta13, chkcb13, Combob13),
    QM_ATOM_REFINABLE(Beta23, chkcb23, Combob23),
};
#undef QM_ATOM_REFINABLE

// The 25 refinable phase values of page "Phase parameters".
struct ProfileValue {
  const char* what;
  FaseGet get;
  FaseSet set;
  FaseGet getMultiplier;
  FaseSet setMultiplier;
  FaseFlag isRefined;
  Edit control;
  Combo combo;
  Box box;
};
#define QM_PROFILE(Name, edit, combo, box)                                                   \
  {#Name,                        &Fase::get##Name,         &Fase::set##Name,                 \
   &Fase::get##Name##Multiplier, &Fase::set##Name##Multiplier, &Fase::is##Name##Refined,     \
   &Tformdata::edit,             &Tformdata::combo,        &Tformdata::box}
const ProfileValue kProfileValues[] = {
    QM_PROFILE(Scale, sf, combosf, CheckBox25),
    QM_PROFILE(OverallB, q, comboqf, CheckBox26),
    QM_PROFILE(FwhmU, u, combou, chkcu),
    QM_PROFILE(FwhmV, v, combov, chkcv),
    QM_PROFILE(FwhmW, w, combow, chkcw),
    QM_PROFILE(FwhmCT, ct, comboct, chkcct),
    QM_PROFILE(FwhmZ, Edit2, combozf, chkcz),
    QM_PROFILE(FwhmX, Edit3, comboxf, chkcx),
    QM_PROFILE(FwhmY, Edit4, comboyf, chkcy),
    QM_PROFILE(CellA, a, comboa, chkca),
    QM_PROFILE(CellB, Edit8, combob, chkcb),
    QM_PROFILE(CellC, Edit9, comboc, chkcc),
    QM_PROFILE(CellAlpha, alpha, comboalpha, chkcalpha),
    QM_PROFILE(CellBeta, beta, combobeta, chkcbeta),
    QM_PROFILE(CellGamma, gamma, combogamma, chkcgamma),
    QM_PROFILE(G1, g1, combog1, chkcg1),
    QM_PROFILE(G2, g2, combog2, chkcg2),
    QM_PROFILE(Asymmetry, ap, comboap, chkcap),
    QM_PROFILE(NaLow, nal, combonal, chkcnal),
    QM_PROFILE(NbLow, nbl, combonbl, chkcnbl),
    QM_PROFILE(NcLow, ncl, comboncl, chkcncl),
    QM_PROFILE(NaHigh, nah, combonah, chkcnah),
    QM_PROFILE(NbHigh, nbh, combonbh, chkcnbh),
    QM_PROFILE(NcHigh, nch, combonch, chkcnch),
    QM_PROFILE(Sp7, sp7, combosp7, chkcsp7),
};
#undef QM_PROFILE

// A value of its own for entry i of a table: "<base><i + 11>".
QString own(const char* base, int i) { return QString::fromLatin1(base) + QString::number(i + 11); }

class ValueRoutes : public ::testing::Test {
protected:
  void SetUp() override {
    resetDocument();
    platform::setModalHook([](QDialog&) { return 1; });
    platform::setErrorBoxHook(
        [this](const QString&, const QString& message) { errors << message; });
    dialog = platform::createWindowInstance(formostrel);
    window = platform::createWindowInstance(formdata);
  }
  void TearDown() override {
    window.reset();
    formdata = nullptr;
    dialog.reset();
    formostrel = nullptr;
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    resetDocument();
  }

  // One phase with one atom, listed and shown as the phase list shows it.
  void onePhaseShown(const Fase& phase) {
    theAmostra.addFase(phase);
    window->ListBox1->clear();
    window->ListBox1->addItem(phase.getName());
    window->ListBox1->setCurrentRow(0);
    window->ShowPhaseAndAtom(0, 0);
  }

  // A click on a page's tab, as the user changes pages.
  void userPicks(QWidget* page) {
    window->paginas->show();
    window->show();
    QApplication::processEvents();
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window->paginas->indexOf(page)).center());
    ASSERT_EQ(window->paginas->currentWidget(), page);
  }

  // Replaces an edit's text by typing, key by key.
  static void typeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
  }

  QStringList memoLines() const { return window->Memo1->toPlainText().split(u'\n'); }

  std::unique_ptr<Tformostrel> dialog;
  std::unique_ptr<Tformdata> window;
  QStringList errors;
};

// ---- page "Phases": the phase's own values -------------------------------------------------

TEST_F(ValueRoutes, EveryOwnPhaseValueIsShownInItsEditAndStoredFromIt) {
  Fase f(1);
  for (const PhaseOwn& v : kPhaseOwn) (f.*v.set)(QString::fromLatin1(v.shown));
  f.setWtis(QStringLiteral("25.00"));
  f.setAtomCountText(QStringLiteral("5")); // the list holds one atom
  f.addAtomo(Atomo(1));
  onePhaseShown(f);

  for (const PhaseOwn& v : kPhaseOwn)
    EXPECT_EQ((window.get()->*v.control)->text(), v.shown) << v.what;
  EXPECT_EQ(window->wtis->text(), "25.00");
  EXPECT_EQ(window->Label57->text(), "1");

  for (const PhaseOwn& v : kPhaseOwn) {
    QLineEdit* e = window.get()->*v.control;
    e->setText(QString::fromLatin1(v.typed));
  }
  window->wtis->setText(QStringLiteral("13.0"));
  userPicks(window->TabSheet2);

  const Fase& stored = theAmostra.fases[0];
  for (const PhaseOwn& v : kPhaseOwn) EXPECT_EQ((stored.*v.get)(), v.typed) << v.what;
  EXPECT_EQ(stored.getWtis(), "25.00"); // the hidden edit is never stored
  EXPECT_EQ(stored.getAtomCountText(), "1");
  EXPECT_EQ(window->ListBox1->item(0)->text(), "Phase Two");
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- page "Phases": the shown atom -----------------------------------------------------------

TEST_F(ValueRoutes, EveryAtomTextIsShownInItsEditAndStoredFromIt) {
  Fase f(1);
  Atomo at(1);
  for (const AtomText& v : kAtomTexts) (at.*v.set)(QString::fromLatin1(v.shown));
  f.addAtomo(at);
  f.setAtomCountText(QStringLiteral("1"));
  onePhaseShown(f);

  for (const AtomText& v : kAtomTexts)
    EXPECT_EQ((window.get()->*v.control)->text(), v.shown) << v.what;
  EXPECT_EQ(window->ListBox2->item(0)->text(), "Fe1");

  for (const AtomText& v : kAtomTexts) typeInto(window.get()->*v.control, v.typed);
  userPicks(window->TabSheet3);

  const Atomo& stored = theAmostra.fases[0].atomos[0];
  for (const AtomText& v : kAtomTexts) EXPECT_EQ((stored.*v.get)(), v.typed) << v.what;
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(ValueRoutes, EveryAtomMultiplierIsShownInItsBoxAndStoredFromIt) {
  Fase f(1);
  Atomo at(1);
  for (int i = 0; i < 11; ++i) {
    const AtomRefinable& v = kAtomRefinables[i];
    (at.*v.setMultiplier)(own("0.", i));
    (at.*v.setRefined)(1);
  }
  f.addAtomo(at);
  f.setAtomCountText(QStringLiteral("1"));
  onePhaseShown(f);

  for (int i = 0; i < 11; ++i) {
    const AtomRefinable& v = kAtomRefinables[i];
    EXPECT_EQ((window.get()->*v.combo)->currentText(), own("0.", i)) << v.what;
  }
  for (int i = 0; i < 11; ++i) {
    const AtomRefinable& v = kAtomRefinables[i];
    (window.get()->*v.combo)->setEditText(own("0.", i + 30));
  }
  window->CommitEdits();
  const Atomo& stored = theAmostra.fases[0].atomos[0];
  for (int i = 0; i < 11; ++i) {
    const AtomRefinable& v = kAtomRefinables[i];
    EXPECT_EQ((stored.*v.getMultiplier)(), own("0.", i + 30)) << v.what;
  }
}

TEST_F(ValueRoutes, EachAtomRefineFlagTicksItsOwnBoxOnlyAndComesBackFromIt) {
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(kAtomRefinables[i].what);
    resetDocument();
    Fase f(1);
    Atomo at(1);
    (at.*kAtomRefinables[i].setRefined)(1);
    f.addAtomo(at);
    f.setAtomCountText(QStringLiteral("1"));
    onePhaseShown(f);
    for (int k = 0; k < 11; ++k) {
      const AtomRefinable& v = kAtomRefinables[k];
      EXPECT_EQ((window.get()->*v.box)->isChecked(), k == i) << v.what;
      EXPECT_EQ((window.get()->*v.combo)->isHidden(), k != i) << v.what;
    }

    // The shown ticks go back: the other flag only.
    const int other = (i + 1) % 11;
    {
      platform::FlagGuard filling(fillingControls); // no codeword bookkeeping here
      (window.get()->*kAtomRefinables[i].box)->setChecked(false);
      (window.get()->*kAtomRefinables[other].box)->setChecked(true);
    }
    window->CommitEdits();
    const Atomo& stored = theAmostra.fases[0].atomos[0];
    for (int k = 0; k < 11; ++k) {
      const AtomRefinable& v = kAtomRefinables[k];
      EXPECT_EQ((stored.*v.isRefined)(), k == other ? 1 : 0) << v.what;
    }
  }
}

// An atom index past the phase's atoms shows no atom, but the phase keeps
// its atom count: a commit then must not announce fewer atoms than it holds,
// which would drop its atoms from the file.
TEST_F(ValueRoutes, AnAtomIndexPastTheAtomsKeepsThePhasesAtomCount) {
  Fase f(1);
  f.addAtomo(Atomo(1));
  f.addAtomo(Atomo(2));
  f.setAtomCountText(QStringLiteral("2"));
  onePhaseShown(f);
  window->Label49->setText(QStringLiteral("1"));
  window->ShowPhaseAndAtom(0, 5);
  EXPECT_EQ(window->Label57->text(), "2");
  EXPECT_EQ(window->ListBox2->count(), 0);
  EXPECT_EQ(window->Edit1->text(), "");
  EXPECT_FALSE(window->Edit1->isEnabled());

  window->CommitEdits();
  EXPECT_EQ(theAmostra.fases[0].getAtomCountText(), "2");
  window->WriteICF();
  const QStringList l = memoLines();
  EXPECT_EQ(l[11].left(4), "   2");
  EXPECT_TRUE(l[13].startsWith(QStringLiteral("New1 "))) << l[13].toStdString();
  EXPECT_TRUE(l[17].startsWith(QStringLiteral("New2 "))) << l[17].toStdString();
}

// ---- page "Phase parameters" -------------------------------------------------------------------

TEST_F(ValueRoutes, EveryProfileValueIsShownInItsEditAndStoredWithItsMultiplier) {
  Fase f(1);
  for (int i = 0; i < 25; ++i) {
    const ProfileValue& v = kProfileValues[i];
    (f.*v.set)(own(".", i));
    (f.*v.setMultiplier)(own("0.", i));
  }
  onePhaseShown(f);
  // The phase chooser's choice: the phase is chosen and its values shown.
  profilePhaseIndex = 0;
  window->ShowPhaseProfile(0);
  userPicks(window->TabSheet5);
  for (int i = 0; i < 25; ++i) {
    const ProfileValue& v = kProfileValues[i];
    QLineEdit* e = window.get()->*v.control;
    EXPECT_EQ(e->text(), own(".", i)) << v.what;
    EXPECT_TRUE(e->isEnabled()) << v.what;
    EXPECT_TRUE((window.get()->*v.box)->isEnabled()) << v.what;
  }

  for (int i = 0; i < 25; ++i) {
    const ProfileValue& v = kProfileValues[i];
    typeInto(window.get()->*v.control, own("1.", i));
    (window.get()->*v.combo)->setEditText(own("0.", i + 50));
  }
  userPicks(window->TabSheet4);
  const Fase& stored = theAmostra.fases[0];
  for (int i = 0; i < 25; ++i) {
    const ProfileValue& v = kProfileValues[i];
    EXPECT_EQ((stored.*v.get)(), own("1.", i)) << v.what;
    EXPECT_EQ((stored.*v.getMultiplier)(), own("0.", i + 50)) << v.what;
  }
  // The flags are not this page's to store.
  for (const ProfileValue& v : kProfileValues)
    EXPECT_EQ((stored.*v.isRefined)(), (f.*v.isRefined)()) << v.what;
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- parameter-number labels -------------------------------------------------------------------

struct LabelOf {
  const char* label;
  const char* parameter;
};
const LabelOf kGlobalLabels[] = {
    {"Label145", "zer"},   {"Label146", "disp"},  {"Label147", "transp"}, {"Label148", "p"},
    {"Label149", "q"},     {"Label150", "r"},     {"Label151", "t"},      {"Label152", "back1"},
    {"Label153", "back2"}, {"Label154", "back3"}, {"Label155", "back4"},  {"Label156", "back5"},
    {"Label157", "back6"}, {"Label158", "am"},    {"Label159", "mon1"},   {"Label160", "mon2"},
};
const LabelOf kAtomLabels[] = {
    {"Label161", "x"},   {"Label162", "y"},   {"Label163", "z"},   {"Label199", "b0"},
    {"Label200", "n"},   {"Label73", "b11"},  {"Label75", "b22"},  {"Label195", "b33"},
    {"Label196", "b12"}, {"Label197", "b13"}, {"Label198", "b23"},
};
const LabelOf kPhaseLabels[] = {
    {"Label103", "sf"},    {"Label164", "q"},     {"Label166", "u"},    {"Label167", "v"},
    {"Label168", "w"},     {"Label169", "z"},     {"Label170", "x"},    {"Label171", "y"},
    {"Label172", "ct"},    {"Label173", "a"},     {"Label174", "b"},    {"Label175", "c"},
    {"Label176", "alpha"}, {"Label177", "beta"},  {"Label178", "gamma"}, {"Label179", "g1"},
    {"Label180", "g2"},    {"Label181", "ap"},    {"Label182", "nal"},  {"Label183", "nbl"},
    {"Label184", "ncl"},   {"Label185", "nah"},   {"Label186", "nbh"},  {"Label187", "nch"},
    {"Label188", "sp7"},
};

TEST_F(ValueRoutes, EveryNumberLabelShowsTheNumberOfItsOwnParameter) {
  Fase f(1);
  f.addAtomo(Atomo(1));
  f.addAtomo(Atomo(2));
  f.setAtomCountText(QStringLiteral("2"));
  theAmostra.addFase(f);
  window->ListBox1->addItem(f.getName());
  window->ListBox1->setCurrentRow(0);
  window->ShowPhaseAndAtom(0, 1);
  profilePhaseIndex = 0;

  // Every parameter refined, each with a number of its own, in an order that
  // differs from the order of the labels; the other atom has the same names.
  QList<CodewordRow> rows;
  QStringList expected; // label name, then number
  auto add = [&](const char* phase, const char* atom, const LabelOf& l) {
    const int number = static_cast<int>(rows.size()) + 1;
    rows.prepend({QString::fromLatin1(phase), QString::fromLatin1(atom),
                  QString::fromLatin1(l.parameter), QString::number(number) + "1.00"});
    expected << QString::fromLatin1(l.label) << QString::number(number);
  };
  for (const LabelOf& l : kGlobalLabels) add("-1", "-1", l);
  for (const LabelOf& l : kAtomLabels) add("0", "1", l);
  for (const LabelOf& l : kPhaseLabels) add("0", "-1", l);
  for (const LabelOf& l : kAtomLabels)
    rows.prepend({"0", "0", QString::fromLatin1(l.parameter), "991.00"});
  for (const CodewordRow& r : rows) theCodewords.appendRow(r);
  theCodewords.setMaxsText(QString::number(rows.size()));

  window->UpdateCodewordLabels();
  for (int i = 0; i < expected.size(); i += 2) {
    auto* label = window->findChild<QLabel*>(expected[i]);
    ASSERT_NE(label, nullptr) << expected[i].toStdString();
    EXPECT_EQ(label->text(), expected[i + 1]) << expected[i].toStdString();
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// ---- the written file ----------------------------------------------------------------------------

TEST_F(ValueRoutes, ValuesTypedOnThePhasePagesReachTheirColumnsOfTheFile) {
  Fase f(1);
  f.addAtomo(Atomo(1));
  f.setAtomCountText(QStringLiteral("1"));
  f.setWtis(QStringLiteral("25.00"));
  onePhaseShown(f);
  window->Label49->setText(QStringLiteral("1"));
  typeInto(window->phsnm, QStringLiteral("Haematite"));
  typeInto(window->fu, QStringLiteral("6"));
  typeInto(window->afqpa, QStringLiteral("0.8765"));
  typeInto(window->pref1, QStringLiteral("1."));
  typeInto(window->pref2, QStringLiteral("2."));
  typeInto(window->pref3, QStringLiteral("3."));
  typeInto(window->symb, QStringLiteral("R -3 c"));
  typeInto(window->Edit1, QStringLiteral("Fe1"));
  typeInto(window->m, QStringLiteral("12"));
  typeInto(window->ntyp, QStringLiteral("FE+3"));
  const char* atomValues[] = {"0.11111", "0.22222", "0.33333", "0.44444", "0.55555"};
  QLineEdit* atomEdits[] = {window->x, window->y, window->z, window->b, window->n};
  for (int i = 0; i < 5; ++i) typeInto(atomEdits[i], QString::fromLatin1(atomValues[i]));
  QLineEdit* betas[] = {window->b11, window->b22, window->b33,
                        window->b12, window->b13, window->b23};
  for (int i = 0; i < 6; ++i) typeInto(betas[i], own(".00", i));

  profilePhaseIndex = 0;
  userPicks(window->TabSheet5);
  // Values whose written form is the typed text: the aligned ones already
  // have their point at column 2 and their decimals.
  const char* profile[25] = {"1.1E-3", "0.91", "0.011", "0.012", "0.013", "0.014", "0.015",
                             "0.016",  "0.017", "5.1234", "6.2345", "7.3456", "8.4567",
                             "9.5678", "1.6789", "0.21", "0.22", "0.23", "0.031", "0.032",
                             "0.033", "0.041", "0.042", "0.043", "0.051"};
  for (int i = 0; i < 25; ++i)
    typeInto(window.get()->*kProfileValues[i].control, QString::fromLatin1(profile[i]));
  userPicks(window->TabSheet7);
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  const QStringList l = memoLines();
  // Lines 1 to 10 of the globals, then the phase block.
  ASSERT_GE(l.size(), 10 + 3 + 4 + 14);
  const int p1 = 10;
  auto field = [&](int line, int first, int width) { return l[line].mid(first - 1, width); };
  EXPECT_EQ(field(p1, 1, 57), QStringLiteral("Haematite").leftJustified(57));
  EXPECT_EQ(field(p1 + 1, 1, 4), "   1");
  EXPECT_EQ(field(p1 + 1, 5, 4), "   6");
  EXPECT_EQ(field(p1 + 1, 9, 8), " 0.8765 ");
  EXPECT_EQ(field(p1 + 1, 17, 4), "  1.");
  EXPECT_EQ(field(p1 + 1, 21, 4), "  2.");
  EXPECT_EQ(field(p1 + 1, 25, 4), "  3.");
  EXPECT_EQ(field(p1 + 1, 29, 7), "  25.00");
  EXPECT_EQ(field(p1 + 2, 1, 57), QStringLiteral("R -3 c").leftJustified(57));
  const int a1 = p1 + 3;
  EXPECT_EQ(field(a1, 1, 4), "Fe1 ");
  EXPECT_EQ(field(a1, 6, 4), "  12");
  EXPECT_EQ(field(a1, 11, 4), "FE+3");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(field(a1, 17 + 8 * i, 8), QStringLiteral(" ") + atomValues[i]) << atomValues[i];
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(field(a1 + 2, 1 + 8 * i, 8), own(".00", i).rightJustified(8)) << i;

  const int p4 = a1 + 4;
  // Lines P4, P6, P8, P10, P12, P14 and P16, each a run of values in the
  // model's order (P6: U, V, W, CT, Z, X, Y, whereas the page shows CT last).
  const struct {
    int line;
    int firstModelIndex;
    int count;
  } blocks[] = {{p4, 0, 2},       {p4 + 2, 2, 7},   {p4 + 4, 9, 6}, {p4 + 6, 15, 3},
                {p4 + 8, 18, 3},  {p4 + 10, 21, 3}, {p4 + 12, 24, 1}};
  for (const auto& block : blocks)
    for (int k = 0; k < block.count; ++k) {
      const int i = block.firstModelIndex + k;
      EXPECT_EQ(field(block.line, 1 + 8 * k, 8), QString::fromLatin1(profile[i]).rightJustified(8))
          << kProfileValues[i].what;
    }
}

// Line 3: each output box reaches its own column, and only that one.
TEST_F(ValueRoutes, EachOutputFlagReachesItsOwnColumnOfLineThree) {
  Tformdata& w = *window;
  struct Flag {
    QCheckBox* box;
    int column;
  };
  const Flag flags[] = {{w.iot, 1},     {w.ipl, 2},    {w.mat, 4},    {w.nxt, 5},
                        {w.lst, 7},     {w.ecalst2, 8}, {w.ecalst3, 9}, {w.ipl1, 10},
                        {w.ipl2, 11},   {w.ploss, 14}, {w.plcal, 15}, {w.plpol, 16},
                        {w.plcom, 17},  {w.pldis, 19}, {w.plam, 20},  {w.plotbig, 21}};
  w.iscale->setText(QStringLiteral("200"));
  w.idif->setText(QStringLiteral("100"));
  auto untickAll = [&] {
    for (const Flag& f : flags) f.box->setChecked(false);
    w.ipc2->setChecked(false);
    w.iplst1->setChecked(false);
    w.iplst2->setChecked(false);
  };
  const QString tail = QString(36, u' ') + QStringLiteral("LINE 3");
  const QString none = QStringLiteral("00100 00000 00000 000");
  untickAll();
  w.WriteICF();
  ASSERT_EQ(memoLines()[2], none + tail);
  for (const Flag& f : flags) {
    untickAll();
    f.box->setChecked(true);
    w.WriteICF();
    QString expected = none;
    expected[f.column - 1] = u'1';
    EXPECT_EQ(memoLines()[2], expected + tail) << f.box->objectName().toStdString();
  }
  // The two columns made of two boxes each.
  const struct {
    bool ipc2, radio3, iplst1, iplst2;
    const char* line;
  } pairs[] = {{true, true, false, false, "00200 00000 00000 000"},
               {true, false, false, false, "00300 00000 00000 000"},
               {false, false, true, false, "00100 00000 10000 000"},
               {false, false, true, true, "00100 00000 20000 000"},
               {false, false, false, true, "00100 00000 00000 000"}};
  for (const auto& c : pairs) {
    untickAll();
    w.ipc2->setChecked(c.ipc2);
    if (c.ipc2) (c.radio3 ? w.RadioButton3 : w.RadioButton4)->setChecked(true);
    w.iplst1->setChecked(c.iplst1);
    w.iplst2->setChecked(c.iplst2);
    w.WriteICF();
    EXPECT_EQ(memoLines()[2], QString::fromLatin1(c.line) + tail) << c.line;
  }
}

// Line 2: each choice reaches its own columns, and only those.
TEST_F(ValueRoutes, EachChoiceOfLineTwoReachesItsOwnColumns) {
  Tformdata& w = *window;
  struct Group {
    platform::RadioGroup* group;
    int column; // first column of the field
    int items;
    int offset; // written value minus item index
  };
  const Group groups[] = {{w.optjobtyp, 1, 4, 0}, {w.optnprof, 5, 8, 0},
                          {w.optinstrm, 25, 2, 0}, {w.optipref, 29, 2, 0},
                          {w.optasym, 33, 2, 0},   {w.optiabsr, 37, 4, 1},
                          {w.optidata, 41, 8, 0}};
  auto baseline = [&] {
    for (const Group& g : groups) g.group->setItemIndex(0);
  };
  baseline();
  w.WriteICF();
  const QString base = memoLines()[1];
  ASSERT_EQ(base, "   0   0   0   0   0   0   0   0   0   1   0   0         LINE 2.1");
  for (const Group& g : groups)
    for (int item = 0; item < g.items; ++item) {
      baseline();
      g.group->setItemIndex(item);
      w.WriteICF();
      QString expected = base;
      expected.replace(g.column - 1, 4, QString::number(item + g.offset).rightJustified(4));
      EXPECT_EQ(memoLines()[1], expected)
          << g.group->objectName().toStdString() << " item " << item;
    }
  // The background choices: index, or the point count, or -1.
  baseline();
  w.optnbckgd->setItemIndex(1);
  w.WriteICF();
  EXPECT_EQ(memoLines()[1].mid(12, 4), "   1");
  w.optnbckgd->setItemIndex(2);
  w.StringGrid1->setRowCount(5);
  const char* points[3][2] = {{"10.", "300."}, {"20.", "250."}, {"30.", "200."}};
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 2; ++col)
      w.StringGrid1->setItem(r + 1, col, new QTableWidgetItem(QString::fromLatin1(points[r][col])));
  w.WriteICF();
  EXPECT_EQ(memoLines()[1].mid(12, 4), "   3");
  EXPECT_EQ(memoLines()[5], "     10.    300.");
  EXPECT_EQ(memoLines()[7], "     30.    200.");
  // The internal standard's phase number ends the line.
  w.optnbckgd->setItemIndex(0);
  Fase phase(1);
  theAmostra.addFase(phase);
  w.Label49->setText(QStringLiteral("1"));
  internalStandardPhase = 1;
  w.WriteICF();
  EXPECT_EQ(memoLines()[1].mid(8, 4), "   1");
  EXPECT_EQ(memoLines()[1].mid(44, 4), "   1");
}

} // namespace

// ---- a read document walked through every page -------------------------------------------------

#include "document_fixture.h"
#include "samples.h"

namespace {

class WalkedDocument : public doctest::DocumentTest {
protected:
  void open(const QString& file) {
    chooser.openAnswers = {file};
    window->OpenInputControlFile1->trigger();
  }
  void userPicks(QWidget* page) {
    window->paginas->show();
    window->show();
    QApplication::processEvents();
    QTabBar* bar = window->paginas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->tabRect(window->paginas->indexOf(page)).center());
    ASSERT_EQ(window->paginas->currentWidget(), page);
  }
  QByteArray memoBytes() const { return window->memoFileBytes(); }
};

// Opening a file and looking at every page, each phase and each atom changes
// nothing: the page "ICF" shows the file as it was read.
TEST_F(WalkedDocument, LookingAtEveryPageLeavesTheFileAsRead) {
  const char* fixtures[] = {"two_phases.in", "phase_no_atoms.in", "ties_by_number.in",
                            "model3.in", "job1_neutron_sets.in"};
  for (const char* name : fixtures) {
    SCOPED_TRACE(name);
    const QString file = QString::fromStdString(qmtest::testDataDir()) + "/icf/" + name;
    const QByteArray original = bytesOf(file);
    open(file);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    Tformdata& w = *window;
    for (QWidget* page : {w.TabSheet1, w.TabSheet2, w.TabSheet3, w.TabSheet8, w.TabSheet4,
                          w.TabSheet5, w.TabSheet6, w.TabSheet7})
      userPicks(page);
    EXPECT_EQ(memoBytes(), original);
    // Every phase and every atom shown in turn, as the lists show them, and
    // every phase chosen on page "Phase parameters".
    for (int p = 0; p < theAmostra.numFases(); ++p) {
      const int atoms = std::max(1, theAmostra.fases[static_cast<std::size_t>(p)].numAtomos());
      for (int a = 0; a < atoms; ++a) {
        userPicks(w.TabSheet4);
        w.ListBox1->setCurrentRow(p);
        w.ShowPhaseAndAtom(p, a);
        userPicks(w.TabSheet1);
      }
      userPicks(w.TabSheet4);
      profilePhaseIndex = p;
      w.ShowPhaseProfile(p);
      userPicks(w.TabSheet5);
    }
    userPicks(w.TabSheet7);
    EXPECT_EQ(memoBytes(), original);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  }
}

} // namespace

namespace {

// The numbers of a read document beside its parameters: ties, shared
// occupancies and the other phase's tie as the file gives them.
TEST_F(WalkedDocument, NumberLabelsOfAReadDocument) {
  open(QString::fromStdString(qmtest::testDataDir()) + "/icf/two_phases.in");
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  Tformdata& w = *window;
  // Right after the read: phase 1, atom 1 shown.
  EXPECT_EQ(w.Label145->text(), "1"); // zer
  EXPECT_EQ(w.Label146->text(), "");
  EXPECT_EQ(w.Label161->text(), "3"); // x y z
  EXPECT_EQ(w.Label162->text(), "3");
  EXPECT_EQ(w.Label163->text(), "3");
  EXPECT_EQ(w.Label199->text(), "");
  EXPECT_EQ(w.Label200->text(), "");

  struct Case {
    int phase, atom;
    const char* labels[11]; // x y z B occ b11 b22 b33 b12 b13 b23
  } cases[] = {
      {0, 0, {"3", "3", "3", "", "", "", "", "", "", "", ""}},
      {0, 1, {"", "", "", "", "4", "", "", "", "", "", ""}},
      {0, 2, {"", "", "", "", "-4", "5", "", "", "", "", ""}},
      {1, 0, {"", "", "7", "", "-8", "", "", "", "", "", ""}},
      {1, 1, {"", "", "", "", "8", "", "", "", "", "", ""}},
  };
  QLabel* atomLabels[11] = {w.Label161, w.Label162, w.Label163, w.Label199,
                            w.Label200, w.Label73,  w.Label75,  w.Label195,
                            w.Label196, w.Label197, w.Label198};
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("phase %1 atom %2").arg(c.phase).arg(c.atom).toStdString());
    w.ListBox1->setCurrentRow(c.phase);
    w.ShowPhaseAndAtom(c.phase, c.atom);
    w.UpdateCodewordLabels();
    for (int i = 0; i < 11; ++i)
      EXPECT_EQ(atomLabels[i]->text(), c.labels[i]) << atomLabels[i]->objectName().toStdString();
  }
  // Page "Phase parameters": the cubic cell tied as "a b c", the hexagonal
  // one as "a b g".
  const struct {
    int phase;
    const char* sf;
    const char* a;
    const char* b;
    const char* c;
    const char* gamma;
  } phases[] = {{0, "", "2", "2", "2", ""}, {1, "9", "6", "6", "", "6"}};
  for (const auto& p : phases) {
    profilePhaseIndex = p.phase;
    w.UpdateCodewordLabels();
    EXPECT_EQ(w.Label103->text(), p.sf) << p.phase;
    EXPECT_EQ(w.Label173->text(), p.a) << p.phase;
    EXPECT_EQ(w.Label174->text(), p.b) << p.phase;
    EXPECT_EQ(w.Label175->text(), p.c) << p.phase;
    EXPECT_EQ(w.Label176->text(), "") << p.phase;
    EXPECT_EQ(w.Label178->text(), p.gamma) << p.phase;
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

namespace {

// A document whose every phase and atom value differs from every other,
// saved and opened again: each value comes back in its own field, and the
// opened document shows it in its own control.
TEST_F(WalkedDocument, EveryValueSavedComesBackInItsOwnFieldAndControl) {
  Tformdata& w = *window;
  w.NewInputControlFile1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  Fase f(1);
  f.setName(QStringLiteral("Distinct"));
  f.setFormulaUnits(QStringLiteral("6"));
  f.setPrefDir1(QStringLiteral("1."));
  f.setPrefDir2(QStringLiteral("2."));
  f.setPrefDir3(QStringLiteral("3."));
  f.setAfqpa(QStringLiteral("0.8765"));
  f.setSpaceGroup(QStringLiteral("R -3 c"));
  const char* profile[25] = {"1.1E-3", "0.91",   "0.011",  "0.012",  "0.013", "0.014", "0.015",
                             "0.016",  "0.017",  "5.1234", "6.2345", "7.3456", "8.4567",
                             "9.5678", "1.6789", "0.21",   "0.22",   "0.23",  "0.031", "0.032",
                             "0.033",  "0.041",  "0.042",  "0.043",  "0.051"};
  for (int i = 0; i < 25; ++i) (f.*kProfileValues[i].set)(QString::fromLatin1(profile[i]));
  for (int j = 0; j < 2; ++j) {
    Atomo at(j + 1);
    for (int i = 0; i < 14; ++i) {
      QString v;
      if (i == 0) v = QStringLiteral("A%1").arg(j + 1);
      else if (i == 1) v = QString::number(10 + j);
      else if (i == 2) v = QStringLiteral("S%1").arg(j + 1);
      else if (i < 8) v = QStringLiteral("0.%1").arg(j * 100000 + i * 11111, 5, 10, QChar(u'0'));
      else v = QStringLiteral(".00%1").arg(10 * j + i + 10);
      (at.*kAtomTexts[i].set)(v);
    }
    f.addAtomo(at);
  }
  f.setAtomCountText(QStringLiteral("2"));
  theAmostra.addFase(f);
  w.ListBox1->addItem(f.getName());
  w.ListBox1->setCurrentRow(0);
  w.ShowPhaseAndAtom(0, 0);
  const Fase before = theAmostra.fases[0];

  chooser.saveAnswers = {path(QStringLiteral("distinct.in"))};
  w.Saveas1->trigger();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  open(path(QStringLiteral("distinct.in")));
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

  ASSERT_EQ(theAmostra.numFases(), 1);
  const Fase& after = theAmostra.fases[0];
  for (const PhaseOwn& v : kPhaseOwn) {
    EXPECT_EQ((after.*v.get)(), (before.*v.get)()) << v.what;
    EXPECT_EQ((w.*v.control)->text(), (before.*v.get)()) << v.what;
  }
  for (int i = 0; i < 25; ++i) {
    const ProfileValue& v = kProfileValues[i];
    EXPECT_EQ((after.*v.get)(), profile[i]) << v.what;
    EXPECT_EQ((w.*v.control)->text(), profile[i]) << v.what;
  }
  ASSERT_EQ(after.numAtomos(), 2);
  for (int j = 0; j < 2; ++j) {
    SCOPED_TRACE(j);
    if (j == 1) w.ShowPhaseAndAtom(0, 1);
    for (const AtomText& v : kAtomTexts) {
      const QString expected = (before.atomos[static_cast<std::size_t>(j)].*v.get)();
      EXPECT_EQ((after.atomos[static_cast<std::size_t>(j)].*v.get)(), expected) << v.what;
      EXPECT_EQ((w.*v.control)->text(), expected) << v.what;
    }
  }
}

} // namespace

namespace {

// The page handler runs once for a user's page change and never for a page
// set by the program: the memo of page "ICF" is composed exactly once.
TEST_F(ValueRoutes, APageChangeComposesOnceForTheUserAndNeverForTheProgram) {
  int compositions = 0;
  QObject::connect(window->Memo1, &QPlainTextEdit::textChanged, [&] { ++compositions; });
  window->setActivePage(window->TabSheet7);
  EXPECT_EQ(compositions, 0);
  window->setActivePage(window->TabSheet1);
  userPicks(window->TabSheet7);
  EXPECT_EQ(compositions, 1);
  window->Memo1->setPlainText(QStringLiteral("hand edit"));
  compositions = 0;
  window->setActivePage(window->TabSheet2);
  window->setActivePage(window->TabSheet7);
  EXPECT_EQ(compositions, 0);
  EXPECT_EQ(window->Memo1->toPlainText(), "hand edit");
}

} // namespace

namespace {

// In the order of the page and of the phase's refine flags: Z, X, Y before CT.
const char* const kProfileNames[25] = {"sf", "q",     "u",    "v",     "w",  "z",  "x",
                                       "y",  "ct",    "a",    "b",     "c",  "alpha",
                                       "beta", "gamma", "g1", "g2",    "ap", "nal", "nbl",
                                       "ncl", "nah",  "nbh",  "nch",   "sp7"};
const char* const kAtomNames[11] = {"x", "y", "z", "b0", "n", "b11", "b22", "b33", "b12", "b13",
                                    "b23"};

// One phase of values that tie nothing, with two atoms.
Fase untiedPhase() {
  Fase f(1);
  const char* profile[25] = {"1.1E-3", "0.91",   "0.011",  "0.012",  "0.013", "0.014", "0.015",
                             "0.016",  "0.017",  "5.1234", "6.2345", "7.3456", "8.4567",
                             "9.5678", "1.6789", "0.21",   "0.22",   "0.23",  "0.031", "0.032",
                             "0.033",  "0.041",  "0.042",  "0.043",  "0.051"};
  for (int i = 0; i < 25; ++i) {
    (f.*kProfileValues[i].set)(QString::fromLatin1(profile[i]));
    f.setFlag(i, 0);
  }
  for (int j = 0; j < 2; ++j) {
    Atomo at(j + 1);
    at.setMultiplicity(QStringLiteral("4"));
    at.setScatteringName(QStringLiteral("FE"));
    at.setX(QStringLiteral("0.11111"));
    at.setY(QStringLiteral("0.22222"));
    at.setZ(QStringLiteral("0.33333"));
    at.setIsoB(QStringLiteral("0.50000"));
    at.setOccupancy(QStringLiteral("1.00000"));
    f.addAtomo(at);
  }
  f.setAtomCountText(QStringLiteral("2"));
  return f;
}

// A refined phase value saved and opened again ticks its own Refine box of
// page "Phase parameters" and no other, and sets its own flag.
TEST_F(WalkedDocument, ARefinedPhaseValueOpensWithItsOwnBoxTicked) {
  Tformdata& w = *window;
  for (int i = 0; i < 25; ++i) {
    SCOPED_TRACE(kProfileNames[i]);
    w.NewInputControlFile1->trigger();
    Fase f = untiedPhase();
    f.setFlag(i, 1); // the flags' order is the page's order
    theAmostra.addFase(f);
    w.ListBox1->addItem(f.getName());
    w.ListBox1->setCurrentRow(0);
    w.ShowPhaseAndAtom(0, 0);
    theCodewords.AddRefinedParameter(0, -1, QString::fromLatin1(kProfileNames[i]));
    const QString file = path(QStringLiteral("phase%1.in").arg(i));
    chooser.saveAnswers = {file};
    w.Saveas1->trigger();
    open(file);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const Fase& read = theAmostra.fases[0];
    // The page's boxes in the page's order; the model's flags in theirs.
    for (int k = 0; k < 25; ++k) {
      EXPECT_EQ(w.profileMembers[k].box->isChecked(), k == i)
          << w.profileMembers[k].box->objectName().toStdString();
      EXPECT_EQ(read.flag(k), k == i ? 1 : 0) << k;
    }
    // And by name: the box beside the value's own edit.
    for (const ProfileValue& v : kProfileValues)
      if ((read.*v.isRefined)()) {
        EXPECT_TRUE((w.*v.box)->isChecked()) << v.what;
      }
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// A refined atom value saved and opened again ticks its own box of the shown
// atom and no other, and its own number label shows its number.
TEST_F(WalkedDocument, ARefinedAtomValueOpensWithItsOwnBoxTickedAndNumbered) {
  Tformdata& w = *window;
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(kAtomNames[i]);
    w.NewInputControlFile1->trigger();
    Fase f = untiedPhase();
    f.atomos[0].setFlag(i, 1);
    theAmostra.addFase(f);
    w.ListBox1->addItem(f.getName());
    w.ListBox1->setCurrentRow(0);
    w.ShowPhaseAndAtom(0, 0);
    theCodewords.AddRefinedParameter(0, 0, QString::fromLatin1(kAtomNames[i]));
    const QString file = path(QStringLiteral("atom%1.in").arg(i));
    chooser.saveAnswers = {file};
    w.Saveas1->trigger();
    open(file);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    const Atomo& read = theAmostra.fases[0].atomos[0];
    for (int k = 0; k < 11; ++k) {
      const AtomRefinable& v = kAtomRefinables[k];
      EXPECT_EQ((w.*v.box)->isChecked(), k == i) << v.what;
      EXPECT_EQ((read.*v.isRefined)(), k == i ? 1 : 0) << v.what;
      EXPECT_EQ(w.atomMembers[k].number->text(), k == i ? "5" : "")
          << w.atomMembers[k].number->objectName().toStdString();
    }
    EXPECT_EQ(theAmostra.fases[0].atomos[1].flag(i), 0);
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
