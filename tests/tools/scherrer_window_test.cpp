// Run > "Scherrer..." as a user meets it: the dialog's file buttons fill its
// boxes and the main window's hidden labels, OK writes the report of the
// chosen listing, Cancel writes nothing, and listings, parameters or report
// places that cannot give a report are named in the error box while no report
// file appears.
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_instance.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/current_folder.h"
#include "tests/support/samples.h"
#include "tools/ui/form5.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return f.readAll();
}

const QString kData = QString::fromStdString(qmtest::testDataDir()) + QStringLiteral("/scherrer/");

class ScherrerWindow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    platform::setFileChooser(std::make_unique<qmtest::QueueChooser>(answers, filters));
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
    main = platform::createWindowInstance(formdata);
    dialog = platform::createWindowInstance(Form5);
  }
  void TearDown() override {
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    platform::setFileChooser(nullptr);
    dialog.reset();
    Form5 = nullptr;
    main.reset();
    formdata = nullptr;
  }

  // The next showing of the dialog displays it and runs `user` on it; a
  // dialog the user leaves open is closed by its close box.
  void whenShown(std::function<void(TForm5&)> user) {
    platform::setModalHook([this, user](QDialog& d) {
      ++shown;
      EXPECT_EQ(&d, Form5);
      return qmtest::answerModal(d, [&user](QDialog&) { user(*Form5); });
    });
  }
  void runMenuItem() { main->Scherrer1->trigger(); }
  static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // Chooses listing and report and presses OK.
  void chooseAndConfirm(const QString& listing, const QString& report) {
    answers = {listing, report};
    whenShown([](TForm5& d) {
      click(d.Button1);
      click(d.Button2);
      click(d.Button3);
    });
  }

  QTemporaryDir tmp;
  qmtest::KeepCurrentFolder keepFolder;
  std::deque<QString> answers;
  QStringList filters; // the file types the file dialogs offered, in order
  std::unique_ptr<Tformdata> main;
  std::unique_ptr<TForm5> dialog;
  QStringList errors;
  int shown = 0;
};

TEST_F(ScherrerWindow, DialogStartsWithTheLab6ParametersAndOkDisabled) {
  struct Text {
    QWidget* w;
    const char* text;
  };
  for (const Text& t : {Text{dialog->Label6, "Choose U, V, W parameters:"}, Text{dialog->Label3, "U:"},
                        Text{dialog->Label4, "V:"}, Text{dialog->Label5, "W:"},
                        Text{dialog->Label1, "Choose the TARQ Output File:"},
                        Text{dialog->Label2, "Choose the Output File:"}}) {
    EXPECT_EQ(static_cast<QLabel*>(t.w)->text(), t.text);
  }
  EXPECT_EQ(dialog->Edit3->text(), "0.001617");
  EXPECT_EQ(dialog->Edit4->text(), "-0.001751");
  EXPECT_EQ(dialog->Edit5->text(), "0.001663");
  EXPECT_EQ(dialog->Button1->text(), "File..");
  EXPECT_EQ(dialog->Button2->text(), "File..");
  EXPECT_EQ(dialog->Button3->text(), "OK");
  EXPECT_EQ(dialog->Button4->text(), "Cancel");
  EXPECT_FALSE(dialog->Edit1->isEnabled());
  EXPECT_FALSE(dialog->Edit2->isEnabled());
  EXPECT_FALSE(dialog->Button3->isEnabled());
  EXPECT_EQ(dialog->size(), QSize(499, 312));
}

TEST_F(ScherrerWindow, FileButtonsFillBoxesAndLabelsAndEnableOkWhenBothAreChosen) {
  const QString report = tmp.filePath(QStringLiteral("sizes"));
  answers = {kData + "two_cycles.out", QString(), report, QString()};
  whenShown([&](TForm5& d) {
    click(d.Button1);
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_EQ(d.Edit1->text(), kData + "two_cycles.out");
    EXPECT_EQ(main->Label139->text(), kData + "two_cycles.out");
    EXPECT_FALSE(d.Button3->isEnabled());
    click(d.Button2); // cancelled
    EXPECT_FALSE(d.Edit2->isEnabled());
    EXPECT_FALSE(d.Button3->isEnabled());
    click(d.Button2);
    EXPECT_TRUE(d.Edit2->isEnabled());
    EXPECT_EQ(d.Edit2->text(), report + ".dat");
    EXPECT_EQ(main->Label140->text(), report + ".dat");
    EXPECT_TRUE(d.Button3->isEnabled());
    // The path boxes cannot be typed into: what they show is what is used.
    for (QLineEdit* box : {d.Edit1, d.Edit2}) {
      const QString shown = box->text();
      box->setFocus();
      QTest::keyClick(box, Qt::Key_End);
      QTest::keyClick(box, Qt::Key_Backspace);
      QTest::keyClicks(box, "typed");
      EXPECT_EQ(box->text(), shown);
      EXPECT_TRUE(box->isReadOnly());
    }
    EXPECT_EQ(main->Label139->text(), kData + "two_cycles.out");
    EXPECT_EQ(main->Label140->text(), report + ".dat");
    click(d.Button1); // cancelled: the choice stays
    EXPECT_EQ(main->Label139->text(), kData + "two_cycles.out");
    EXPECT_TRUE(d.Button3->isEnabled());
    click(d.Button4);
  });
  runMenuItem();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(filters,
            QStringList({"out (*.out);;txt (*.txt);;All Suported Files (*.out *.txt);;All Files (*)",
                         "DAT (*.dat)", "DAT (*.dat)", "out (*.out);;txt (*.txt);;All Suported Files (*.out *.txt);;All Files (*)"}));
  EXPECT_FALSE(QFile::exists(report + ".dat"));
  EXPECT_FALSE(main->rodar3->isChecked());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ScherrerWindow, OkWritesTheReportAndNamesRowsWithoutSize) {
  const QString report = tmp.filePath(QStringLiteral("sizes.dat"));
  chooseAndConfirm(kData + "two_cycles.out", report);
  runMenuItem();
  EXPECT_EQ(fileBytes(report), fileBytes(kData + "two_cycles.expected.dat"));
  EXPECT_FALSE(main->rodar3->isChecked());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(report)) << errors[0].toStdString();
  EXPECT_TRUE(errors[0].contains("row 3 of table 1 (line 35)")) << errors[0].toStdString();

  // A second use with the dialog's kept paths and U, V, W typed with commas:
  // the same report replaces the first.
  QFile::remove(report);
  errors.clear();
  whenShown([](TForm5& d) {
    d.Edit3->setText("0,001617");
    d.Edit4->setText("-0,001751");
    d.Edit5->setText("0,001663");
    click(d.Button3);
  });
  runMenuItem();
  EXPECT_EQ(fileBytes(report), fileBytes(kData + "two_cycles.expected.dat"));
  EXPECT_EQ(errors.size(), 1);
}

TEST_F(ScherrerWindow, CancelOrCloseWritesNothing) {
  const QString report = tmp.filePath(QStringLiteral("sizes.dat"));
  answers = {kData + "two_cycles.out", report};
  whenShown([](TForm5& d) {
    click(d.Button1);
    click(d.Button2);
    click(d.Button4);
  });
  runMenuItem();
  whenShown([](TForm5&) {}); // closed by its close box
  runMenuItem();
  EXPECT_EQ(shown, 2);
  EXPECT_FALSE(QFile::exists(report));
  EXPECT_FALSE(main->rodar3->isChecked());
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ScherrerWindow, FailuresAreNamedAndLeaveNoReport) {
  const QString noPhases = tmp.filePath(QStringLiteral("no_phases.out"));
  {
    QFile f(noPhases);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("NUMBER OF CYCLES = 1\r\nWAVELENGTHS= 1.5406\r\n");
  }
  const QString report = tmp.filePath(QStringLiteral("sizes.dat"));
  struct Case {
    const char* name;
    QString listing, report, u, message;
  };
  const std::vector<Case> cases = {
      {"not a number", kData + "two_cycles.out", report, "abc", "'abc' is not a valid floating point value"},
      {"no phases", noPhases, report, "0.001617",
       "The listing \"" + noPhases +
           "\" cannot give a crystallite-size report: no \"NUMBER OF PHASES=\" line among its first header lines"},
      {"no listing", tmp.filePath("gone.out"), report, "0.001617", "Cannot read the listing \"" + tmp.filePath("gone.out")},
      {"no folder", kData + "two_cycles.out", tmp.filePath("none/sizes.dat"), "0.001617",
       "Cannot write the report \"" + tmp.filePath("none/sizes.dat")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    answers = {c.listing, c.report};
    const QString u = c.u;
    whenShown([u](TForm5& d) {
      d.Edit3->setText(u);
      click(d.Button1);
      click(d.Button2);
      click(d.Button3);
    });
    runMenuItem();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(c.message)) << errors[0].toStdString();
    EXPECT_FALSE(QFile::exists(c.report));
    EXPECT_FALSE(main->rodar3->isChecked());
  }
}

} // namespace
