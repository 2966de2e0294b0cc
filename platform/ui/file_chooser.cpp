#include "platform/ui/file_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {
namespace {
class DialogChooser : public FileChooser {
public:
  QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                   const QString& filter) override {
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
  }
  QString saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                   const QString& filter) override {
    return QFileDialog::getSaveFileName(parent, caption, suggestedPath, filter);
  }
  QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                        const QString& filter, const QString& selectedFilter) override {
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter, &chosenFilter);
  }
};

std::unique_ptr<FileChooser>& chooser() {
  static std::unique_ptr<FileChooser> c = std::make_unique<DialogChooser>();
  return c;
}

QString confirmed(const QString& path) {
  if (!path.isEmpty()) QDir::setCurrent(QFileInfo(path).absolutePath());
  return path;
}
} // namespace

QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter) {
  return confirmed(chooser()->openFile(parent, caption, folder, filter));
}

QStringList chooseOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& selectedFilter) {
  const QStringList paths = chooser()->openFiles(parent, caption, folder, filter, selectedFilter);
  if (!paths.isEmpty()) confirmed(paths.front());
  return paths;
}

QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filter) {
  return confirmed(chooser()->saveFile(parent, caption, suggestedPath, filter));
}

void setFileChooser(std::unique_ptr<FileChooser> c) {
  chooser() = c ? std::move(c) : std::make_unique<DialogChooser>();
}

} // namespace platform
