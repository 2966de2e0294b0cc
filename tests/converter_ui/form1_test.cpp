// Morvane's main window driven as a user drives it: start state, file
// selection and the fields it presets, anode and wavelength choices, and the
// batch with its progress window.
#include "converter/core/codecs.h"
#include "converter/ui/currency_edit.h"
#include "converter/ui/directory_form.h"
#include "converter/ui/form1.h"
#include "converter/ui/progress.h"
#include "current_folder.h"
#include "layout_check.h"
#include "platform/ui/beep.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_instance.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace morvane;

namespace {

// Answers the open dialog with a fixed list and remembers what it was asked.
class ListChooser : public platform::FileChooser {
public:
  explicit ListChooser(QStringList* answer, QString* filterAsked) : answer_(answer), filterAsked_(filterAsked) {}
  QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QStringList openFiles(QWidget*, const QString&, const QString&, const QString&,
                        const QString& selectedFilter) override {
    *filterAsked_ = selectedFilter;
    return *answer_;
  }

private:
  QStringList* answer_;
  QString* filterAsked_;
};

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// A scan written as a one-line text "start step points anode": the fake
// format the window tests read.
ReaderFn fakeReader(int* reads = nullptr) {
  return [reads](const QString& name, TScan& scan) {
    if (reads) ++*reads;
    const QList<QByteArray> parts = readFile(name).split(' ');
    if (parts.size() < 3 || parts[0] != "SCAN") return false;
    scan.Start = parts[1].toDouble();
    scan.Step = parts[2].toDouble();
    const int points = parts[3].toInt();
    scan.allocateCounts(static_cast<std::uint16_t>(points));
    scan.Finish = scan.Start + (points - 1) * scan.Step;
    for (int i = 0; i < points; ++i) scan.Counts[static_cast<std::size_t>(i)] = static_cast<float>(i);
    if (parts.size() > 4) scan.StepTime = parts[4].toDouble();
    if (parts.size() > 5) scan.AnodeNo = static_cast<std::uint8_t>(parts[5].toInt());
    if (parts.size() > 6) scan.Lambda1 = parts[6].toDouble();
    if (parts.size() > 7) scan.Alpha2Stripped = parts[7].trimmed() == "1";
    if (parts.size() > 8) scan.Alpha2Ratio = parts[8].toDouble();
    return true;
  };
}

class Form1Test : public ::testing::Test {
protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(dir.isValid());
    QDir::setCurrent(dir.path());
    platform::setErrorBoxHook([this](const QString&, const QString& message) {
      errors << message;
      if (onError) onError();
    });
    platform::setBeepHook([] {});
    platform::setFileChooser(std::make_unique<ListChooser>(&answer, &filterAsked));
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
  QString path(const QString& name) const { return dir.filePath(name); }
  void select(const QStringList& files) {
    answer = files;
    QTest::mouseClick(Form1->Button1, Qt::LeftButton);
  }
  // Chooses a list item with the keyboard, as a user does.
  static void choose(QComboBox* combo, int index) {
    combo->setFocus();
    while (combo->currentIndex() < index) QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index) QTest::keyClick(combo, Qt::Key_Up);
  }
  void convert() { QTest::mouseClick(Form1->Button3, Qt::LeftButton); }

  QTemporaryDir dir;
  qmtest::KeepCurrentFolder keepFolder;
  QStringList answer;
  QString filterAsked;
  QStringList errors;
  std::function<void()> onError;
  std::unique_ptr<TForm1> form1;
  std::unique_ptr<TDirectoryForm> directoryForm;
  std::unique_ptr<TProgress> progress;
};

} // namespace

TEST_F(Form1Test, StartState) {
  TForm1& f = *Form1;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Morvane - XRD File Conversion"));
  EXPECT_EQ(f.InputType->count(), 13);
  EXPECT_EQ(f.InputType->currentText(), QStringLiteral("Philips VAX RD"));
  EXPECT_EQ(f.OutputType->count(), 14);
  EXPECT_EQ(f.OutputType->currentText(), QStringLiteral("ASCII 2theta,I"));
  EXPECT_EQ(f.Extension->currentText(), QStringLiteral(".dat"));
  EXPECT_EQ(f.Suffix->text(), QStringLiteral("b"));
  EXPECT_TRUE(f.Suffix->isEnabled());
  EXPECT_TRUE(f.UniqueFile->isChecked());
  EXPECT_EQ(f.OutputDir->text(), QDir::currentPath() + QLatin1Char('/'));
  EXPECT_EQ(f.Edit1->text(), QStringLiteral("(none selected)"));
  EXPECT_FALSE(f.Edit1->isEnabled());
  EXPECT_TRUE(f.Edit1->isReadOnly());
  EXPECT_EQ(f.OutputDate->itemIndex(), 0);
  EXPECT_EQ(f.openFilterIndex(), 1);
  for (QWidget* w : std::initializer_list<QWidget*>{f.StartAngle, f.FinishAngle, f.CountTime, f.A2Ratio, f.Anode,
                                                    f.Wavelength, f.Alpha2})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_TRUE(f.WholeRange->isEnabled());
  EXPECT_TRUE(f.WholeRange->isChecked());
  EXPECT_EQ(f.StartAngle->ShownText(), QStringLiteral("0.000"));
  EXPECT_EQ(f.FinishAngle->ShownText(), QStringLiteral("0.000"));
  EXPECT_EQ(f.CountTime->ShownText(), QStringLiteral("1.00"));
  EXPECT_EQ(f.A2Ratio->ShownText(), QStringLiteral("0.50000"));
  EXPECT_EQ(f.StartAngle->MaxValue(), 160);
  EXPECT_EQ(f.A2Ratio->MinValue(), 0.00001L);
  ASSERT_NE(Scan, nullptr);
  EXPECT_EQ(Scan->AnodeNo, 3);
  EXPECT_EQ(Scan->Lambda1, 1.78896);
  EXPECT_EQ(Scan->StepTime, 1.0);
  EXPECT_EQ(Scan->Alpha2Ratio, 0.5);
  EXPECT_EQ(Scan->HeaderFlag, 9999);
  EXPECT_EQ(Progress->windowTitle(), QStringLiteral("Conversion Status"));
  EXPECT_FALSE(Progress->OK->isEnabled());
  EXPECT_EQ(Progress->Skipped->text(), QStringLiteral("0 files skipped"));
  EXPECT_EQ(DirectoryForm->windowTitle(), QStringLiteral("Save to directory ..."));
  EXPECT_FALSE(Progress->isVisible());

  f.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(&f), QStringList());
}

TEST_F(Form1Test, Edit1ForOneAndForThreeFiles) {
  ReadProc = fakeReader();
  QDir(dir.path()).mkdir("sub");
  const QString one = path("sub/a-rather-long-file-name-for-the-box.rd");
  writeFile(one, "SCAN 10 0.5 21");
  select({one});
  EXPECT_EQ(Form1->Edit1->text(), one);
  EXPECT_EQ(Form1->Edit1->cursorPosition(), one.size());
  EXPECT_EQ(Form1->OutputDir->text(), path("sub"));
  EXPECT_EQ(Form1->outputDirectory(), path("sub"));
  writeFile(path("b.rd"), "x");
  writeFile(path("c.rd"), "x");
  select({path("b.rd"), path("c.rd"), one});
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("3 files selected"));
  EXPECT_EQ(Form1->OutputDir->text(), dir.path());
  // A cancelled dialog changes nothing.
  select({});
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("3 files selected"));
  EXPECT_EQ(Form1->chosenFiles().size(), 3);
}

TEST_F(Form1Test, PresetsFromTheFirstFileAndFromASecondSelectionAbove) {
  ReadProc = fakeReader();
  writeFile(path("low.rd"), "SCAN 10 0.5 21 2.5 1 1.54056 1 0.45");
  writeFile(path("high.rd"), "SCAN 30 0.5 21");
  select({path("low.rd"), path("high.rd")});
  TForm1& f = *Form1;
  EXPECT_EQ(f.StartAngle->storedValue(), 10);
  EXPECT_EQ(f.StartAngle->MinValue(), 10);
  EXPECT_EQ(f.StartAngle->MaxValue(), 20);
  EXPECT_EQ(f.FinishAngle->storedValue(), 20);
  EXPECT_EQ(f.FinishAngle->MinValue(), 10);
  EXPECT_EQ(f.FinishAngle->MaxValue(), 20);
  EXPECT_EQ(f.StartAngle->ShownText(), QStringLiteral("10.000"));
  EXPECT_EQ(f.FinishAngle->ShownText(), QStringLiteral("20.000"));
  EXPECT_EQ(f.CountTime->ShownText(), QStringLiteral("2.50"));
  EXPECT_EQ(Scan->StepTime, 2.5);
  EXPECT_EQ(f.Anode->currentText(), QStringLiteral("Cu"));
  EXPECT_EQ(f.Wavelength->currentText(), QStringLiteral("1.54056"));
  EXPECT_FALSE(f.Anode->isEnabled()); // the VAX format disables them
  EXPECT_TRUE(f.Alpha2->isChecked());
  EXPECT_TRUE(f.A2Ratio->isEnabled()); // Alpha2Click ran
  EXPECT_EQ(f.A2Ratio->ShownText(), QStringLiteral("0.45000"));
  EXPECT_EQ(Scan->Alpha2Ratio, 0.45);
  EXPECT_FALSE(Scan->hasCounts());

  // The second selection's scan lies wholly above the first one's.
  select({path("high.rd")});
  EXPECT_EQ(f.StartAngle->storedValue(), 30);
  EXPECT_EQ(f.StartAngle->MinValue(), 30);
  EXPECT_EQ(f.StartAngle->MaxValue(), 40);
  EXPECT_EQ(f.FinishAngle->storedValue(), 40);
  EXPECT_EQ(f.FinishAngle->MinValue(), 30);
  EXPECT_EQ(f.FinishAngle->MaxValue(), 40);
  EXPECT_EQ(f.StartAngle->ShownText(), QStringLiteral("30.000"));
  EXPECT_EQ(f.FinishAngle->ShownText(), QStringLiteral("40.000"));
  EXPECT_EQ(Scan->Alpha2Stripped, true); // the format holds none: kept
}

TEST_F(Form1Test, FirstFileRejectedOrFromAnOtherTube) {
  ReadProc = fakeReader();
  writeFile(path("junk.rd"), "junk");
  select({path("junk.rd")});
  EXPECT_EQ(Form1->Edit1->text(), path("junk.rd"));
  EXPECT_EQ(Form1->StartAngle->storedValue(), 0);
  EXPECT_TRUE(errors.isEmpty());
  // A reader error shows the error box; the selection has changed already.
  ReadProc = [](const QString&, TScan&) -> bool { throw std::runtime_error("Read beyond end of file"); };
  select({path("junk.rd"), path("junk.rd")});
  EXPECT_EQ(errors, QStringList({"Read beyond end of file"}));
  EXPECT_EQ(Form1->Edit1->text(), QStringLiteral("2 files selected"));
  errors.clear();
  ReadProc = fakeReader();
  // Anode "Other": the lists are enabled even for a format that disables them.
  writeFile(path("other.rd"), "SCAN 10 0.5 21 1 6 1.2345");
  select({path("other.rd")});
  EXPECT_EQ(Form1->Anode->currentText(), QStringLiteral("Other"));
  EXPECT_EQ(Form1->Wavelength->currentText(), QStringLiteral("1.23450"));
  EXPECT_TRUE(Form1->Anode->isEnabled());
  EXPECT_TRUE(Form1->Wavelength->isEnabled());
  // An anode number outside the lists leaves the anode without a choice.
  writeFile(path("odd.rd"), "SCAN 10 0.5 21 1 9 1.1");
  select({path("odd.rd")});
  EXPECT_EQ(Form1->Anode->currentIndex(), -1);
  EXPECT_EQ(Scan->AnodeNo, 9);
}

TEST_F(Form1Test, AnodeAndWavelengthHandlersRunOnUserChangesOnly) {
  TForm1& f = *Form1;
  choose(f.InputType, 1); // ASCII: anode list enabled, shows Co
  EXPECT_TRUE(f.Anode->isEnabled());
  EXPECT_TRUE(f.CountTime->isEnabled());
  EXPECT_FALSE(f.A2Ratio->isEnabled()); // Alpha2 not ticked: kept
  EXPECT_EQ(f.openFilterIndex(), 2);
  // Set from code: no handler.
  f.Anode->setCurrentIndex(0);
  f.Wavelength->setEditText(QStringLiteral("2.5"));
  EXPECT_EQ(Scan->AnodeNo, 3);
  EXPECT_EQ(Scan->Lambda1, 1.78896);
  // Chosen by the user.
  choose(f.Anode, 5);
  EXPECT_EQ(Scan->AnodeNo, 6);
  EXPECT_EQ(Scan->Lambda1, 1.5);
  EXPECT_TRUE(f.Wavelength->isEnabled());
  EXPECT_EQ(f.Wavelength->currentText(), QStringLiteral("1.50000"));
  // Typed character by character, "1." on the way.
  f.Wavelength->lineEdit()->selectAll();
  QTest::keyClicks(f.Wavelength->lineEdit(), QStringLiteral("1.6"));
  EXPECT_EQ(f.Wavelength->currentText(), QStringLiteral("1.6"));
  EXPECT_EQ(Scan->Lambda1, 1.6);
  // Cleared: the current K-alpha1 comes back at once.
  f.Wavelength->lineEdit()->selectAll();
  QTest::keyClick(f.Wavelength->lineEdit(), Qt::Key_Delete);
  EXPECT_EQ(f.Wavelength->currentText(), QStringLiteral("1.60000"));
  EXPECT_EQ(Scan->Lambda1, 1.6);
  const double lambda2 = Scan->Lambda2;
  choose(f.Anode, 0);
  EXPECT_EQ(Scan->AnodeNo, 1);
  EXPECT_EQ(Scan->Lambda1, 1.54056);
  EXPECT_EQ(Scan->Lambda2, Lambda2Table[1]);
  EXPECT_NE(Scan->Lambda2, lambda2);
  EXPECT_FALSE(f.Wavelength->isEnabled());
  EXPECT_EQ(f.Wavelength->currentText(), QStringLiteral("1.54056"));
}

TEST_F(Form1Test, FormatChoicesSetOptionsAndExtension) {
  TForm1& f = *Form1;
  choose(f.InputType, 4); // Philips PC SD
  EXPECT_EQ(Scan->Options & kOptionInputSd, kOptionInputSd);
  EXPECT_EQ(f.openFilterIndex(), 4);
  choose(f.InputType, 3);
  EXPECT_EQ(Scan->Options & kOptionInputSd, 0);
  choose(f.OutputType, 8); // TARQ-type (8col)
  EXPECT_EQ(Scan->Options & kOptionTarq8Columns, kOptionTarq8Columns);
  EXPECT_EQ(f.Extension->currentText(), QStringLiteral(".dat"));
  choose(f.OutputType, 4);
  EXPECT_EQ(f.Extension->currentText(), QStringLiteral(".sd"));
  EXPECT_EQ(Scan->Options & kOptionOutputSd, kOptionOutputSd);
  QTest::mouseClick(f.UniqueFile, Qt::LeftButton);
  EXPECT_FALSE(f.Suffix->isEnabled());
  QTest::mouseClick(f.WholeRange, Qt::LeftButton);
  EXPECT_TRUE(f.StartAngle->isEnabled());
  EXPECT_TRUE(f.FinishAngle->isEnabled());
  // A file that supplies its own values disables their fields (its reader
  // tells the window); choosing the input format again enables them.
  choose(f.InputType, 12);
  for (OptionField field : {OptionField::CountTime, OptionField::Anode, OptionField::Wavelength, OptionField::A2Ratio})
    reportFieldSupplied(field);
  EXPECT_FALSE(f.CountTime->isEnabled());
  EXPECT_FALSE(f.Wavelength->isEnabled());
  EXPECT_FALSE(f.Anode->isEnabled());
  EXPECT_FALSE(f.A2Ratio->isEnabled());
  QTest::keyClick(f.InputType, Qt::Key_Up);
  QTest::keyClick(f.InputType, Qt::Key_Down);
  EXPECT_TRUE(f.CountTime->isEnabled());
  EXPECT_TRUE(f.Anode->isEnabled());
  EXPECT_TRUE(f.Wavelength->isEnabled());
  EXPECT_TRUE(f.A2Ratio->isEnabled());
}

TEST_F(Form1Test, DirectoryDialogOkAndCancel) {
  QDir(dir.path()).mkdir("out");
  platform::setModalHook([&](QDialog&) {
    DirectoryForm->setDirectory(path("out"));
    return QDialog::Rejected;
  });
  QTest::mouseClick(Form1->Button2, Qt::LeftButton);
  EXPECT_EQ(Form1->outputDirectory(), QDir::currentPath());
  EXPECT_EQ(DirectoryForm->directory(), QDir::currentPath()); // back to the output folder
  platform::setModalHook([&](QDialog&) {
    DirectoryForm->setDirectory(path("out"));
    return QDialog::Accepted;
  });
  QTest::mouseClick(Form1->Button2, Qt::LeftButton);
  EXPECT_EQ(Form1->outputDirectory(), path("out"));
  EXPECT_EQ(Form1->OutputDir->text(), path("out"));
}

namespace {
// The fake writer: the points of the range, one per line.
WriterFn fakeWriter(std::function<void(const QString&)> during = {}) {
  return [during](const QString& name, const TScan& scan) {
    if (during) during(name);
    QByteArray out;
    for (int i = scan.FirstIndex; i <= scan.LastIndex; ++i)
      out += QByteArray::number(scan.Start + (i - 1) * scan.Step) + ' ' +
             QByteArray::number(scan.Counts[static_cast<std::size_t>(i - 1)]) + "\r\n";
    return out.toStdString();
  };
}
} // namespace

TEST_F(Form1Test, BatchWithOneSkippedFileAndControlsBlocked) {
  writeFile(path("a.rd"), "SCAN 10 0.5 5");
  writeFile(path("b.rd"), "not a scan");
  writeFile(path("c.rd"), "SCAN 12 0.5 3");
  ReadProc = fakeReader();
  select({path("a.rd"), path("b.rd"), path("c.rd")});
  QList<int> bar;
  QStringList blocked;
  WriteProc = fakeWriter([&](const QString&) {
    bar << Progress->ProgressBar1->value();
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Button1, Form1->Button3, Form1->InputType,
                                                      Form1->OutputType})
      if (!w->isEnabled()) blocked << w->objectName();
    EXPECT_TRUE(Progress->Cancel->isEnabled());
    EXPECT_FALSE(Progress->OK->isEnabled());
    EXPECT_EQ(Progress->ReadWrite->text(), QStringLiteral("Writing"));
  });
  convert();
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  EXPECT_EQ(bar, QList<int>({1, 5}));
  EXPECT_EQ(blocked.size(), 8);
  EXPECT_TRUE(Progress->isVisible());
  EXPECT_EQ(Progress->ProgressBar1->maximum(), 6);
  EXPECT_EQ(Progress->ProgressBar1->value(), 6);
  EXPECT_EQ(Progress->Converted->text(), QStringLiteral("2 file(s) converted"));
  EXPECT_EQ(Progress->Skipped->text(), QStringLiteral("1 file(s) skipped"));
  EXPECT_FALSE(Progress->Cancel->isEnabled());
  EXPECT_TRUE(Progress->OK->isEnabled());
  EXPECT_TRUE(Form1->Button3->isEnabled());
  EXPECT_TRUE(Form1->InputType->isEnabled());
  EXPECT_EQ(readFile(path("a.dat")), QByteArray("10 0\r\n10.5 1\r\n11 2\r\n11.5 3\r\n12 4\r\n"));
  EXPECT_TRUE(QFileInfo::exists(path("c.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("b.dat")));
  QTest::mouseClick(Progress->OK, Qt::LeftButton);
  EXPECT_FALSE(Progress->isVisible());

  // Again with the same names: the unique chain gives ab.dat.
  convert();
  EXPECT_TRUE(QFileInfo::exists(path("ab.dat")));
  // The output extension typed without its point.
  Form1->Extension->setFocus();
  Form1->Extension->lineEdit()->selectAll();
  QTest::keyClicks(Form1->Extension->lineEdit(), QStringLiteral("xy"));
  convert();
  EXPECT_EQ(Form1->Extension->currentText(), QStringLiteral(".xy"));
  EXPECT_TRUE(QFileInfo::exists(path("a.xy")));
}

TEST_F(Form1Test, BatchWithoutFilesAndInputNeverOverwritten) {
  convert();
  EXPECT_EQ(Progress->Converted->text(), QStringLiteral("No files converted"));
  EXPECT_EQ(Progress->Skipped->text(), QStringLiteral("No files skipped"));
  EXPECT_TRUE(Progress->OK->isEnabled());

  // Output format ".rd" into the input folder with unique names unticked.
  writeFile(path("a.rd"), "SCAN 10 0.5 5");
  ReadProc = fakeReader();
  select({path("a.rd")});
  choose(Form1->OutputType, 0);
  WriteProc = fakeWriter();
  QTest::mouseClick(Form1->UniqueFile, Qt::LeftButton);
  convert();
  EXPECT_EQ(readFile(path("a.rd")), QByteArray("SCAN 10 0.5 5"));
  EXPECT_TRUE(QFileInfo::exists(path("ab.rd")));
}

TEST_F(Form1Test, CancelBetweenFiles) {
  QStringList files;
  for (int i = 1; i <= 5; ++i) {
    files << path(QStringLiteral("f%1.rd").arg(i));
    writeFile(files.back(), "SCAN 10 0.5 5");
  }
  ReadProc = fakeReader();
  select(files);
  WriteProc = fakeWriter([](const QString& name) {
    if (name.endsWith("f2.dat")) QTest::mouseClick(Progress->Cancel, Qt::LeftButton);
  });
  convert();
  EXPECT_TRUE(QFileInfo::exists(path("f1.dat")));
  EXPECT_TRUE(QFileInfo::exists(path("f2.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("f3.dat")));
  EXPECT_EQ(Progress->Converted->text(), QStringLiteral("2 file(s) converted"));
  EXPECT_TRUE(Progress->OK->isEnabled());
  // Esc presses Cancel too.
  WriteProc = fakeWriter([](const QString& name) {
    if (name.endsWith("f1b.dat")) QTest::keyClick(Progress, Qt::Key_Escape);
  });
  convert();
  EXPECT_TRUE(QFileInfo::exists(path("f1b.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("f2b.dat")));
  EXPECT_EQ(Progress->Converted->text(), QStringLiteral("1 file(s) converted"));
}

TEST_F(Form1Test, ClosingTheWindowDuringABatchStopsItFirst) {
  QStringList files;
  for (int i = 1; i <= 3; ++i) {
    files << path(QStringLiteral("f%1.rd").arg(i));
    writeFile(files.back(), "SCAN 10 0.5 5");
  }
  ReadProc = fakeReader();
  select(files);
  Form1->show();
  WriteProc = fakeWriter([](const QString& name) {
    if (name.endsWith("f1.dat")) QTest::mouseClick(Form1->Button5, Qt::LeftButton);
  });
  convert();
  EXPECT_TRUE(QFileInfo::exists(path("f1.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("f2.dat")));
  ASSERT_NE(Scan, nullptr); // the record outlived the batch
  QCoreApplication::processEvents();
  EXPECT_FALSE(Form1->isVisible());
}

TEST_F(Form1Test, TodaysDateLeavesTheOutputItsWritingTime) {
  writeFile(path("a.rd"), "SCAN 10 0.5 5");
  {
    QFile f(path("a.rd"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)), QFileDevice::FileModificationTime);
  }
  ReadProc = fakeReader();
  select({path("a.rd")});
  WriteProc = fakeWriter();
  convert();
  EXPECT_EQ(QFileInfo(path("a.dat")).lastModified(), QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6)));
  QTest::mouseClick(Form1->OutputDate->button(1), Qt::LeftButton);
  EXPECT_EQ(Form1->OutputDate->itemIndex(), 1);
  convert();
  EXPECT_GT(QFileInfo(path("ab.dat")).lastModified().date().year(), 2020);
}

TEST_F(Form1Test, WriterErrorLeavesTheProgressWindowClosable) {
  writeFile(path("a.rd"), "SCAN 10 0.5 5");
  writeFile(path("b.rd"), "SCAN 10 0.5 5");
  writeFile(path("c.rd"), "SCAN 10 0.5 5");
  ReadProc = fakeReader();
  select({path("a.rd"), path("b.rd"), path("c.rd")});
  WriteProc = [](const QString& name, const TScan&) {
    if (name.endsWith("b.dat")) throw std::runtime_error(("Disk full " + name).toStdString());
    return std::string("whole");
  };
  bool closable = false;
  onError = [&] { closable = Progress->OK->isEnabled() && !Progress->Cancel->isEnabled(); };
  convert();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors[0], "Disk full " + path("b.dat"));
  EXPECT_TRUE(closable);
  EXPECT_TRUE(QFileInfo::exists(path("a.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("b.dat")));
  EXPECT_FALSE(QFileInfo::exists(path("c.dat")));
  EXPECT_TRUE(Form1->Button3->isEnabled());
}

TEST_F(Form1Test, FaultsOfTheSettingsToldBeforeTheBatch) {
  writeFile(path("a.rd"), "SCAN 10 0.5 5");
  int reads = 0;
  ReadProc = fakeReader(&reads);
  select({path("a.rd")});
  reads = 0;
  WriteProc = fakeWriter();
  // An empty suffix with unique names.
  Form1->Suffix->clear();
  convert();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("suffix is empty"));
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(Progress->isVisible());
  Form1->Suffix->setText("b");
  // A range field whose text is not a number.
  QTest::mouseClick(Form1->WholeRange, Qt::LeftButton);
  Form1->StartAngle->setText(QStringLiteral("E"));
  convert();
  ASSERT_EQ(errors.size(), 2);
  EXPECT_EQ(errors[1], QStringLiteral("Start Angle: 'E' is not a valid floating point value"));
  EXPECT_EQ(reads, 0);
  // A range that holds none of the scan's points: skipped, nothing written.
  Form1->StartAngle->setText(QStringLiteral("12"));
  Form1->FinishAngle->setText(QStringLiteral("12"));
  writeFile(path("b.rd"), "SCAN 30 0.5 5");
  select({path("a.rd"), path("b.rd")});
  Form1->StartAngle->setMaxValue(0);
  Form1->StartAngle->setText(QStringLiteral("11"));
  Form1->FinishAngle->setText(QStringLiteral("11.5"));
  convert();
  EXPECT_EQ(errors.size(), 2);
  EXPECT_EQ(readFile(path("a.dat")), QByteArray("11 2\r\n11.5 3\r\n"));
  EXPECT_FALSE(QFileInfo::exists(path("b.dat")));
  EXPECT_EQ(Progress->Skipped->text(), QStringLiteral("1 file(s) skipped"));
}

TEST_F(Form1Test, MainAndProgressWindowsReadableAfterABatch) {
  QStringList files;
  for (const char* name : {"first.rd", "second.rd", "third.rd"}) {
    files << path(QString::fromLatin1(name));
    writeFile(files.back(), name == std::string("second.rd") ? "junk" : "SCAN 10 0.5 5");
  }
  ReadProc = fakeReader();
  select(files);
  WriteProc = fakeWriter();
  Form1->show();
  convert();
  QCoreApplication::processEvents();
  EXPECT_EQ(qmtest::layoutFaults(Form1), QStringList());
  EXPECT_EQ(qmtest::layoutFaults(Progress), QStringList());
  // Under a real display (xvfb-run) the two windows can be saved for a look.
  const QString shots = qEnvironmentVariable("QM_SCREENSHOT_DIR");
  if (!shots.isEmpty()) {
    QTest::qWait(200);
    EXPECT_TRUE(Form1->grab().save(shots + QStringLiteral("/morvane_main.png")));
    EXPECT_TRUE(Progress->grab().save(shots + QStringLiteral("/morvane_progress.png")));
  }
}
