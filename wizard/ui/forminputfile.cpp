#include "wizard/ui/forminputfile.h"

#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "platform/ui/file_chooser.h"
#include "wizard/core/refined_count.h"
#include "wizard/core/run_names.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/wizard_controls.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace quarnel {

Tforminputfile* forminputfile = nullptr;

namespace {
const QString kIcfFilter = QStringLiteral("TARQ Input Control File (*.ICF *.IN *.icf *.in)");

// The user state of a block that holds an appended line (a count line holds
// the index of its entry instead). A block the user's typing makes keeps the
// state -1: an empty one at the very end is a line break after the last
// line, while an appended empty line is a line of the file.
constexpr int kAppendedLine = -2;
constexpr int kTyped = -1;
} // namespace

Tforminputfile::Tforminputfile() {
  setWindowTitle(QStringLiteral("Input File"));
  inputtext = new QPlainTextEdit(this);
  inputtext->setObjectName(QStringLiteral("inputtext"));
  inputtext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  inputtext->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The ICF is a file of fixed columns: they line up only in a fixed-pitch font.
  inputtext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Save Input Control File"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(inputtext, 1);
  layout->addWidget(Button1, 0, Qt::AlignHCenter);
  resize(700, 480);

  wizard::onClick(Button1, [this] { Button1Click(); });
}

void Tforminputfile::appendLine(const QString& line, const QStringList& codewords) {
  QTextDocument* doc = inputtext->document();
  if (doc->isEmpty() && doc->firstBlock().userState() != kTyped) {
    // The text is one appended empty line, which appending would fill: the
    // new line goes after it.
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
  } else {
    inputtext->appendPlainText(line);
  }
  doc->lastBlock().setUserState(kAppendedLine);
  if (isRefinedCountLine(line)) {
    countLines_.push_back({line, {}});
    doc->lastBlock().setUserState(static_cast<int>(countLines_.size()) - 1);
  }
  if (!countLines_.empty()) countLines_.back().codewords += codewords;
}

void Tforminputfile::setRefinedCounts() {
  for (QTextBlock block = inputtext->document()->begin(); block.isValid(); block = block.next()) {
    const int entry = block.userState();
    if (entry < 0 || entry >= static_cast<int>(countLines_.size())) continue;
    CountLine& count = countLines_[static_cast<std::size_t>(entry)];
    // A count line the user has changed is saved as the user left it.
    if (block.text() != count.text) continue;
    const QString line = refinedCountLine(highestRefinedParameter(count.codewords));
    if (line == count.text) continue;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(line);
    count.text = line;
  }
}

QStringList Tforminputfile::lines() const {
  QStringList lines = inputtext->toPlainText().split(QLatin1Char('\n'));
  // An empty last block is a line when it was appended (the empty atom line
  // of a phase without atoms, an empty title); one that typing made (a line
  // break typed after the last line, or nothing at all) is not.
  const QTextBlock last = inputtext->document()->lastBlock();
  if (last.text().isEmpty() && last.userState() == kTyped) lines.removeLast();
  return lines;
}

void Tforminputfile::Button1Click() {
  QString path = platform::chooseSaveFile(this, QString(), QString(), kIcfFilter);
  if (path.isEmpty()) return;
  if (!FileNameOfPath(path).contains(QLatin1Char('.'))) path += QStringLiteral(".in");
  setRefinedCounts();

  QByteArray bytes;
  for (const QString& line : lines()) bytes += line.toLatin1() + "\r\n";
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw EditorError(QStringLiteral("Unable to write to %1").arg(path));

  FormRun->filename->setText(path);
  FormRun->outfilename->setText(outputNameFor(path));
}

} // namespace quarnel
