// The window "Codewords": its place and grid, and that the grid shows the
// rows of the codeword table as they change.
#include "editor/core/codeword_table.h"
#include "editor/core/document.h"
#include "editor/ui/formcodewords.h"
#include "editor/ui/formfases.h"
#include "platform/ui/window_instance.h"
#include "layout_check.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

QStringList gridRow(const QTableView* grid, int row) {
  QStringList cells;
  for (int c = 0; c < grid->model()->columnCount(); ++c)
    cells << grid->model()->index(row, c).data().toString();
  return cells;
}

QStringList tableRow(const CodewordTable& table, int row) {
  QStringList cells;
  for (int c = 0; c < CodewordTable::kColumnCount; ++c) cells << table.cell(row, c);
  return cells;
}

} // namespace

TEST(Codewords, WindowAndGridGeometry) {
  CodewordTable table;
  Tformcodewords window(table);
  EXPECT_EQ(window.windowTitle(), "Codewords");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.geometry(), QRect(89, 145, 403, 410));
  // Dialog border without border icons: no close box, not resizable.
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(window.minimumSize(), window.maximumSize());

  QTableView* codes = window.codes;
  EXPECT_EQ(codes->objectName(), "codes");
  EXPECT_EQ(codes->geometry(), QRect(8, 8, 385, 393));
  EXPECT_EQ(codes->model()->columnCount(), 4);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(codes->columnWidth(c), 90);
  EXPECT_EQ(codes->rowHeight(0), 15);
  EXPECT_FALSE(codes->horizontalHeader()->isVisible());
  EXPECT_FALSE(codes->verticalHeader()->isVisible());
  EXPECT_EQ(codes->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_FALSE(codes->model()->flags(codes->model()->index(0, 0)) & Qt::ItemIsEditable);

  window.show();
  QApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(&window).join('\n').toStdString(), "");
}

TEST(Codewords, GridShowsTheTableRowsLive) {
  CodewordTable table;
  Tformcodewords window(table);
  const QTableView* codes = window.codes;

  // Before the first New or Open: one empty row.
  ASSERT_EQ(codes->model()->rowCount(), 1);
  EXPECT_EQ(gridRow(codes, 0), QStringList({"", "", "", ""}));

  table.cutToTitleRow();
  table.writeTitles();
  table.AddRefinedParameter(-1, -1, "zer");
  table.AddRefinedParameter(-1, -1, "disp");
  table.AddRefinedParameter(0, -1, "a b c");
  table.AddRefinedParameter(0, 2, "x");
  table.setCell(2, CodewordTable::kValue, "20.50");

  ASSERT_EQ(codes->model()->rowCount(), 5);
  EXPECT_EQ(gridRow(codes, 0), QStringList({"Phase", "Atom", "Parameter", "Value"}));
  EXPECT_EQ(gridRow(codes, 1), QStringList({"-1", "-1", "zer", "11.00"}));
  EXPECT_EQ(gridRow(codes, 2), QStringList({"-1", "-1", "disp", "20.50"}));
  EXPECT_EQ(gridRow(codes, 3), QStringList({"0", "-1", "a b c", "31.00"}));
  EXPECT_EQ(gridRow(codes, 4), QStringList({"0", "2", "x", "41.00"}));

  // Removing a parameter renumbers the rows behind it, and the grid follows.
  table.RemoveRefinedParameter(-1, -1, "zer");
  ASSERT_EQ(codes->model()->rowCount(), table.rowCount());
  for (int r = 0; r < table.rowCount(); ++r) EXPECT_EQ(gridRow(codes, r), tableRow(table, r)) << r;
  EXPECT_EQ(gridRow(codes, 1), QStringList({"-1", "-1", "disp", "10.50"}));
}

TEST(Codewords, TheProgramsWindowShowsTheDocumentsTable) {
  std::unique_ptr<Tformcodewords> window = platform::createWindowInstance(formcodewords);
  const int before = theCodewords.rowCount();
  theCodewords.appendRow({"-1", "-1", "back1", "51.00"});
  ASSERT_EQ(window->codes->model()->rowCount(), before + 1);
  EXPECT_EQ(gridRow(window->codes, before), QStringList({"-1", "-1", "back1", "51.00"}));
  theCodewords.cutToTitleRow();
  EXPECT_EQ(window->codes->model()->rowCount(), 1);
  window.reset();
  formcodewords = nullptr;
}

TEST(Formfases, HiddenWindowWithTwoGrids) {
  std::unique_ptr<Tformfases> window = platform::createWindowInstance(formfases);
  EXPECT_EQ(window->windowTitle(), "formfases");
  EXPECT_EQ(window->geometry(), QRect(198, 245, 403, 206));
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->StringGrid1->columnCount(), 2);
  EXPECT_EQ(window->StringGrid2->columnCount(), 3);
  EXPECT_EQ(window->StringGrid1->rowCount(), 1);
  EXPECT_EQ(window->StringGrid2->rowCount(), 1);
  window.reset();
  formfases = nullptr;
}
