#pragma once
#include <QString>
#include <QStringList>

namespace platform {

// Starts an outside program without waiting for it, with an argument list
// (no shell: names with blanks or quotes arrive whole) in the given working
// folder. The program is looked up in PATH unless it is given with a folder.
// False when it could not be started (not found, not executable).
bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder);

} // namespace platform
