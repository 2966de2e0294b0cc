#include "converter/core/file_io.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace morvane {

namespace {

[[noreturn]] void fail(const char* what, const QString& fileName) {
  throw FileError(std::string(what) + ": " + fileName.toLocal8Bit().toStdString());
}

[[noreturn]] void failFrom(const QFileDevice& file, const QString& fileName, bool writing) {
  switch (file.error()) {
    case QFileDevice::PermissionsError:
      fail("File access denied", fileName);
    case QFileDevice::ResourceError:
      fail(writing ? "Disk full" : "I/O error", fileName);
    case QFileDevice::OpenError:
      if (!writing && !QFileInfo::exists(fileName)) fail("File not found", fileName);
      if (writing && !QFileInfo(fileName).absoluteDir().exists()) fail("Path not found", fileName);
      if (QFileInfo(fileName).isDir()) fail("File access denied", fileName);
      fail("I/O error", fileName);
    default:
      fail("I/O error", fileName);
  }
}

} // namespace

std::string readWholeFile(const QString& fileName) {
  if (!QFileInfo::exists(fileName)) fail("File not found", fileName);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) failFrom(file, fileName, false);
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) failFrom(file, fileName, false);
  return bytes.toStdString();
}

void writeWholeFile(const QString& fileName, std::string_view bytes) {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) failFrom(file, fileName, true);
  const qint64 size = static_cast<qint64>(bytes.size());
  if (file.write(bytes.data(), size) != size) failFrom(file, fileName, true);
  if (!file.commit()) failFrom(file, fileName, true);
}

} // namespace morvane
