#pragma once
// Text cells of the main window's string grids: a cell never written reads as
// the empty text, and writing a cell creates it when needed.
#include <QHeaderView>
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

// Widths of the entry grids of page "Optional Parameters" (their two columns
// share the width): the narrow width while the rows fit the grid, the wider
// one from the entry that brings its vertical scroll bar.
inline constexpr int kRegionGridWidth = 97;
inline constexpr int kRegionGridWideWidth = 113;
inline constexpr int kPointGridWidth = 209;
inline constexpr int kPointGridAddedWidth = 225;
inline constexpr int kPointGridRemovedWidth = 229;
inline constexpr int kPairGridWidth = 121;
inline constexpr int kPairGridWideWidth = 137;

inline void setGridWidth(QTableWidget* grid, int width) {
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setFixedWidth(width);
}

} // namespace quarnel
