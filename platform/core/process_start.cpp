#include "platform/core/process_start.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

bool hasFolder(const QString& programFile) {
  return programFile.contains(QLatin1Char('/')) || programFile.contains(QLatin1Char('\\'));
}

} // namespace

ProgramLaunch planLaunch(const QString& programFile, const QStringList& arguments) {
  ProgramLaunch plan;
  const QString shown = quoted(programFile);
  if (programFile.isEmpty()) {
    plan.problem = QStringLiteral("No program was named to start.");
    return plan;
  }
  QString file;
  if (hasFolder(programFile)) {
    file = QFileInfo(programFile).absoluteFilePath();
  } else {
    file = QStandardPaths::findExecutable(programFile);
    if (file.isEmpty()) {
      plan.problem = QStringLiteral("The program %1 was not found.").arg(shown);
      return plan;
    }
  }
  const QFileInfo info(file);
  if (!info.exists() || info.isDir()) {
    plan.problem = QStringLiteral("The program %1 was not found.").arg(shown);
    return plan;
  }

  QFile handle(file);
  if (!handle.open(QIODevice::ReadOnly)) {
    plan.problem =
        QStringLiteral("The program %1 could not be read: %2").arg(shown, handle.errorString());
    return plan;
  }
  const QByteArray head = handle.read(2);
  handle.close();

  if (head == "MZ") {
    const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"));
    if (wine.isEmpty()) {
      plan.problem = QStringLiteral("The program %1 is a Windows program: wine is needed to run "
                                    "it, and wine was not found.")
                         .arg(shown);
      return plan;
    }
    plan.program = wine;
    plan.arguments = QStringList{file} + arguments;
    plan.environment = QProcessEnvironment::systemEnvironment();
    if (!plan.environment.contains(QStringLiteral("WINEDEBUG")))
      plan.environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    return plan;
  }
  if (!info.isExecutable()) {
    plan.problem = QStringLiteral("The program %1 could not be started: it is not an executable "
                                  "file.")
                       .arg(shown);
    return plan;
  }
  plan.program = file;
  plan.arguments = arguments;
  return plan;
}

QString startDetached(const QString& programFile, const QStringList& arguments,
                      const QString& workingFolder) {
  const ProgramLaunch plan = planLaunch(programFile, arguments);
  if (!plan.problem.isEmpty()) return plan.problem;
  QProcess process;
  process.setProgram(plan.program);
  process.setArguments(plan.arguments);
  process.setWorkingDirectory(workingFolder);
  if (!plan.environment.isEmpty()) process.setProcessEnvironment(plan.environment);
  if (!process.startDetached())
    return QStringLiteral("The program %1 could not be started: %2")
        .arg(quoted(programFile), process.errorString());
  return QString();
}

// ---- a program waited for -------------------------------------------------------------

struct WaitedProgram::State {
  QProcess process;
  QEventLoop* loop = nullptr; // the loop of a wait() in progress
  OutputSink sink;
  bool ended = false;
  bool stopped = false;

  void deliverOutput() {
    const QByteArray bytes = process.readAllStandardOutput();
    if (!bytes.isEmpty() && sink) sink(bytes);
  }
};

WaitedProgram::WaitedProgram() : d_(std::make_unique<State>()) {
  QObject::connect(&d_->process, &QProcess::readyReadStandardOutput, &d_->process,
                   [this] { d_->deliverOutput(); });
  QObject::connect(&d_->process, &QProcess::finished, &d_->process, [this] {
    d_->ended = true;
    if (d_->loop) d_->loop->quit();
  });
}

WaitedProgram::~WaitedProgram() {
  if (d_->process.state() != QProcess::NotRunning) {
    d_->process.kill();
    d_->process.waitForFinished(-1);
  }
}

QString WaitedProgram::start(const QString& programFile, const QStringList& arguments,
                             const QString& workingFolder, OutputSink sink) {
  const ProgramLaunch plan = planLaunch(programFile, arguments);
  if (!plan.problem.isEmpty()) return plan.problem;
  d_->sink = std::move(sink);
  d_->ended = false;
  d_->stopped = false;
  d_->process.setProgram(plan.program);
  d_->process.setArguments(plan.arguments);
  d_->process.setWorkingDirectory(workingFolder);
  d_->process.setProcessEnvironment(plan.environment.isEmpty()
                                        ? QProcessEnvironment::systemEnvironment()
                                        : plan.environment);
  d_->process.setProcessChannelMode(d_->sink ? QProcess::MergedChannels
                                             : QProcess::ForwardedChannels);
  // No input: a program that asks for some reads the end of it and goes on.
  d_->process.start(QIODevice::ReadOnly);
  if (!d_->process.waitForStarted(-1))
    return QStringLiteral("The program %1 could not be started: %2")
        .arg(quoted(programFile), d_->process.errorString());
  return QString();
}

WaitedProgram::End WaitedProgram::wait() {
  if (!d_->ended && d_->process.state() != QProcess::NotRunning) {
    QEventLoop loop;
    d_->loop = &loop;
    loop.exec();
    d_->loop = nullptr;
  }
  if (d_->process.state() != QProcess::NotRunning) {
    // The loop ended without the program: the application is quitting.
    d_->stopped = true;
    d_->process.kill();
    d_->process.waitForFinished(-1);
  }
  d_->deliverOutput();
  if (d_->stopped) return End::Stopped;
  return d_->process.exitStatus() == QProcess::NormalExit ? End::Finished : End::Crashed;
}

void WaitedProgram::stop() {
  if (d_->process.state() == QProcess::NotRunning) return;
  d_->stopped = true;
  d_->process.kill();
}

bool WaitedProgram::running() const { return d_->process.state() != QProcess::NotRunning; }

int WaitedProgram::exitCode() const { return d_->process.exitCode(); }

} // namespace platform
