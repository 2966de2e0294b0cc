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
#include <QVBoxLayout>

namespace quarnel {

Tforminputfile* forminputfile = nullptr;

namespace {
const QString kIcfFilter = QStringLiteral("TARQ Input Control File (*.ICF *.IN *.icf *.in)");
}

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
  inputtext->appendPlainText(line);
  if (isRefinedCountLine(line)) {
    countLines_.push_back({line, {}});
    inputtext->document()->lastBlock().setUserState(static_cast<int>(countLines_.size()) - 1);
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
  QString text = inputtext->toPlainText();
  if (text.isEmpty()) return {};
  // A line break at the very end ends the last line; it starts no new one.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text.split(QLatin1Char('\n'));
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
