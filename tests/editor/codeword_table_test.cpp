#include "editor/core/codeword_table.h"
#include "editor/core/text_convert.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

TEST(Codeword, MakeNumberMultiplier) {
  EXPECT_EQ(MakeCodeword(1), "11.00");
  EXPECT_EQ(MakeCodeword(2), "21.00");
  EXPECT_EQ(MakeCodeword(10), "101.00");
  EXPECT_EQ(MakeCodeword(12), "121.00");

  const std::pair<const char*, int> numbers[] = {
      {"21.00", 2},  {"121.00", 12}, {"-21.00", -2}, {"  31.00", 3}, {".00", 0},
      {"00.0000", 0}, {"1.00", 0},   {"5", 0},       {"25", 2},      {"7", 0},
      {"101.00", 10}, {".5000", 0},  {"120.50", 12}};
  for (const auto& [cw, n] : numbers) EXPECT_EQ(CodewordNumber(cw), n) << cw;

  const std::pair<const char*, const char*> multipliers[] = {
      {"21.00", "1.00"}, {"120.50", "0.50"}, {"-21.00", "1.00"}, {"7", "0.00"},
      {".00", ".00"},    {".5000", ".500"},  {"101.00", "1.00"}, {"", "0.00"},
      {"25", "0.00"},    {"   ", "0.00"},    {"3.", "3."}};
  for (const auto& [cw, m] : multipliers) EXPECT_EQ(CodewordMultiplier(cw), QString(m)) << cw;
}

TEST(Codeword, NumberOfEmptyOrMalformedTextRaises) {
  for (const char* bad : {"", "   ", "ab1.00", "-x.00"}) {
    EXPECT_THROW(CodewordNumber(bad), ConvertError) << bad;
  }
  try {
    CodewordNumber("   ");
    FAIL();
  } catch (const ConvertError& e) {
    EXPECT_EQ(e.message(), "'' is not a valid integer value");
  }
}

// A table as File > New leaves it plus the given rows.
void fill(CodewordTable& t, std::initializer_list<CodewordRow> rows) {
  t.cutToTitleRow();
  t.writeTitles();
  for (const auto& r : rows) t.appendRow(r);
  t.setMaxsText(QString::number(rows.size()));
}

TEST(CodewordTableFind, StartsEmptyAndFindsNothing) {
  CodewordTable t;
  EXPECT_EQ(t.rowCount(), 1);
  EXPECT_EQ(t.maxsText(), "0");
  EXPECT_EQ(t.FindCodeword(-1, -1, "zer", 2), ".00");
  EXPECT_EQ(t.FindCodeword(-1, -1, "zer", 4), "00.0000");
}

TEST(CodewordTableFind, MatchesExactlyAndTakesTheFirst) {
  CodewordTable t;
  fill(t, {{"-1", "-1", "zer", "11.00"},
           {"0", "-1", "x", "21.00"},
           {"0", "2", "x", "30.50"},
           {"0", "2", "x", "41.00"},
           {"", "", "disp", "51.00"}});
  EXPECT_EQ(t.row(0).value, "Value");
  EXPECT_EQ(t.FindCodeword(-1, -1, "zer", 2), "11.00");
  EXPECT_EQ(t.FindCodeword(0, -1, "x", 2), "21.00");
  EXPECT_EQ(t.FindCodeword(0, 2, "x", 2), "30.50");
  EXPECT_EQ(t.FindCodeword(0, 2, "X", 2), ".00");
  EXPECT_EQ(t.FindCodeword(0, 2, "x ", 4), "00.0000");
  EXPECT_EQ(t.FindCodeword(1, 2, "x", 2), ".00");
  // An empty Phase or Atom cell counts as -1 when looking up...
  EXPECT_EQ(t.FindCodeword(-1, -1, "disp", 2), "51.00");
  // ...but not when removing.
  t.RemoveRefinedParameter(-1, -1, "disp");
  EXPECT_EQ(t.maxsText(), "5");
  EXPECT_EQ(t.rowCount(), 6);
}

TEST(CodewordTableFind, MalformedIndexCellRaises) {
  CodewordTable t;
  fill(t, {{"x", "-1", "zer", "11.00"}});
  EXPECT_THROW(t.FindCodeword(-1, -1, "zer", 2), ConvertError);
  t.setMaxsText("abc");
  EXPECT_THROW(t.FindCodeword(-1, -1, "zer", 2), ConvertError);
}

TEST(CodewordTableAdd, AppendsNextNumberAndRunsTheCommitHookLast) {
  CodewordTable t;
  fill(t, {});
  int commits = 0;
  int notifications = 0;
  QString maxsSeenByHook;
  t.setCommitHook([&] {
    ++commits;
    maxsSeenByHook = t.maxsText();
  });
  const int id = t.subscribe([&] { ++notifications; });
  t.AddRefinedParameter(-1, -1, "disp");
  t.AddRefinedParameter(0, -1, "sf");
  t.AddRefinedParameter(0, -1, "sf"); // no test for an existing row
  EXPECT_EQ(commits, 3);
  EXPECT_EQ(maxsSeenByHook, "3");
  EXPECT_EQ(notifications, 3);
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.row(1), (CodewordRow{"-1", "-1", "disp", "11.00"}));
  EXPECT_EQ(t.row(2), (CodewordRow{"0", "-1", "sf", "21.00"}));
  EXPECT_EQ(t.row(3), (CodewordRow{"0", "-1", "sf", "31.00"}));
  t.unsubscribe(id);
  t.setMaxsText("9");
  EXPECT_EQ(notifications, 3);
}

TEST(CodewordTableRemove, RenumbersLaterRowsKeepingTheirMultipliers) {
  CodewordTable t;
  fill(t, {{"-1", "-1", "zer", "11.00"},
           {"-1", "-1", "disp", "20.50"},
           {"-1", "-1", "transp", "31.00"}});
  t.RemoveRefinedParameter(-1, -1, "zer");
  EXPECT_EQ(t.maxsText(), "2");
  ASSERT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.row(1), (CodewordRow{"-1", "-1", "disp", "10.50"}));
  EXPECT_EQ(t.row(2), (CodewordRow{"-1", "-1", "transp", "21.00"}));
}

TEST(CodewordTableRemove, TwoDigitNumberMovingToPlaceEleven) {
  CodewordTable t;
  t.cutToTitleRow();
  t.writeTitles();
  for (int i = 1; i <= 12; ++i) t.AddRefinedParameter(0, -1, QString("p%1").arg(i));
  t.setCell(12, CodewordTable::kValue, "120.30");
  t.RemoveRefinedParameter(0, -1, "p5");
  EXPECT_EQ(t.maxsText(), "11");
  EXPECT_EQ(t.row(11).parameter, "p12");
  EXPECT_EQ(t.row(11).value, "110.30");
  EXPECT_EQ(t.row(5).value, "51.00");
  EXPECT_EQ(t.row(5).parameter, "p6");
}

TEST(CodewordTableRemove, LastRowAndDuplicatesAndMissing) {
  CodewordTable t;
  fill(t, {{"0", "1", "x", "11.00"}, {"0", "1", "x", "21.00"}, {"0", "1", "y", "31.00"}});
  int notifications = 0;
  t.subscribe([&] { ++notifications; });
  t.RemoveRefinedParameter(0, 1, "q"); // not there: nothing changes, nothing told
  EXPECT_EQ(notifications, 0);
  EXPECT_EQ(t.rowCount(), 4);
  t.RemoveRefinedParameter(0, 1, "y"); // the last row: nothing moves
  EXPECT_EQ(notifications, 1);
  EXPECT_EQ(t.rowCount(), 3);
  EXPECT_EQ(t.maxsText(), "2");
  t.RemoveRefinedParameter(0, 1, "x"); // only the first of two
  ASSERT_EQ(t.rowCount(), 2);
  EXPECT_EQ(t.row(1), (CodewordRow{"0", "1", "x", "11.00"}));
  EXPECT_EQ(t.maxsText(), "1");
}

TEST(CodewordTableRemove, IsAllOrNothing) {
  // An empty Value half-way does not stop the removal: every moved row is
  // numbered by its place.
  CodewordTable t;
  fill(t, {{"-1", "-1", "zer", "11.00"},
           {"-1", "-1", "disp", ""},
           {"-1", "-1", "transp", "30.50"},
           {"-1", "-1", "p", "41.00"}});
  t.RemoveRefinedParameter(-1, -1, "zer");
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.row(1), (CodewordRow{"-1", "-1", "disp", "10.00"}));
  EXPECT_EQ(t.row(2), (CodewordRow{"-1", "-1", "transp", "20.50"}));
  EXPECT_EQ(t.row(3), (CodewordRow{"-1", "-1", "p", "31.00"}));
  EXPECT_EQ(t.maxsText(), "3");

  // A malformed MAXS raises before anything moved.
  CodewordTable u;
  fill(u, {{"-1", "-1", "zer", "11.00"}, {"-1", "-1", "disp", "21.00"}});
  u.setMaxsText("two");
  const std::vector<CodewordRow> before = u.rows();
  EXPECT_THROW(u.RemoveRefinedParameter(-1, -1, "zer"), ConvertError);
  EXPECT_EQ(u.rows(), before);
  EXPECT_EQ(u.maxsText(), "two");
}

TEST(CodewordTableRemove, MultiplierTypedWithACommaMovesWithItsRow) {
  // A multiplier typed as "0,50" into a multiplier box stays the row's own
  // when the row moves up; it never turns into 0.00.
  CodewordTable t;
  fill(t, {{"-1", "-1", "zer", "11.00"},
           {"-1", "-1", "disp", "20,50"},
           {"-1", "-1", "transp", "3"},
           {"-1", "-1", "p", "41.00"}});
  t.RemoveRefinedParameter(-1, -1, "zer");
  ASSERT_EQ(t.rowCount(), 4);
  EXPECT_EQ(t.row(1).value, "10,50");
  EXPECT_EQ(t.row(2).value, "20.00"); // no multiplier at all: 0.00, as before
  EXPECT_EQ(t.row(3).value, "31.00");
}

TEST(CodewordTableBatch, OneNotificationForManyChanges) {
  CodewordTable t;
  int notifications = 0;
  t.subscribe([&] { ++notifications; });
  {
    CodewordTable::Batch batch(t);
    t.cutToTitleRow();
    t.writeTitles();
    t.AddRefinedParameter(-1, -1, "disp");
    t.AddRefinedParameter(-1, -1, "back1");
    EXPECT_EQ(notifications, 0);
  }
  EXPECT_EQ(notifications, 1);
}

} // namespace
