// Start-up: the windows are created once, in their fixed order, through their
// global instances, hidden until the loop shows the main window; a failure
// stops the creation, is reported and never shows the main window.
#include "editor/ui/arqdata.h"
#include "editor/ui/formcodewords.h"
#include "editor/ui/formostrel.h"
#include "editor/ui/startup.h"
#include "platform/ui/error_box.h"
#include "tools/ui/form12.h"
#include "wizard/ui/error_form.h"

#include <QApplication>
#include <QAction>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace quarnel;

namespace {

// The 42 windows as the program creates them: class and global instance.
const std::vector<std::pair<QString, QString>> kExpectedOrder = {
    {"Tformdata", "formdata"},       {"TMainform", "Mainform"},
    {"TEditfile", "Editfile"},       {"TFormRun", "FormRun"},
    {"Tforminputfile", "forminputfile"}, {"TFormAbout", "FormAbout"},
    {"TEditFile2", "EditFile2"},     {"Tformver", "formver"},
    {"TEditFile3", "EditFile3"},     {"TEditFile4", "EditFile4"},
    {"TEditFile5", "EditFile5"},     {"Tonecomplete", "onecomplete"},
    {"TEditPhase", "EditPhase"},     {"Terror", "error"},
    {"Tfatoms", "fatoms"},           {"Tformfur", "formfur"},
    {"Tformfur2", "formfur2"},       {"Tformplotter", "formplotter"},
    {"Tformhelp", "formhelp"},       {"Tformostrel", "formostrel"},
    {"TEditFile298", "EditFile298"}, {"Tformselect", "formselect"},
    {"Tformnew", "formnew"},         {"TFormsalvou", "Formsalvou"},
    {"Tformajuref", "formajuref"},   {"Tformrefine", "formrefine"},
    {"Tformfases", "formfases"},     {"Tformcodewords", "formcodewords"},
    {"Tformspace", "formspace"},     {"Tformimport", "formimport"},
    {"Twavelengths", "wavelengths"}, {"TForm2", "Form2"},
    {"TForm3", "Form3"},             {"TForm4", "Form4"},
    {"TForm7", "Form7"},             {"TForm8", "Form8"},
    {"TForm9", "Form9"},             {"TForm10", "Form10"},
    {"TForm5", "Form5"},             {"TForm6", "Form6"},
    {"TForm11", "Form11"},           {"TForm12", "Form12"},
};

std::vector<WindowSlot> tableUnderTest() { return programWindows(); }

struct ErrorBoxRecorder {
  struct Shown {
    QString caption, message;
  };
  std::vector<Shown> shown;
  std::function<void()> onShow;
  ErrorBoxRecorder() {
    platform::setErrorBoxHook([this](const QString& caption, const QString& message) {
      shown.push_back({caption, message});
      if (onShow) onShow();
    });
  }
  ~ErrorBoxRecorder() { platform::setErrorBoxHook({}); }
};

// Counts the windows shown while it lives.
class ShowCounter : public QObject {
public:
  ShowCounter() { qApp->installEventFilter(this); }
  ~ShowCounter() override { qApp->removeEventFilter(this); }
  int shown = 0;

protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
      ++shown;
    return false;
  }
};

bool anyTopLevelVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

} // namespace

TEST(Startup, TableHoldsTheFortyTwoWindowsInOrder) {
  const std::vector<WindowSlot> table = tableUnderTest();
  ASSERT_EQ(table.size(), kExpectedOrder.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].className, kExpectedOrder[i].first) << "window " << i + 1;
    EXPECT_EQ(table[i].instanceName, kExpectedOrder[i].second) << "window " << i + 1;
  }
}

TEST(Startup, CreatesEveryWindowOnceInOrderThroughItsInstanceAndHidden) {
  std::vector<int> order;
  {
    WindowSet windows(tableUnderTest());
    const auto& table = windows.table();
    windows.createAll([&](int index) {
      order.push_back(index);
      // The instance variable is set before the constructor runs; every
      // earlier window exists, no later one does.
      EXPECT_NE(table[index].instance(), nullptr) << index;
      for (int j = 0; j < index; ++j) EXPECT_NE(table[j].instance(), nullptr) << j;
      for (std::size_t j = index + 1; j < table.size(); ++j)
        EXPECT_EQ(table[j].instance(), nullptr) << j;
    });

    ASSERT_EQ(windows.createdCount(), 42);
    for (int i = 0; i < 42; ++i) {
      EXPECT_EQ(order[i], i);
      QWidget* w = table[i].instance();
      ASSERT_EQ(w, windows.window(i)) << i;
      EXPECT_TRUE(w->isWindow()) << i;
      EXPECT_FALSE(w->isVisible()) << kExpectedOrder[i].first.toStdString();
      EXPECT_EQ(w->objectName(), kExpectedOrder[i].second);
      // Only the main window's closing ends the program.
      EXPECT_EQ(w->testAttribute(Qt::WA_QuitOnClose), i == 0) << i;
    }
    EXPECT_EQ(windows.mainWindow(), formdata);
    EXPECT_NE(qobject_cast<Tformdata*>(windows.mainWindow()), nullptr);
    EXPECT_EQ(windows.window(41), Form12);
    EXPECT_EQ(windows.window(13), quarnel::error);
    EXPECT_FALSE(anyTopLevelVisible());
  }
  // The windows go with the set, and so do their instances.
  EXPECT_EQ(formdata, nullptr);
  EXPECT_EQ(Form12, nullptr);
  EXPECT_EQ(formcodewords, nullptr);
}

// A constructor failure at window k (1-based) leaves windows k to 42
// uncreated, is shown with the application title and never shows the main
// window; the process then reports failure.
TEST(Startup, FailureAtWindowKStopsCreationReportsAndNeverShowsTheMainWindow) {
  for (int k : {1, 2, 14, 20, 28, 36, 42}) {
    SCOPED_TRACE(k);
    ErrorBoxRecorder errors;
    int checked = 0;
    std::vector<WindowSlot> table = tableUnderTest();
    std::vector<WindowSlot> probe = tableUnderTest(); // reads the same instances
    errors.onShow = [&] {
      // At the time the error is shown: windows 1..k-1 exist and are hidden,
      // windows k..42 do not exist.
      for (int i = 0; i < 42; ++i) {
        QWidget* w = probe[i].instance();
        if (i < k - 1) {
          ASSERT_NE(w, nullptr) << i;
          EXPECT_FALSE(w->isVisible()) << i;
        } else {
          EXPECT_EQ(w, nullptr) << i;
        }
      }
      ++checked;
    };
    bool loopReached = false;
    StartupOptions options;
    options.windows = std::move(table);
    options.beforeConstructor = [&](int index) {
      if (index == k - 1) throw std::runtime_error("Out of system resources");
    };
    options.beforeLoop = [&](WindowSet&) { loopReached = true; };
    options.inLoop = [&](WindowSet&) { loopReached = true; };

    ShowCounter showings;
    const int code = runQuarnel(std::move(options));

    EXPECT_NE(code, 0);
    EXPECT_FALSE(loopReached);
    EXPECT_EQ(showings.shown, 0);
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].caption, "Quarnel 2.3");
    EXPECT_EQ(errors.shown[0].message, "Out of system resources");
    EXPECT_EQ(checked, 1);
    EXPECT_FALSE(anyTopLevelVisible());
    for (const WindowSlot& slot : probe) EXPECT_EQ(slot.instance(), nullptr);
  }
}

TEST(Startup, NothingIsVisibleUntilTheLoopShowsTheMainWindow) {
  ErrorBoxRecorder errors;
  bool before = true, mainShownInLoop = false, othersHiddenInLoop = false;
  StartupOptions options;
  options.windows = tableUnderTest();
  options.beforeLoop = [&](WindowSet&) { before = anyTopLevelVisible(); };
  options.inLoop = [&](WindowSet& windows) {
    mainShownInLoop = windows.mainWindow()->isVisible();
    othersHiddenInLoop = true;
    for (int i = 1; i < windows.createdCount(); ++i)
      if (windows.window(i)->isVisible()) othersHiddenInLoop = false;
    QApplication::exit(0);
  };
  EXPECT_EQ(runQuarnel(std::move(options)), 0);
  EXPECT_FALSE(before);
  EXPECT_TRUE(mainShownInLoop);
  EXPECT_TRUE(othersHiddenInLoop);
  EXPECT_TRUE(errors.shown.empty());
}

// Closing the main window ends the program even while "Codewords" is open;
// closing "Codewords" alone does not.
TEST(Startup, ClosingTheMainWindowEndsTheLoopWhileCodewordsIsOpen) {
  ErrorBoxRecorder errors;
  bool codewordsWasOpen = false, mainOpenAfterCodewordsClosed = false;
  StartupOptions options;
  options.windows = tableUnderTest();
  options.inLoop = [&](WindowSet& windows) {
    formcodewords->show();
    formcodewords->close();
    QApplication::processEvents();
    // Still running: the main window is open.
    mainOpenAfterCodewordsClosed = windows.mainWindow()->isVisible();
    // Options > "Show used codewords" opens the window, then the user closes
    // the main window.
    formdata->menuused->trigger();
    codewordsWasOpen = formcodewords->isVisible();
    windows.mainWindow()->close();
  };
  // Should the close not end the loop, this ends it with a telling code.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(77); });
  watchdog.start(5000);

  EXPECT_EQ(runQuarnel(std::move(options)), 0);
  EXPECT_TRUE(codewordsWasOpen);
  EXPECT_TRUE(mainOpenAfterCodewordsClosed);
  EXPECT_TRUE(errors.shown.empty());
}
