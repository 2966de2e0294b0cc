#pragma once
// Text cells of the main window's string grids: a cell never written reads as
// the empty text, and writing a cell creates it when needed.
#include <QString>
#include <QTableWidget>

namespace quarnel {

inline QString cellText(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  return item ? item->text() : QString();
}

inline void setCell(QTableWidget* grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  item->setText(text);
}

} // namespace quarnel
