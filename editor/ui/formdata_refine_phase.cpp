// The Refine boxes of page "Phase parameters": a click stores the box's state
// in the refine flag of the chosen phase and adds or removes that phase's
// codeword row. Cell lengths whose texts (and angles) make them equal by
// symmetry are refined together under one number, in one row named after the
// tie ("a b", "a b c", "a b g", "a b c t"); the texts are compared exactly as
// they stand, without reading them as numbers. A new row takes the place of
// the rows that refined its values before, so each value is refined once.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

#include "editor/core/document.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/refine_rows.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"

namespace quarnel {

namespace {

// Places of the cell values among the phase's refinable values (the order of
// the page, which is also the order of the phase's refine flags).
constexpr int kCellA = Fase::fCellA;
constexpr int kCellB = Fase::fCellB;
constexpr int kCellC = Fase::fCellC;
constexpr int kCellGamma = Fase::fCellGamma;

struct CellTie {
  QString name;             // empty: no tie
  std::vector<int> members; // every value the tied row stands for
};

bool isRightAngle(const QString& t) {
  return t == QLatin1String("90.0000") || t == QLatin1String("90.000");
}

bool isHexagonalAngle(const QString& t) {
  return t == QLatin1String("120.0000") || t == QLatin1String("120.000");
}

// The values a row of this name stands for, or just `own` for a plain name.
std::vector<int> membersOfName(const QString& name, int own) {
  if (name == QLatin1String("a b g")) return {kCellA, kCellB, kCellGamma};
  if (name == QLatin1String("a b c") || name == QLatin1String("a b c t"))
    return {kCellA, kCellB, kCellC};
  if (name == QLatin1String("a b")) return {kCellA, kCellB};
  return {own};
}

// Names of the rows that can carry value `member`, in the order the number
// labels try them.
QStringList carrierNames(const QString& own, int member) {
  switch (member) {
  case kCellA:
  case kCellB:
    return {own, QStringLiteral("a b g"), QStringLiteral("a b c"), QStringLiteral("a b"),
            QStringLiteral("a b c t")};
  case kCellC:
    return {own, QStringLiteral("a b c"), QStringLiteral("a b c t")};
  case kCellGamma:
    return {own, QStringLiteral("a b g")};
  default:
    return {own};
  }
}

// The cell values a row of this name refines; empty for a name that is no
// cell length, gamma or tie of them.
std::vector<int> cellValuesOf(const QString& name) {
  if (name == QLatin1String("a")) return {kCellA};
  if (name == QLatin1String("b")) return {kCellB};
  if (name == QLatin1String("c")) return {kCellC};
  if (name == QLatin1String("gamma")) return {kCellGamma};
  if (name == QLatin1String("a b") || name == QLatin1String("a b g") ||
      name == QLatin1String("a b c") || name == QLatin1String("a b c t"))
    return membersOfName(name, -1);
  return {};
}

// The name of a row that refines exactly `values`, empty when no row name
// stands for them.
QString cellNameOf(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  if (values.size() == 1) {
    switch (values.front()) {
    case kCellA: return QStringLiteral("a");
    case kCellB: return QStringLiteral("b");
    case kCellC: return QStringLiteral("c");
    case kCellGamma: return QStringLiteral("gamma");
    default: return {};
    }
  }
  if (values == std::vector<int>{kCellA, kCellB}) return QStringLiteral("a b");
  return {};
}

bool contains(const std::vector<int>& values, int v) {
  return std::find(values.begin(), values.end(), v) != values.end();
}

// The tie that the cell texts shown now give the box of `member` (a, b or c).
CellTie cellTieFor(const Tformdata& w, int member) {
  const QString ta = w.a->text(), tb = w.Edit8->text(), tc = w.Edit9->text();
  const QString al = w.alpha->text(), be = w.beta->text(), ga = w.gamma->text();
  const bool rightAngles = isRightAngle(al) && isRightAngle(be) && isRightAngle(ga);
  auto tie = [](const char* name) {
    const QString n = QString::fromLatin1(name);
    return CellTie{n, membersOfName(n, -1)};
  };
  const bool abg = tb == ta && tc != ta && isHexagonalAngle(ga);
  const bool abc = tb == ta && tc == ta && rightAngles;
  const bool ab = tb == ta && tc != ta && rightAngles;
  const bool abct = tb == ta && tc == ta && be == al && ga == al &&
                    al != QLatin1String("90.000") && al != QLatin1String("90.0000") &&
                    al != QLatin1String("90.00");
  if (member == kCellC) {
    if (abc) return tie("a b c");
    if (abct) return tie("a b c t");
    return {};
  }
  if (abg) return tie("a b g");
  if (abc) return tie("a b c");
  if (ab) return tie("a b");
  if (abct) return tie("a b c t");
  return {};
}

} // namespace

void Tformdata::profileRefineClick(int member) {
  if (fillingControls) return;
  const int p = profilePhaseIndex;
  if (p < 0 || p >= theAmostra.numFases()) return;
  const RefineMember& mb = profileMembers[member];
  const bool ticked = mb.box->isChecked();
  auto phase = [p]() -> Fase& { return theAmostra.fases[static_cast<std::size_t>(p)]; };
  {
    platform::FlagGuard filling(fillingControls);
    phase().setFlag(member, ticked ? 1 : 0);
    const QSignalBlocker quiet(mb.combo);
    mb.combo->setCurrentText(QStringLiteral("1.00"));
  }
  // Numbering is always automatic; without the check mark only the flag moves.
  if (!menautocode->isChecked()) return;

  const bool cellLength = member == kCellA || member == kCellB || member == kCellC;
  if (ticked) {
    theCodewords.AddRefinedParameter(p, -1, mb.name);
    mb.combo->setEnabled(true);
    mb.number->setText(
        QString::number(CodewordNumber(theCodewords.FindCodeword(p, -1, mb.name, 4))));
    if (!cellLength && member != kCellGamma) return;
    const CellTie tie = cellLength ? cellTieFor(*this, member) : CellTie{};
    const std::vector<int> values = tie.name.isEmpty() ? std::vector<int>{member} : tie.members;
    platform::FlagGuard filling(fillingControls);
    const int last = theCodewords.rowCount() - 1;
    if (!tie.name.isEmpty()) {
      // The row just appended stands for every value of the tie; it keeps
      // its number and codeword.
      theCodewords.setCell(last, CodewordTable::kParameter, tie.name);
      for (int other : tie.members) {
        if (other == member) continue;
        const RefineMember& o = profileMembers[other];
        o.number->setText(mb.number->text());
        o.box->setChecked(true);
        phase().setFlag(other, 1);
        o.combo->setEnabled(true);
      }
    }
    // Each value of the new row is refined by it alone: a partner's own row
    // goes (later rows are renumbered), a tie that also held another value
    // keeps refining that one under its number. The file then carries the
    // tie the boxes show, and reading it gives the same rows back.
    const QString phaseText = QString::number(p);
    std::vector<int> freed;
    const bool changed = yieldToLastRow([&](const CodewordRow& row) -> std::optional<CodewordRow> {
      if (row.phase != phaseText || row.atom != QLatin1String("-1")) return std::nullopt;
      const std::vector<int> had = cellValuesOf(row.parameter);
      if (std::none_of(had.begin(), had.end(), [&](int v) { return contains(values, v); }))
        return std::nullopt;
      std::vector<int> left;
      for (int v : had)
        if (!contains(values, v)) left.push_back(v);
      CodewordRow next = row;
      next.parameter = cellNameOf(left);
      if (next.parameter.isEmpty()) freed.insert(freed.end(), left.begin(), left.end());
      return next;
    });
    // A value whose row went with nothing left to refine it is free again.
    for (int other : freed) {
      if (anyRowByText(p, -1, carrierNames(profileMembers[other].name, other))) continue;
      const RefineMember& o = profileMembers[other];
      o.number->clear();
      o.box->setChecked(false);
      phase().setFlag(other, 0);
      o.combo->setEnabled(false);
    }
    if (changed) UpdateCodewordLabels();
    if (changed || !tie.name.isEmpty()) {
      const int row = theCodewords.rowCount() - 1;
      showMultiplierOfRow(row, CodewordMultiplier(theCodewords.cell(row, CodewordTable::kValue)));
    }
    return;
  }

  mb.codeword->setText(QStringLiteral("00.0000"));
  mb.combo->setEnabled(false);
  QString name = mb.name;
  std::vector<int> covered{member};
  if (cellLength) {
    const CellTie tie = cellTieFor(*this, member);
    if (!tie.name.isEmpty()) {
      name = tie.name;
      covered = tie.members;
    }
  }
  // The row the texts name now goes, with its partners. When the texts
  // changed since the tick, or the value came to be refined twice, other rows
  // may still refine this value: they go too, with the values they tie, or
  // the value would stay refined in the file behind an unticked box.
  {
    platform::FlagGuard filling(fillingControls);
    std::vector<int> partners;
    auto removeRow = [&](const QString& rowName, const std::vector<int>& members) {
      for (int other : members) {
        if (other == member) continue;
        const RefineMember& o = profileMembers[other];
        o.number->clear();
        o.box->setChecked(false);
        phase().setFlag(other, 0);
        o.combo->setEnabled(false);
        partners.push_back(other);
      }
      theCodewords.RemoveRefinedParameter(p, -1, rowName);
    };
    removeRow(name, covered);
    const QStringList carriers = carrierNames(mb.name, member);
    // Every pass removes one row, so this ends.
    for (bool more = true; more;) {
      more = false;
      for (const QString& carrier : carriers) {
        if (findRowByText(p, -1, carrier) == 0) continue;
        removeRow(carrier, membersOfName(carrier, member));
        more = true;
        break;
      }
    }
    // A partner that still has a row of its own stays refined: its box,
    // flag and combo show what the file will carry.
    for (int other : partners) {
      if (!anyRowByText(p, -1, carrierNames(profileMembers[other].name, other))) continue;
      const RefineMember& o = profileMembers[other];
      o.box->setChecked(true);
      phase().setFlag(other, 1);
      o.combo->setEnabled(true);
    }
  }
  UpdateCodewordLabels();
}

void Tformdata::connectPhaseRefineBoxes() {
  for (int i = 0; i < profileMembers.size(); ++i) {
    connect(profileMembers[i].box, &QCheckBox::toggled, this,
            [this, i] { platform::guarded([&] { profileRefineClick(i); }); });
  }
}

} // namespace quarnel
