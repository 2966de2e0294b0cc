#include "platform/core/process_start.h"

#include <QProcess>

namespace platform {

bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

} // namespace platform
