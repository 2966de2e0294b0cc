// The example store "quarnel.ini" beside the program: its place, defaults for
// a missing file or key, index and flag values, example names and sections,
// and writes that reach the file at once or fail with the file's path.
#include "editor/core/text_convert.h"
#include "platform/core/program_folder.h"
#include "tests/support/samples.h"
#include "wizard/core/example_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarnel;

namespace {

class ExampleStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(tmp.isValid());
    platform::setProgramFolderForTests(tmp.path());
  }
  void TearDown() override { platform::setProgramFolderForTests(QString()); }

  QString iniPath() const { return tmp.filePath(QStringLiteral("quarnel.ini")); }
  QByteArray iniBytes() const {
    QFile f(iniPath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  void putIni(const QByteArray& bytes) {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir tmp;
};

} // namespace

TEST_F(ExampleStoreTest, LivesBesideTheProgram) {
  EXPECT_EQ(ExampleStore::storePath(), tmp.path() + "/quarnel.ini");
  EXPECT_EQ(ExampleStore().path(), tmp.path() + "/quarnel.ini");
}

TEST_F(ExampleStoreTest, AMissingFileReadsAsDefaults) {
  const ExampleStore store;
  EXPECT_EQ(store.readText("Settings", "ExampleNames", ""), "");
  EXPECT_EQ(store.readIndex("Settings", "Version", "0"), 0);
  EXPECT_EQ(store.readText(" First Parameter Window", "Title", "Title"), "Title");
  EXPECT_FALSE(store.readFlag(" Output Control Flags", "iot"));
  EXPECT_FALSE(store.sectionPresent(" First Parameter Window"));
  EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(ExampleStoreTest, WritesReachTheFileAtOnceWithCrLf) {
  ExampleStore store;
  store.writeIndex("Settings", "Version", 1);
  EXPECT_EQ(iniBytes(), QByteArray("[Settings]\r\nVersion=1\r\n"));
  store.writeText("Q First Parameter Window", "Title", "Quartz 1,5");
  store.writeIndex("Q First Parameter Window", "JobType", -1);
  EXPECT_EQ(iniBytes(), QByteArray("[Settings]\r\nVersion=1\r\n\r\n[Q First Parameter Window]\r\n"
                                   "Title=Quartz 1,5\r\nJobType=-1\r\n"));
  // A store opened afterwards sees every value.
  const ExampleStore again;
  EXPECT_EQ(again.readIndex("settings", "version", "0"), 1);
  EXPECT_EQ(again.readText("Q First Parameter Window", "Title", "Title"), "Quartz 1,5");
  EXPECT_EQ(again.readIndex("Q First Parameter Window", "JobType", "0"), -1);
}

TEST_F(ExampleStoreTest, OneWriteIntoAWindowsWrittenFileChangesOneLine) {
  const QByteArray original =
      QByteArray::fromStdString(qmtest::readFileBytes(qmtest::testDataDir() + "/wizard/windows_written.ini"));
  putIni(original);
  ExampleStore store;
  EXPECT_EQ(store.readIndex(kSettingsSection, kVersionKey, "0"), 1);
  store.writeIndex(kSettingsSection, kVersionKey, 0);
  QByteArray expected = original;
  expected.replace("\r\nVersion=1\r\n", "\r\nVersion=0\r\n");
  EXPECT_EQ(iniBytes(), expected);
}

TEST_F(ExampleStoreTest, FlagsAreWrittenOnlyWhenTicked) {
  ExampleStore store;
  store.writeFlag("E Output Control Flags", "iot", true);
  store.writeFlag("E Output Control Flags", "mat", false);
  store.writeFlag("E Output Control Flags", "ipl", true);
  store.writeFlag("E Output Control Flags", "iot", false); // a flag once "1" stays "1"
  EXPECT_EQ(iniBytes(), QByteArray("[E Output Control Flags]\r\niot=1\r\nipl=1\r\n"));
  EXPECT_TRUE(store.readFlag("E Output Control Flags", "iot"));
  EXPECT_FALSE(store.readFlag("E Output Control Flags", "mat"));
}

TEST_F(ExampleStoreTest, AStoredIndexThatIsNoIntegerRaisesTheConversionError) {
  putIni("[E First Parameter Window]\r\nJobType=two\r\nProfile= 7\r\n");
  const ExampleStore store;
  try {
    store.readIndex("E First Parameter Window", "JobType", "0");
    FAIL() << "no error";
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.message(), "'two' is not a valid integer value");
  }
  EXPECT_EQ(store.readIndex("E First Parameter Window", "Profile", "5"), 7);
}

TEST_F(ExampleStoreTest, AFailedWriteNamesTheFile) {
  // The place of the file is taken by a folder: nothing can be read or written there.
  ASSERT_TRUE(QDir(tmp.path()).mkdir("quarnel.ini"));
  ExampleStore store;
  EXPECT_EQ(store.readText("Settings", "Version", "0"), "0");
  try {
    store.writeIndex("Settings", "Version", 1);
    FAIL() << "no error";
  } catch (const EditorError& e) {
    EXPECT_EQ(e.message(), "Unable to write to " + tmp.path() + "/quarnel.ini");
  }

  // A folder that does not exist.
  ExampleStore nowhere(tmp.path() + "/no/such/folder/quarnel.ini");
  EXPECT_THROW(nowhere.writeText("Settings", "ExampleNames", " A"), EditorError);
  EXPECT_FALSE(QFile::exists(tmp.path() + "/no"));
}

TEST(ExampleStoreRules, StoredIndexesBecomeItemIndexes) {
  const struct {
    int stored, count, expected;
  } cases[] = {{0, 4, 0}, {3, 4, 3}, {7, 4, 3}, {4, 4, 3}, {-1, 4, -1}, {-5, 4, -1}, {0, 0, -1}, {1, 2, 1}};
  for (const auto& c : cases) EXPECT_EQ(clampItemIndex(c.stored, c.count), c.expected) << c.stored << "/" << c.count;
}

TEST(ExampleStoreRules, ExampleNamesKeepOnlyLettersAndDigits) {
  const struct {
    const char* typed;
    const char* clean;
  } cases[] = {
      {"ExampleName", "ExampleName"}, {"My quartz-2 (Cu)", "Myquartz2Cu"}, {"--- !!", ""}, {"", ""},
      {"caf\xe9 \xc4l", "cafl"},      {"a_b.c", "abc"},                    {"Z9z0", "Z9z0"},
  };
  for (const auto& c : cases) EXPECT_EQ(cleanExampleName(QString::fromLatin1(c.typed)), QString::fromLatin1(c.clean));
}

TEST(ExampleStoreRules, SectionNamesOfAnExample) {
  const struct {
    ExampleSection section;
    const char* name;
  } cases[] = {
      {ExampleSection::FirstParameterWindow, "Quartz First Parameter Window"},
      {ExampleSection::OutputControlFlags, "Quartz Output Control Flags"},
      {ExampleSection::SecondParameterWindow, "Quartz Second Parameter Window"},
      {ExampleSection::ThirdParameterWindow, "Quartz Third Parameter Window"},
      {ExampleSection::FourthParameterWindow, "Quartz Fourth Parameter Window"},
      {ExampleSection::FurtherParameters1, "Quartz Further Parameters 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(exampleSection("Quartz", c.section), c.name);
  EXPECT_EQ(exampleSection("", ExampleSection::FourthParameterWindow), " Fourth Parameter Window");
}

TEST_F(ExampleStoreTest, ExampleNamesAreListedAfterABlankEachAndTakenByTheirFirstSection) {
  putIni("[Old First Parameter Window]\r\n\r\n[Used First Parameter Window]\r\nTitle=T\r\n");
  ExampleStore store;
  EXPECT_TRUE(exampleNameTaken(store, "used"));
  EXPECT_FALSE(exampleNameTaken(store, "Old")); // its section holds no key
  EXPECT_FALSE(exampleNameTaken(store, "New"));
  appendExampleName(store, "First");
  appendExampleName(store, "Second");
  EXPECT_EQ(ExampleStore().readText(kSettingsSection, kExampleNamesKey, "x"), " First Second");
  EXPECT_EQ(storedExampleNames(store), QStringList({"First", "Second"}));
}

TEST(ExampleStoreRules, EveryStepTableNamesItsKeysOnceWithTheirKind) {
  struct Table {
    const char* name;
    const std::vector<StoredValue>& values;
    std::size_t size;
  };
  const Table tables[] = {
      {"first", firstParameterWindowValues(), 14},  {"flags 9411", outputControlFlags9411(), 13},
      {"flags 9807", outputControlFlags9807(), 21}, {"second", secondParameterWindowValues(), 8},
      {"third", thirdParameterWindowValues(), 13},  {"fourth", fourthParameterWindowValues(), 32},
      {"further", furtherParameters1Values(), 9},
  };
  for (const Table& t : tables) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.values.size(), t.size);
    QStringList keys;
    for (const StoredValue& v : t.values) {
      EXPECT_FALSE(keys.contains(v.key, Qt::CaseInsensitive)) << v.key;
      keys << v.key;
    }
  }
  // Every flag of the 9411 window is also one of the 9807 window.
  for (const StoredValue& v : outputControlFlags9411()) {
    EXPECT_EQ(v.kind, StoredKind::Flag);
    EXPECT_TRUE(std::any_of(outputControlFlags9807().begin(), outputControlFlags9807().end(),
                            [&](const StoredValue& w) { return QString(w.key) == v.key; }))
        << v.key;
  }
  // Step four's Defaults reads nineteen of the thirty-two keys its Next writes.
  EXPECT_EQ(std::count_if(fourthParameterWindowValues().begin(), fourthParameterWindowValues().end(),
                          [](const StoredValue& v) { return v.readByDefaults; }),
            19);
}
