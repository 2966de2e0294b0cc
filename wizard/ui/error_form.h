#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quarnel {

// The wizard's missing-parameters dialog "Parameters missing!". A window that
// finds missing input appends one line per item to `faltam` and shows the
// dialog modally (see wizard_state.h). OK empties the list and closes;
// closing by the title bar keeps the lines, and the next report appends to
// them.
class Terror : public QDialog {
  Q_OBJECT
public:
  Terror();

  void addLine(const QString& line);
  QStringList lines() const; // the lines of `faltam`, none when it is empty

  void butokClick();

  QLabel* Label1 = nullptr;         // "The following parameters should be typed/selected to proceed:"
  QPlainTextEdit* faltam = nullptr; // read-only, borderless
  QPushButton* butok = nullptr;     // "OK"
};

extern Terror* error;

} // namespace quarnel
