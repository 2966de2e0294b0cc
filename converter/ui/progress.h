#pragma once
// The progress window of a batch: a bar, what is being read or written, the
// counts of skipped and converted files, OK and Cancel. It has no close box;
// OK hides it once the batch has ended, and Cancel (or Esc) asks the batch to
// stop after the file in work.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace morvane {

class TProgress : public QDialog {
  Q_OBJECT
public:
  TProgress();

  QProgressBar* ProgressBar1;
  QLabel* ReadWrite;
  QLabel* Filename;
  QLabel* Skipped;
  QLabel* Converted;
  QPushButton* OK;
  QPushButton* Cancel;

  // A disabled Cancel is the cancel request the batch polls.
  bool cancelRequested() const;
  // Makes the window closable: Cancel disabled, OK enabled.
  void batchEnded();

  void OKClick();
  void CancelClick();

public slots:
  void reject() override; // Esc presses Cancel; the window never closes itself

protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TProgress* Progress;

} // namespace morvane
