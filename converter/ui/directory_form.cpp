#include "converter/ui/directory_form.h"

#include "converter/ui/elided_label.h"
#include "platform/ui/error_box.h"
#include "platform/ui/modal.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace morvane {

TDirectoryForm* DirectoryForm = nullptr;

TDirectoryForm::TDirectoryForm() : QDialog(nullptr) {
  setObjectName(QStringLiteral("DirectoryForm"));
  setWindowTitle(QStringLiteral("Save to directory ..."));
  setAttribute(Qt::WA_QuitOnClose, false);

  DriveComboBox1 = new QComboBox(this);
  DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
  for (const QFileInfo& drive : QDir::drives()) DriveComboBox1->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()));

  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath(QString());
  DirectoryListBox1 = new QTreeView(this);
  DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
  DirectoryListBox1->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) DirectoryListBox1->hideColumn(column);
  DirectoryListBox1->header()->hide();
  DirectoryListBox1->setMinimumSize(320, 260);

  Label1 = new ElidedLabel(QString(), 320, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  CanButton = new QPushButton(QStringLiteral("Cancel"), this);
  CanButton->setObjectName(QStringLiteral("CanButton"));
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(DriveComboBox1);
  layout->addWidget(Label1);
  layout->addWidget(DirectoryListBox1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton);
  buttons->addWidget(CanButton);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(DriveComboBox1, &QComboBox::activated, this,
          [this](int index) { platform::guarded([&] { driveChosen(index); }); });
  connect(DirectoryListBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) { platform::guarded([&] { folderChosen(index); }); });
  connect(CanButton, &QPushButton::clicked, this, [this] { platform::guarded([this] { CanButtonClick(); }); });
  connect(OKButton, &QPushButton::clicked, this, [this] { platform::guarded([this] { OKButtonClick(); }); });

  setDirectory(QDir::currentPath());
}

void TDirectoryForm::setDirectory(const QString& path) {
  directory_ = QDir::cleanPath(QDir(path).absolutePath());
  Label1->setText(QDir::toNativeSeparators(directory_));
  const QModelIndex index = model_->index(directory_);
  if (index.isValid() && DirectoryListBox1->currentIndex() != index) {
    QSignalBlocker block(DirectoryListBox1->selectionModel());
    DirectoryListBox1->setCurrentIndex(index);
    DirectoryListBox1->scrollTo(index);
  }
  QSignalBlocker block(DriveComboBox1);
  for (int i = 0; i < DriveComboBox1->count(); ++i)
    if (directory_.startsWith(QDir::fromNativeSeparators(DriveComboBox1->itemText(i)))) DriveComboBox1->setCurrentIndex(i);
}

void TDirectoryForm::driveChosen(int index) { setDirectory(QDir::fromNativeSeparators(DriveComboBox1->itemText(index))); }

void TDirectoryForm::folderChosen(const QModelIndex& index) {
  if (!index.isValid()) return;
  setDirectory(model_->filePath(index));
}

bool TDirectoryForm::ChooseDirectory() { return platform::runModal(*this) == QDialog::Accepted; }

void TDirectoryForm::CanButtonClick() { reject(); }
void TDirectoryForm::OKButtonClick() { accept(); }

} // namespace morvane
