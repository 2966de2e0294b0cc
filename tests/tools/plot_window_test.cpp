// The plot window as a user meets it: Run > Plot shows it on the "plotinfo"
// of the current folder, or on the one beside a file chosen in the "Plotinfo"
// dialog; the scale buttons, the colour boxes, "Line", "Replot", zooming by two
// mouse releases and the hkl hint under the mouse; a missing plot file leaves
// the window as it was, one that cannot be drawn says why; nothing the window
// shows is cut off or hidden behind another control.
#include "editor/ui/arqdata.h"
#include "platform/ui/error_box.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/image_canvas.h"
#include "platform/ui/modal.h"
#include "platform/ui/window_instance.h"
#include "tests/support/layout_check.h"
#include "tests/editor/qstring_print.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/current_folder.h"
#include "tests/support/samples.h"
#include "tools/ui/form10.h"
#include "tools/ui/form8.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

QString fixturePath(const char* name) {
  return QString::fromStdString(qmtest::testDataDir()) + QStringLiteral("/plot/") + QString::fromLatin1(name);
}

int countPixels(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
  return n;
}

QStringList comboTexts(const TForm8& w) {
  return {w.comboCores->currentText(), w.comboCalc->currentText(), w.comboObs->currentText(),
          w.comboDif->currentText()};
}

QStringList tickTexts(const TForm8& w) {
  QStringList out;
  for (QLabel* l : w.twoThetaTicks) out << l->text();
  return out;
}

class PlotWindowInUse : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    platform::setFileChooser(std::make_unique<qmtest::QueueChooser>(answers, filters));
    platform::setErrorBoxHook([this](const QString&, const QString& message) { errors << message; });
    main = platform::createWindowInstance(formdata);
    plot = platform::createWindowInstance(Form8);
    dialog = platform::createWindowInstance(Form10);
    QDir::setCurrent(tmp.path());
  }
  void TearDown() override {
    platform::setModalHook({});
    platform::setErrorBoxHook({});
    platform::setFileChooser(nullptr);
    dialog.reset();
    Form10 = nullptr;
    plot.reset();
    Form8 = nullptr;
    main.reset();
    formdata = nullptr;
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // Puts a copy of a file as "plotinfo" into a folder (the temporary one by default).
  void usePlotFile(const QString& source, const QString& folder = QString()) {
    const QString target = QDir(folder.isEmpty() ? tmp.path() : folder).filePath(QStringLiteral("plotinfo"));
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(source, target)) << source.toStdString();
  }
  void writePlotFile(const QByteArray& bytes) {
    QFile f(tmp.filePath(QStringLiteral("plotinfo")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  void showFromTheLastData() {
    main->Fromthelastdata1->trigger();
    QApplication::processEvents();
  }
  void mouse(QEvent::Type type, int x, int y) {
    const QPointF local(x, y);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, plot->grafico->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(plot->grafico, &event);
  }
  void release(int x) { mouse(QEvent::MouseButtonRelease, x, 100); }
  const QImage& upper() { return plot->grafico->canvas(); }
  const QImage& lower() { return plot->grafico2->canvas(); }

  QTemporaryDir tmp;
  qmtest::KeepCurrentFolder keepFolder;
  std::deque<QString> answers;
  QStringList filters; // the file types the file dialogs offered, in order
  std::unique_ptr<Tformdata> main;
  std::unique_ptr<TForm8> plot;
  std::unique_ptr<TForm10> dialog;
  QStringList errors;
};

} // namespace

TEST_F(PlotWindowInUse, ControlsAsCreated) {
  EXPECT_EQ(plot->Label6->text(), "Backgrond Color:");
  EXPECT_EQ(plot->Label7->text(), "Calculated:");
  EXPECT_EQ(plot->Label8->text(), "Observed:");
  EXPECT_EQ(plot->Label9->text(), "Difference:");
  EXPECT_EQ(plot->CheckBox1->text(), "Line");
  EXPECT_FALSE(plot->CheckBox1->isChecked());
  EXPECT_EQ(plot->RadioButton1->text(), "Linear");
  EXPECT_EQ(plot->RadioButton2->text(), "Logarithmic");
  EXPECT_EQ(plot->RadioButton3->text(), "Square");
  EXPECT_TRUE(plot->RadioButton1->isChecked());
  EXPECT_EQ(plot->Button1->text(), "Replot");
  EXPECT_EQ(plot->Label2->text(), "0");
  EXPECT_EQ(plot->comboCalc->count(), 9);
  EXPECT_EQ(plot->comboCalc->itemText(8), "Purple");
  EXPECT_EQ(comboTexts(*plot), QStringList({"Black", "Blue", "Red", "Red"}));
  for (std::size_t k = 0; k < plot->twoThetaTicks.size(); ++k)
    EXPECT_EQ(plot->twoThetaTicks[k]->objectName(), QStringLiteral("Label%1").arg(10 + k));
  for (std::size_t k = 0; k < plot->intensityTicks.size(); ++k)
    EXPECT_EQ(plot->intensityTicks[k]->objectName(), QStringLiteral("Label%1").arg(19 + k));

  EXPECT_EQ(dialog->windowTitle(), "Plotinfo");
  EXPECT_EQ(dialog->Label1->text(), "Choose the plotinfo File:");
  EXPECT_EQ(dialog->Button1->text(), "File...");
  EXPECT_EQ(dialog->Button2->text(), "OK");
  EXPECT_EQ(dialog->Button3->text(), "Cancel");
}

TEST_F(PlotWindowInUse, FromTheLastDataDrawsThePlotFileOfTheCurrentFolder) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  ASSERT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->Label5->text(), "Nine phases for the marks");
  EXPECT_EQ(plot->Label1->text(), "400");
  EXPECT_EQ(plot->Label3->text(), "20");
  EXPECT_EQ(plot->Label4->text(), "-10");
  EXPECT_EQ(tickTexts(*plot), QStringList({"20.00", "21.88", "23.75", "25.62", "27.50", "29.38", "31.25", "33.12",
                                           "35.00"}));
  EXPECT_EQ(plot->intensityTicks[0]->text(), "100.00");
  EXPECT_EQ(plot->intensityTicks[2]->text(), "300.00");
  EXPECT_EQ(comboTexts(*plot), QStringList({"Black", "Blue", "Red", "Red"}));
  EXPECT_EQ(plot->firstPoint, 0);
  EXPECT_EQ(plot->lastPoint, 3);
  // Ten marks, eight of them long; phase nine's long mark in white at rows
  // 136 to 151 lies right of the image.
  EXPECT_EQ(plot->marks.size(), 10u);

  // On the images: black background, red circles and a blue curve, a white
  // zero line with the red difference curve, marks in the colours of their
  // phases. Phase two's mark at 30 (column 625) is yellow from row 17 down.
  EXPECT_GT(countPixels(upper(), qRgb(0, 0, 0)), upper().width() * upper().height() / 2);
  EXPECT_GT(countPixels(upper(), qRgb(255, 0, 0)), 0);
  EXPECT_GT(countPixels(upper(), qRgb(0, 0, 255)), 0);
  EXPECT_EQ(upper().pixel(625, 20), qRgb(255, 255, 0));
  EXPECT_EQ(upper().pixel(0, 5), qRgb(255, 255, 255)); // phase one at 20, in white
  // Zero row: 170 x (-10) / 30 + 170 = 113.3.
  EXPECT_EQ(lower().pixel(5, 113), qRgb(255, 255, 255));
  EXPECT_GT(countPixels(lower(), qRgb(255, 0, 0)), 0);

  // Again while the window is open (a zoom window set): the plot file as it
  // is now, the whole pattern.
  release(0);
  release(469);
  ASSERT_EQ(plot->twoThetaTicks[8]->text(), "27.50");
  usePlotFile(fixturePath("touching_fields.plotinfo"));
  showFromTheLastData();
  EXPECT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->Label5->text(), "Touching fields, fewer points than announced");
  // Closed and shown again: read anew as well.
  plot->close();
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  EXPECT_EQ(plot->Label5->text(), "Nine phases for the marks");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "35.00");
  usePlotFile(fixturePath("touching_fields.plotinfo"));
  showFromTheLastData();
  EXPECT_EQ(plot->Label1->text(), "12345678");
}

TEST_F(PlotWindowInUse, AMissingPlotFileLeavesTheWindowAsItWas) {
  showFromTheLastData();
  ASSERT_TRUE(plot->isVisible());
  EXPECT_EQ(countPixels(upper(), qRgb(0, 0, 0)), upper().width() * upper().height());
  EXPECT_EQ(countPixels(lower(), qRgb(0, 0, 0)), lower().width() * lower().height());
  EXPECT_EQ(plot->Label5->text(), "");
  EXPECT_EQ(plot->Label1->text(), "");
  EXPECT_EQ(plot->twoThetaTicks[0]->text(), "");

  // After a drawing, a file that went away changes nothing either, and the
  // hint still reads the marks of the last drawing.
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  plot->Button1->click();
  const QImage before = upper().copy();
  QFile::remove(tmp.filePath("plotinfo"));
  plot->RadioButton2->click();
  plot->comboCores->activated(2);
  EXPECT_EQ(upper(), before);
  EXPECT_EQ(plot->Label1->text(), "400");
  mouse(QEvent::MouseMove, 625, 20);
  EXPECT_EQ(plot->Label23->text(), "10 0 -2 ");
}

TEST_F(PlotWindowInUse, AFileThatCannotBeDrawnSaysWhy) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  ASSERT_FALSE(plot->marks.empty());
  writePlotFile("Title\n NO. OF PHASESZ     1\n");
  plot->Button1->click();
  EXPECT_EQ(plot->Label5->text(), "\"plotinfo\" cannot be drawn: no line begins with \"NPTSZ\"");
  EXPECT_EQ(plot->Label1->text(), "");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "");
  EXPECT_TRUE(plot->marks.empty());
  EXPECT_EQ(countPixels(upper(), qRgb(0, 0, 0)), upper().width() * upper().height());
  EXPECT_EQ(countPixels(lower(), qRgb(0, 0, 0)), lower().width() * lower().height());
}

TEST_F(PlotWindowInUse, ScaleButtonsRedrawTheWholePattern) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  release(0);
  release(469);
  ASSERT_EQ(plot->twoThetaTicks[8]->text(), "27.50");
  QTest::mouseClick(plot->RadioButton2, Qt::LeftButton);
  EXPECT_TRUE(plot->RadioButton2->isChecked());
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "35.00"); // the zoom window is gone
  EXPECT_EQ(plot->Label1->text(), "2.60205999132796"); // log10(400)
  QTest::mouseClick(plot->RadioButton3, Qt::LeftButton);
  EXPECT_EQ(plot->Label1->text(), "20");
  EXPECT_EQ(plot->intensityTicks[1]->text(), "10.00");
  QTest::mouseClick(plot->RadioButton1, Qt::LeftButton);
  EXPECT_EQ(plot->Label1->text(), "400");
}

TEST_F(PlotWindowInUse, AllCountsZeroOnTheLogarithmicScale) {
  usePlotFile(fixturePath("zero_counts.plotinfo"));
  plot->RadioButton2->setChecked(true);
  showFromTheLastData();
  EXPECT_EQ(plot->Label5->text(), "All counts zero");
  EXPECT_EQ(plot->Label1->text(), "0");
  EXPECT_EQ(plot->Label3->text(), "0");
  EXPECT_EQ(plot->Label4->text(), "0");
  EXPECT_EQ(plot->intensityTicks[2]->text(), "0.00");
  EXPECT_EQ(tickTexts(*plot).front(), "5.00");
  EXPECT_EQ(tickTexts(*plot).back(), "7.00");
  // Both points drawn sit at the foot: the tops of their circles show in the
  // last rows; the zero line runs along the middle of the lower image.
  EXPECT_GT(countPixels(upper().copy(0, upper().height() - 3, upper().width(), 3), qRgb(255, 0, 0)), 0);
  EXPECT_EQ(countPixels(upper().copy(0, 0, upper().width(), upper().height() - 3), qRgb(255, 0, 0)), 0);
  EXPECT_EQ(lower().pixel(3, lower().height() / 2), qRgb(255, 0, 0));
  EXPECT_EQ(lower().pixel(lower().width() - 1, lower().height() / 2), qRgb(255, 255, 255));
}

TEST_F(PlotWindowInUse, ColourChoicesChangeColoursWithoutARedrawLoop) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  const QRgb purple = qRgb(128, 0, 128);
  const QRgb gray = qRgb(128, 128, 128);
  ASSERT_EQ(countPixels(upper(), purple), 0); // never a mark colour

  QSignalSpy refills(plot->comboCalc, &QComboBox::currentIndexChanged);
  // The user picks "Purple" for the calculated curve: one redraw, the box
  // shows the choice; the refill of the boxes runs no change handler.
  plot->comboCalc->setCurrentIndex(8);
  plot->comboCalc->activated(8);
  refills.clear();
  EXPECT_EQ(plot->colourChoices.calculated, 8);
  EXPECT_EQ(comboTexts(*plot), QStringList({"Black", "Purple", "Red", "Red"}));
  EXPECT_GT(countPixels(upper(), purple), 0);
  EXPECT_EQ(plot->Label1->text(), "400");

  plot->comboCores->setCurrentIndex(2);
  plot->comboCores->activated(2);
  EXPECT_EQ(plot->colourChoices.background, 2);
  EXPECT_EQ(upper().pixel(upper().width() - 1, upper().height() - 1), gray);
  EXPECT_EQ(lower().pixel(lower().width() - 1, lower().height() - 1), gray);
  plot->comboObs->setCurrentIndex(3);
  plot->comboObs->activated(3);
  plot->comboDif->setCurrentIndex(1);
  plot->comboDif->activated(1);
  EXPECT_EQ(comboTexts(*plot), QStringList({"Gray", "Purple", "Green", "Yellow"}));
  EXPECT_GT(countPixels(lower(), qRgb(255, 255, 0)), 0);
  EXPECT_EQ(countPixels(lower(), qRgb(255, 0, 0)), 0);
  EXPECT_EQ(refills.count(), 0);

  // A box changed by the program is no choice: the next redraw keeps the user's.
  plot->comboCalc->setCurrentIndex(0);
  EXPECT_EQ(plot->colourChoices.calculated, 8);
  plot->Button1->click();
  EXPECT_EQ(plot->comboCalc->currentText(), "Purple");
  EXPECT_GT(countPixels(upper(), purple), 0);
}

TEST_F(PlotWindowInUse, ZoomByTwoReleases) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  ASSERT_EQ(plot->grafico->width(), 938);
  // Forward: the window from 20.00 to 27.50 holds the points at 20 and 25.
  release(0);
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "35.00"); // one release zooms nothing yet
  release(469);
  EXPECT_EQ(plot->twoThetaTicks[0]->text(), "20.00");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "27.50");
  EXPECT_EQ(plot->firstPoint, 0);
  EXPECT_EQ(plot->lastPoint, 1);
  EXPECT_EQ(plot->Label1->text(), "210");
  EXPECT_EQ(plot->Label3->text(), "20"); // the differences of all points
  // Reversed, inside the zoomed view: from 23.75 back to 20.00.
  release(469);
  release(0);
  EXPECT_EQ(plot->twoThetaTicks[0]->text(), "20.00");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "23.75");
  // "Line" and the colours keep the zoom window.
  plot->CheckBox1->setChecked(true);
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "23.75");
  // "Replot" returns to the whole pattern; two releases at one place give a
  // window 0.5 wide to its right.
  plot->Button1->click();
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "35.00");
  release(469);
  release(469);
  EXPECT_EQ(plot->twoThetaTicks[0]->text(), "27.50");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "28.00");
  EXPECT_EQ(plot->lastPoint, plot->firstPoint - 1); // no point in it
  // A single release before "Replot" is completed by the next one.
  plot->Button1->click();
  release(0);
  plot->Button1->click();
  release(938);
  EXPECT_EQ(plot->twoThetaTicks[0]->text(), "20.00");
  EXPECT_EQ(plot->twoThetaTicks[8]->text(), "35.00");
}

TEST_F(PlotWindowInUse, PressDrawsAWhiteLineAndMovingReadsTheHkl) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  showFromTheLastData();
  mouse(QEvent::MouseButtonPress, 300, 50);
  for (int y = 0; y < upper().height(); ++y) ASSERT_EQ(upper().pixel(300, y), qRgb(255, 255, 255)) << y;
  struct Case {
    int x, y;
    const char* hint;
  };
  // Phases two and seven both mark 30 (column 625), in rows 17 and 102.
  const Case cases[] = {{625, 20, "10 0 -2 "}, {626, 110, "200 "}, {627, 20, ""}, {625, 60, ""}, {0, 0, "110 "}};
  for (const Case& c : cases) {
    mouse(QEvent::MouseMove, c.x, c.y);
    EXPECT_EQ(plot->Label23->text(), c.hint) << c.x << ", " << c.y;
    EXPECT_EQ(plot->grafico->toolTip(), c.hint);
  }
}

TEST_F(PlotWindowInUse, FromTheFileDrawsThePlotFileBesideTheChosenFile) {
  QTemporaryDir other;
  ASSERT_TRUE(other.isValid());
  usePlotFile(fixturePath("nine_phases.plotinfo"), other.path());
  const QString chosen = QDir(other.path()).filePath(QStringLiteral("run one.plotinfo.bin"));
  answers = {chosen};
  platform::setModalHook([this](QDialog& d) {
    EXPECT_EQ(&d, Form10);
    d.setResult(QDialog::Rejected);
    dialog->Button1->click();
    EXPECT_EQ(dialog->Edit1->text(), main->Label201->text());
    dialog->Button2->click();
    return d.result();
  });
  main->FromtheFile1->trigger();
  QApplication::processEvents();
  EXPECT_EQ(filters, QStringList({QString()}));
  EXPECT_EQ(main->Label201->text(), chosen);
  EXPECT_EQ(QDir::currentPath(), QDir(other.path()).canonicalPath());
  ASSERT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->Label5->text(), "Nine phases for the marks");

  // Again while the window is open: the folder changes and the window draws
  // the plot file there.
  usePlotFile(fixturePath("touching_fields.plotinfo"));
  answers = {tmp.filePath(QStringLiteral("x"))};
  main->FromtheFile1->trigger();
  EXPECT_EQ(QDir::currentPath(), QDir(tmp.path()).canonicalPath());
  EXPECT_TRUE(plot->isVisible());
  EXPECT_EQ(plot->Label5->text(), "Touching fields, fewer points than announced");
}

TEST_F(PlotWindowInUse, CancelOrNoChoiceShowsNothing) {
  usePlotFile(fixturePath("nine_phases.plotinfo"));
  answers = {QString()};
  platform::setModalHook([this](QDialog& d) {
    d.setResult(QDialog::Rejected);
    dialog->Button1->click(); // the chooser is cancelled
    dialog->Button3->click();
    return d.result();
  });
  main->FromtheFile1->trigger();
  EXPECT_FALSE(plot->isVisible());
  EXPECT_EQ(main->Label201->text(), "");
  EXPECT_EQ(dialog->Edit1->text(), "");
  EXPECT_EQ(QDir::currentPath(), QDir(tmp.path()).canonicalPath());
  // Williamson-Hall Plot... does nothing.
  main->WilliamsonHallPlot1->trigger();
  EXPECT_FALSE(plot->isVisible());
}

TEST_F(PlotWindowInUse, NothingIsCutOffOrHidden) {
  struct Case {
    const char* name;
    QString path;
    bool logarithmic;
  };
  std::vector<Case> cases = {{"nine phases", fixturePath("nine_phases.plotinfo"), false},
                             {"nine phases, logarithmic", fixturePath("nine_phases.plotinfo"), true},
                             {"largest counts", fixturePath("touching_fields.plotinfo"), false},
                             {"largest counts, logarithmic", fixturePath("touching_fields.plotinfo"), true}};
  const std::string sample = qmtest::samplePath("engine/two-phases-one-cycle.plotinfo");
  if (!sample.empty()) {
    cases.push_back({"engine file", QString::fromStdString(sample), false});
    cases.push_back({"engine file, logarithmic", QString::fromStdString(sample), true});
  }
  showFromTheLastData();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    usePlotFile(c.path);
    (c.logarithmic ? plot->RadioButton2 : plot->RadioButton1)->setChecked(true);
    plot->Button1->click();
    mouse(QEvent::MouseMove, 0, 0);
    ASSERT_FALSE(plot->Label1->text().isEmpty());
    EXPECT_EQ(qmtest::layoutFaults(plot.get()).join("\n").toStdString(), "");
  }
}
