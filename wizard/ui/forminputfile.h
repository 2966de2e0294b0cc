#pragma once
#include <QDialog>
#include <QStringList>
#include <vector>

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
//
// The count line "PARAMS REFINED" is composed before the codewords it counts
// are known: the window keeps the codeword fields appended after each count
// line, and Save first sets each count line still as appended to the highest
// parameter number among them (0 when none refines anything), in the text
// and in the file; every other line is saved as it stands.
class Tforminputfile : public QDialog {
  Q_OBJECT
public:
  Tforminputfile();

  // Appends one line as the new last line of the text; `codewords` are the
  // texts of its codeword fields.
  void appendLine(const QString& line, const QStringList& codewords = {});
  // The lines of the text as they would be saved: every line appended, an
  // empty one included, with the user's edits.
  QStringList lines() const;

  void Button1Click();

  QPlainTextEdit* inputtext = nullptr;
  QPushButton* Button1 = nullptr; // "Save Input Control File"

private:
  void setRefinedCounts();

  // A count line as appended (or as Save last set it) and the codeword
  // fields appended after it, up to the next count line. The line's block
  // in the text carries the entry's index as its user state.
  struct CountLine {
    QString text;
    QStringList codewords;
  };
  std::vector<CountLine> countLines_;
};

extern Tforminputfile* forminputfile;

} // namespace quarnel
