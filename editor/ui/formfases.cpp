#include "editor/ui/formfases.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quarnel {

Tformfases* formfases = nullptr;

namespace {
// A grid of one row and no fixed row or column.
QTableWidget* makeGrid(QWidget* parent, const char* name, int columns) {
  auto* grid = new QTableWidget(1, columns, parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  return grid;
}
} // namespace

Tformfases::Tformfases() {
  setWindowTitle(QStringLiteral("formfases"));
  setGeometry(198, 245, 403, 206);
  StringGrid1 = makeGrid(this, "StringGrid1", 2);
  StringGrid1->setGeometry(8, 8, 185, 190);
  StringGrid2 = makeGrid(this, "StringGrid2", 3);
  StringGrid2->setGeometry(201, 8, 194, 190);
}

} // namespace quarnel
