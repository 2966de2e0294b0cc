#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
namespace platform {
class RadioGroup;
}

namespace quarnel {

// The engine-version dialog. Its radio group `Version` is the wizard's engine
// dialect (0: "TARQ-9411", 1: "TARQ-9807"), read live by every wizard window;
// it starts at 9807. OK stores the chosen index as [Settings] Version of the
// example store and closes; closing otherwise stores nothing, but the choice
// stays in force for the run.
class Tformver : public QDialog {
  Q_OBJECT
public:
  Tformver();

  void butokClick();

  QLabel* Label1 = nullptr;
  platform::RadioGroup* Version = nullptr; // "TARQ Version"
  QPushButton* butok = nullptr;            // "OK"
};

extern Tformver* formver;

} // namespace quarnel
