#pragma once
// The wizard-wide state. It lives in controls of the wizard's windows, read
// at the moment it is needed through the windows' single instances; there is
// no other copy:
// - engine dialect: the item index of `Version` on the version dialog
//   (0: engine 9411; any other index counts as 9807, and 1 is 9807 proper);
// - new-example mode: item 1 of the hidden `modo` of the new-example dialog;
// - example name: `examplename` of the new-example dialog, once cleaned;
// - chosen example: the item chosen in `example` of the example chooser;
// - missing-parameters list: the lines of `faltam` of the dialog Terror;
// - refined-parameter count: the caption of `maxs` of Tformrefine;
// - the ICF text: the lines of `inputtext` of the ICF text window.
// The windows involved must exist (start-up creates them all).
#include <QString>
#include <QStringList>

namespace quarnel {
class IcfLine;
}

namespace quarnel::wizard {

int versionIndex();
// True for the 9411 dialect (index 0).
bool dialect9411();
bool newExampleMode();
QString exampleName();
// The example whose sections the Defaults buttons read; empty when none is chosen.
QString chosenExample();

// Appends one line per missing item to the missing-parameters list.
void addMissing(const QString& line);
// Shows the missing-parameters dialog modally. Its OK empties the list;
// closing it otherwise keeps the lines for the next report.
void showMissing();
// Both: the lines in order, then the dialog.
void reportMissing(const QStringList& lines);

QString refinedParameterCount();

// Appends a finished line to the ICF text as one new last line.
void appendIcfLine(const QString& line);
// The same for a line with codeword fields whose texts are given apart.
void appendIcfLine(const QString& line, const QStringList& codewords);
// The same for a line composed with IcfLine: its codeword fields are counted
// when the ICF text window sets the number of refined parameters.
void appendIcfLine(const IcfLine& line);

} // namespace quarnel::wizard
