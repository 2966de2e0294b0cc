#pragma once
#include <QAbstractTableModel>
#include <QWidget>

class QTableView;
class CodewordTable;

namespace quarnel {

// Shows the rows of a codeword table as a grid of text cells, live: every
// change of the table redraws the grid. Cells cannot be edited here.
class CodewordGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit CodewordGridModel(CodewordTable& table, QObject* parent = nullptr);
  ~CodewordGridModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  CodewordTable& table_;
  int subscription_ = 0;
};

// The window "Codewords": the grid `codes` with the refined parameters of the
// open document, row 0 holding the titles. Options > "Show used codewords"
// shows and hides it; it has no close box of its own.
class Tformcodewords : public QWidget {
  Q_OBJECT
public:
  // Shows the document's codeword table.
  Tformcodewords();
  // Shows the given table (tests).
  explicit Tformcodewords(CodewordTable& table);

  QTableView* codes = nullptr;

private:
  CodewordGridModel* model_ = nullptr;
};

extern Tformcodewords* formcodewords;

} // namespace quarnel
