// The Refine boxes of the shown atom on page "Phases". Ticking one refines the
// value under the next parameter number; unticking removes its row, renumbers
// every later parameter and refreshes the labels. Coordinates whose edit texts
// are equal share one row named after all of them ("x y", "x z", "y z",
// "x y z"); an atom standing on the same site as another atom of its phase
// shares its occupancy with it: the row is named "occ" + the other atom's
// index and the other atom uses the number with a minus sign. A new row takes
// the place of the rows that refined its values before, so each value is
// refined once.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/refine_rows.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"

namespace quarnel {

namespace {

constexpr int kX = Atomo::rX;
constexpr int kZ = Atomo::rZ;
constexpr int kOccupancy = Atomo::rOccupancy;

int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

void resetCombo(QComboBox* combo) {
  combo->hide();
  const QSignalBlocker quiet(combo);
  combo->setCurrentText(QStringLiteral("1.00"));
}

const char* const kCoordinateNames[3] = {"x", "y", "z"};

// Name of the row that stands for the coordinates in `members`, in x, y, z order.
QString tieName(const bool (&members)[3]) {
  QStringList parts;
  for (int c = 0; c < 3; ++c)
    if (members[c]) parts << QString::fromLatin1(kCoordinateNames[c]);
  return parts.join(QLatin1Char(' '));
}

// Names of the rows that can carry coordinate c, in the order its number
// label tries them.
QStringList coordinateCarriers(int c) {
  static const char* const names[3][4] = {{"x", "x y", "x y z", "x z"},
                                          {"y", "x y", "x y z", "y z"},
                                          {"z", "x z", "x y z", "y z"}};
  QStringList out;
  for (const char* n : names[c]) out << QString::fromLatin1(n);
  return out;
}

bool namesCoordinate(const QString& name, int c) {
  return name.split(QLatin1Char(' ')).contains(QString::fromLatin1(kCoordinateNames[c]));
}

// True when `name` is the name of a coordinate row ("x" .. "x y z").
bool isCoordinateName(const QString& name) {
  static const QStringList names = {QStringLiteral("x"),   QStringLiteral("y"),
                                    QStringLiteral("z"),   QStringLiteral("x y"),
                                    QStringLiteral("x z"), QStringLiteral("y z"),
                                    QStringLiteral("x y z")};
  return names.contains(name);
}

// The atom index after "occ" in a shared-occupancy row name.
std::optional<int> occupancyPartnerOf(const QString& name) {
  if (!name.startsWith(QLatin1String("occ"))) return std::nullopt;
  bool ok = false;
  const int k = name.mid(3).toInt(&ok);
  if (!ok || k < 0 || QString::number(k) != name.mid(3)) return std::nullopt;
  return k;
}

} // namespace

// The first other atom of the phase selected in ListBox1 whose stored
// coordinate texts equal the texts of the edits x, y, z; -1 when none. The
// scan is bounded by the atom list and by the phase's own atoms, so it never
// reads past either.
int Tformdata::sameSiteAtom(int atom) const {
  const int phase = selectedRow(ListBox1);
  if (phase < 0 || phase >= theAmostra.numFases()) return -1;
  const Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  const int count = std::min(ListBox2->count(), f.numAtomos());
  for (int j = 0; j < count; ++j) {
    if (j == atom) continue;
    const Atomo& other = f.atomos[static_cast<std::size_t>(j)];
    if (other.getX() == x->text() && other.getY() == y->text() && other.getZ() == z->text())
      return j;
  }
  return -1;
}

void Tformdata::atomRefineClick(int member) {
  if (fillingControls) return;
  const int phase = std::max(selectedRow(ListBox1), 0);
  const int atom = std::max(selectedRow(ListBox2), 0);
  // A row for an atom the document does not hold would count among the
  // refined parameters while the file carries no value for it.
  if (phase >= theAmostra.numFases() ||
      atom >= theAmostra.fases[static_cast<std::size_t>(phase)].numAtomos())
    return;
  if (member >= kX && member <= kZ) {
    coordinateRefineClick(member, phase, atom);
    return;
  }
  if (member == kOccupancy) {
    occupancyRefineClick(phase, atom);
    return;
  }
  const RefineMember& mb = atomMembers[member];
  if (mb.box->isChecked())
    tickRefineMember(mb, phase, atom);
  else
    untickRefineMember(mb, phase, atom);
}

void Tformdata::coordinateRefineClick(int c, int phase, int atom) {
  const RefineMember& mb = atomMembers[c];
  const QLineEdit* edits[3] = {x, y, z};
  const QString own = edits[c]->text();
  bool tied[3] = {false, false, false};
  for (int o = 0; o < 3; ++o) tied[o] = edits[o]->text() == own;
  // The partners in the order they are looked at.
  static const int tickOrder[3][2] = {{1, 2}, {0, 2}, {1, 0}};
  static const int untickOrder[3][2] = {{1, 2}, {0, 2}, {0, 1}};

  if (mb.box->isChecked()) {
    tickRefineMember(mb, phase, atom);
    const QString name = tieName(tied);
    platform::FlagGuard filling(fillingControls);
    if (name != mb.name) {
      // The row just appended stands for the whole tie.
      theCodewords.setCell(theCodewords.rowCount() - 1, CodewordTable::kParameter, name);
      for (int o : tickOrder[c]) {
        if (!tied[o]) continue;
        const RefineMember& other = atomMembers[o];
        other.number->setText(mb.number->text());
        other.box->setChecked(true);
        other.combo->show();
      }
    }
    // Each coordinate of the new row is refined by it alone: a partner's own
    // row goes (later rows are renumbered), a row that also held another
    // coordinate keeps refining that one under its number. The file then
    // carries the tie the boxes show.
    const QString phaseText = QString::number(phase);
    const QString atomText = QString::number(atom);
    const bool changed = yieldToLastRow([&](const CodewordRow& row) -> std::optional<CodewordRow> {
      if (row.phase != phaseText || row.atom != atomText || !isCoordinateName(row.parameter))
        return std::nullopt;
      bool left[3] = {false, false, false};
      bool shares = false;
      for (int o = 0; o < 3; ++o) {
        const bool had = namesCoordinate(row.parameter, o);
        shares = shares || (had && tied[o]);
        left[o] = had && !tied[o];
      }
      if (!shares) return std::nullopt;
      CodewordRow next = row;
      next.parameter = tieName(left);
      return next;
    });
    if (changed) UpdateCodewordLabels();
    if (changed || name != mb.name) {
      const int row = theCodewords.rowCount() - 1;
      showMultiplierOfRow(row, CodewordMultiplier(theCodewords.cell(row, CodewordTable::kValue)));
    }
    return;
  }

  resetCombo(mb.combo);
  // The row the texts name now goes, with the partners they give. When the
  // texts changed since the tick, or the coordinate came to be refined twice,
  // other rows may still refine it: they go too, with the coordinates they
  // name, or it would stay refined in the file behind an unticked box.
  {
    platform::FlagGuard filling(fillingControls);
    bool cleared[3] = {false, false, false};
    auto removeRow = [&](const QString& rowName, const bool (&members)[3]) {
      for (int o : untickOrder[c]) {
        if (!members[o]) continue;
        const RefineMember& other = atomMembers[o];
        other.number->clear();
        other.box->setChecked(false);
        other.combo->hide();
        cleared[o] = true;
      }
      theCodewords.RemoveRefinedParameter(phase, atom, rowName);
    };
    removeRow(tieName(tied), tied);
    // Every pass removes one row, so this ends.
    for (bool more = true; more;) {
      more = false;
      for (const QString& carrier : coordinateCarriers(c)) {
        if (findRowByText(phase, atom, carrier) == 0) continue;
        bool named[3];
        for (int o = 0; o < 3; ++o) named[o] = namesCoordinate(carrier, o);
        removeRow(carrier, named);
        more = true;
        break;
      }
    }
    // A partner that still has a row of its own stays ticked.
    for (int o = 0; o < 3; ++o) {
      if (o == c || !cleared[o] || !anyRowByText(phase, atom, coordinateCarriers(o))) continue;
      atomMembers[o].box->setChecked(true);
      atomMembers[o].combo->show();
    }
  }
  UpdateCodewordLabels();
}

void Tformdata::occupancyRefineClick(int phase, int atom) {
  const RefineMember& mb = atomMembers[kOccupancy];
  const QString own = QStringLiteral("n");
  auto setPartnerFlag = [phase](int j, bool refined) {
    if (phase < 0 || phase >= theAmostra.numFases()) return;
    Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
    if (j < 0 || j >= f.numAtomos()) return;
    f.atomos[static_cast<std::size_t>(j)].setOccupancyRefined(refined ? 1 : 0);
  };

  if (mb.box->isChecked()) {
    tickRefineMember(mb, phase, atom);
    const int j = sameSiteAtom(atom);
    platform::FlagGuard filling(fillingControls);
    if (j >= 0) {
      theCodewords.setCell(theCodewords.rowCount() - 1, CodewordTable::kParameter,
                           QStringLiteral("occ") + QString::number(j));
      setPartnerFlag(j, true);
    }
    // The new row alone refines the occupancies it stands for: an own "n"
    // row of either atom goes (later rows are renumbered), and a pair that
    // one of them shared with a third atom leaves that atom refining its
    // occupancy alone, under the pair's number. Save then writes the pair
    // the boxes show.
    const QString phaseText = QString::number(phase);
    auto isOneOfThem = [&](int k) { return k == atom || (j >= 0 && k == j); };
    const bool changed = yieldToLastRow([&](const CodewordRow& row) -> std::optional<CodewordRow> {
      if (row.phase != phaseText) return std::nullopt;
      bool ok = false;
      const int owner = row.atom.toInt(&ok);
      if (!ok || QString::number(owner) != row.atom) return std::nullopt;
      CodewordRow next = row;
      if (row.parameter == own) {
        if (!isOneOfThem(owner)) return std::nullopt;
        next.parameter.clear();
        return next;
      }
      const std::optional<int> other = occupancyPartnerOf(row.parameter);
      if (!other || (!isOneOfThem(owner) && !isOneOfThem(*other))) return std::nullopt;
      if (isOneOfThem(owner) && isOneOfThem(*other)) {
        next.parameter.clear();
      } else {
        next.atom = QString::number(isOneOfThem(owner) ? *other : owner);
        next.parameter = own;
      }
      return next;
    });
    if (changed) UpdateCodewordLabels();
    if (changed || j >= 0) {
      const int row = theCodewords.rowCount() - 1;
      showMultiplierOfRow(row, CodewordMultiplier(theCodewords.cell(row, CodewordTable::kValue)));
    }
    return;
  }

  mb.codeword->setText(QStringLiteral("00.0000"));
  resetCombo(mb.combo);
  const int j = sameSiteAtom(atom);
  if (j >= 0) {
    const int before = theCodewords.rowCount();
    theCodewords.RemoveRefinedParameter(phase, atom, QStringLiteral("occ") + QString::number(j));
    theCodewords.RemoveRefinedParameter(phase, j, QStringLiteral("occ") + QString::number(atom));
    // The other atom is freed only when it was this pair that refined its
    // occupancy: one refined on its own, or shared with a third atom, stays.
    if (theCodewords.rowCount() < before) {
      platform::FlagGuard filling(fillingControls);
      setPartnerFlag(j, false);
    }
  } else {
    theCodewords.RemoveRefinedParameter(phase, atom, own);
  }
  // When the coordinates changed since the tick, the pair looked for is not
  // the one in the table: every row that still refines this occupancy goes
  // (this atom's own row, or the row of the atom that shares it with this
  // one), and the other atom of a pair is no longer marked refined; else the
  // occupancy would stay refined in the file behind an unticked box.
  const QString phaseText = QString::number(phase);
  const QString atomText = QString::number(atom);
  const QString asPartner = QStringLiteral("occ") + atomText;
  // Every pass removes one row, so this ends.
  for (bool more = true; more;) {
    more = false;
    for (int r = 1; r < theCodewords.rowCount(); ++r) {
      const CodewordRow row = theCodewords.row(r);
      if (row.phase != phaseText) continue;
      const std::optional<int> k = occupancyPartnerOf(row.parameter);
      int other = -1;
      int owner = atom;
      if (row.atom == atomText && (row.parameter == own || k)) {
        other = k ? *k : -1;
      } else if (row.parameter == asPartner) {
        bool ok = false;
        owner = row.atom.toInt(&ok);
        if (!ok || QString::number(owner) != row.atom) continue;
        other = owner;
      } else {
        continue;
      }
      {
        platform::FlagGuard filling(fillingControls);
        if (other != atom) setPartnerFlag(other, false);
      }
      theCodewords.RemoveRefinedParameter(phase, owner, row.parameter);
      more = true;
      break;
    }
  }
  UpdateCodewordLabels();
}

void Tformdata::connectAtomRefineBoxes() {
  for (int i = 0; i < atomMembers.size(); ++i) {
    connect(atomMembers[i].box, &QCheckBox::toggled, this,
            [this, i] { platform::guarded([&] { atomRefineClick(i); }); });
  }
}

void Tformdata::connectPhaseAndAtomRefineBoxes() {
  connectPhaseRefineBoxes();
  connectAtomRefineBoxes();
}

} // namespace quarnel
