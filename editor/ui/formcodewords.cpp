#include "editor/ui/formcodewords.h"

#include "editor/core/codeword_table.h"
#include "editor/core/document.h"

#include <QHeaderView>
#include <QTableView>

namespace quarnel {

Tformcodewords* formcodewords = nullptr;

CodewordGridModel::CodewordGridModel(CodewordTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  subscription_ = table_.subscribe([this] {
    beginResetModel();
    endResetModel();
  });
}

CodewordGridModel::~CodewordGridModel() { table_.unsubscribe(subscription_); }

int CodewordGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : table_.rowCount();
}

int CodewordGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : CodewordTable::kColumnCount;
}

QVariant CodewordGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  if (index.row() >= table_.rowCount() || index.column() >= CodewordTable::kColumnCount) return {};
  return table_.cell(index.row(), index.column());
}

Qt::ItemFlags CodewordGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

Tformcodewords::Tformcodewords() : Tformcodewords(theCodewords) {}

Tformcodewords::Tformcodewords(CodewordTable& table) {
  setWindowTitle(QStringLiteral("Codewords"));
  // Dialog border without border icons: no close box, not resizable.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setGeometry(89, 145, 403, 410);
  setFixedSize(403, 410);

  model_ = new CodewordGridModel(table, this);
  codes = new QTableView(this);
  codes->setObjectName(QStringLiteral("codes"));
  codes->setModel(model_);
  codes->setGeometry(8, 8, 385, 393);
  // A plain grid: no header row or column; row 0 of the table holds the titles.
  codes->horizontalHeader()->hide();
  codes->verticalHeader()->hide();
  codes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  codes->horizontalHeader()->setMinimumSectionSize(1);
  codes->horizontalHeader()->setDefaultSectionSize(90);
  codes->verticalHeader()->setMinimumSectionSize(1);
  codes->verticalHeader()->setDefaultSectionSize(15);
  codes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  codes->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

} // namespace quarnel
