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
#include <optional>

#include "editor/core/document.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"


namespace quarnel {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Runs a function when a watched multiplier box loses the keyboard focus.
class FocusOutWatcher : public QObject {
public:
  FocusOutWatcher(QObject* parent, std::function<void()> onFocusOut)
      : QObject(parent), onFocusOut_(std::move(onFocusOut)) {
    setObjectName(QLatin1String(kName));
  }
  static constexpr const char* kName = "multiplierFocusOutWatcher";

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

// The other atom of a shared-occupancy row, named "occ" + its index.
std::optional<int> occupancyPartnerOf(const QString& name) {
  if (!name.startsWith(QLatin1String("occ"))) return std::nullopt;
  bool ok = false;
  const int k = name.mid(3).toInt(&ok);
  if (!ok || k < 0 || QString::number(k) != name.mid(3)) return std::nullopt;
  return k;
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
  showMultiplierOfRow(row, text);
}

// A row can stand for several values (a tie, a shared site): the multiplier
// chosen for one is the multiplier of all, so every box that shows the row's
// number shows it too, and the other atom of a shared site keeps it for when
// it is shown. The file carries the one codeword; opening it again shows the
// same in every box.
void Tformdata::showMultiplierOfRow(int row, const QString& text) {
  for (const QVector<RefineMember>* members : {&globalMembers, &atomMembers, &profileMembers}) {
    for (const RefineMember& other : *members) {
      if (!other.combo || !other.number) continue;
      bool ok = false;
      const int shownNumber = other.number->text().trimmed().toInt(&ok);
      if (ok && (shownNumber == row || shownNumber == -row)) showText(other.combo, text);
    }
  }
  const CodewordRow& owner = theCodewords.row(row);
  const std::optional<int> partner = occupancyPartnerOf(owner.parameter);
  if (!partner) return;
  bool phaseOk = false;
  const int phase = owner.phase.trimmed().toInt(&phaseOk);
  if (!phaseOk || phase < 0 || phase >= theAmostra.numFases()) return;
  Fase& f = theAmostra.fases[static_cast<std::size_t>(phase)];
  if (*partner < 0 || *partner >= f.numAtomos()) return;
  f.atomos[static_cast<std::size_t>(*partner)].setMultiplier(Atomo::rOccupancy, text);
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
      // No inline completion: it would show "0.50" for a typed "0.5" after
      // the edit was reported, a multiplier the codeword never got.
      member.combo->setCompleter(nullptr);
      auto* watcher = new FocusOutWatcher(member.combo, [this, member] {
        platform::guarded([&] { multiplierFocusOut(member); });
      });
      member.combo->installEventFilter(watcher);
      if (member.combo->lineEdit()) member.combo->lineEdit()->installEventFilter(watcher);
    }
  }
}

// The watchers call back into the window: they go before the window's own
// part is destroyed, since the boxes lose the focus while they are torn down.
void Tformdata::disconnectMultiplierBoxes() {
  for (const QVector<RefineMember>* members : {&globalMembers, &atomMembers, &profileMembers})
    for (const RefineMember& member : *members)
      if (member.combo) {
        member.combo->disconnect(this);
        if (member.combo->lineEdit()) member.combo->lineEdit()->disconnect(this);
        qDeleteAll(member.combo->findChildren<QObject*>(QLatin1String(FocusOutWatcher::kName),
                                                        Qt::FindDirectChildrenOnly));
      }
}

} // namespace quarnel
