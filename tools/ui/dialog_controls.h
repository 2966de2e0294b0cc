#pragma once
// Controls of the small run dialogs, made with their object names (the names
// tests and other windows find them by), and the work of their "File.."
// buttons.
#include "platform/ui/named_controls.h"

#include <QLabel>
#include <QLineEdit>

class QDialog;
class QGridLayout;

namespace quarnel::dialogs {

using platform::makeButton;
using platform::makeEdit;
using platform::makeLabel;
using platform::onClick;

// A path box that only its "File.." button fills: disabled, so that it cannot
// be typed into.
inline QLineEdit* makePathBox(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setEnabled(false);
  return edit;
}

// The grid of a run dialog, with the margins and spacings they all share.
QGridLayout* makeDialogGrid(QDialog* dialog);

// Closes a run dialog's grid: a row that takes the spare height under the
// rows it holds, then `ok` and `cancel` at the right across all its columns.
// The dialog takes the size `width` x `height` where its fonts allow and
// grows where they need more.
void finishDialogGrid(QDialog* dialog, QGridLayout* grid, QPushButton* ok, QPushButton* cancel, int width,
                      int height);

// Asks for a file to read, offering the file types `filter`. A confirmed
// choice goes into the main window's hidden label `kept` (none when nullptr)
// and into `box`; a cancelled one changes nothing. Returns whether a file was
// chosen.
bool takeFileToRead(QWidget* dialog, const QString& filter, QLineEdit* box, QLabel* kept);

// The same for a file to write; a chosen name without an extension takes
// `extension` (".out").
bool takeFileToWrite(QWidget* dialog, const QString& filter, const QString& extension, QLineEdit* box,
                     QLabel* kept);

} // namespace quarnel::dialogs
