// The launcher of outside programs: how a program file is run (itself, through
// wine, or not at all with a message naming it), arguments and working folder
// arriving whole, standard output handed over while the program runs, and the
// ways a waited program ends. Fake programs stand in for the real ones.
#include "platform/core/process_start.h"

#include "current_folder.h"
#include "samples.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

using platform::WaitedProgram;

void ensureApplication() {
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}

class Launcher : public ::testing::Test {
protected:
  void SetUp() override {
    ensureApplication();
    ASSERT_TRUE(tmp.isValid());
    savedPath_ = qgetenv("PATH");
    for (const char* name : {"QM_FAKE_RECORD", "QM_FAKE_GO", "QM_FAKE_EXIT", "QM_FAKE_CRASH",
                             "QM_FAKE_ERROR", "QM_FAKE_WINE_RECORD", "QM_FAKE_WINE_DEBUG"})
      qunsetenv(name);
    record = path("record.txt");
    qputenv("QM_FAKE_RECORD", QFile::encodeName(record));
  }
  void TearDown() override {
    qputenv("PATH", savedPath_);
    qunsetenv("QM_FAKE_ERROR");
  }

  QString path(const QString& relative) const { return tmp.filePath(relative); }

  // A copy of a fake program of the test tree at `relative`, executable.
  QString install(const QString& fake, const QString& relative) {
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString source =
        QString::fromStdString(qmtest::testDataDir()) + QStringLiteral("/fake_programs/") + fake;
    EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
  }

  QString writeFile(const QString& relative, const QByteArray& bytes, bool executable) {
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile f(target);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) p |= QFile::ExeOwner;
    QFile::setPermissions(target, p);
    return target;
  }

  // PATH made of these folders of the temporary folder only.
  void setPath(const QStringList& folders) {
    QStringList full;
    for (const QString& f : folders) {
      QDir().mkpath(path(f));
      full << path(f);
    }
    qputenv("PATH", QFile::encodeName(full.join(QLatin1Char(':'))));
  }

  static QStringList linesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {QStringLiteral("<missing>")};
    QString text = QString::fromLocal8Bit(f.readAll());
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    return text.split(QLatin1Char('\n'));
  }

  static QString canonical(const QString& folder) { return QFileInfo(folder).canonicalFilePath(); }

  QTemporaryDir tmp;
  qmtest::KeepCurrentFolder keepFolder;
  QString record;

private:
  QByteArray savedPath_;
};

TEST_F(Launcher, PlansHowEachKindOfProgramFileRuns) {
  const QString script = install(QStringLiteral("talker"), QStringLiteral("programs/engine"));
  const QString windows =
      writeFile(QStringLiteral("programs/TARQ9807.exe"), QByteArray("MZ\x90\x00rest", 8), false);
  const QString plain = writeFile(QStringLiteral("programs/plain"), "#!/bin/sh\n", false);
  const QString wine = install(QStringLiteral("wine"), QStringLiteral("bin/wine"));
  install(QStringLiteral("talker"), QStringLiteral("bin/helper"));
  QDir().mkpath(path(QStringLiteral("programs/folder")));
  QDir().mkpath(path(QStringLiteral("empty")));
  const QStringList args{QStringLiteral("a b"), QStringLiteral("\"q\"")};

  struct Case {
    const char* name;
    QString programFile;
    QStringList pathFolders;
    QString program;       // expected; empty when it cannot start
    QStringList arguments; // expected
    QString problem;       // expected
  };
  const QString notFound = QStringLiteral("The program \"%1\" was not found.");
  const Case cases[] = {
      {"executable script", script, {"bin"}, script, args, {}},
      {"relative to the current folder", QStringLiteral("programs/engine"), {"bin"}, script, args, {}},
      {"windows program through wine", windows, {"bin"}, wine, QStringList{windows} + args, {}},
      {"windows program without wine", windows, {"empty"}, {}, {},
       QStringLiteral("The program \"%1\" is a Windows program: wine is needed to run it, and "
                      "wine was not found.")
           .arg(windows)},
      {"missing file", path(QStringLiteral("programs/gone.exe")), {"bin"}, {}, {},
       notFound.arg(path(QStringLiteral("programs/gone.exe")))},
      {"a folder", path(QStringLiteral("programs/folder")), {"bin"}, {}, {},
       notFound.arg(path(QStringLiteral("programs/folder")))},
      {"not executable", plain, {"bin"}, {}, {},
       QStringLiteral("The program \"%1\" could not be started: it is not an executable file.")
           .arg(plain)},
      {"bare name found in PATH", QStringLiteral("helper"), {"empty", "bin"},
       path(QStringLiteral("bin/helper")), args, {}},
      {"bare name not in PATH", QStringLiteral("helper"), {"empty"}, {}, {},
       notFound.arg(QStringLiteral("helper"))},
      {"no name", QString(), {"bin"}, {}, {}, QStringLiteral("No program was named to start.")},
  };
  ASSERT_TRUE(QDir::setCurrent(tmp.path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setPath(c.pathFolders);
    const platform::ProgramLaunch plan = platform::planLaunch(c.programFile, args);
    EXPECT_EQ(plan.problem, c.problem);
    EXPECT_EQ(plan.program, c.program);
    if (c.problem.isEmpty()) {
      EXPECT_EQ(plan.arguments, c.arguments);
    }
  }
}

TEST_F(Launcher, ArgumentsAndWorkingFolderArriveWholeAndOutputIsHandedOver) {
  const QString program = install(QStringLiteral("talker"), QStringLiteral("my programs/TARQ9807.exe"));
  const QString work = path(QStringLiteral("work \"folder\""));
  ASSERT_TRUE(QDir().mkpath(work));
  const QStringList args{QStringLiteral("/data/with blank.dat"), QStringLiteral("it's \"quoted\".in"),
                         QString(), QStringLiteral("a;b|c$HOME`x`"), QStringLiteral("plotinfo")};
  qputenv("QM_FAKE_EXIT", "3");
  // Written on the error output between two lines of the standard output.
  qputenv("QM_FAKE_ERROR", "cannot go on: bad input\n");
  WaitedProgram run;
  QByteArray output;
  ASSERT_EQ(run.start(program, args, work, [&](const QByteArray& b) { output += b; }), QString());
  EXPECT_EQ(run.wait(), WaitedProgram::End::Finished);
  EXPECT_EQ(run.exitCode(), 3);
  EXPECT_FALSE(run.running());
  EXPECT_EQ(output, QByteArray("first line\ncannot go on: bad input\nsecond line\r\nno end"));
  EXPECT_EQ(linesOf(record), QStringList{canonical(work)} + args);
}

TEST_F(Launcher, OutputArrivesWhileTheProgramRuns) {
  const QString program = install(QStringLiteral("talker"), QStringLiteral("talker"));
  const QString go = path(QStringLiteral("go"));
  qputenv("QM_FAKE_GO", QFile::encodeName(go));
  WaitedProgram run;
  QByteArray output;
  QByteArray seenBeforeGo;
  bool runningThen = false;
  ASSERT_EQ(run.start(program, {}, tmp.path(),
                      [&](const QByteArray& b) {
                        output += b;
                        if (output.contains("first line\n") && !QFile::exists(go)) {
                          seenBeforeGo = output;
                          runningThen = run.running();
                          QFile f(go);
                          f.open(QIODevice::WriteOnly);
                        }
                      }),
            QString());
  EXPECT_EQ(run.wait(), WaitedProgram::End::Finished);
  EXPECT_EQ(seenBeforeGo, QByteArray("first line\n"));
  EXPECT_TRUE(runningThen);
  EXPECT_EQ(output, QByteArray("first line\nsecond line\r\nno end"));
}

TEST_F(Launcher, StoppedAndCrashedProgramsSayHowTheyEnded) {
  const QString program = install(QStringLiteral("talker"), QStringLiteral("talker"));
  {
    // Waiting for a file that never comes: stopped after its first line.
    qputenv("QM_FAKE_GO", QFile::encodeName(path(QStringLiteral("never"))));
    WaitedProgram run;
    QByteArray output;
    ASSERT_EQ(run.start(program, {}, tmp.path(),
                        [&](const QByteArray& b) {
                          output += b;
                          run.stop();
                        }),
              QString());
    EXPECT_EQ(run.wait(), WaitedProgram::End::Stopped);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(output, QByteArray("first line\n"));
    qunsetenv("QM_FAKE_GO");
  }
  {
    qputenv("QM_FAKE_CRASH", "1");
    WaitedProgram run;
    QByteArray output;
    ASSERT_EQ(run.start(program, {}, tmp.path(), [&](const QByteArray& b) { output += b; }), QString());
    EXPECT_EQ(run.wait(), WaitedProgram::End::Crashed);
    EXPECT_EQ(output, QByteArray("first line\nsecond line\r\nno end"));
  }
}

TEST_F(Launcher, AProgramThatCannotStartIsNamedAndRunsNothing) {
  const QString missing = path(QStringLiteral("programs/TARQ9807.exe"));
  WaitedProgram run;
  bool anyOutput = false;
  EXPECT_EQ(run.start(missing, {QStringLiteral("x")}, tmp.path(), [&](const QByteArray&) { anyOutput = true; }),
            QStringLiteral("The program \"%1\" was not found.").arg(missing));
  EXPECT_FALSE(run.running());

  // A script whose interpreter does not exist passes the plan and fails to start.
  const QString broken =
      writeFile(QStringLiteral("programs/broken"), "#!/nonexistent/interpreter\n", true);
  const QString problem = run.start(broken, {}, tmp.path(), [&](const QByteArray&) { anyOutput = true; });
  EXPECT_TRUE(problem.startsWith(QStringLiteral("The program \"%1\" could not be started: ").arg(broken)))
      << problem.toStdString();
  EXPECT_FALSE(run.running());
  EXPECT_FALSE(anyOutput);
  EXPECT_FALSE(QFile::exists(record));
}

TEST_F(Launcher, AWindowsProgramRunsThroughWineWithItsArguments) {
  const QString windows =
      writeFile(QStringLiteral("programs/PLIVOR.exe"), QByteArray("MZ\x00\x00", 4), false);
  install(QStringLiteral("wine"), QStringLiteral("bin/wine"));
  // Wine first in PATH, the rest of the system after it.
  qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))) + ':' + qgetenv("PATH"));
  const QString wineRecord = path(QStringLiteral("wine-record.txt"));
  qputenv("QM_FAKE_WINE_RECORD", QFile::encodeName(wineRecord));
  const QString wineDebug = path(QStringLiteral("winedebug.txt"));
  qputenv("QM_FAKE_WINE_DEBUG", QFile::encodeName(wineDebug));
  const QString work = path(QStringLiteral("plot files"));
  ASSERT_TRUE(QDir().mkpath(work));
  const QByteArray savedDebug = qgetenv("WINEDEBUG");
  const bool hadDebug = qEnvironmentVariableIsSet("WINEDEBUG");

  // Wine's own diagnostics are off unless the user asked for some.
  struct Case {
    const char* userSetting; // nullptr: WINEDEBUG unset
    const char* wineGets;
  };
  for (const Case& c : {Case{nullptr, "-all"}, Case{"+relay", "+relay"}}) {
    SCOPED_TRACE(c.wineGets);
    if (c.userSetting) qputenv("WINEDEBUG", c.userSetting);
    else qunsetenv("WINEDEBUG");
    QFile::remove(wineRecord);
    WaitedProgram run;
    QByteArray output;
    ASSERT_EQ(run.start(windows, {QStringLiteral("plotinfo"), QStringLiteral("pltinfo.bin")}, work,
                        [&](const QByteArray& b) { output += b; }),
              QString());
    EXPECT_EQ(run.wait(), WaitedProgram::End::Finished);
    EXPECT_EQ(output, QByteArray("wine ran\n"));
    EXPECT_EQ(linesOf(wineRecord),
              (QStringList{canonical(work), windows, QStringLiteral("plotinfo"), QStringLiteral("pltinfo.bin")}));
    EXPECT_EQ(linesOf(wineDebug), QStringList{QString::fromLatin1(c.wineGets)});
  }
  if (hadDebug) qputenv("WINEDEBUG", savedDebug);
  else qunsetenv("WINEDEBUG");
}

TEST_F(Launcher, ADetachedStartReturnsAtOnceAndTheProgramGetsItsArguments) {
  const QString program = install(QStringLiteral("talker"), QStringLiteral("viewer dir/viewer"));
  const QString work = path(QStringLiteral("cif folder"));
  ASSERT_TRUE(QDir().mkpath(work));
  const QStringList args{QStringLiteral("-jar"), QStringLiteral("/opt/my viewer/Jmol.jar"),
                         QStringLiteral("temp.cif")};
  EXPECT_EQ(platform::startDetached(program, args, work), QString());
  // The program runs on its own; its record is complete once it has 4 lines.
  const QStringList expected = QStringList{canonical(work)} + args;
  QStringList seen;
  for (int i = 0; i < 500 && seen != expected; ++i) {
    QThread::msleep(20);
    seen = linesOf(record);
  }
  EXPECT_EQ(seen, expected);

  const QString missing = path(QStringLiteral("viewer dir/none"));
  EXPECT_EQ(platform::startDetached(missing, args, work),
            QStringLiteral("The program \"%1\" was not found.").arg(missing));
}

} // namespace
