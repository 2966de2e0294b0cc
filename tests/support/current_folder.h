#pragma once
// Tests that move the process's current folder (confirmed file choices do, so
// do tests that work in a temporary folder) put it back for the next test.
#include <QDir>
#include <QString>

namespace qmtest {

// Puts the current folder back, when it goes, where it was when it was made.
// A fixture declares it after its temporary folders, so that the folder is
// left before they are removed.
class KeepCurrentFolder {
public:
  KeepCurrentFolder() = default;
  KeepCurrentFolder(const KeepCurrentFolder&) = delete;
  KeepCurrentFolder& operator=(const KeepCurrentFolder&) = delete;
  ~KeepCurrentFolder() { QDir::setCurrent(saved_); }

private:
  QString saved_ = QDir::currentPath();
};

} // namespace qmtest
