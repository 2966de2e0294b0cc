// The refined-parameter numbers beside the Refine boxes, recomputed from the
// codeword table in one pass.
#include <QLabel>
#include <QListWidget>

#include <charconv>
#include <optional>

#include "editor/core/document.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"

namespace quarnel {

namespace {

// An index cell as a whole number: an empty cell counts as -1 (as the table's
// own lookup reads it); any other text that is not a decimal integer gives
// nothing, so that a row with a malformed cell matches no parameter.
std::optional<int> indexOf(const QString& cell) {
  const QString t = cell.trimmed();
  if (t.isEmpty()) return -1;
  const QByteArray bytes = t.toLatin1();
  int value = 0;
  const auto [end, ec] = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), value);
  if (ec != std::errc() || end != bytes.constData() + bytes.size()) return std::nullopt;
  return value;
}

// The number of a codeword; a cell that holds no readable codeword counts as
// not refined rather than ending the refresh.
int numberOf(const QString& codeword) {
  try {
    return CodewordNumber(codeword);
  } catch (const EditorError&) {
    return 0;
  }
}

// The rows the refresh may read: 1..MAXS, and never past the table's end.
int lastRow() {
  const std::optional<int> maxs = indexOf(theCodewords.maxsText());
  const int last = maxs ? *maxs : 0;
  return std::min(last, theCodewords.rowCount() - 1);
}

// Number of the first row of (phase, atom) whose parameter is `name`, taken
// from its codeword; 0 when there is none.
int numberFor(int phase, int atom, const QString& name) {
  const int last = lastRow();
  for (int r = 1; r <= last; ++r) {
    const CodewordRow& row = theCodewords.row(r);
    if (row.parameter != name) continue;
    if (indexOf(row.phase) != phase || indexOf(row.atom) != atom) continue;
    return numberOf(row.value);
  }
  return 0;
}

QString numberText(int number) { return number == 0 ? QString() : QString::number(number); }

// The first of the names with a row gives the label its number.
void showNumber(QLabel* label, int phase, int atom, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (const int number = numberFor(phase, atom, QString::fromLatin1(name))) {
      label->setText(numberText(number));
      return;
    }
  }
  label->clear();
}

int selectedRow(const QListWidget* list) {
  const QList<QListWidgetItem*> items = list->selectedItems();
  return items.isEmpty() ? -1 : list->row(items.first());
}

} // namespace

void Tformdata::UpdateCodewordLabels() {
  // Global parameters.
  for (const RefineMember& mb : globalMembers)
    showNumber(mb.number, -1, -1, {mb.name.toLatin1().constData()});

  // The atom shown on page "Phases".
  const int phase = selectedRow(ListBox1);
  const int atom = selectedRow(ListBox2);
  if (phase < 0 || atom < 0) {
    for (const RefineMember& mb : atomMembers) mb.number->clear();
  } else {
    // Coordinates tied to each other share one row under the tie's name.
    showNumber(Label161, phase, atom, {"x", "x y", "x y z", "x z"});
    showNumber(Label162, phase, atom, {"y", "x y", "x y z", "y z"});
    showNumber(Label163, phase, atom, {"z", "x z", "x y z", "y z"});
    showNumber(Label199, phase, atom, {"b0"});
    showNumber(Label200, phase, atom, {"n"});
    // Shared occupancy: the atom owning a row "occ<k>" shows its number, and
    // atom k of the same phase the same number with the opposite sign. The
    // last matching row decides; a row whose cells are not numbers matches
    // nothing.
    const QString partnerName = QStringLiteral("occ") + QString::number(atom);
    const int last = lastRow();
    for (int r = 1; r <= last; ++r) {
      const CodewordRow& row = theCodewords.row(r);
      if (indexOf(row.phase) != phase) continue;
      const int number = numberOf(row.value);
      if (row.parameter == partnerName) Label200->setText(numberText(-number));
      if (indexOf(row.atom) == atom && row.parameter.startsWith(QLatin1String("occ")))
        Label200->setText(numberText(number));
    }
    showNumber(Label73, phase, atom, {"b11"});
    showNumber(Label75, phase, atom, {"b22"});
    showNumber(Label195, phase, atom, {"b33"});
    showNumber(Label196, phase, atom, {"b12"});
    showNumber(Label197, phase, atom, {"b13"});
    showNumber(Label198, phase, atom, {"b23"});
  }

  // The phase chosen on page "Phase parameters"; with none chosen the labels
  // keep what they show.
  const int p = profilePhaseIndex;
  if (p < 0) return;
  showNumber(Label103, p, -1, {"sf"});
  showNumber(Label164, p, -1, {"q"});
  showNumber(Label166, p, -1, {"u"});
  showNumber(Label167, p, -1, {"v"});
  showNumber(Label168, p, -1, {"w"});
  showNumber(Label169, p, -1, {"z"});
  showNumber(Label170, p, -1, {"x"});
  showNumber(Label171, p, -1, {"y"});
  showNumber(Label172, p, -1, {"ct"});
  showNumber(Label181, p, -1, {"ap"});
  showNumber(Label182, p, -1, {"nal"});
  showNumber(Label183, p, -1, {"nbl"});
  showNumber(Label184, p, -1, {"ncl"});
  showNumber(Label179, p, -1, {"g1"});
  showNumber(Label180, p, -1, {"g2"});
  showNumber(Label185, p, -1, {"nah"});
  showNumber(Label186, p, -1, {"nbh"});
  showNumber(Label187, p, -1, {"nch"});
  showNumber(Label188, p, -1, {"sp7"});
  // Cell lengths and angles tied to each other share one row.
  showNumber(Label173, p, -1, {"a", "a b g", "a b c", "a b", "a b c t"});
  showNumber(Label174, p, -1, {"b", "a b g", "a b c", "a b", "a b c t"});
  showNumber(Label175, p, -1, {"c", "a b c", "a b c t"});
  showNumber(Label176, p, -1, {"alpha"});
  showNumber(Label177, p, -1, {"beta"});
  showNumber(Label178, p, -1, {"gamma", "a b g"});
}

} // namespace quarnel
