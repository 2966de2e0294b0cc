#include "wizard/core/run_names.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace quarnel {

QString outputNameFor(const QString& icfPath) {
  const qsizetype nameStart = std::max(icfPath.lastIndexOf(QLatin1Char('/')),
                                       icfPath.lastIndexOf(QLatin1Char('\\'))) + 1;
  qsizetype cut = icfPath.indexOf(QLatin1Char('.'), nameStart);
  if (cut < 0) cut = icfPath.size();
  return icfPath.left(cut) + QStringLiteral(".out");
}

QStringList missingRunNames(const QString& engine, const QString& icf, const QString& output) {
  QStringList missing;
  if (engine.isEmpty()) missing << QStringLiteral("TARQ executable file name");
  if (icf.isEmpty()) missing << QStringLiteral("ICF file name");
  if (output.isEmpty()) missing << QStringLiteral("Output (refined) file name");
  return missing;
}

QString programInFolder(const QString& typed, const QString& folder) {
  if (typed.isEmpty()) return typed;
  const QDir dir(folder);
  if (typed.contains(QLatin1Char('/'))) return QDir::cleanPath(dir.absoluteFilePath(typed));
  if (QFileInfo(dir.filePath(typed)).isFile()) return dir.absoluteFilePath(typed);
  const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& f : files)
    if (f.compare(typed, Qt::CaseInsensitive) == 0) return dir.absoluteFilePath(f);
  return typed;
}

} // namespace quarnel
