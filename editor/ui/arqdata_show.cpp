// Moving phase and atom values between the model and the pages "Phases" and
// "Phase parameters": show, store, enable, disable, clear, commit, and the page
// change that commits.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include <array>

#include "editor/core/document.h"
#include "editor/core/scattering_names.h"
#include "editor/ui/arqdata.h"
#include "platform/core/flag_guard.h"

namespace quarnel {

namespace {

// The selected row of a single-choice list, -1 when nothing is selected.
int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

bool isPhase(int p) { return p >= 0 && p < theAmostra.numFases(); }

void setEditText(QLineEdit* edit, const QString& text) {
  QSignalBlocker block(edit);
  edit->setText(text);
  edit->setCursorPosition(0);
}

void setComboText(QComboBox* combo, const QString& text) {
  QSignalBlocker block(combo);
  combo->setCurrentText(text);
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

} // namespace

// The 25 refinable values of a phase in the model's order (scale, overall B,
// U, V, W, CT, Z, X, Y, the cell, G1, G2, asymmetry, the six mixing values,
// SP7): their value edits and multiplier combos. The page shows Z, X, Y
// before CT; the model keeps CT first.
std::array<QLineEdit*, 25> Tformdata::profileValueEdits() const {
  return {sf, q, u, v, w, ct, Edit2, Edit3, Edit4, a, Edit8, Edit9, alpha,
          beta, gamma, g1, g2, ap, nal, nbl, ncl, nah, nbh, nch, sp7};
}

std::array<QComboBox*, 25> Tformdata::profileCombos() const {
  return {combosf,  comboqf,    combou,     combov,     combow,   comboct,  combozf,
          comboxf,  comboyf,    comboa,     combob,     comboc,   comboalpha, combobeta,
          combogamma, combog1,  combog2,    comboap,    combonal, combonbl, comboncl,
          combonah, combonbh,   combonch,   combosp7};
}

void Tformdata::EnablePhaseControls() {
  enableAll({Button8, Button13, Button23, phsnm, fu, pref1, pref2, pref3, symb, afqpa, wtis}, true);
}

void Tformdata::DisablePhaseControls() {
  enableAll({Button8, Button13, Button23, phsnm, fu, pref1, pref2, pref3, symb, afqpa, wtis},
            false);
}

void Tformdata::EnableAtomControls() {
  enableAll({Edit1, m, ntyp, b, n, cb, cn, chkcb0, chkcn, x, y, z, Combox, Comboy, Comboz, chkatx,
             chkaty, chkatz, b11, b22, b33, b12, b13, b23, Combob11, Combob22, Combob33, Combob12,
             Combob13, Combob23, chkcb11, chkcb22, chkcb33, chkcb12, chkcb13, chkcb23, cb11, cb22,
             cb33, cb12, cb13, cb23, Button12},
            true);
}

void Tformdata::ClearAtomControls() {
  // No guard here: a ticked box runs its handler as an untick would.
  {
    QSignalBlocker block(ListBox2);
    ListBox2->clear();
  }
  Label57->setText(QStringLiteral("0"));
  for (QLineEdit* e : {Edit1, m, ntyp}) {
    setEditText(e, QString());
    e->setEnabled(false);
  }
  setEditText(b, QStringLiteral("0.0"));
  setEditText(n, QStringLiteral("0.0"));
  setEditText(cb, QStringLiteral(".00"));
  setEditText(cn, QStringLiteral(".00"));
  enableAll({b, n, cb, cn}, false);
  for (QCheckBox* box : {chkcb0, chkcn}) {
    box->setChecked(false);
    box->setEnabled(false);
  }
  // The untick above hides a box's multiplier only when its handler runs to
  // the end; with no atom left it may not (a shared occupancy of an atom
  // removed), and a box left showing would name no refined parameter.
  for (QComboBox* combo : {Combob0, Combon}) {
    combo->hide();
    setComboText(combo, QStringLiteral("1.00"));
  }
  for (QLineEdit* e : {x, y, z}) {
    setEditText(e, QStringLiteral("0.0"));
    e->setEnabled(false);
  }
  for (QComboBox* combo : {Combox, Comboy, Comboz}) {
    combo->hide();
    combo->setEnabled(false);
  }
  for (QCheckBox* box : {chkatx, chkaty, chkatz}) {
    box->setChecked(false);
    box->setEnabled(false);
  }
  for (QLineEdit* e : {b11, b22, b33, b12, b13, b23}) {
    setEditText(e, QStringLiteral("0.0"));
    e->setEnabled(false);
  }
  for (QComboBox* combo : {Combob11, Combob22, Combob33, Combob12, Combob13, Combob23})
    combo->setEnabled(false);
  for (QCheckBox* box : {chkcb11, chkcb22, chkcb33, chkcb12, chkcb13, chkcb23}) {
    box->setChecked(false);
    box->setEnabled(false);
  }
  for (QLineEdit* e : {cb11, cb22, cb33, cb12, cb13, cb23}) {
    setEditText(e, QStringLiteral(".00"));
    e->setEnabled(false);
  }
  Button12->setEnabled(false);
}

void Tformdata::ShowPhaseAndAtom(int phase, int atom) {
  Label49->setText(QString::number(theAmostra.numFases()));
  if (!isPhase(phase)) {
    DisablePhaseControls();
    ClearAtomControls();
    return;
  }
  if (atom < 0) atom = 0;
  const Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  Label57->setText(QString::number(f.numAtomos()));
  setEditText(phsnm, f.getName());
  setEditText(fu, f.getFormulaUnits());
  setEditText(pref1, f.getPrefDir1());
  setEditText(pref2, f.getPrefDir2());
  setEditText(pref3, f.getPrefDir3());
  setEditText(symb, f.getSpaceGroup());
  setEditText(afqpa, f.getAfqpa());
  setEditText(wtis, f.getWtis());
  EnablePhaseControls();

  if (atom >= f.numAtomos()) {
    {
      QSignalBlocker block(ListBox2);
      ListBox2->clear();
    }
    ClearAtomControls();
    // Clearing writes "0" into the atom count; the shown phase keeps its own,
    // or the next store would announce fewer atoms than it holds and the
    // file would lose them.
    Label57->setText(QString::number(f.numAtomos()));
    return;
  }
  const Atomo& at = f.atomos[static_cast<std::size_t>(atom)];
  setEditText(Edit1, at.getLabel());
  setEditText(m, at.getMultiplicity());
  setEditText(ntyp, at.getScatteringName());
  setEditText(x, at.getX());
  setEditText(y, at.getY());
  setEditText(z, at.getZ());
  setEditText(b, at.getIsoB());
  setEditText(n, at.getOccupancy());
  setEditText(b11, at.getBeta11());
  setEditText(b22, at.getBeta22());
  setEditText(b33, at.getBeta33());
  setEditText(b12, at.getBeta12());
  setEditText(b13, at.getBeta13());
  setEditText(b23, at.getBeta23());
  {
    QSignalBlocker block(ListBox2);
    ListBox2->clear();
    for (const Atomo& other : f.atomos) ListBox2->addItem(other.getLabel());
    ListBox2->setCurrentRow(atom);
  }
  EnableAtomControls();

  showAtomRefineState(at);
}

void Tformdata::showAtomRefineState(const Atomo& at) {
  platform::FlagGuard filling(fillingControls);
  for (int i = 0; i < Atomo::kRefinableCount; ++i) {
    const RefineMember& mb = atomMembers[i];
    const bool refined = at.flag(i) != 0;
    mb.box->setChecked(refined);
    mb.combo->setVisible(refined);
    // Every box, refined or not: a commit stores every multiplier shown.
    setComboText(mb.combo, at.multiplier(i));
  }
}

void Tformdata::ShowPhaseProfile(int phase) {
  if (!isPhase(phase)) return;
  const Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  const auto edits = profileValueEdits();
  for (int i = 0; i < 25; ++i) setEditText(edits[i], f.text(Fase::kFirstRefinable + i));
}

void Tformdata::EnablePhaseProfileControls() {
  platform::FlagGuard filling(fillingControls);
  for (const RefineMember& mb : profileMembers) {
    mb.box->setEnabled(true);
    mb.value->setEnabled(true);
  }
}

void Tformdata::DisablePhaseProfileControls() {
  platform::FlagGuard filling(fillingControls);
  for (const RefineMember& mb : profileMembers) {
    mb.box->setEnabled(false);
    mb.value->setEnabled(false);
    mb.combo->setEnabled(false);
  }
}

void Tformdata::StorePhase(int phase) {
  if (!isPhase(phase)) return;
  if (QListWidgetItem* item = ListBox1->item(phase)) {
    QSignalBlocker block(ListBox1);
    item->setText(phsnm->text());
  }
  Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  f.setName(phsnm->text());
  f.setAtomCountText(Label57->text());
  f.setFormulaUnits(fu->text());
  f.setAfqpa(afqpa->text());
  f.setPrefDir1(pref1->text());
  f.setPrefDir2(pref2->text());
  f.setPrefDir3(pref3->text());
  f.setSpaceGroup(symb->text());
}

void Tformdata::StoreAtom(int atom, int phase) {
  if (!isPhase(phase)) return;
  Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  if (atom < 0 || atom >= f.numAtomos()) return;
  Atomo& at = f.atomos[static_cast<std::size_t>(atom)];
  at.setLabel(Edit1->text());
  at.setMultiplicity(m->text());
  at.setScatteringName(CheckScatteringName(ntyp->text()));
  at.setX(x->text());
  at.setY(y->text());
  at.setZ(z->text());
  at.setIsoB(b->text());
  at.setOccupancy(n->text());
  at.setBeta11(b11->text());
  at.setBeta22(b22->text());
  at.setBeta33(b33->text());
  at.setBeta12(b12->text());
  at.setBeta13(b13->text());
  at.setBeta23(b23->text());
  for (int i = 0; i < Atomo::kRefinableCount; ++i) {
    at.setFlag(i, atomMembers[i].box->isChecked() ? 1 : 0);
    at.setMultiplier(i, atomMembers[i].combo->currentText());
  }
}

void Tformdata::StorePhaseProfile(int phase) {
  if (!isPhase(phase)) return;
  Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  const auto edits = profileValueEdits();
  const auto combos = profileCombos();
  for (int i = 0; i < 25; ++i) {
    f.setText(Fase::kFirstRefinable + i, edits[i]->text());
    f.setText(Fase::kFirstRefinable + Fase::kMultiplierOffset + i, combos[i]->currentText());
  }
}

void Tformdata::CommitEdits() {
  setWindowTitle(QStringLiteral("Quarnel 2.4 - Beta"));
  if (theAmostra.numFases() >= 1) {
    const int phase = selectedRow(ListBox1);
    StorePhase(phase);
    StoreAtom(selectedRow(ListBox2), phase);
    StorePhaseProfile(profilePhaseIndex);
  }
  if (paginas->currentWidget() == TabSheet5) {
    QStringList names;
    for (int i = 0; i < ListBox1->count(); ++i) names << ListBox1->item(i)->text();
    QSignalBlocker blockList(ListBox3);
    ListBox3->clear();
    ListBox3->addItems(names);
    // The chooser takes the names; the text it shows stays as it was.
    QSignalBlocker blockCombo(ComboBox1);
    const QString shown = ComboBox1->currentText();
    ComboBox1->clear();
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(shown);
  }
}

void Tformdata::paginasChange() {
  CommitEdits();
  if (paginas->currentWidget() == TabSheet5) {
    if (profilePhaseIndex < 0) {
      platform::FlagGuard filling(fillingControls);
      for (const RefineMember& mb : profileMembers) mb.box->setChecked(false);
      {
        QSignalBlocker block(ComboBox1);
        ComboBox1->setEditText(QString());
      }
      static const char* const noPhase[25] = {
          ".139E-02", ".000",  ".000",  ".000",  ".100",  ".000", ".000", ".000", ".000",
          ".0000",    ".0000", ".0000", ".0000", ".0000", ".0000", ".000", ".000", ".100",
          ".100",     ".100",  ".000",  ".000",  ".000",  ".000",  ".000"};
      // In the model's order: scale, B, U, V, W, CT, Z, X, Y, a, b, c, alpha,
      // beta, gamma, G1, G2, asymmetry, NA, NB, NC low, NA, NB, NC high, SP7.
      const auto edits = profileValueEdits();
      for (int i = 0; i < 25; ++i) setEditText(edits[i], QString::fromLatin1(noPhase[i]));
      for (const RefineMember& mb : profileMembers) mb.number->clear();
      DisablePhaseProfileControls();
    } else {
      EnablePhaseProfileControls();
      ShowPhaseProfile(profilePhaseIndex);
    }
  }
  if (paginas->currentWidget() == TabSheet7) WriteICF();
}

void Tformdata::setActivePage(QWidget* page) {
  // A page set by the program runs no page-change handler.
  QSignalBlocker block(paginas);
  paginas->setCurrentWidget(page);
}

} // namespace quarnel
