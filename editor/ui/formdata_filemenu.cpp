// The File menu and the life of the document: a new document with its four
// default refined parameters, opening an ICF, saving it to its file or under
// a new name, saving the ICF page's text as edited, ending the program, and
// the window caption that names the document.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>

#include "editor/core/document.h"
#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/core/flag_guard.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"

namespace quarnel {

namespace {

const QString kNewDocumentName = QStringLiteral("New Input File.in");

QString captionWithName(const QString& name) {
  return QStringLiteral("Quarnel 2.3 - Beta - ") + name;
}

// The dialogs' filter ("Text (*.a; *.b)|*.a;*.b|All Files|*.*") in Qt's form
// ("Text (*.a *.b);;All Files (*)").
QString qtFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString text = parts[i].trimmed();
    const int open = text.lastIndexOf(QLatin1Char('('));
    if (open > 0 && text.endsWith(QLatin1Char(')'))) text = text.left(open).trimmed();
    QStringList patterns;
    for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      pattern = pattern.trimmed();
      if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
      if (!pattern.isEmpty()) patterns.push_back(pattern);
    }
    out.push_back(text + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                  QLatin1Char(')'));
  }
  return out.join(QStringLiteral(";;"));
}

// A chosen name without an extension takes the dialog's default one.
QString withDefaultSuffix(const QString& path, const FileDialogSettings& dialog) {
  if (dialog.defaultSuffix.isEmpty()) return path;
  if (FileNameOfPath(path).contains(QLatin1Char('.'))) return path;
  return path + QLatin1Char('.') + dialog.defaultSuffix;
}

// In a folder of its own or in the dialog's initial folder.
QString suggestion(const QString& name, const FileDialogSettings& dialog) {
  if (name.isEmpty() || dialog.initialFolder.isEmpty()) return name;
  return dialog.initialFolder + QLatin1Char('/') + name;
}

} // namespace

QString Tformdata::askSaveName(const QString& proposedName) {
  const QString chosen =
      platform::chooseSaveFile(this, QString(), suggestion(proposedName, SaveDialog1),
                               qtFilter(SaveDialog1.filter));
  return chosen.isEmpty() ? chosen : withDefaultSuffix(chosen, SaveDialog1);
}

QByteArray Tformdata::memoFileBytes() const {
  QString text = Memo1->toPlainText();
  QByteArray bytes;
  if (text.isEmpty()) return bytes;
  // A memo line is a line of the file; a final line end closes the last line
  // and starts none.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    bytes += line.toLatin1();
    bytes += "\r\n";
  }
  return bytes;
}

void Tformdata::saveMemo(const QString& path) const {
  // Replaced whole or not at all: written beside it, then renamed over it.
  QSaveFile file(path);
  const QByteArray bytes = memoFileBytes();
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw EditorError(QStringLiteral("Cannot create file ") + path);
}

void Tformdata::StoreTypedEdits() {
  // What the user typed on pages "Phases" and "Phase parameters" since the
  // last commit belongs in what is written. Storing it is no commit of the
  // caption's: the caption stays as the File menu and the runs set it.
  const QString caption = windowTitle();
  CommitEdits();
  setWindowTitle(caption);
}

void Tformdata::composeForSaving() {
  StoreTypedEdits();
  WriteICF();
}

// ---- File > New --------------------------------------------------------------------

void Tformdata::NewInputControlFile1Click() {
  paginas->show();
  {
    const QSignalBlocker quiet(paginas);
    paginas->setCurrentWidget(TabSheet1);
  }
  theAmostra.fases.clear();
  ListBox1->clear();
  ListBox2->clear();
  {
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    ComboBox1->setCurrentText(QString());
  }
  Label49->setText(QStringLiteral("0"));
  Label57->setText(QStringLiteral("0"));
  theCodewords.cutToTitleRow();
  profilePhaseIndex = -1;
  shownProfilePhaseIndex = -1;
  shownPhaseIndex = -1;
  shownAtomIndex = 0;
  Label194->setText(QString());

  {
    // A clean document: no Refine box of the previous one stays ticked, no
    // label keeps a number, no phase or atom control stays enabled.
    const platform::FlagGuard filling(fillingControls);
    for (const QVector<RefineMember>* members :
         {&globalMembers, &atomMembers, &profileMembers}) {
      for (const RefineMember& member : *members) {
        member.box->setChecked(false);
        if (member.number) member.number->setText(QString());
      }
    }
    for (const RefineMember& member : globalMembers) {
      member.combo->hide();
      const QSignalBlocker quiet(member.combo);
      member.combo->setCurrentText(QStringLiteral("1.00"));
      if (member.codeword) member.codeword->setText(QStringLiteral("00.0000"));
    }
    phsnm->setText(QString());
    fu->setText(QString());
    for (QLineEdit* e : {pref1, pref2, pref3}) e->setText(QStringLiteral(".00"));
    symb->setText(QString());
    afqpa->setText(QStringLiteral("1.0000"));
    wtis->setText(QString());
    ShowPhaseAndAtom(-1, 0); // phase controls disabled, atom controls cleared and disabled
    DisablePhaseProfileControls();
  }

  setWindowTitle(captionWithName(kNewDocumentName));
  currentFileName = kNewDocumentName;

  // The four default rows, each through its box's own handler (which commits).
  // Under the background models 1 and 2 the file carries no coefficients.
  for (QCheckBox* box : {chkdisp, chkback1, chkback2, chkback3})
    if (box->isEnabled()) box->setChecked(true);

  theCodewords.writeTitles();
}

// ---- File > Open -------------------------------------------------------------------

void Tformdata::OpenInputControlFile1Click() {
  const platform::FlagGuard filling(fillingControls);
  const QString path = platform::chooseOpenFile(this, QString(), OpenDialog1.initialFolder,
                                                qtFilter(OpenDialog1.filter));
  if (path.isEmpty()) return;
  const QString caption = windowTitle();
  // Commit the pending edits into the current document. The text page's
  // composition is left out: the page gives way to "Main" at once, and a
  // document the file cannot carry must not keep the user from opening another.
  if (paginas->currentWidget() == TabSheet7)
    CommitEdits();
  else
    paginasChange();
  {
    const QSignalBlocker quiet(paginas);
    paginas->setCurrentWidget(TabSheet1);
  }
  // All or nothing: a failed read leaves the document, the path and the
  // caption as they were (and the phase chosen on page "Phase parameters").
  try {
    ReadICF(path);
  } catch (...) {
    setWindowTitle(caption);
    throw;
  }
  ClearPhaseChoice();
  UpdateCodewordLabels();
}

// ---- File > Save, Save As, the ICF page's Save ---------------------------------------

void Tformdata::Save1Click() {
  if (!Label194->text().isEmpty()) {
    composeForSaving();
    saveMemo(Label194->text());
    return;
  }
  if (currentFileName.isEmpty()) return; // no document yet
  saveUnderNewName(QString());
}

void Tformdata::Saveas1Click() { saveUnderNewName(currentFileName); }

void Tformdata::saveUnderNewName(const QString& proposedName) {
  const QString path = askSaveName(proposedName);
  if (path.isEmpty()) return;
  composeForSaving();
  saveMemo(path);
  Label194->setText(path);
  currentFileName = FileNameOfPath(path);
  setWindowTitle(captionWithName(currentFileName));
}

void Tformdata::Button3Click() {
  const QString path = askSaveName(QString());
  if (path.isEmpty()) return;
  saveMemo(path); // the memo as it stands, hand edits included
  Label194->setText(path);
}

// ---- File > Exit ---------------------------------------------------------------------

void Tformdata::Exit1Click() { QApplication::quit(); }

void Tformdata::connectFileMenu() {
  auto on = [this](void (Tformdata::*handler)()) {
    return [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); };
  };
  connect(NewInputControlFile1, &QAction::triggered, this,
          on(&Tformdata::NewInputControlFile1Click));
  connect(OpenInputControlFile1, &QAction::triggered, this,
          on(&Tformdata::OpenInputControlFile1Click));
  connect(Save1, &QAction::triggered, this, on(&Tformdata::Save1Click));
  connect(Saveas1, &QAction::triggered, this, on(&Tformdata::Saveas1Click));
  connect(Exit1, &QAction::triggered, this, on(&Tformdata::Exit1Click));
  connect(Button3, &QPushButton::clicked, this, on(&Tformdata::Button3Click));
}

} // namespace quarnel
