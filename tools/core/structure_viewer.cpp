#include "tools/core/structure_viewer.h"

#include "editor/core/text_convert.h"
#include "platform/core/process_start.h"
#include "platform/core/program_folder.h"

#include <QFileInfo>
#include <algorithm>

QString StructureViewerFolder(const QString& enginePath) {
  const qsizetype cut = std::max(enginePath.lastIndexOf(u'/'), enginePath.lastIndexOf(u'\\'));
  return cut < 0 ? platform::programFolder() : enginePath.left(cut);
}

QStringList StructureViewerArguments(const QString& enginePath, const QString& cifFile) {
  return {QStringLiteral("-jar"), StructureViewerFolder(enginePath) + QStringLiteral("/Jmol.jar"),
          cifFile};
}

void StartStructureViewer(const QString& enginePath, const QString& cifFile,
                          const QString& workingFolder) {
  const QStringList arguments = StructureViewerArguments(enginePath, cifFile);
  const QString& jar = arguments[1];
  if (!QFileInfo::exists(jar))
    throw EditorError(QStringLiteral("The structure viewer \"%1\" was not found.").arg(jar));
  const QString problem = platform::startDetached(QStringLiteral("java"), arguments, workingFolder);
  if (!problem.isEmpty()) throw EditorError(problem);
}
