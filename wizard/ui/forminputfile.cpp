#include "wizard/ui/forminputfile.h"

#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "platform/ui/file_chooser.h"
#include "wizard/core/run_names.h"
#include "wizard/ui/formrun.h"
#include "wizard/ui/wizard_controls.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QSaveFile>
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

void Tforminputfile::appendLine(const QString& line) { inputtext->appendPlainText(line); }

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

  QByteArray bytes;
  for (const QString& line : lines()) bytes += line.toLatin1() + "\r\n";
  QSaveFile out(path);
  if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
    throw EditorError(QStringLiteral("Unable to write to %1").arg(path));

  FormRun->filename->setText(path);
  FormRun->outfilename->setText(outputNameFor(path));
}

} // namespace quarnel
