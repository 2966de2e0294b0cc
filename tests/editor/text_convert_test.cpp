#include "editor/core/number_text.h"
#include "editor/core/text_convert.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

TEST(SubText, ClipsAtBothEnds) {
  EXPECT_EQ(SubText(".5000", 0, 4), ".500");
  EXPECT_EQ(SubText("abcdef", 2, 3), "bcd");
  EXPECT_EQ(SubText("abcdef", 5, 10), "ef");
  EXPECT_EQ(SubText("abcdef", 7, 1), "");
  EXPECT_EQ(SubText("abcdef", -3, 2), "ab");
  EXPECT_EQ(SubText("abcdef", 2, 0), "");
  EXPECT_EQ(SubText("", 1, 3), "");
  EXPECT_EQ(PosOf(u'.', "12.5"), 3);
  EXPECT_EQ(PosOf(u'.', "125"), 0);
  EXPECT_EQ(PosOf("LINE", "  LINE 2"), 3);
}

TEST(StrToInt, AcceptsDecimalIntegers) {
  const std::pair<const char*, int> cases[] = {
      {"0", 0}, {"-1", -1}, {"+12", 12}, {"  42", 42}, {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1}, {"007", 7}};
  for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RejectsWithTheRunTimeMessage) {
  for (const char* bad : {"", "   ", "-", "1.0", "12 ", "1e3", "abc", "2147483648", "0x10"}) {
    try {
      StrToInt(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.message(), QString("'%1' is not a valid integer value").arg(bad));
      EXPECT_EQ(std::string(e.what()), e.message().toStdString());
    }
  }
}

TEST(StrToFloat, ReadsWithTheGivenSeparator) {
  EXPECT_EQ(StrToFloat("1.5", u'.'), 1.5L);
  EXPECT_EQ(StrToFloat("1,5", u','), 1.5L);
  EXPECT_EQ(StrToFloat(" -.25 ", u'.'), -0.25L);
  EXPECT_EQ(StrToFloat("5.", u'.'), 5.0L);
  EXPECT_EQ(StrToFloat(".139E-02", u'.'), 0.00139L);
  EXPECT_EQ(StrToFloat("1E3", u'.'), 1000.0L);
  EXPECT_EQ(StrToFloatDot("2600"), 2600.0L);
}

TEST(StrToFloat, RejectsWithTheRunTimeMessage) {
  const std::pair<const char*, QChar> cases[] = {
      {"", u'.'},    {"  ", u'.'},   {".", u'.'},   {"1,5", u'.'}, {"1.5", u','},
      {"1.2.3", u'.'}, {"1e", u'.'}, {"abc", u'.'}, {"nan", u'.'}, {"1 2", u'.'}};
  for (const auto& [bad, sep] : cases) {
    try {
      StrToFloat(bad, sep);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConvertError& e) {
      EXPECT_EQ(e.message(), QString("'%1' is not a valid floating point value").arg(bad));
    }
  }
}

TEST(StrToFloat, UsesTheUserSeparatorAfterToLocaleDecimal) {
  SetUserDecimalSeparatorForTests(u',');
  EXPECT_EQ(UserDecimalSeparator(), QChar(u','));
  EXPECT_EQ(StrToFloat(ToLocaleDecimal("0.25")), 0.25L);
  EXPECT_EQ(StrToFloat(ToLocaleDecimal("")), 0.0L);
  SetUserDecimalSeparatorForTests(u'.');
  EXPECT_EQ(StrToFloat(ToLocaleDecimal("0,75")), 0.75L);
  SetUserDecimalSeparatorForTests(QChar());
}

} // namespace
