#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace quarnel {

// The example chooser "Select from User-Defined Defaults". The example chosen
// in `example` is the one whose sections the steps' Defaults buttons read
// (none chosen: the empty name). Each time it is shown its list offers the
// examples named in [Settings] ExampleNames, keeping the choice when that
// name is still there. OK hides it and shows step one. Shown without
// blocking.
class Tformselect : public QDialog {
  Q_OBJECT
public:
  Tformselect();

  void butokClick();
  // Fills the list from the example store.
  void FormShow();

  QLabel* Label1 = nullptr;
  QComboBox* example = nullptr; // shows "Select Example" while none is chosen
  QPushButton* butok = nullptr; // "OK"

protected:
  void showEvent(QShowEvent* event) override;
};

extern Tformselect* formselect;

} // namespace quarnel
