#pragma once
// The names and argument lists of an engine run: the advancing name of the
// ICF that each run from the open document writes, the output file beside
// it, and what the engine and the plotter are given.
#include <QString>
#include <QStringList>
#include <optional>

namespace quarnel {

// The part of a path up to and including its last "/" or "\"; empty when the
// path holds neither.
QString FolderOfPath(const QString& path);

// The name of the ICF that the next run from the open document writes, from
// the current file name (without folder). With a letter "a" to "y" (or "A" to
// "Y") just after a "_" before the last ".", that letter advances ("x_b.in"
// gives "x_c.in"); "z" or "Z" there gives "a"; otherwise "_a" goes before the
// last ".". None when the name holds no "." or only one at its start.
std::optional<QString> NextRunFileName(const QString& name);

// The engine's output file for an ICF: same folder, the ICF's name cut after
// its last "." and then "out" ("/w/x_b.in" gives "/w/x_b.out").
QString RunOutputPath(const QString& icfPath);

// The engine's arguments: the data file, the ICF, the output file, then the
// plot files "plotinfo" and "plotinfo.bin" of the working folder.
QStringList EngineArguments(const QString& dataPath, const QString& icfPath,
                            const QString& outputPath);

// The plotter's arguments: "plotinfo" and "pltinfo.bin" of the working folder.
QStringList PlotterArguments();

// The plotter's command as the main window keeps it for the record: the
// plotter path within double quotes, a blank and its two arguments.
QString PlotterCommandText(const QString& plotterPath);

} // namespace quarnel
