#pragma once
#include <QWidget>

class QTableWidget;

namespace quarnel {

// A hidden window that holds two string grids; nothing shows it and nothing
// uses its grids.
class Tformfases : public QWidget {
  Q_OBJECT
public:
  Tformfases();

  QTableWidget* StringGrid1 = nullptr; // 2 columns
  QTableWidget* StringGrid2 = nullptr; // 3 columns
};

extern Tformfases* formfases;

} // namespace quarnel
