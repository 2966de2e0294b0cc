// The conversion window with the text formats: the option fields that a UXD
// file supplies are disabled by selecting the file and enabled by choosing
// the input format again; a writer's refusal reaches the error box.
#include "converter/ui/currency_edit.h"
#include "converter/ui/directory_form.h"
#include "converter/ui/form1.h"
#include "converter/ui/progress.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/window_instance.h"

#include "current_folder.h"
#include "samples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvane::Form1;

class FixedChooser : public platform::FileChooser {
public:
  explicit FixedChooser(QString* next) : next_(next) {}
  QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return *next_; }
  QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

private:
  QString* next_;
};

class TextFormatsWindow : public ::testing::Test {
protected:
  void SetUp() override {
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
    platform::setFileChooser(std::make_unique<FixedChooser>(&next));
    form = platform::createWindowInstance(morvane::Form1);
    directory = platform::createWindowInstance(morvane::DirectoryForm);
    progress = platform::createWindowInstance(morvane::Progress);
  }
  void TearDown() override {
    progress.reset();
    morvane::Progress = nullptr;
    directory.reset();
    morvane::DirectoryForm = nullptr;
    form.reset();
    morvane::Form1 = nullptr;
    platform::setFileChooser(nullptr);
    platform::setErrorBoxHook({});
  }
  void chooseInput(int index) {
    form->InputType->setCurrentIndex(index);
    emit form->InputType->activated(index);
  }
  void select(const QString& path) {
    next = path;
    form->Button1->click();
  }
  QString file(const char* name, const QByteArray& bytes) {
    const QString p = dir.filePath(QString::fromLatin1(name));
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return p;
  }
  // CountTime, Anode, Wavelength, A2Ratio, Alpha2.
  std::vector<bool> enabled() const {
    return {form->CountTime->isEnabled(), form->Anode->isEnabled(), form->Wavelength->isEnabled(),
            form->A2Ratio->isEnabled(), form->Alpha2->isEnabled()};
  }

  QTemporaryDir dir;
  qmtest::KeepCurrentFolder keepFolder;
  QString next;
  QStringList errors;
  std::unique_ptr<morvane::TForm1> form;
  std::unique_ptr<morvane::TDirectoryForm> directory;
  std::unique_ptr<morvane::TProgress> progress;
};

constexpr int kUxd = 12;
constexpr int kAscii = 1;

TEST_F(TextFormatsWindow, FileValuesDisableTheirFieldsUntilTheFormatIsChosenAgain) {
  chooseInput(kUxd);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));

  // A file with count time, anode, K-alpha1 and ratio: all four go off, the
  // alpha-2 box stays on; the fields show the file's values.
  select(QString::fromStdString(qmtest::testDataDir() + "/text/full.uxd"));
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(form->Anode->currentText(), QStringLiteral("Cu"));
  EXPECT_EQ(morvane::Scan->Lambda1, 1.54056);

  // A later file without those keys does not switch them back on.
  const QString bare = file("bare.uxd", "_STEPSIZE=0.02\r\n_COUNTS\r\n1 2 3\r\n");
  select(bare);
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true}));

  // Choosing the format again does.
  chooseInput(kUxd);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));
  select(bare);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, true}));

  // Each key switches off its own field only.
  select(file("wl.uxd", "_WL1=1.5\r\n_STEPSIZE=0.02\r\n_COUNTS\r\n1 2 3\r\n"));
  EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, true, true}));
  // The minimal file a UXD writer makes holds the count time.
  select(QString::fromStdString(qmtest::testDataDir() + "/text/minimal.uxd"));
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, true, true}));
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TextFormatsWindow, OtherReadersLeaveTheFieldsAlone) {
  chooseInput(kAscii);
  const std::vector<bool> before = enabled();
  select(QString::fromStdString(qmtest::testDataDir() + "/text/quartz.dat"));
  EXPECT_EQ(enabled(), before);
  EXPECT_EQ(morvane::Scan->Sample, "Quartz");
  EXPECT_TRUE(errors.isEmpty());
}

// A count too wide for the chosen output's field ends the batch with the
// standard error box naming the file; no file is left.
TEST_F(TextFormatsWindow, CountTooWideForTheOutputIsReportedInTheErrorBox) {
  chooseInput(kAscii);
  const QString input = file("wide.dat", "Title\r\n10.0 5\r\n10.02 100000\r\n");
  select(input);
  form->OutputType->setCurrentIndex(9); // ScanPI
  emit form->OutputType->activated(9);
  form->Button3->click();
  ASSERT_EQ(errors.size(), 1);
  const QString output = dir.filePath(QStringLiteral("wide.int"));
  EXPECT_TRUE(errors[0].contains(output)) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains(QStringLiteral("100000"))) << errors[0].toStdString();
  EXPECT_FALSE(QFile::exists(output));
}

} // namespace
