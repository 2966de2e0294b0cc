#pragma once
#include <QString>

namespace platform {

// Folder of the running program (no trailing separator). Tests may fix it.
QString programFolder();
void setProgramFolderForTests(const QString& folder); // empty restores the real one

} // namespace platform
