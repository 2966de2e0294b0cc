#pragma once
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace platform {

// Open and save file dialogs behind one interface, so tests answer them without
// a window. After every confirmed choice the process's current folder becomes
// the chosen file's folder: bare names ("plotinfo", "temp.cif") resolve there.
class FileChooser {
public:
  virtual ~FileChooser() = default;
  // Each returns the chosen path, or an empty text when the user cancels.
  virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) = 0;
  virtual QString saveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                           const QString& filter) = 0;
  // Several existing files at once, in the order the dialog gives them; an
  // empty list when the user cancels. `selectedFilter` is the filter shown
  // first. The default asks openFile for one file.
  virtual QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter, const QString& selectedFilter) {
    (void)selectedFilter;
    const QString one = openFile(parent, caption, folder, filter);
    return one.isEmpty() ? QStringList() : QStringList{one};
  }
};

// Asks the current chooser and, on a confirmed choice, moves the current folder.
QString chooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                       const QString& filter);
QStringList chooseOpenFiles(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter, const QString& selectedFilter);
QString chooseSaveFile(QWidget* parent, const QString& caption, const QString& suggestedPath,
                       const QString& filter);

// Replaces the chooser (tests); nullptr restores the real dialogs.
void setFileChooser(std::unique_ptr<FileChooser> chooser);

} // namespace platform
