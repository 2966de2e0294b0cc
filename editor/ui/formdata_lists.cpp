// The phase and atom lists of page "Phases" and the phase chooser of page
// "Phase parameters": selecting a phase or an atom stores the values shown
// until now into the phase and atom they came from before others are shown;
// adding and removing a phase or an atom keeps the codeword table naming the
// same phases and atoms (rows of a removed phase or atom go, the phase and
// atom cells of later ones are lowered).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include <vector>

#include "editor/core/document.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"

namespace quarnel {

namespace {

// The selected row of a single-choice list, -1 when nothing is selected.
int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

// Selects a row from code: no handler runs.
void selectRow(QListWidget* list, int row) {
  const QSignalBlocker block(list);
  if (row < 0 || row >= list->count()) {
    list->clearSelection();
    list->setCurrentRow(-1);
  } else {
    list->setCurrentRow(row);
  }
}

bool isPhase(int p) { return p >= 0 && p < theAmostra.numFases(); }

// A phase or atom cell of the codeword table as a whole number. An empty
// cell is a row without phase or atom (as the table's own lookup reads it);
// any other text that is not a decimal integer raises the conversion error.
int indexCell(const QString& text) { return text.isEmpty() ? -1 : StrToInt(text); }

// Reads the cells a removal of phase `phase`, or of one of its atoms, will
// read (every phase cell, the atom cells of that phase's rows, MAXS) before
// anything is changed, so that a malformed one stops the removal with the
// list, the model and the table untouched.
void checkCellsForRemoval(int phase) {
  bool rowsOfPhase = false;
  for (int r = 1; r < theCodewords.rowCount(); ++r) {
    const CodewordRow& row = theCodewords.row(r);
    if (indexCell(row.phase) != phase) continue;
    indexCell(row.atom);
    rowsOfPhase = true;
  }
  // Every removal of a row renumbers from MAXS.
  if (rowsOfPhase) theCodewords.maxs();
}

// Removes row r through the table's own removal (which renumbers the rows
// after it and lowers MAXS). The removal finds its row by the decimal texts
// of the indexes; a cell written otherwise (" 1", "01") is first written in
// that form, so the row examined is the row removed and the scan cannot
// stand still on a row it never removes.
// Returns false when nothing was removed (the scan then goes on past it).
bool removeRow(int r, int phase, int atom) {
  const CodewordRow& row = theCodewords.row(r);
  const QString phaseText = QString::number(phase);
  const QString atomText = QString::number(atom);
  if (row.phase != phaseText) theCodewords.setCell(r, CodewordTable::kPhase, phaseText);
  if (row.atom != atomText) theCodewords.setCell(r, CodewordTable::kAtom, atomText);
  const QString name = row.parameter; // a copy: the removal moves the rows
  const int before = theCodewords.rowCount();
  theCodewords.RemoveRefinedParameter(phase, atom, name);
  return theCodewords.rowCount() < before;
}

// Number k of a shared-occupancy name "occ<k>", -1 for any other name.
int occupancyPartner(const QString& name) {
  if (!name.startsWith(QLatin1String("occ")) || name.size() == 3) return -1;
  const QString digits = name.mid(3);
  for (QChar ch : digits)
    if (!ch.isDigit()) return -1;
  bool ok = false;
  const int k = digits.toInt(&ok);
  return ok ? k : -1;
}

// Tells the user's selections in a list from the program's: a change of
// selection counts as the user's while the list or its viewport is taking a
// mouse or key event, and until control returns to the event loop.
class UserInputWatcher : public QObject {
public:
  explicit UserInputWatcher(QListWidget* list) : QObject(list) {
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
  }
  bool fromUser() const { return active_; }

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (!active_) {
        active_ = true;
        QTimer::singleShot(0, this, [this] { active_ = false; });
      }
      break;
    default:
      break;
    }
    return false;
  }

private:
  bool active_ = false;
};

// A removal may disable its own button while it has the focus; the focus
// goes to the list the removal changes before that, not to whatever control
// comes next (a multiplier box would take its later leaving as a choice).
void moveFocusToList(QPushButton* button, QListWidget* list) {
  if (button->hasFocus()) list->setFocus();
}

} // namespace

// ---- selecting a phase or an atom -----------------------------------------------

void Tformdata::ListBox1Click() {
  const int chosen = selectedRow(ListBox1);
  if (chosen < 0 && ListBox1->count() > 0) {
    // A list of phases always names the shown one: a click that only took
    // the selection away gives it back and changes nothing.
    selectRow(ListBox1, shownPhaseIndex);
    return;
  }
  const platform::FlagGuard filling(fillingControls);
  StorePhase(shownPhaseIndex);
  if (ListBox2->count() > 0) StoreAtom(shownAtomIndex, shownPhaseIndex);
  ShowPhaseAndAtom(chosen, 0);
  shownAtomIndex = 0;
  shownPhaseIndex = chosen;
  UpdateCodewordLabels();
}

void Tformdata::ListBox2Click() {
  if (selectedRow(ListBox2) < 0 && ListBox2->count() > 0) {
    // Same for the atoms of the shown phase.
    selectRow(ListBox2, shownAtomIndex);
    return;
  }
  StorePhase(shownPhaseIndex);
  const platform::FlagGuard filling(fillingControls);
  StoreAtom(shownAtomIndex, shownPhaseIndex);
  if (selectedRow(ListBox1) < 0) selectRow(ListBox1, 0);
  if (selectedRow(ListBox2) < 0) selectRow(ListBox2, 0);
  ShowPhaseAndAtom(selectedRow(ListBox1), selectedRow(ListBox2));
  UpdateCodewordLabels();
  shownAtomIndex = selectedRow(ListBox2);
}

// ---- adding and removing a phase ---------------------------------------------------

void Tformdata::Button10Click() {
  const int n = ListBox1->count();
  theAmostra.addFase(Fase(n + 1));
  if (ListBox1->count() > 0) StorePhase(selectedRow(ListBox1));
  if (ListBox2->count() > 0) StoreAtom(selectedRow(ListBox2), selectedRow(ListBox1));

  const int added = theAmostra.numFases() - 1;
  {
    const QSignalBlocker block(ListBox1);
    ListBox1->addItem(QStringLiteral("New Phase ") + QString::number(n + 1));
  }
  selectRow(ListBox1, added);
  ShowPhaseAndAtom(added, 0);
  shownPhaseIndex = added;

  // The new phase's default refined values, each with a row of its own.
  for (const char* name : {"sf", "w", "ap", "nal"})
    theCodewords.AddRefinedParameter(added, -1, QString::fromLatin1(name));
  UpdateCodewordLabels();
}

void Tformdata::Button8Click() {
  const int i = selectedRow(ListBox1);
  if (!isPhase(i)) return;
  checkCellsForRemoval(i);
  moveFocusToList(Button8, ListBox1);

  {
    const QSignalBlocker block(ListBox1);
    delete ListBox1->takeItem(i);
  }
  theAmostra.removeFase(i);

  if (profilePhaseIndex == i) {
    profilePhaseIndex = -1;
    shownProfilePhaseIndex = -1;
  }
  if (profilePhaseIndex > i) {
    --profilePhaseIndex;
    --shownProfilePhaseIndex;
  }

  {
    const CodewordTable::Batch batch(theCodewords);
    // The rows of the removed phase; the row after a removed one moves up
    // into its place and is examined there.
    for (int r = 1; r < theCodewords.rowCount();) {
      const CodewordRow& row = theCodewords.row(r);
      if (indexCell(row.phase) != i || !removeRow(r, i, indexCell(row.atom))) ++r;
    }
    // The rows of the phases after it now name one place lower.
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const int p = indexCell(theCodewords.row(r).phase);
      if (p > i) theCodewords.setCell(r, CodewordTable::kPhase, QString::number(p - 1));
    }
  }

  const int left = theAmostra.numFases();
  if (left > 0) {
    selectRow(ListBox1, i < left ? i : i - 1);
  } else {
    selectRow(ListBox1, -1);
    for (QLineEdit* e : {phsnm, fu, symb, afqpa, wtis, pref1, pref2, pref3}) {
      const QSignalBlocker block(e);
      const bool direction = e == pref1 || e == pref2 || e == pref3;
      e->setText(direction ? QStringLiteral(".00") : QString());
    }
    DisablePhaseControls();
    ClearAtomControls();
  }
  shownPhaseIndex = selectedRow(ListBox1);
  shownAtomIndex = 0;
  ShowPhaseAndAtom(selectedRow(ListBox1), 0);
  UpdateCodewordLabels();
}

// ---- adding and removing an atom ---------------------------------------------------

// Phase edits typed since the last store are stored before the phase is
// shown again from the model; the phase's atom-count text is the handlers'
// own to move, so the store leaves it as it was.
void Tformdata::storePhaseKeepingAtomCount(int phase) {
  if (!isPhase(phase)) return;
  Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  const QString count = f.getAtomCountText();
  StorePhase(phase);
  f.setAtomCountText(count);
}

void Tformdata::Button13Click() {
  const int p = selectedRow(ListBox1);
  if (!isPhase(p)) return;
  const int n = ListBox2->count();
  Fase& f = theAmostra.fases[static_cast<std::size_t>(p)];
  // Read before anything changes: a count text that is no number leaves the
  // phase as it was.
  const QString count = QString::number(StrToInt(f.getAtomCountText()) + 1);

  storePhaseKeepingAtomCount(p);
  f.addAtomo(Atomo(n + 1));
  f.setAtomCountText(count);
  EnableAtomControls();
  if (n > 0) StoreAtom(shownAtomIndex, p);
  {
    const QSignalBlocker block(ListBox2);
    ListBox2->addItem(QStringLiteral("New") + count);
  }
  selectRow(ListBox2, ListBox2->count() - 1);
  ShowPhaseAndAtom(p, selectedRow(ListBox2));
  shownAtomIndex = selectedRow(ListBox2);
  UpdateCodewordLabels();
}

void Tformdata::Button12Click() {
  const int p = selectedRow(ListBox1);
  const int a = selectedRow(ListBox2);
  if (!isPhase(p) || a < 0 || a >= theAmostra.fases[static_cast<std::size_t>(p)].numAtomos()) {
    UpdateCodewordLabels();
    return;
  }
  Fase& f = theAmostra.fases[static_cast<std::size_t>(p)];
  checkCellsForRemoval(p);
  moveFocusToList(Button12, ListBox2);
  const QString count = QString::number(StrToInt(f.getAtomCountText()) - 1);

  storePhaseKeepingAtomCount(p);
  {
    const QSignalBlocker block(ListBox2);
    delete ListBox2->takeItem(a);
  }
  f.removeAtomo(a);
  f.setAtomCountText(count);

  {
    const CodewordTable::Batch batch(theCodewords);
    for (int r = 1; r < theCodewords.rowCount();) {
      const CodewordRow& row = theCodewords.row(r);
      if (indexCell(row.phase) != p || indexCell(row.atom) != a) {
        ++r;
        continue;
      }
      // The occupancy the removed atom shared with another atom of the
      // phase: that atom, still marked refined, keeps refining it alone
      // under the same number.
      const int partner = occupancyPartner(row.parameter);
      if (partner >= 0 && partner != a && partner <= f.numAtomos()) {
        theCodewords.setCell(r, CodewordTable::kAtom, QString::number(partner));
        theCodewords.setCell(r, CodewordTable::kParameter, QStringLiteral("n"));
        ++r;
        continue;
      }
      if (!removeRow(r, p, a)) ++r;
    }
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const CodewordRow& row = theCodewords.row(r);
      if (indexCell(row.phase) != p) continue;
      const int at = indexCell(row.atom);
      if (at > a) theCodewords.setCell(r, CodewordTable::kAtom, QString::number(at - 1));
      // A shared occupancy names its partner atom by position: the name
      // follows the partner down one place, and a partner that is gone
      // leaves the owner refining its occupancy alone.
      const int partner = occupancyPartner(theCodewords.row(r).parameter);
      if (partner > a)
        theCodewords.setCell(r, CodewordTable::kParameter,
                             QStringLiteral("occ") + QString::number(partner - 1));
      else if (partner == a)
        theCodewords.setCell(r, CodewordTable::kParameter, QStringLiteral("n"));
    }
  }

  const int left = f.numAtomos();
  if (left > 0)
    selectRow(ListBox2, a < left ? a : a - 1);
  else
    ClearAtomControls();
  shownAtomIndex = selectedRow(ListBox2);
  ShowPhaseAndAtom(p, selectedRow(ListBox2));
  UpdateCodewordLabels();
}

// ---- the phase of page "Phase parameters" --------------------------------------------

void Tformdata::ComboBox1Change() {
  const int k = ComboBox1->currentIndex();
  // A typed text that is no item, or an item left over from a phase that
  // is gone, chooses nothing.
  if (k < 0 || !isPhase(k)) return;
  const platform::FlagGuard filling(fillingControls);
  profilePhaseIndex = k;
  EnablePhaseProfileControls();
  StorePhaseProfile(shownProfilePhaseIndex);

  const Fase& f = theAmostra.fases[static_cast<std::size_t>(k)];
  for (const RefineMember& member : profileMembers) {
    for (int v = Fase::kFirstRefinable; v < Fase::kValueCount; ++v) {
      if (member.name != QLatin1String(Fase::codewordName(v))) continue;
      {
        const QSignalBlocker block(member.value);
        member.value->setText(f.text(v));
        member.value->setCursorPosition(0);
      }
      {
        const QSignalBlocker block(member.combo);
        member.combo->setCurrentText(f.text(v + Fase::kMultiplierOffset));
      }
      const bool refined = f.flag(Fase::flagOfValue(v)) != 0;
      member.box->setChecked(refined);
      member.combo->setEnabled(refined);
    }
  }
  shownProfilePhaseIndex = k;
  UpdateCodewordLabels();
}

void Tformdata::ClearPhaseChoice() {
  {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setCurrentText(QString());
  }
  profilePhaseIndex = -1;
  shownProfilePhaseIndex = -1;
}

// ---- wiring ------------------------------------------------------------------------

void Tformdata::connectLists() {
  auto on = [](auto&& fn) { return [fn]() { platform::guarded(fn); }; };
  // Only the user's choices in the lists (mouse or keys) reach the handlers;
  // selections the program sets run none.
  auto* phases = new UserInputWatcher(ListBox1);
  auto* atoms = new UserInputWatcher(ListBox2);
  connect(ListBox1, &QListWidget::itemSelectionChanged, this, [phases, this] {
    if (phases->fromUser()) platform::guarded([this] { ListBox1Click(); });
  });
  connect(ListBox2, &QListWidget::itemSelectionChanged, this, [atoms, this] {
    if (atoms->fromUser()) platform::guarded([this] { ListBox2Click(); });
  });
  connect(Button10, &QPushButton::clicked, this, on([this] { Button10Click(); }));
  connect(Button8, &QPushButton::clicked, this, on([this] { Button8Click(); }));
  connect(Button13, &QPushButton::clicked, this, on([this] { Button13Click(); }));
  connect(Button12, &QPushButton::clicked, this, on([this] { Button12Click(); }));
  // Choices from the drop-down list (or a typed item name confirmed with
  // Enter); a typed text that is no item chooses nothing.
  connect(ComboBox1, &QComboBox::activated, this, on([this] { ComboBox1Change(); }));
}

} // namespace quarnel
