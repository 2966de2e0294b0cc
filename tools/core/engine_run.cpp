#include "tools/core/engine_run.h"

#include <algorithm>

namespace quarnel {

QString FolderOfPath(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return cut < 0 ? QString() : path.left(cut + 1);
}

std::optional<QString> NextRunFileName(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); // 0-based
  if (dot <= 0) return std::nullopt;
  QString next = name;
  if (dot >= 2 && name[dot - 2] == QLatin1Char('_')) {
    const char16_t c = name[dot - 1].unicode();
    if ((c >= u'a' && c <= u'y') || (c >= u'A' && c <= u'Y')) {
      next[dot - 1] = QChar(static_cast<char16_t>(c + 1));
      return next;
    }
    if (c == u'z' || c == u'Z') {
      next[dot - 1] = QLatin1Char('a');
      return next;
    }
  }
  next.insert(dot, QStringLiteral("_a"));
  return next;
}

QString RunOutputPath(const QString& icfPath) {
  const QString folder = FolderOfPath(icfPath);
  const QString name = icfPath.mid(folder.size());
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString base = dot < 0 ? name + QLatin1Char('.') : name.left(dot + 1);
  return folder + base + QStringLiteral("out");
}

QStringList EngineArguments(const QString& dataPath, const QString& icfPath,
                            const QString& outputPath) {
  return {dataPath, icfPath, outputPath, QStringLiteral("plotinfo"), QStringLiteral("plotinfo.bin")};
}

QStringList PlotterArguments() { return {QStringLiteral("plotinfo"), QStringLiteral("pltinfo.bin")}; }

QString PlotterCommandText(const QString& plotterPath) {
  return QLatin1Char('"') + plotterPath + QStringLiteral("\" ") + PlotterArguments().join(QLatin1Char(' '));
}

} // namespace quarnel
