#include "tools/ui/dialog_controls.h"

#include "editor/core/number_text.h"
#include "platform/ui/file_chooser.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <algorithm>

namespace quarnel::dialogs {

QGridLayout* makeDialogGrid(QDialog* dialog) {
  auto* grid = new QGridLayout(dialog);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(6);
  return grid;
}

void finishDialogGrid(QDialog* dialog, QGridLayout* grid, QPushButton* ok, QPushButton* cancel, int width,
                      int height) {
  const int row = grid->rowCount();
  grid->setRowStretch(row, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, row + 1, 0, 1, grid->columnCount());
  grid->setSizeConstraint(QLayout::SetNoConstraint);
  const QSize least = grid->minimumSize();
  dialog->resize(std::max(width, least.width()), std::max(height, least.height()));
}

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
