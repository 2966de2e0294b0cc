// The multiplier boxes beside every refinable value: a multiplier picked or
// typed there rewrites the multiplier part of that parameter's codeword in
// place, keeping its number. Only a text of the codeword's own multiplier form
// (one digit, ".", two digits) reaches the codeword; while a typed text is
// half-done or no multiplier at all the codeword keeps the multiplier it has,
// and when the box loses focus with such a text it shows that multiplier again.
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "editor/core/document.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"

namespace quarnel {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Runs a function when a watched widget loses the keyboard focus.
class FocusOutWatcher : public QObject {
public:
  FocusOutWatcher(QObject* parent, std::function<void()> onFocusOut)
      : QObject(parent), onFocusOut_(std::move(onFocusOut)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) onFocusOut_();
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> onFocusOut_;
};

// The row a number label names, or 0 when it names none of rows 1..MAXS.
// A negative label (the partner of a shared occupancy) names the row of the
// other atom; `shared` tells the caller so.
int rowOfLabel(const QLabel* number, bool* shared = nullptr) {
  bool ok = false;
  int row = number->text().trimmed().toInt(&ok);
  if (!ok) return 0;
  if (shared) *shared = row < 0;
  if (row < 0) row = -row;
  int maxs = 0;
  try {
    maxs = theCodewords.maxs();
  } catch (const ConvertError&) {
    return 0;
  }
  if (row < 1 || row > maxs || row >= theCodewords.rowCount()) return 0;
  return row;
}

void showText(QComboBox* combo, const QString& text) {
  const QSignalBlocker quiet(combo);
  combo->setCurrentText(text);
}

} // namespace

bool IsMultiplierText(const QString& text) {
  return text.size() == 4 && isDigit(text[0]) && text[1] == QLatin1Char('.') && isDigit(text[2]) &&
         isDigit(text[3]);
}

void Tformdata::multiplierChange(const RefineMember& member) {
  const QString text = member.combo->currentText();
  if (!IsMultiplierText(text)) return;
  // A label without a number: the conversion error of the number, as for every
  // text that is no integer.
  const int number = StrToInt(member.number->text());
  bool shared = false;
  const int row = rowOfLabel(member.number, &shared);
  if (row == 0) return; // a stale label names no row: nothing outside the table is written
  if (shared) {
    // The row belongs to the other atom of the shared site; its multiplier is
    // chosen there. Show the one that applies.
    showText(member.combo, CodewordMultiplier(theCodewords.cell(row, CodewordTable::kValue)));
    return;
  }
  theCodewords.setCell(row, CodewordTable::kValue, QString::number(number) + text);
}

void Tformdata::multiplierFocusOut(const RefineMember& member) {
  if (IsMultiplierText(member.combo->currentText())) return;
  const int row = rowOfLabel(member.number);
  showText(member.combo,
           row ? CodewordMultiplier(theCodewords.cell(row, CodewordTable::kValue))
               : QStringLiteral("1.00"));
}

void Tformdata::connectMultiplierBoxes() {
  for (const QVector<RefineMember>* members : {&globalMembers, &atomMembers, &profileMembers}) {
    for (const RefineMember& member : *members) {
      if (!member.combo || !member.number) continue;
      auto change = [this, member] { platform::guarded([&] { multiplierChange(member); }); };
      connect(member.combo, &QComboBox::textActivated, this, change);
      if (QLineEdit* typing = member.combo->lineEdit())
        connect(typing, &QLineEdit::textEdited, this, change);
      auto* watcher = new FocusOutWatcher(member.combo, [this, member] {
        platform::guarded([&] { multiplierFocusOut(member); });
      });
      member.combo->installEventFilter(watcher);
      if (member.combo->lineEdit()) member.combo->lineEdit()->installEventFilter(watcher);
    }
  }
}

} // namespace quarnel
