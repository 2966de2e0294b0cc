// Page "Optional Parameters" of the main window: the editors of the excluded
// regions, the background points and the scattering sets.
//
// Everything entered here lives in the page's grids and counts, in the form the
// ICF writer composes from and the ICF reader fills:
//   - StringGrid3 (regions) and StringGrid1 (points): a title row, one row per
//     entry, and always one empty last row into which the next entry goes;
//     excludedRegionCount and backgroundPointCount count the entries;
//   - scat2: row k - 1 holds set k (mode "1" coefficients / "0" pairs, symbol,
//     f' or b, f'', atomic weight, A1..A4, B1..B4, C); Label28 is the number of
//     sets, Label30 the number of the set being edited ("0": none);
//   - datascat: one row per (Posi, Scat) pair of any set (set number, Posi,
//     Scat) in entry order, and always one empty last row;
//   - StringGrid2: the pairs of the set being edited, shown from datascat.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "editor/core/icf_writer.h"
#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "editor/ui/grid_cells.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/radio_group.h"

namespace quarnel {

namespace {

void clearRow(QTableWidget* grid, int row) {
  for (int col = 0; col < grid->columnCount(); ++col) setCell(grid, row, col, QString());
}

// Puts an entry into the empty last row of a grid and appends a new empty row.
void appendEntry(QTableWidget* grid, const QStringList& cells) {
  const int last = grid->rowCount() - 1;
  for (int col = 0; col < cells.size(); ++col) setCell(grid, last, col, cells[col]);
  grid->setRowCount(last + 2);
  clearRow(grid, last + 1);
}

// Drops the last entry of a grid that ends with an empty row: the grid loses
// its last row and the new last row (the former last entry) is emptied.
void dropLastEntry(QTableWidget* grid) {
  grid->setRowCount(grid->rowCount() - 1);
  clearRow(grid, grid->rowCount() - 1);
}

void setHeader(QTableWidget* grid, const QString& first, const QString& second) {
  setCell(grid, 0, 0, first);
  setCell(grid, 0, 1, second);
}

// A count label's number; a text that is no number counts as 0.
int labelNumber(const QLabel* label) {
  bool ok = false;
  const int n = label->text().toInt(&ok);
  return ok ? n : 0;
}

void enableAll(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

bool isNumberText(const QString& t) {
  try {
    StrToFloatDot(t);
    return true;
  } catch (const ConvertError&) {
    return false;
  }
}

// The text an entry goes into its grid with: a decimal comma becomes a point
// and a number without a point gets one at its end ("2,5" gives "2.5", "10"
// gives "10."), before its exponent when it has one ("1E-3" gives "1.E-3").
// An entry that is then no number is refused with a message naming it, and
// the caller adds nothing.
QString entryNumber(const QLineEdit* edit, const char* caption) {
  const QString typed = edit->text();
  const QString converted = ToICFDecimal(typed);
  if (isNumberText(converted)) return converted;
  const QString beforeExponent = IcfRealText(typed);
  if (!beforeExponent.isEmpty() && isNumberText(beforeExponent)) return beforeExponent;
  const QString what = QString::fromUtf8(caption);
  if (typed.trimmed().isEmpty())
    throw EditorError(QStringLiteral("%1: no number was entered. Nothing was added.").arg(what));
  throw EditorError(
      QStringLiteral("%1: \"%2\" is not a number. Nothing was added.").arg(what, typed));
}

} // namespace

// ---- excluded regions -------------------------------------------------------------------

void Tformdata::Button18Click() {
  if (excludedRegionCount == std::numeric_limits<std::int16_t>::max())
    throw std::runtime_error("No more excluded regions can be added.");
  const QString low = entryNumber(alow, "Low angle bound");
  const QString high = entryNumber(ahigh, "High angle bound");
  // The second region brings the grid's scroll bar.
  if (StringGrid3->rowCount() == 3) setGridWidth(StringGrid3, kRegionGridWideWidth);
  ++excludedRegionCount;
  setHeader(StringGrid3, QStringLiteral("LO"), QStringLiteral("HI"));
  appendEntry(StringGrid3, {low, high});
  Button21->setEnabled(true);
}

void Tformdata::Button21Click() {
  // Always the last region. A grid without an entry row is never cut into its
  // title row.
  if (excludedRegionCount <= 0 || StringGrid3->rowCount() <= 2) return;
  --excludedRegionCount;
  dropLastEntry(StringGrid3);
  if (excludedRegionCount == 0) {
    setHeader(StringGrid3, QString(), QString());
    Button21->setEnabled(false);
  }
  if (StringGrid3->rowCount() == 3) setGridWidth(StringGrid3, kRegionGridWidth);
}

// ---- background points ------------------------------------------------------------------

void Tformdata::Button2Click() {
  const QString position = entryNumber(pos, "Position in degrees 2Ø");
  const QString counts = entryNumber(bck, "Background counts at this position");
  ++backgroundPointCount;
  setHeader(StringGrid1, QStringLiteral("Position"), QStringLiteral("Intensity"));
  appendEntry(StringGrid1, {position, counts});
  Button4->setEnabled(true);
  if (StringGrid1->rowCount() > 2) setGridWidth(StringGrid1, kPointGridAddedWidth);
}

void Tformdata::Button4Click() {
  if (backgroundPointCount <= 0 || StringGrid1->rowCount() <= 2) return;
  --backgroundPointCount;
  dropLastEntry(StringGrid1);
  if (backgroundPointCount == 0) {
    setHeader(StringGrid1, QString(), QString());
    Button4->setEnabled(false);
  }
  if (StringGrid1->rowCount() == 3) setGridWidth(StringGrid1, kPointGridRemovedWidth);
}

// ---- scattering sets --------------------------------------------------------------------

namespace {
bool isXrayJob(const platform::RadioGroup* jobType) {
  const int job = jobType->itemIndex();
  return job != 1 && job != 3;
}
} // namespace

std::array<QLineEdit*, 9> Tformdata::scatteringCoefficientEdits() const {
  // In the columns' order of the set table: A1..A4, B1..B4, C.
  return {a1, a2, a3, a4, b1, b2, b3, b4, c};
}

void Tformdata::storeScatteringSet() {
  if (Label28->text() == QStringLiteral("0") || Label30->text() == QStringLiteral("0")) return;
  const int row = labelNumber(Label30) - 1;
  if (row < 0 || row >= scat2->rowCount()) return;
  setCell(scat2, row, 0, RadioButton2->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  const QLineEdit* own[] = {nam, dfp, dfpp, aw};
  for (int k = 0; k < 4; ++k) setCell(scat2, row, 1 + k, own[k]->text());
  const auto coefficients = scatteringCoefficientEdits();
  for (int k = 0; k < 9; ++k) setCell(scat2, row, 5 + k, coefficients[k]->text());
}

void Tformdata::enableScatteringSetInputs(bool enabled) {
  const bool xray = enabled && isXrayJob(optjobtyp);
  enableAll({Label31, Label32, Label34, nam, dfp, aw}, enabled);
  // f'' and the choice of coefficients or pairs exist for X-ray jobs only.
  enableAll({Label33, dfpp, RadioButton1, RadioButton2}, xray);
}

void Tformdata::RadioButton1Click() {
  const bool xray = isXrayJob(optjobtyp);
  const bool coefficients = RadioButton1->isChecked();
  enableAll({a1, a2, a3, a4, b1, b2, b3, b4, c, Label35, Label36, Label37, Label38, Label39,
             Label40, Label41, Label42, Label43},
            xray && coefficients);
  enableAll({StringGrid2, Label44, Label45, Label46, Label47, posi, scat, Button5},
            xray && !coefficients);
  // "Remove" only while the table shows a pair above its empty last row.
  Button6->setEnabled(xray && !coefficients && StringGrid2->rowCount() > 2);
}

void Tformdata::showScatteringSet(int number) {
  if (number < 1 || number > scat2->rowCount()) return;
  const QString key = QString::number(number);
  Label30->setText(key);

  // The set's pairs, in the order they were entered.
  StringGrid2->setRowCount(2);
  clearRow(StringGrid2, 1);
  bool anyPair = false;
  for (int r = 0; r < datascat->rowCount() - 1; ++r) {
    if (cellText(datascat, r, 0) != key) continue;
    appendEntry(StringGrid2, {cellText(datascat, r, 1), cellText(datascat, r, 2)});
    anyPair = true;
  }
  if (anyPair)
    setHeader(StringGrid2, QStringLiteral("Position"), QStringLiteral("f"));
  else
    setHeader(StringGrid2, QString(), QString());

  const int row = number - 1;
  QLineEdit* own[] = {nam, dfp, dfpp, aw};
  for (int k = 0; k < 4; ++k) own[k]->setText(cellText(scat2, row, 1 + k));
  const auto coefficients = scatteringCoefficientEdits();
  for (int k = 0; k < 9; ++k) coefficients[k]->setText(cellText(scat2, row, 5 + k));
  // Choosing a radio button from code runs its handler only when the choice
  // changes: run it once in any case.
  (cellText(scat2, row, 0) == QStringLiteral("1") ? RadioButton1 : RadioButton2)->setChecked(true);
  RadioButton1Click();
}

// Back to the state of a page without sets: nothing is being edited and
// nothing of the set editor but "Add Scatterer" can be used.
void Tformdata::clearScatteringEditor() {
  Label30->setText(QStringLiteral("0"));
  StringGrid2->setRowCount(2);
  clearRow(StringGrid2, 0);
  clearRow(StringGrid2, 1);
  enableScatteringSetInputs(false);
  enableAll({a1, a2, a3, a4, b1, b2, b3, b4, c, Label35, Label36, Label37, Label38, Label39,
             Label40, Label41, Label42, Label43, StringGrid2, Label44, Label45, Label46,
             Label47, posi, scat, Button5, Button6, Button22},
            false);
}

void Tformdata::setScatterBar(int minimum, int maximum, int position) {
  const platform::FlagGuard quiet(scatterBarActive, false);
  ScrollBar1->setRange(minimum, maximum);
  ScrollBar1->setValue(position);
}

void Tformdata::Button1Click() {
  const int sets = labelNumber(Label28);
  if (Label28->text() != QStringLiteral("0"))
    scat2->setRowCount(std::max(scat2->rowCount(), sets + 1));
  Button22->setEnabled(true);
  Button5->setEnabled(isXrayJob(optjobtyp));
  Button6->setEnabled(false);
  StringGrid2->setRowCount(2);
  clearRow(StringGrid2, 0);
  clearRow(StringGrid2, 1);
  storeScatteringSet();
  setScatterBar(1, sets + 1, sets + 1);
  Label28->setText(QString::number(sets + 1));
  Label30->setText(Label28->text());
  // The new set starts as a copy of the one shown; it reaches its row at the
  // next store, and the writer takes it from the edits until then.
  enableScatteringSetInputs(true);
}

void Tformdata::Button22Click() {
  const int sets = labelNumber(Label28);
  const int removed = labelNumber(Label30);
  if (sets <= 0 || removed < 1 || removed > sets || removed > scat2->rowCount()) return;

  // Later sets move up one row and one number, in the set table and in the
  // pair store; the removed set's pairs go with it.
  for (int row = removed - 1; row + 1 < scat2->rowCount(); ++row)
    for (int col = 0; col < scat2->columnCount(); ++col)
      setCell(scat2, row, col, cellText(scat2, row + 1, col));
  if (scat2->rowCount() > 1) scat2->setRowCount(scat2->rowCount() - 1);
  for (int r = datascat->rowCount() - 2; r >= 0; --r) {
    bool ok = false;
    const int number = cellText(datascat, r, 0).toInt(&ok);
    if (!ok) continue;
    if (number == removed)
      datascat->removeRow(r);
    else if (number > removed)
      setCell(datascat, r, 0, QString::number(number - 1));
  }

  const int left = sets - 1;
  Label28->setText(QString::number(left));
  if (left == 0) {
    setScatterBar(0, 0, 0);
    clearScatteringEditor();
    return;
  }
  // The set that took the removed one's number is shown (the new last set
  // when the last one was removed).
  const int shown = std::min(removed, left);
  setScatterBar(1, left, shown);
  showScatteringSet(shown);
}

void Tformdata::ScrollBar1Change() {
  if (!scatterBarActive) return;
  storeScatteringSet();
  showScatteringSet(ScrollBar1->value());
}

void Tformdata::Button5Click() {
  if (labelNumber(Label30) < 1) return; // no set being edited: the pair would belong to none
  const QString p = entryNumber(posi, "Posi");
  const QString s = entryNumber(scat, "Scat");
  // The third pair brings the table's scroll bar.
  if (StringGrid2->rowCount() == 4) setGridWidth(StringGrid2, kPairGridWideWidth);
  setHeader(StringGrid2, QStringLiteral("Position"), QStringLiteral("f"));
  appendEntry(StringGrid2, {p, s});
  appendEntry(datascat, {Label30->text(), p, s});
  Button6->setEnabled(true);
}

void Tformdata::Button6Click() {
  // The last pair of the set being edited; a table without a pair keeps its
  // title row and its empty entry row.
  if (StringGrid2->rowCount() <= 2) return;
  dropLastEntry(StringGrid2);
  if (StringGrid2->rowCount() <= 2) {
    setHeader(StringGrid2, QString(), QString());
    Button6->setEnabled(false);
  }
  if (StringGrid2->rowCount() == 4) setGridWidth(StringGrid2, kPairGridWidth);
  for (int r = datascat->rowCount() - 2; r >= 0; --r) {
    if (cellText(datascat, r, 0) == Label30->text()) {
      datascat->removeRow(r);
      break;
    }
  }
}

void Tformdata::showScatteringSetsAfterRead() {
  const int sets = labelNumber(Label28);
  if (sets < 1 || sets > scat2->rowCount()) {
    clearScatteringEditor();
    return;
  }
  // The first set is shown and can be edited, as after choosing it.
  Button22->setEnabled(true);
  enableScatteringSetInputs(true);
  setScatterBar(1, sets, 1);
  showScatteringSet(1);
}

// ---- wiring -----------------------------------------------------------------------------

void Tformdata::connectOptionalPage() {
  // The counts belong to the window's grids, which start without entries.
  excludedRegionCount = 0;
  backgroundPointCount = 0;
  scatterBarActive = true;

  auto on = [this](void (Tformdata::*handler)()) {
    return [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); };
  };
  connect(Button18, &QPushButton::clicked, this, on(&Tformdata::Button18Click));
  connect(Button21, &QPushButton::clicked, this, on(&Tformdata::Button21Click));
  connect(Button2, &QPushButton::clicked, this, on(&Tformdata::Button2Click));
  connect(Button4, &QPushButton::clicked, this, on(&Tformdata::Button4Click));
  connect(Button1, &QPushButton::clicked, this, on(&Tformdata::Button1Click));
  connect(Button22, &QPushButton::clicked, this, on(&Tformdata::Button22Click));
  connect(Button5, &QPushButton::clicked, this, on(&Tformdata::Button5Click));
  connect(Button6, &QPushButton::clicked, this, on(&Tformdata::Button6Click));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, on(&Tformdata::ScrollBar1Change));
  // One handler for both buttons; it only reads which one is chosen.
  connect(RadioButton1, &QRadioButton::toggled, this, on(&Tformdata::RadioButton1Click));
  connect(RadioButton2, &QRadioButton::toggled, this, on(&Tformdata::RadioButton1Click));
}

} // namespace quarnel
