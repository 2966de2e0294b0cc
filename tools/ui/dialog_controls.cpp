#include "tools/ui/dialog_controls.h"

#include "editor/core/number_text.h"
#include "platform/ui/file_chooser.h"

namespace quarnel::dialogs {

namespace {
void take(const QString& path, QLineEdit* box, QLabel* kept) {
  if (kept != nullptr) kept->setText(path);
  box->setText(path);
}
} // namespace

bool takeFileToRead(QWidget* dialog, const QString& filter, QLineEdit* box, QLabel* kept) {
  const QString path = platform::chooseOpenFile(dialog, QString(), QString(), filter);
  if (path.isEmpty()) return false;
  take(path, box, kept);
  return true;
}

bool takeFileToWrite(QWidget* dialog, const QString& filter, const QString& extension, QLineEdit* box,
                     QLabel* kept) {
  QString path = platform::chooseSaveFile(dialog, QString(), QString(), filter);
  if (path.isEmpty()) return false;
  if (!FileNameOfPath(path).contains(QLatin1Char('.'))) path += extension;
  take(path, box, kept);
  return true;
}

} // namespace quarnel::dialogs
