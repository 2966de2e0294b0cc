#pragma once
#include "wizard/core/first_block.h"

#include <QDialog>
#include <vector>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quarnel {

// Step three of the wizard: refinement cycles, convergence limit, the four
// relaxation factors, the 2-theta range of a calculated pattern, and the
// background points and excluded regions. It composes no line: step four
// reads its edits.
//
// Step one decides which parts apply (range for the pattern-calculation job
// types, points for the interpolated background, regions when there are any)
// and how many point and region rows there are: one row per point and per
// region announced, so that every one typed is written. The first row is
// `pos`/`bck` and `alow`/`ahigh` (stored in examples); further rows are
// named `pos2`/`bck2`, `alow2`/`ahigh2` and so on.
class TEditFile3 : public QDialog {
  Q_OBJECT
public:
  TEditFile3();

  void butnextClick();
  void butprevClick();
  void butcancelClick();
  void butdefaultClick();

  void setPatternRangeEnabled(bool enabled);
  void setBackgroundPointsEnabled(bool enabled);
  void setExcludedRegionsEnabled(bool enabled);
  // Rows kept: at least one. Rows beyond `count` go with their texts; new
  // rows start empty.
  void setBackgroundPointRows(int count);
  void setExcludedRegionRows(int count);
  int backgroundPointRows() const { return static_cast<int>(points_.size()); }
  int excludedRegionRows() const { return static_cast<int>(regions_.size()); }
  // The texts of every row, in order.
  std::vector<TextPair> backgroundPoints() const;
  std::vector<TextPair> excludedRegions() const;

  QLineEdit* mcycle = nullptr;
  QLineEdit* eps = nullptr;
  QLineEdit* relax1 = nullptr;
  QLineEdit* relax2 = nullptr;
  QLineEdit* relax3 = nullptr;
  QLineEdit* relax4 = nullptr;
  QGroupBox* GroupBox1 = nullptr; // "Group relaxation factors for shifts"
  QGroupBox* GroupBox3 = nullptr; // "Used when in calculation only mode"
  QLabel* Label7 = nullptr;       // "Starting angle (°2Ø) for the pattern to be calculated"
  QLabel* Label8 = nullptr;       // "Step size"
  QLabel* Label9 = nullptr;       // "Ending angle"
  QLineEdit* thmin = nullptr;
  QLineEdit* step = nullptr;
  QLineEdit* thmax = nullptr;
  QGroupBox* GroupBox2 = nullptr; // background points
  QLabel* Label10 = nullptr;      // "Position in degrees 2Ø"
  QLabel* Label11 = nullptr;      // "Background counts at this position"
  QLineEdit* pos = nullptr;
  QLineEdit* bck = nullptr;
  QGroupBox* GroupBox4 = nullptr; // excluded regions
  QLabel* Label12 = nullptr;      // "Low angle bound"
  QLabel* Label13 = nullptr;      // "High angle bound"
  QLineEdit* alow = nullptr;
  QLineEdit* ahigh = nullptr;
  QPushButton* butdefault = nullptr; // "Defaults"
  QPushButton* butprev = nullptr;    // "<< Previous"
  QPushButton* butnext = nullptr;    // "Next >>"
  QPushButton* butcancel = nullptr;  // "Cancel"

private:
  using Row = std::pair<QLineEdit*, QLineEdit*>;
  void setRows(std::vector<Row>& rows, QGridLayout* grid, int count, const char* first, const char* second);
  std::vector<Row> points_;
  std::vector<Row> regions_;
  QGridLayout* pointGrid_ = nullptr;
  QGridLayout* regionGrid_ = nullptr;
};

extern TEditFile3* EditFile3;

} // namespace quarnel
