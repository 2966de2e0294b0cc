#include "wizard/ui/formimport.h"

#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/ui/file_chooser.h"
#include "wizard/ui/wizard_controls.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QPlainTextEdit>

namespace quarnel {

Tformimport* formimport = nullptr;

Tformimport::Tformimport() {
  setWindowTitle(QStringLiteral("Import phase"));
  Label1 = wizard::makeLabel(
      this, "Label1",
      QStringLiteral("Import a phase from a text file as provided by ICSD for WWW. The file holds the lines\n"
                     "N phase title\n"
                     "C a b c alpha beta gamma\n"
                     "S GRUP space group\n"
                     "A atomsymbol1     x y z B\n"
                     "with one A line for each atom, as in the example below."),
      true);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setPlainText(QStringLiteral("N Quartz low\n"
                                     "C 4.913 4.913 5.405 90 90 120\n"
                                     "S GRUP P 32 2 1\n"
                                     "A Si1     0.4697 0 0 0.5\n"
                                     "A O1     0.4135 0.2669 0.1191 0.5"));
  Memo1->viewport()->installEventFilter(this);
  Edit1 = wizard::makeEdit(this, "Edit1", QString());
  Button1 = wizard::makeButton(this, "Button1", QStringLiteral("Browse..."));
  Button3 = wizard::makeButton(this, "Button3", QStringLiteral("GO"));
  connect(Button3, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Memo1, 1, 0, 1, 2);
  layout->addWidget(Edit1, 2, 0);
  layout->addWidget(Button1, 2, 1);
  layout->addWidget(Button3, 3, 0, 1, 2, Qt::AlignHCenter);
  layout->setColumnStretch(0, 1);
  layout->setRowStretch(1, 1);
  resize(layout->minimumSize().expandedTo(QSize(460, 360)));

  wizard::onClick(Button1, [this] { Button1Click(); });
}

void Tformimport::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void Tformimport::FormShow() { memoClicked_ = false; }

bool Tformimport::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonPress && !memoClicked_) {
    // The example makes room for the user's own text at the first click.
    Memo1->clear();
    memoClicked_ = true;
  }
  return QDialog::eventFilter(watched, event);
}

void Tformimport::Button1Click() {
  const QString path = platform::chooseOpenFile(this, QString(), QString(), QString());
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EditorError(QStringLiteral("Cannot open file \"%1\"").arg(path));
  QByteArray first;
  char c = 0;
  while (file.getChar(&c) && c != '\r' && c != '\n') first += c;
  if (first.startsWith("N ")) formdata->phsnm->setText(QString::fromLatin1(first.mid(2)).trimmed());
}

} // namespace quarnel
