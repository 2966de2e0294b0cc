#pragma once
// The outside structure viewer: the Java runtime found as "java" running the
// archive "Jmol.jar", which lies in the program's folder, on one CIF file.
#include <QString>
#include <QStringList>

// The folder of the viewer's archive: the engine path the main window keeps,
// up to its last "/" or "\", or the program folder when it has neither.
QString StructureViewerFolder(const QString& enginePath);

// The arguments given to "java": -jar, the archive, the CIF file (each one
// argument, so names with blanks arrive whole).
QStringList StructureViewerArguments(const QString& enginePath, const QString& cifFile);

// Starts the viewer on `cifFile` in `workingFolder` without waiting for it,
// through the program launcher. Raises EditorError naming the archive when it
// is missing, or with the launcher's message naming the Java runtime when it
// cannot be started.
void StartStructureViewer(const QString& enginePath, const QString& cifFile,
                          const QString& workingFolder);
