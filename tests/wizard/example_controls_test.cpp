// A step window's values stored as an example and put back by its Defaults:
// texts as typed, radio indexes through their bounds, flags ticking (and, for
// one window kind, unticking) boxes, defaults for what the store lacks, and a
// stored index that is no integer stopping the fill at that key.
#include "editor/core/text_convert.h"
#include "platform/core/program_folder.h"
#include "platform/ui/radio_group.h"
#include "wizard/core/example_store.h"
#include "wizard/ui/example_controls.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

// A window with the controls of a small table of stored values.
struct StepWindow {
  QWidget window;
  QLineEdit* title = new QLineEdit(&window);
  platform::RadioGroup* job = new platform::RadioGroup("Job", {"a", "b", "c", "d"}, &window);
  QLineEdit* phases = new QLineEdit(&window);
  QCheckBox* iot = new QCheckBox(&window);
  QCheckBox* ipl = new QCheckBox(&window);
  int jobHandlerRuns = 0;
  StepWindow() {
    title->setObjectName("Ititle");
    job->setObjectName("optjobtyp");
    phases->setObjectName("nphase");
    iot->setObjectName("iot");
    ipl->setObjectName("ipl");
    QObject::connect(job, &platform::RadioGroup::itemChosen, [this](int) { ++jobHandlerRuns; });
  }
};

const std::vector<StoredValue> kValues = {
    {"Title", "Ititle", StoredKind::Text, "Title", true},
    {"JobType", "optjobtyp", StoredKind::Index, "0", true},
    {"NumberOfPhases", "nphase", StoredKind::Text, "2", true},
    {"iot", "iot", StoredKind::Flag, "0", true},
    {"ipl", "ipl", StoredKind::Flag, "0", true},
};

class ExampleControls : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    platform::setProgramFolderForTests(tmp.path());
  }
  void TearDown() override { platform::setProgramFolderForTests(QString()); }
  void putIni(const QByteArray& bytes) {
    QFile f(tmp.filePath("quarnel.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray ini() {
    QFile f(tmp.filePath("quarnel.ini"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QTemporaryDir tmp;
};

} // namespace

TEST_F(ExampleControls, NextStoresTheWindowAndDefaultsPutsItBack) {
  StepWindow typed;
  typed.title->setText(" Quartz; 1,5 A ");
  typed.job->setItemIndex(2);
  typed.phases->setText("1");
  typed.ipl->setChecked(true);
  {
    ExampleStore store;
    wizard::writeExample(&typed.window, store, "Q First Parameter Window", kValues);
  }
  EXPECT_EQ(ini(), QByteArray("[Q First Parameter Window]\r\nTitle=\" Quartz; 1,5 A \"\r\nJobType=2\r\n"
                              "NumberOfPhases=1\r\nipl=1\r\n"));

  StepWindow later;
  later.iot->setChecked(true);
  wizard::fillFromExample(&later.window, ExampleStore(), "q first parameter window", kValues);
  EXPECT_EQ(later.title->text(), " Quartz; 1,5 A ");
  EXPECT_EQ(later.job->itemIndex(), 2);
  EXPECT_EQ(later.jobHandlerRuns, 1);
  EXPECT_EQ(later.phases->text(), "1");
  EXPECT_FALSE(later.iot->isChecked());
  EXPECT_TRUE(later.ipl->isChecked());

  // The window that only ticks leaves a ticked box ticked.
  StepWindow ticking;
  ticking.iot->setChecked(true);
  wizard::fillFromExample(&ticking.window, ExampleStore(), "Q First Parameter Window", kValues,
                          wizard::FlagFill::TickOnly);
  EXPECT_TRUE(ticking.iot->isChecked());
  EXPECT_TRUE(ticking.ipl->isChecked());
}

TEST_F(ExampleControls, AMissingExampleGivesTheDefaults) {
  StepWindow w;
  w.title->setText("typed");
  w.job->setItemIndex(3);
  w.ipl->setChecked(true);
  wizard::fillFromExample(&w.window, ExampleStore(), " First Parameter Window", kValues);
  EXPECT_EQ(w.title->text(), "Title");
  EXPECT_EQ(w.job->itemIndex(), 0);
  EXPECT_EQ(w.phases->text(), "2");
  EXPECT_FALSE(w.ipl->isChecked());
}

TEST_F(ExampleControls, StoredIndexesAreBoundedToTheGroup) {
  const struct {
    const char* stored;
    int index;
  } cases[] = {{"7", 3}, {"-1", -1}, {"-9", -1}, {"1", 1}};
  for (const auto& c : cases) {
    putIni(QByteArray("[E First Parameter Window]\r\nJobType=") + c.stored + "\r\n");
    StepWindow w;
    w.job->setItemIndex(2);
    wizard::fillFromExample(&w.window, ExampleStore(), "E First Parameter Window", kValues);
    EXPECT_EQ(w.job->itemIndex(), c.index) << c.stored;
  }
}

TEST_F(ExampleControls, AnIndexThatIsNoIntegerStopsTheFillAtItsKey) {
  putIni("[E First Parameter Window]\r\nTitle=Stored\r\nJobType=x\r\nNumberOfPhases=5\r\n");
  StepWindow w;
  w.phases->setText("typed");
  try {
    wizard::fillFromExample(&w.window, ExampleStore(), "E First Parameter Window", kValues);
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.message(), "'x' is not a valid integer value");
  }
  EXPECT_EQ(w.title->text(), "Stored"); // filled before the failing key
  EXPECT_EQ(w.phases->text(), "typed"); // not reached
}

TEST_F(ExampleControls, ValuesNotReadBackAreWrittenOnly) {
  QWidget window;
  auto* kept = new QLineEdit("typed", &window);
  kept->setObjectName("flgzer");
  const std::vector<StoredValue> values = {{"flgzer", "flgzer", StoredKind::Text, "", false}};
  ExampleStore store;
  wizard::writeExample(&window, store, "E Fourth Parameter Window", values);
  kept->setText("changed");
  wizard::fillFromExample(&window, ExampleStore(), "E Fourth Parameter Window", values);
  EXPECT_EQ(kept->text(), "changed");
  EXPECT_EQ(ini(), QByteArray("[E Fourth Parameter Window]\r\nflgzer=typed\r\n"));
}
