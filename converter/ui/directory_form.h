#pragma once
// The dialog that chooses the output folder: a drive list bound to a folder
// list, the chosen folder shown in Label1, OK and Cancel.
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace morvane {

class TDirectoryForm : public QDialog {
  Q_OBJECT
public:
  TDirectoryForm();

  QComboBox* DriveComboBox1;
  QTreeView* DirectoryListBox1;
  QLabel* Label1;
  QPushButton* CanButton;
  QPushButton* OKButton;

  // The folder the list shows as current.
  QString directory() const { return directory_; }
  void setDirectory(const QString& path);
  // Runs the dialog modally; true when it ended with OK.
  bool ChooseDirectory();

  void CanButtonClick();
  void OKButtonClick();

private:
  void driveChosen(int index);
  void folderChosen(const QModelIndex& index);

  QFileSystemModel* model_;
  QString directory_;
};

extern TDirectoryForm* DirectoryForm;

} // namespace morvane
