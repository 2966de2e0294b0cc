#pragma once
// Stand-ins for what would wait for the user in a window test: the file
// dialogs answered from a queue, and a modal dialog shown, acted on and
// closed.
#include "platform/ui/file_chooser.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>

namespace qmtest {

// Answers the open and the save dialogs alike from one queue, first to last;
// an empty queue cancels. Keeps the file types every dialog offered, in order.
class QueueChooser : public platform::FileChooser {
public:
  QueueChooser(std::deque<QString>& answers, QStringList& filters) : answers_(answers), filters_(filters) {}
  QString openFile(QWidget*, const QString&, const QString&, const QString& filter) override {
    filters_.push_back(filter);
    return next();
  }
  QString saveFile(QWidget*, const QString&, const QString&, const QString& filter) override {
    filters_.push_back(filter);
    return next();
  }

private:
  QString next() {
    if (answers_.empty()) return QString();
    QString s = answers_.front();
    answers_.pop_front();
    return s;
  }
  std::deque<QString>& answers_;
  QStringList& filters_;
};

// A modal dialog as the user meets it: shown, `user` acts on it, and a dialog
// the user leaves open is closed by its close box. Returns the dialog's
// result, Rejected unless the user's action gave another.
inline int answerModal(QDialog& dialog, const std::function<void(QDialog&)>& user) {
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  QApplication::processEvents();
  user(dialog);
  if (dialog.isVisible()) dialog.close();
  return dialog.result();
}

} // namespace qmtest
