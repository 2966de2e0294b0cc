#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// The new-example dialog "Create New Example": asks for the name under which
// the values entered in the steps are stored as an example. OK cleans the
// name to its letters and digits, refuses an empty or taken name through the
// missing-parameters dialog, and otherwise puts the wizard into new-example
// mode (item 1 of the hidden `modo`), hides the steps' Defaults, Previous and
// Cancel buttons, shows step one and adds the name to [Settings]
// ExampleNames. Shown without blocking.
class Tformnew : public QDialog {
  Q_OBJECT
public:
  Tformnew();

  void butokClick();
  void butcancelClick();

  QLabel* Label1 = nullptr;
  QLineEdit* examplename = nullptr; // at most 20 typed characters
  QLabel* Label2 = nullptr;         // "*Alphanumerical characters only"
  QLabel* Label3 = nullptr;         // "Non-alphanumerical characters will be ignored"
  QPushButton* butok = nullptr;     // "OK"
  QPushButton* butcancel = nullptr; // "Cancel"
  platform::RadioGroup* modo = nullptr; // "Modo": "Editando", "Novo"; hidden, none chosen at first
};

extern Tformnew* formnew;

} // namespace quarnel
