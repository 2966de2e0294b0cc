#include "editor/core/codeword_table.h"

#include "editor/core/text_convert.h"

#include <stdexcept>

namespace {

// An empty Phase or Atom cell stands for "no phase" / "no atom".
int indexCell(const QString& cell) {
  return cell.isEmpty() ? -1 : StrToInt(cell);
}

// Multiplier of a row that moves up one place. A multiplier typed with a
// decimal comma ("20,50", from a multiplier box) moves with its row as one
// with a point does, instead of turning into 0.00.
QString movedMultiplier(const QString& value) {
  if (!value.contains(u'.') && value.contains(u','))
    return SubText(value, PosOf(QChar(u','), value) - 1, 4);
  return CodewordMultiplier(value);
}

} // namespace

CodewordTable::CodewordTable() : rows_(1), maxs_(QStringLiteral("0")) {}

const CodewordRow& CodewordTable::row(int r) const {
  if (r < 0 || r >= rowCount()) throw std::out_of_range("CodewordTable::row: no such row");
  return rows_[static_cast<std::size_t>(r)];
}

QString CodewordTable::cell(int r, int column) const {
  const CodewordRow& x = row(r);
  switch (column) {
    case kPhase: return x.phase;
    case kAtom: return x.atom;
    case kParameter: return x.parameter;
    case kValue: return x.value;
    default: throw std::out_of_range("CodewordTable::cell: no such column");
  }
}

void CodewordTable::setCell(int r, int column, const QString& text) {
  CodewordRow x = row(r);
  switch (column) {
    case kPhase: x.phase = text; break;
    case kAtom: x.atom = text; break;
    case kParameter: x.parameter = text; break;
    case kValue: x.value = text; break;
    default: throw std::out_of_range("CodewordTable::setCell: no such column");
  }
  setRow(r, x);
}

void CodewordTable::setRow(int r, const CodewordRow& x) {
  if (r < 0 || r >= rowCount()) throw std::out_of_range("CodewordTable::setRow: no such row");
  rows_[static_cast<std::size_t>(r)] = x;
  changed();
}

void CodewordTable::appendRow(const CodewordRow& x) {
  rows_.push_back(x);
  changed();
}

void CodewordTable::cutToTitleRow() {
  rows_.resize(1);
  maxs_ = QStringLiteral("0");
  changed();
}

void CodewordTable::writeTitles() {
  rows_[0] = CodewordRow{QStringLiteral("Phase"), QStringLiteral("Atom"),
                         QStringLiteral("Parameter"), QStringLiteral("Value")};
  changed();
}

void CodewordTable::setMaxsText(const QString& text) {
  maxs_ = text;
  changed();
}

int CodewordTable::maxs() const { return StrToInt(maxs_); }

int CodewordTable::FindRow(int phase, int atom, const QString& name) const {
  const int last = std::min(maxs(), rowCount() - 1);
  for (int r = 1; r <= last; ++r) {
    const CodewordRow& x = rows_[static_cast<std::size_t>(r)];
    const int p = indexCell(x.phase);
    const int a = indexCell(x.atom);
    if (p == phase && a == atom && x.parameter == name) return r;
  }
  return 0;
}

QString CodewordTable::FindCodeword(int phase, int atom, const QString& name, int mode) const {
  if (const int r = FindRow(phase, atom, name)) return rows_[static_cast<std::size_t>(r)].value;
  return mode == 4 ? QStringLiteral("00.0000") : QStringLiteral(".00");
}

void CodewordTable::AddRefinedParameter(int phase, int atom, const QString& name) {
  const int number = maxs() + 1;
  maxs_ = QString::number(number);
  rows_.push_back(CodewordRow{QString::number(phase), QString::number(atom), name,
                              MakeCodeword(number)});
  changed();
  if (commitHook_) commitHook_();
}

void CodewordTable::RemoveRefinedParameter(int phase, int atom, const QString& name) {
  const QString phaseText = QString::number(phase);
  const QString atomText = QString::number(atom);
  int found = 0;
  for (int r = 1; r < rowCount(); ++r) {
    const CodewordRow& x = rows_[static_cast<std::size_t>(r)];
    if (x.parameter == name && x.phase == phaseText && x.atom == atomText) {
      found = r;
      break;
    }
  }
  if (found == 0) return;
  // Everything that can fail is settled before the first row moves.
  const int newMaxs = maxs() - 1;
  for (int j = found; j + 1 < rowCount(); ++j) {
    const CodewordRow& next = rows_[static_cast<std::size_t>(j) + 1];
    CodewordRow& here = rows_[static_cast<std::size_t>(j)];
    here.value = QString::number(j) + movedMultiplier(next.value);
    here.phase = next.phase;
    here.atom = next.atom;
    here.parameter = next.parameter;
  }
  rows_.pop_back();
  maxs_ = QString::number(newMaxs);
  changed();
}

int CodewordTable::subscribe(std::function<void()> onChange) {
  const int id = nextObserverId_++;
  observers_.emplace_back(id, std::move(onChange));
  return id;
}

void CodewordTable::unsubscribe(int id) {
  std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void CodewordTable::changed() {
  if (batchDepth_ > 0) {
    pendingChange_ = true;
    return;
  }
  // Copy: an observer may subscribe or unsubscribe while being told.
  const auto observers = observers_;
  for (const auto& o : observers) o.second();
}

CodewordTable::Batch::Batch(CodewordTable& table) : table_(table) { ++table_.batchDepth_; }

CodewordTable::Batch::~Batch() {
  if (--table_.batchDepth_ == 0 && table_.pendingChange_) {
    table_.pendingChange_ = false;
    table_.changed();
  }
}

QString MakeCodeword(int number) { return QString::number(number) + QStringLiteral("1.00"); }

int CodewordNumber(const QString& codeword) {
  const int len = static_cast<int>(codeword.size());
  int p = 1;
  while (p <= len && codeword[p - 1] == u' ') ++p;
  if (p <= len && codeword[p - 1] == u'.') return 0;
  int q = p;
  while (q <= len && codeword[q - 1] != u'.') ++q;
  const QString collected = SubText(codeword, p, q - p);
  if (collected.size() == 1) return 0;
  return StrToInt(collected.left(collected.size() - 1));
}

QString CodewordMultiplier(const QString& codeword) {
  const int p = PosOf(QChar(u'.'), codeword);
  if (p == 0) return QStringLiteral("0.00");
  return SubText(codeword, p - 1, 4);
}
