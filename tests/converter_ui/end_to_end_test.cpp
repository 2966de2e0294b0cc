// The whole program path with the real formats: files chosen in the window,
// the batch run from its button, outputs compared with an independent reader
// (Debian's xyconv).
#include "converter/core/binary_formats.h"
#include "converter/core/text_formats.h"
#include "converter/ui/currency_edit.h"
#include "converter/ui/directory_form.h"
#include "converter/ui/form1.h"
#include "converter/ui/progress.h"
#include "platform/ui/beep.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_instance.h"
#include "samples.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace morvane;

namespace {

class FixedChooser : public platform::FileChooser {
public:
  explicit FixedChooser(QStringList* answer) : answer_(answer) {}
  QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QStringList openFiles(QWidget*, const QString&, const QString&, const QString&, const QString&) override {
    return *answer_;
  }

private:
  QStringList* answer_;
};

struct Point {
  double angle;
  double count;
};

// "angle count" pairs of a text, skipping comment lines and `skipLines` first lines.
std::vector<Point> readPoints(const QString& path, int skipLines) {
  std::vector<Point> points;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return points;
  int line = 0;
  while (!f.atEnd()) {
    const QByteArray text = f.readLine().trimmed();
    if (line++ < skipLines || text.isEmpty() || text.startsWith('#')) continue;
    const QList<QByteArray> parts = text.simplified().split(' ');
    if (parts.size() < 2) continue;
    points.push_back({parts[0].toDouble(), parts[1].toDouble()});
  }
  return points;
}

class EndToEndTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(out.isValid());
    registerBinaryFormats();
    registerTextFormats();
    platform::setErrorBoxHook([this](const QString&, const QString& m) { errors << m; });
    platform::setBeepHook([] {});
    platform::setFileChooser(std::make_unique<FixedChooser>(&answer));
    form1 = platform::createWindowInstance(Form1);
    directoryForm = platform::createWindowInstance(DirectoryForm);
    progress = platform::createWindowInstance(Progress);
  }
  void TearDown() override {
    progress.reset();
    Progress = nullptr;
    directoryForm.reset();
    DirectoryForm = nullptr;
    form1.reset();
    Form1 = nullptr;
    platform::setErrorBoxHook({});
    platform::setBeepHook({});
    platform::setFileChooser(nullptr);
    platform::setModalHook({});
  }
  void chooseInput(int index) {
    Form1->InputType->setFocus();
    while (Form1->InputType->currentIndex() < index) QTest::keyClick(Form1->InputType, Qt::Key_Down);
    while (Form1->InputType->currentIndex() > index) QTest::keyClick(Form1->InputType, Qt::Key_Up);
  }
  void selectFiles(const QStringList& files) {
    answer = files;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  }
  void outputTo(const QString& folder) {
    platform::setModalHook([folder](QDialog&) {
      DirectoryForm->setDirectory(folder);
      return QDialog::Accepted;
    });
    QTest::mouseClick(Form1->Button2, Qt::LeftButton);
  }

  QTemporaryDir out;
  QStringList answer;
  QStringList errors;
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TDirectoryForm> directoryForm;
  std::unique_ptr<TProgress> progress;
};

} // namespace

TEST_F(EndToEndTest, RealRawFilesToAsciiAgreeWithXyconv) {
  const QString xyconv = QStandardPaths::findExecutable(QStringLiteral("xyconv"));
  if (xyconv.isEmpty()) GTEST_SKIP() << "xyconv not installed";
  struct Case {
    const char* sample;
    int inputIndex;
  };
  const Case cases[] = {
      {"diffracplus-raw/Cu3Au-1.raw", 2},
      {"diffrac-at-raw/brk_raw2.raw", 9},
      {"diffrac-v1-raw/brk_raw1.raw", 10},
  };
  int compared = 0, present = 0;
  for (const Case& c : cases) {
    const std::string sample = qmtest::samplePath(c.sample);
    if (sample.empty()) continue;
    ++present;
    const QString input = QString::fromStdString(sample);
    chooseInput(c.inputIndex);
    selectFiles({input});
    outputTo(out.path());
    QTest::mouseClick(Form1->Button3, Qt::LeftButton);
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(Progress->Converted->text(), QStringLiteral("1 file(s) converted")) << c.sample;
    const QString output = out.filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".dat"));
    ASSERT_TRUE(QFileInfo::exists(output)) << c.sample;
    // The input is left as it was: its date copied to the output.
    EXPECT_EQ(QFileInfo(output).lastModified(), QFileInfo(input).lastModified());

    const QString reference = out.filePath(QStringLiteral("reference.xy"));
    QProcess run;
    run.start(xyconv, {input, reference});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    const std::vector<Point> ours = readPoints(output, 1);
    const std::vector<Point> theirs = readPoints(reference, 0);
    ASSERT_EQ(ours.size(), theirs.size()) << c.sample;
    ASSERT_FALSE(ours.empty());
    for (std::size_t k = 0; k < ours.size(); ++k) {
      ASSERT_NEAR(ours[k].angle, theirs[k].angle, 0.0011) << c.sample << " point " << k;
      ASSERT_NEAR(ours[k].count, theirs[k].count, 0.5) << c.sample << " point " << k;
    }
    ++compared;
    QFile::remove(output);
    QFile::remove(reference);
  }
  if (present == 0) GTEST_SKIP() << "no RAW sample present";
  EXPECT_EQ(compared, present);
}
