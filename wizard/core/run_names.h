#pragma once
// The names the wizard's run dialog works with: the output file named after
// a saved ICF, the names missing before the engine can run, and where a
// program named in the dialog is found.
#include <QString>
#include <QStringList>

namespace quarnel {

// The engine's output file for an ICF: the path with its file name cut
// before the name's first "." (the whole name when it has none), followed by
// ".out". Points in folder names are left alone; "/" and "\" both end a
// folder name. "/w/run.1/quartz.in" gives "/w/run.1/quartz.out".
QString outputNameFor(const QString& icfPath);

// What the run dialog reports missing, in this order: "TARQ executable file
// name" for an empty engine, "ICF file name" for an empty ICF, "Output
// (refined) file name" for an empty output name. The data file is never
// reported.
QStringList missingRunNames(const QString& engine, const QString& icf, const QString& output);

// The program to start for a name typed in the wizard, found the way the
// original desktop shell found it: a bare name ("tarq24k.exe") is looked for
// in `folder` first, its letter case disregarded as that platform's file
// names did, and is otherwise left to the PATH search; a name with a folder
// part is taken relative to `folder`.
QString programInFolder(const QString& typed, const QString& folder);

} // namespace quarnel
