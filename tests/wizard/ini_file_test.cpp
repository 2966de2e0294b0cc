// The initialization-file class on a file written the Windows way: values
// read as typed, names matched without regard to case, and a write that
// changes only its own line, keeping CR LF, comments, unknown lines and the
// order of the sections.
#include "tests/support/samples.h"
#include "wizard/core/ini_file.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace quarnel;

namespace {

QByteArray fixture() {
  return QByteArray::fromStdString(qmtest::readFileBytes(qmtest::testDataDir() + "/wizard/windows_written.ini"));
}

// The bytes with the one line `from` (line end excluded) replaced.
QByteArray withLineReplaced(QByteArray bytes, const QByteArray& from, const QByteArray& to) {
  const qsizetype at = bytes.indexOf("\r\n" + from + "\r\n");
  EXPECT_GE(at, 0) << from.toStdString();
  EXPECT_EQ(bytes.indexOf("\r\n" + from + "\r\n", at + 1), -1) << "line is not unique";
  return bytes.replace(at + 2, from.size(), to);
}

} // namespace

TEST(IniFile, ReadsAWindowsWrittenFileAsTyped) {
  const IniFile ini = IniFile::fromBytes(fixture());
  struct Case {
    const char* section;
    const char* key;
    const char* expected; // nullptr: not there
  };
  const Case cases[] = {
      {"Settings", "Version", "1"},
      {"Settings", "ExampleNames", "Quartz Corundum2"}, // the blanks after "=" are not part of the value
      {"Quartz First Parameter Window", "Title", "Quartz, Cu K-alpha; 1,5405 A"},
      {"quartz first parameter window", "TITLE", "Quartz, Cu K-alpha; 1,5405 A"},
      {"Quartz Output Control Flags", "iot", "1"}, // the file spells the section in small letters
      {"Quartz Output Control Flags", "ipl", "1"},  // and the key in capitals
      {"Quartz Output Control Flags", "mat", nullptr},
      {"Quartz Second Parameter Window", "lambda1", "1,5405"},
      {"Quartz Second Parameter Window", "lambda2", "1,5443"}, // indented, blanks around "="
      {"Paths", "Data", "C:\\Data\\Quartz\\"},
      {"Paths", "Note", "  kept blanks  "},
      {"Paths", "Other", "single quoted"},
      {"Paths", "Empty", ""},
      {"Paths", "a line that is no key", nullptr},
      {"Corundum2 First Parameter Window", "Title", "Corundum"},
      {"Settings", "Title", nullptr},   // a key of another section
      {"Nowhere", "Version", nullptr},  // a section that is not there
      {"; Settings of the step-by-step ICF wizard", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " / " + c.key);
    const std::optional<QString> v = ini.find(c.section, c.key);
    if (c.expected) {
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, QString::fromLatin1(c.expected));
    } else {
      EXPECT_FALSE(v.has_value()) << v->toStdString();
      EXPECT_EQ(ini.value(c.section, c.key, QStringLiteral("fallback")), QStringLiteral("fallback"));
    }
  }
  EXPECT_EQ(ini.toBytes(), fixture());
}

TEST(IniFile, WritingOneKeyChangesOnlyItsLine) {
  const QByteArray original = fixture();
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    const char* oldLine;
    const char* newLine;
  };
  const Case cases[] = {
      {"Settings", "Version", "0", "Version=1", "Version=0"},
      {"SETTINGS", "version", "0", "Version=1", "Version=0"}, // the file's spelling stays
      {"Quartz Second Parameter Window", "LAMBDA2", "1,5443", "  lambda2 = 1,5443 ", "lambda2=1,5443"},
      {"Paths", "Note", " two blanks  ", "Note=\"  kept blanks  \"", "Note=\" two blanks  \""},
      {"Paths", "Data", "D:\\new;path", "Data=C:\\Data\\Quartz\\", "Data=D:\\new;path"},
      {"Quartz Output Control Flags", "ipl", "0", "IPL=1", "IPL=0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newLine);
    IniFile ini = IniFile::fromBytes(original);
    ini.setValue(c.section, c.key, c.value);
    EXPECT_EQ(ini.toBytes(), withLineReplaced(original, c.oldLine, c.newLine));
    EXPECT_EQ(IniFile::fromBytes(ini.toBytes()).value(c.section, c.key), QString::fromLatin1(c.value));
  }
}

TEST(IniFile, ANewKeyGoesAfterTheLastKeyOfItsSectionAndANewSectionAtTheEnd) {
  const QByteArray original = fixture();
  IniFile ini = IniFile::fromBytes(original);
  ini.setValue("quartz output control flags", "mat", "1");
  QByteArray expected = original;
  expected.replace("IPL=1\r\n", "IPL=1\r\nmat=1\r\n");
  EXPECT_EQ(ini.toBytes(), expected);

  // After the last key of the section, not after the line that is no key
  // nor the blank line that ends the section.
  ini.setValue("Paths", "Plot", "plotinfo");
  expected.replace("Empty=\r\n", "Empty=\r\nPlot=plotinfo\r\n");
  EXPECT_EQ(ini.toBytes(), expected);

  ini.setValue("Corundum2 Fourth Parameter Window", "zer", ".0000");
  expected += "\r\n[Corundum2 Fourth Parameter Window]\r\nzer=.0000\r\n";
  EXPECT_EQ(ini.toBytes(), expected);
}

TEST(IniFile, ValuesReadBackExactlyAsWritten) {
  const char* values[] = {
      "1,5405", "a;b", "C:\\x\\", "x=y", "[not a section]", "", " leading", "trailing ", "\ttab",
      "\"quoted\"", "'single'", "\"", "'", "\"half", "half'", "\"mixed'", "  ", "caf\xe9",
  };
  for (const char* v : values) {
    SCOPED_TRACE(v);
    const QString value = QString::fromLatin1(v);
    IniFile ini;
    ini.setValue("S", "k", value);
    ini.setValue("S", "after", "next");
    const IniFile back = IniFile::fromBytes(ini.toBytes());
    EXPECT_EQ(back.value("S", "k", "fallback"), value);
    EXPECT_EQ(back.value("S", "after"), "next");
  }
}

TEST(IniFile, QuotesOnlyValuesThatNeedThem) {
  const struct {
    const char* value;
    const char* written;
  } cases[] = {
      {"1.5405", "1.5405"}, {"a b", "a b"},          {" a", "\" a\""},
      {"a\t", "\"a\t\""},   {"\"q\"", "\"\"q\"\""}, {"'s'", "\"'s'\""},
      {"\"q", "\"q"},       {"two\r\nlines", "two lines"},
  };
  for (const auto& c : cases) EXPECT_EQ(IniFile::encodeValue(QString::fromLatin1(c.value)), QByteArray(c.written));
}

TEST(IniFile, NewLinesTakeTheFilesOwnLineEnd) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "[S]\r\nk=v\r\n"},
      {"[S]\nx=1\n", "[S]\nx=1\nk=v\n"},
      {"[S]\rx=1\r", "[S]\rx=1\rk=v\r"},
      {"[S]\r\nx=1", "[S]\r\nx=1\r\nk=v\r\n"}, // a last line without its end gets one
      {"[T]\ny=2", "[T]\ny=2\n\n[S]\nk=v\n"},
      {"[T]\ny=2\n\n", "[T]\ny=2\n\n[S]\nk=v\n"},
      {"[S]\n; only a comment\n", "[S]\nk=v\n; only a comment\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    IniFile ini = IniFile::fromBytes(c.before);
    ini.setValue("S", "k", "v");
    EXPECT_EQ(ini.toBytes(), QByteArray(c.after));
  }
}

TEST(IniFile, ASectionCountsAsPresentOnlyWithAKey) {
  const IniFile ini = IniFile::fromBytes("[Empty]\r\n; a comment\r\n\r\nno key here\r\n"
                                         "[Full]\r\nk=\r\n[Empty]\r\n");
  EXPECT_FALSE(ini.hasKeys("Empty"));
  EXPECT_TRUE(ini.hasKeys("full"));
  EXPECT_FALSE(ini.hasKeys("Absent"));
}

TEST(IniFile, SectionsOfTheSameNameAreSearchedInOrder) {
  IniFile ini = IniFile::fromBytes("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nx=3\r\nz=4\r\n");
  EXPECT_EQ(ini.value("A", "x"), "1");
  EXPECT_EQ(ini.value("A", "z"), "4");
  ini.setValue("A", "z", "5");
  ini.setValue("A", "w", "6");
  EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nx=1\r\nw=6\r\n[B]\r\ny=2\r\n[a]\r\nx=3\r\nz=5\r\n"));
}

TEST(IniFile, NamesAreMatchedWithoutTheBlanksAroundThem) {
  // A section asked for with a leading blank, as an example without a name gives it.
  IniFile ini = IniFile::fromBytes("[ Further Parameters 1]\r\nsf=9\r\n[Quartz Further Parameters 1]\r\nsf=1\r\n");
  EXPECT_EQ(ini.value(" Further Parameters 1", "sf"), "9");
  EXPECT_EQ(ini.value("Further Parameters 1 ", " sf"), "9");
  EXPECT_EQ(ini.value("Quartz Further Parameters 1", "sf"), "1");
  EXPECT_TRUE(ini.hasKeys(" Further Parameters 1"));
  ini.setValue(" Further Parameters 1", "q", "2");
  EXPECT_EQ(ini.toBytes(),
            QByteArray("[ Further Parameters 1]\r\nsf=9\r\nq=2\r\n[Quartz Further Parameters 1]\r\nsf=1\r\n"));
}

TEST(IniFile, AnEditorsByteOrderMarkDoesNotHideTheFirstSection) {
  IniFile ini = IniFile::fromBytes("\xEF\xBB\xBF[Settings]\r\nVersion=0\r\n");
  EXPECT_EQ(ini.value("Settings", "Version"), "0");
  ini.setValue("Settings", "Version", "1");
  EXPECT_EQ(ini.toBytes(), QByteArray("\xEF\xBB\xBF[Settings]\r\nVersion=1\r\n"));
}

TEST(IniFile, NamesAFileCannotHoldAreRefused) {
  for (const auto& [section, key] : {std::pair{"a]b", "k"}, std::pair{"[a", "k"}, std::pair{"s", "k=1"},
                                     std::pair{"s\r\n", "k"}, std::pair{"s", "k\n"}}) {
    IniFile ini;
    EXPECT_THROW(ini.setValue(section, key, "v"), std::invalid_argument) << section << " " << key;
    EXPECT_TRUE(ini.toBytes().isEmpty());
  }
}
