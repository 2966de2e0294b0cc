// The main window's engine runs and the plotter start: Run > TARQ >
// "Interface" writes the open document as the next ICF of the run, runs the
// engine on it and reads it back; Run > TARQ > "From the File..." runs the
// engine on three chosen files; Run > "Plivor..." runs the plotter on the
// plot files of the chosen file's folder. Each waits for the program's end
// while the window stays painted and can be stopped; nothing can change the
// document meanwhile. The log panel Memo2 under the pages shows what the
// engine prints, its error output included, as a console would.
#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"
#include "editor/ui/arqdata.h"
#include "platform/core/process_start.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "tools/core/engine_run.h"
#include "tools/core/screen_output.h"
#include "tools/ui/form4.h"
#include "tools/ui/form6.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace quarnel {

namespace {

using End = platform::WaitedProgram::End;

// The log panel's height: the pages, the strip under them and the panel.
constexpr int kClientHeightWithLog = 630;

// The answer box is clear between uses, whatever way the handler ends.
struct ClearAnswer {
  QCheckBox* box;
  ~ClearAnswer() { box->setChecked(false); }
};

// A file as it stood before a run, to tell afterwards whether the run wrote
// it: a "screen.dat" left by an earlier run is not this run's output.
struct FileState {
  bool exists = false;
  QDateTime modified;
  QByteArray bytes;
};

FileState stateOf(const QString& path) {
  FileState state;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return state;
  state.exists = true;
  state.modified = QFileInfo(path).lastModified();
  state.bytes = file.readAll();
  return state;
}

bool writtenSince(const FileState& before, const QString& path) {
  const FileState after = stateOf(path);
  return after.exists &&
         (!before.exists || after.modified != before.modified || after.bytes != before.bytes);
}

// The main window while an outside program runs: the File and Run menus and
// the pages (every value, button and the ICF page) take no input, so nothing
// changes the document the run was given or the folder it runs in; the strip
// under the pages says what runs and shows the button that stops it; the log
// panel and its "X" stay usable. Everything goes back on every way out, the
// focus too.
class WindowWhileRunning {
public:
  WindowWhileRunning(Tformdata& window, const QString& text, const QString& stopText,
                     platform::WaitedProgram& program)
      : window_(window), focus_(QApplication::focusWidget()) {
    for (QMenu* menu : {window.FileMenu, window.RunMenu}) menu->menuAction()->setEnabled(false);
    window.paginas->setEnabled(false);
    window.LabelRunning->setText(text);
    window.LabelRunning->show();
    stop_ = QObject::connect(window.ButtonStop, &QPushButton::clicked, window.ButtonStop,
                             [&program] { program.stop(); });
    window.ButtonStop->setText(stopText);
    window.ButtonStop->show();
  }
  ~WindowWhileRunning() {
    QObject::disconnect(stop_);
    window_.ButtonStop->hide();
    window_.LabelRunning->hide();
    window_.LabelRunning->clear();
    window_.paginas->setEnabled(true);
    for (QMenu* menu : {window_.FileMenu, window_.RunMenu}) menu->menuAction()->setEnabled(true);
    if (focus_ && focus_->isEnabled() && focus_->isVisible()) focus_->setFocus();
  }
  WindowWhileRunning(const WindowWhileRunning&) = delete;
  WindowWhileRunning& operator=(const WindowWhileRunning&) = delete;

private:
  Tformdata& window_;
  QPointer<QWidget> focus_;
  QMetaObject::Connection stop_;
};

// How a waited program ended.
struct RunEnd {
  End end = End::Finished;
  int exitCode = 0;
  bool printed = false; // it wrote something on its standard or error output
};

// Runs an outside program in the current folder and waits for its end with
// the window painted; the Stop button ends it. With `toLogPanel`, the panel
// opens emptied once the program has started and shows its standard and
// error output line by line as they come. A program that cannot start raises
// the message that names it, and nothing of the window changes.
RunEnd runAndWait(Tformdata& window, const QString& programFile, const QStringList& arguments,
                  const QString& runningText, const QString& stopText, bool toLogPanel) {
  platform::WaitedProgram program;
  OutputLineSplitter splitter;
  bool printed = false;
  platform::WaitedProgram::OutputSink sink;
  if (toLogPanel) {
    sink = [&window, &splitter, &printed](const QByteArray& bytes) {
      printed = true;
      for (const QString& line : splitter.add(bytes)) window.Memo2->appendPlainText(line);
    };
  }
  const QString problem = program.start(programFile, arguments, QDir::currentPath(), sink);
  if (!problem.isEmpty()) throw EditorError(problem);
  if (toLogPanel) {
    window.Memo2->clear();
    window.setClientHeight(kClientHeightWithLog);
    window.Button26->show();
  }
  RunEnd result;
  {
    const WindowWhileRunning busy(window, runningText, stopText, program);
    result.end = program.wait();
  }
  result.exitCode = program.exitCode();
  result.printed = printed;
  if (toLogPanel)
    for (const QString& line : splitter.finish()) window.Memo2->appendPlainText(line);
  return result;
}

// Why an engine run failed, for the message; empty when it ended well. What
// the engine said about it is in the log panel.
QString engineFailure(const RunEnd& run) {
  if (run.end == End::Crashed) return QStringLiteral("TARQ ended abnormally");
  if (run.end == End::Finished && run.exitCode != 0)
    return QStringLiteral("TARQ ended with exit status %1").arg(run.exitCode);
  return QString();
}

const QString kSeeLogPanel = QStringLiteral("The log panel shows what it reported.");

QString screenFileOf(const QString& folder) { return folder + QStringLiteral("screen.dat"); }

} // namespace

void Tformdata::ShowScreenOutput(const QString& folder) {
  QFile file(screenFileOf(folder));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.readAll();
  file.close();
  Memo2->setPlainText(ScreenOutputLines(bytes).join(QLatin1Char('\n')));
  setClientHeight(kClientHeightWithLog);
  Button26->show();
}

// ---- Run > TARQ > "Interface" ----------------------------------------------------------

void Tformdata::FromthisFile1Click() {
  if (Form6 == nullptr) return; // not made yet: nothing to ask with
  const ClearAnswer clear{rodar5};
  platform::runModal(*Form6);
  if (!rodar5->isChecked()) return;
  const std::optional<QString> runName = NextRunFileName(currentFileName);
  if (!runName) return;

  // An engine that cannot be started is named before anything is written.
  const QString enginePath = Edit12->text();
  if (const QString problem = platform::planLaunch(enginePath, {}).problem; !problem.isEmpty())
    throw EditorError(problem);
  // The data file this dialog shows, not one chosen in another dialog.
  const QString dataPath = Form6->Edit1->text();

  // What the user typed on the pages belongs in the ICF: the read-back after
  // the run replaces the pages with what the file holds.
  StoreTypedEdits();
  WriteICF();
  // Beside the current ICF; a document never saved writes it in the current
  // folder, under the bare name the engine is given.
  const QString icfPath = FolderOfPath(Label194->text()) + *runName;
  saveMemo(icfPath);
  // The document keeps the whole path: later saves and runs go where the
  // file is, wherever a file dialog moves the current folder.
  const QString documentPath = QFileInfo(icfPath).absoluteFilePath();

  const QString outputPath = RunOutputPath(icfPath);
  const QString outputFolder = FolderOfPath(outputPath);
  const FileState screenBefore = stateOf(screenFileOf(outputFolder));
  const RunEnd run = runAndWait(*this, enginePath, EngineArguments(dataPath, icfPath, outputPath),
                                QStringLiteral("TARQ is running: %1").arg(*runName),
                                QStringLiteral("Stop TARQ"), true);
  // A stopped run leaves the document, its name and the caption as they were.
  if (run.end == End::Stopped) return;
  // An engine that wrote its screen only to its file has that file shown.
  if (!run.printed && writtenSince(screenBefore, screenFileOf(outputFolder)))
    ShowScreenOutput(outputFolder);
  // A failed run leaves its ICF on disk and the document as it was.
  if (const QString failure = engineFailure(run); !failure.isEmpty())
    throw EditorError(QStringLiteral("%1; \"%2\" was not read back. %3")
                          .arg(failure, documentPath, kSeeLogPanel));

  // The document becomes the one the engine left in the ICF; a file that
  // cannot be read leaves the document as it was.
  setActivePage(TabSheet1);
  ReadICF(documentPath);
  ClearPhaseChoice();
  WriteICF();
  UpdateCodewordLabels();
}

// ---- Run > TARQ > "From the File..." ---------------------------------------------------

void Tformdata::FromtheFile2Click() {
  if (Form4 == nullptr) return; // not made yet: nothing to ask with
  const ClearAnswer clear{rodar2};
  platform::runModal(*Form4);
  if (!rodar2->isChecked()) return;
  // The files this dialog shows.
  const QString dataPath = Form4->Edit1->text();
  const QString icfPath = Form4->Edit2->text();
  const QString outputPath = Form4->Edit3->text();

  const QString outputFolder = FolderOfPath(outputPath);
  const FileState screenBefore = stateOf(screenFileOf(outputFolder));
  const RunEnd run = runAndWait(*this, Edit12->text(), EngineArguments(dataPath, icfPath, outputPath),
                                QStringLiteral("TARQ is running: %1").arg(FileNameOfPath(icfPath)),
                                QStringLiteral("Stop TARQ"), true);
  if (run.end == End::Stopped) return;
  if (!run.printed && writtenSince(screenBefore, screenFileOf(outputFolder)))
    ShowScreenOutput(outputFolder);
  if (const QString failure = engineFailure(run); !failure.isEmpty())
    throw EditorError(QStringLiteral("%1. %2").arg(failure, kSeeLogPanel));
}

// ---- Run > "Plivor..." --------------------------------------------------------------------

void Tformdata::RunPlivor1Click() {
  const QString plotterPath = FolderOfPath(Edit12->text()) + QStringLiteral("PLIVOR.exe");
  // The chosen file is not passed on: confirming it makes its folder the
  // current one, where the plotter finds "plotinfo" and "pltinfo.bin".
  const QString chosen =
      platform::chooseOpenFile(this, QString(), OpenDialog3.initialFolder, QString());
  if (chosen.isEmpty()) return;
  // A plotter that never ends can be stopped like the engine.
  runAndWait(*this, plotterPath, PlotterArguments(), QStringLiteral("Plivor is running"),
             QStringLiteral("Stop Plivor"), false);
  Edit11->setText(PlotterCommandText(plotterPath));
}

// ---- controls and wiring ----------------------------------------------------------------

void Tformdata::buildEngineRunControls() {
  // In the strip under the pages, between the parameter count and "X".
  LabelRunning = new QLabel(client());
  LabelRunning->setObjectName(QStringLiteral("LabelRunning"));
  LabelRunning->setGeometry(250, 384, 340, 16);
  LabelRunning->hide();
  ButtonStop = new QPushButton(QStringLiteral("Stop TARQ"), client());
  ButtonStop->setObjectName(QStringLiteral("ButtonStop"));
  ButtonStop->setAutoDefault(false);
  ButtonStop->setGeometry(598, 384, 96, 16);
  ButtonStop->hide();
}

void Tformdata::connectEngineRuns() {
  auto on = [this](void (Tformdata::*handler)()) {
    return [this, handler] { platform::guarded([this, handler] { (this->*handler)(); }); };
  };
  connect(FromthisFile1, &QAction::triggered, this, on(&Tformdata::FromthisFile1Click));
  connect(FromtheFile2, &QAction::triggered, this, on(&Tformdata::FromtheFile2Click));
  connect(RunPlivor1, &QAction::triggered, this, on(&Tformdata::RunPlivor1Click));
}

} // namespace quarnel
