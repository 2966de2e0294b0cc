// The names and arguments of engine runs, and the engine's screen output
// split into the log panel's lines.
#include "tests/editor/qstring_print.h"
#include "tools/core/engine_run.h"
#include "tools/core/screen_output.h"

#include <gtest/gtest.h>

using namespace quarnel;

namespace {

TEST(EngineRun, NextRunFileNameAdvancesTheLetterAfterAFinalUnderscore) {
  struct Case {
    const char* current;
    const char* next; // nullptr: none
  };
  const Case cases[] = {
      {"al2o3.in", "al2o3_a.in"},
      {"al2o3_a.in", "al2o3_b.in"},
      {"x_y.in", "x_z.in"},
      {"x_z.in", "x_a.in"},
      {"x_Y.in", "x_Z.in"},
      {"x_Z.in", "x_a.in"},
      {"x_1.in", "x_1_a.in"},
      {"x_.in", "x__a.in"},
      {"a.b.in", "a.b_a.in"},
      {"a.in", "a_a.in"},
      {"_.in", "__a.in"},
      {"a_b.c_d", "a_c.c_d"},
      {"x_b.c.in", "x_b.c_a.in"},
      {"New Input File.in", "New Input File_a.in"},
      {"my \"run\"_q.icf", "my \"run\"_r.icf"},
      {"noext", nullptr},
      {".in", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    const std::optional<QString> next = NextRunFileName(QString::fromLatin1(c.current));
    if (c.next == nullptr) {
      EXPECT_FALSE(next.has_value()) << next->toStdString();
    } else {
      ASSERT_TRUE(next.has_value());
      EXPECT_EQ(*next, QString::fromLatin1(c.next));
    }
  }
}

TEST(EngineRun, FolderAndOutputOfAPath) {
  const struct {
    const char* path;
    const char* folder;
    const char* output;
  } cases[] = {
      {"/w/x_b.in", "/w/", "/w/x_b.out"},
      {"/my work/x.y.in", "/my work/", "/my work/x.y.out"},
      {"C:\\w\\x.in", "C:\\w\\", "C:\\w\\x.out"},
      {"a/b\\c.in", "a/b\\", "a/b\\c.out"},
      {"New Input File_a.in", "", "New Input File_a.out"},
      {"/w.d/x", "/w.d/", "/w.d/x.out"},
      {"", "", ".out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FolderOfPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.folder));
    EXPECT_EQ(RunOutputPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.output));
  }
}

TEST(EngineRun, ArgumentListsAndThePlotterCommand) {
  EXPECT_EQ(EngineArguments(QStringLiteral("/d/my data.dat"), QStringLiteral("/w/it's \"x\"_a.in"),
                            QStringLiteral("/w/it's \"x\"_a.out")),
            (QStringList{"/d/my data.dat", "/w/it's \"x\"_a.in", "/w/it's \"x\"_a.out", "plotinfo",
                         "plotinfo.bin"}));
  EXPECT_EQ(PlotterArguments(), (QStringList{"plotinfo", "pltinfo.bin"}));
  EXPECT_EQ(PlotterCommandText(QStringLiteral("/opt/quarnel/PLIVOR.exe")),
            QStringLiteral("\"/opt/quarnel/PLIVOR.exe\" plotinfo pltinfo.bin"));
}

TEST(ScreenOutput, WholeFilesGiveWholeLinesWithAnyLineEnd) {
  const QString long300(300, QLatin1Char('x'));
  const struct {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } cases[] = {
      {"empty file", QByteArray(), {}},
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"CR LF", " CYCLE 1\r\n R-P= 12.3\r\n", {" CYCLE 1", " R-P= 12.3"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"mixed, with empty lines", "a\r\n\nb\r\rc\n\r", {"a", "", "b", "", "c", ""}},
      {"last line without a line end keeps its last character", "first\nlast", {"first", "last"}},
      {"one line end", "\r\n", {""}},
      {"a 300-character line stays one line", long300.toLatin1() + "\r\nnext\r\n", {long300, "next"}},
      {"Latin-1 bytes and NUL", QByteArray("\xe9t\xe9\0x\n", 6),
       {QString::fromLatin1(QByteArray("\xe9t\xe9\0x", 5))}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenOutputLines(c.bytes), c.lines);
  }
}

TEST(ScreenOutput, StreamedPiecesGiveLinesAsTheyComplete) {
  OutputLineSplitter s;
  EXPECT_EQ(s.add("CYC"), QStringList());
  EXPECT_EQ(s.add("LE 1\r"), QStringList{"CYCLE 1"});
  // The LF of that CR LF comes with the next piece: no empty line from it.
  EXPECT_EQ(s.add("\nR-P"), QStringList());
  EXPECT_EQ(s.add("=1\n\nEND"), (QStringList{"R-P=1", ""}));
  EXPECT_EQ(s.finish(), QStringList{"END"});
  EXPECT_EQ(s.finish(), QStringList());
  // After a finish the splitter starts anew: an LF is no longer part of a CR LF.
  EXPECT_EQ(s.add("x\r"), QStringList{"x"});
  EXPECT_EQ(s.finish(), QStringList());
  EXPECT_EQ(s.add("\n"), QStringList{""});
}

} // namespace
