#pragma once
// The program's windows as start-up makes them, for tests that open the
// wizard's windows directly (no window of the editor opens them). The
// program folder (where "quarnel.ini" lives) and the current folder are
// temporary folders of their own; modal dialogs, file dialogs and the error
// box are answered without blocking and recorded.
#include "editor/ui/startup.h"
#include "platform/core/program_folder.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/current_folder.h"
#include "tests/support/samples.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace wizardtest {

// Answers the file dialogs from a queue; an empty queue cancels. The file
// types the dialogs offered are kept in `filters`.
class QueueChooser : public qmtest::QueueChooser {
public:
  explicit QueueChooser(std::deque<QString>& answers) : qmtest::QueueChooser(answers, filters) {}
  static inline QStringList filters;
};

class WizardFrame : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(QDir(tmp.path()).mkpath("program"));
    ASSERT_TRUE(QDir(tmp.path()).mkpath("work"));
    platform::setProgramFolderForTests(programFolder());
    QDir::setCurrent(workFolder());
    QueueChooser::filters.clear();
    platform::setFileChooser(std::make_unique<QueueChooser>(answers));
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
    platform::setModalHook([this](QDialog& d) {
      modals << QString::fromLatin1(d.metaObject()->className()).remove("quarnel::");
      return qmtest::answerModal(d, [this](QDialog& shown) {
        if (onModal) onModal(shown);
      });
    });
    windows = std::make_unique<quarnel::WindowSet>(quarnel::programWindows());
    windows->createAll();
  }
  void TearDown() override {
    windows.reset();
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    platform::setFileChooser(nullptr);
    platform::setProgramFolderForTests(QString());
  }

  QString programFolder() const { return tmp.filePath("program"); }
  QString workFolder() const { return tmp.filePath("work"); }
  QString iniPath() const { return programFolder() + "/quarnel.ini"; }

  void putIni(const QByteArray& bytes) const { writeFile(iniPath(), bytes); }
  QByteArray ini() const { return readFile(iniPath()); }

  static void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
  }
  static QByteArray readFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
  }

  // A copy of a fake outside program of the test tree, executable.
  QString installFake(const QString& fake, const QString& target) const {
    const QString source = QString::fromStdString(qmtest::testDataDir()) + "/fake_programs/" + fake;
    EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return target;
  }
  // The lines a fake program recorded once it has written `count` of them.
  static QStringList recordedLines(const QString& record, int count) {
    QStringList lines;
    for (int i = 0; i < 500; ++i) {
      QFile f(record);
      if (f.open(QIODevice::ReadOnly)) {
        QString text = QString::fromLocal8Bit(f.readAll());
        if (text.endsWith('\n')) text.chop(1);
        lines = text.split('\n');
        if (lines.size() >= count) break;
      }
      QThread::msleep(20);
    }
    return lines;
  }

  // A click as the user gives it: nothing happens on a disabled button.
  static void click(QAbstractButton* b) { b->click(); }

  QTemporaryDir tmp;
  qmtest::KeepCurrentFolder keepFolder;
  std::deque<QString> answers;
  QStringList errors;
  QStringList modals; // class names of the modal dialogs shown, in order
  std::function<void(QDialog&)> onModal;
  std::unique_ptr<quarnel::WindowSet> windows;
};

} // namespace wizardtest
