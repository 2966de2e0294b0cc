#pragma once
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace quarnel {

// The wizard's ICF text window "Input File". Its memo `inputtext` receives
// every line the wizard composes (appendLine), one ICF line per memo line; it
// is never emptied by the program, and the user may edit it. "Save Input
// Control File" writes the whole text, each line ended by CR LF, to the file
// chosen in the save dialog (".in" added to a name without extension), and
// hands that path and its ".out" name to the run dialog. Shown without
// blocking.
class Tforminputfile : public QDialog {
  Q_OBJECT
public:
  Tforminputfile();

  // Appends one line as the new last line of the text.
  void appendLine(const QString& line);
  // The lines of the text as they would be saved.
  QStringList lines() const;

  void Button1Click();

  QPlainTextEdit* inputtext = nullptr;
  QPushButton* Button1 = nullptr; // "Save Input Control File"
};

extern Tforminputfile* forminputfile;

} // namespace quarnel
