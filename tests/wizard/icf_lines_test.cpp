// The wizard's line composition (justified fields never cut, choice fields,
// flags, comments, values as typed), the plotter window's two lines, and the
// names of the run dialog: the output file named after the ICF, the names
// reported missing and where a typed program is found.
#include "wizard/core/icf_lines.h"
#include "wizard/core/run_names.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quarnel;

TEST(IcfLine, JustifiedFieldsAreNeverCut) {
  const struct {
    const char* text;
    int width;
    const char* right;
    const char* left;
  } cases[] = {
      {"1.5405", 8, "  1.5405", "1.5405  "}, {"", 4, "    ", "    "},       {"1,54", 4, "1,54", "1,54"},
      {"123456789", 8, "123456789", "123456789"}, {" 2", 4, "   2", " 2  "}, {"-.0183", 9, "   -.0183", "-.0183   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IcfLine().right(c.text, c.width).line(), c.right);
    EXPECT_EQ(IcfLine().left(c.text, c.width).line(), c.left);
  }
}

TEST(IcfLine, ChoiceFieldsAreFourColumnsEitherWay) {
  const struct {
    int index;
    const char* field;
  } cases[] = {{-1, "  -1"}, {0, "   0"}, {3, "   3"}, {7, "   7"}};
  for (const auto& c : cases) {
    EXPECT_EQ(choiceField(c.index), c.field);
    EXPECT_EQ(IcfLine().choice(c.index).line(), c.field);
  }
}

TEST(IcfLine, FieldsFollowEachOtherAndAWideFieldMovesTheRestRight) {
  // A second line in the manner of step four: choices, counts and a comment.
  const QString line = IcfLine()
                           .choice(0)
                           .choice(5)
                           .right("2", 4)
                           .choice(-1)
                           .right("12345", 4)
                           .flag(true)
                           .flag(false)
                           .text("2")
                           .comment(9, "LINE 2.1")
                           .line();
  EXPECT_EQ(line, "   0   5   2  -112345102         LINE 2.1");
  // No comment: the line ends with its last field, blanks included.
  EXPECT_EQ(IcfLine().right("1", 8).right("", 8).line(), "       1        ");
  EXPECT_EQ(IcfLine().text("Title, as typed  ").line(), "Title, as typed  ");
}

TEST(PlotterLines, LinePrinterScales) {
  EXPECT_EQ(linePrinterLine(100, 10), "     100      10");
  EXPECT_EQ(linePrinterLine(1, 25), "       1      25");
  EXPECT_EQ(linePrinterLine(123456789, 1), "123456789       1");
}

TEST(PlotterLines, CalcompLine) {
  const QString tail = QString(40, ' ') + "CALCOMP INFO";
  EXPECT_EQ(calcompLine({1, 1, 1, 2, 1}, "0.95"), "11121" + QString(4, ' ') + "    0.95" + tail);
  // The expansion factor is a real: "1" without a point would be read with implied decimals.
  EXPECT_EQ(calcompLine({0, 2, 0, 0, 0}, "1"), "02000" + QString(4, ' ') + "      1." + tail);
  EXPECT_EQ(calcompLine({0, 2, 0, 0, 0}, " 0,9 "), "02000" + QString(4, ' ') + "     0.9" + tail);
  // An unchosen group gives "-1" and moves the later columns right by one.
  EXPECT_EQ(calcompLine({1, -1, 1, 1, 1}, "0.95"), "1-1111" + QString(4, ' ') + "    0.95" + tail);
}

TEST(RunNames, OutputFileNamedAfterTheIcfWithinItsFileName) {
  const struct {
    const char* icf;
    const char* out;
  } cases[] = {
      {"/w/quartz.in", "/w/quartz.out"},
      {"/w/run.1/quartz.in", "/w/run.1/quartz.out"}, // a point in a folder name stays
      {"/w/run.1/quartz", "/w/run.1/quartz.out"},
      {"/w/a.b.icf", "/w/a.out"},                    // cut at the name's first point
      {"C:\\w.x\\q.ICF", "C:\\w.x\\q.out"},
      {"quartz.in", "quartz.out"},
      {"/w/.in", "/w/.out"},
      {"/w with blank/my file.in", "/w with blank/my file.out"},
  };
  for (const auto& c : cases) EXPECT_EQ(outputNameFor(c.icf), c.out) << c.icf;
}

TEST(RunNames, MissingNamesInTheirOrder) {
  const struct {
    const char *engine, *icf, *out;
    QStringList missing;
  } cases[] = {
      {"", "a.in", "", {"TARQ executable file name", "Output (refined) file name"}},
      {"", "", "", {"TARQ executable file name", "ICF file name", "Output (refined) file name"}},
      {"t.exe", "", "a.out", {"ICF file name"}},
      {"t.exe", "a.in", "a.out", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(missingRunNames(c.engine, c.icf, c.out), c.missing);
}

TEST(RunNames, ATypedProgramIsFoundInTheFolderWhateverItsLetterCase) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  for (const char* name : {"TARQ24K.EXE", "plivor.exe", "Plivor.exe"}) {
    QFile f(tmp.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QDir(tmp.path()).mkdir("sub"));
  const QString d = tmp.path();
  EXPECT_EQ(programInFolder("tarq24k.exe", d), d + "/TARQ24K.EXE");
  EXPECT_EQ(programInFolder("Plivor.exe", d), d + "/Plivor.exe"); // the exact name first
  EXPECT_EQ(programInFolder("sub", d), "sub");                     // a folder is no program
  EXPECT_EQ(programInFolder("elsewhere.exe", d), "elsewhere.exe"); // left to the PATH search
  EXPECT_EQ(programInFolder("sub/../tarq", d), d + "/tarq");
  EXPECT_EQ(programInFolder("/opt/tarq/tarq.exe", d), "/opt/tarq/tarq.exe");
  EXPECT_EQ(programInFolder("", d), "");
}
