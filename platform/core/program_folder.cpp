#include "platform/core/program_folder.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overrideFolder() {
  static QString folder;
  return folder;
}
} // namespace

QString programFolder() {
  if (!overrideFolder().isEmpty()) return overrideFolder();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTests(const QString& folder) { overrideFolder() = folder; }

} // namespace platform
