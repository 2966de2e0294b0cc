#include "editor/core/number_text.h"

#include "qstring_print.h"

#include <gtest/gtest.h>

namespace {

struct AlignCase {
  const char* text;
  int column;
  int decimals;
  const char* expected;
};

TEST(AlignDecimal, Cases) {
  const AlignCase cases[] = {
      {"0.25", 2, 5, "0.25000"},
      {"12.5", 2, 5, "12.50000"},
      {"-0.25", 2, 5, "-0.25000"},
      {".25", 2, 5, " .250000"},
      {".00000", 2, 5, " .000000"},
      {"1", 2, 5, " 1.00000"},
      {"10", 2, 5, "10.0000"},
      {"0.123456", 2, 5, "0.123456"},
      {"5.4307", 2, 4, "5.4307"},
      {"90.0", 2, 4, "90.0000"},
      {"0.5", 3, 4, " 0.50000"},
      {"", 2, 2, "  .00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AlignDecimal(c.text, c.column, c.decimals), QString(c.expected))
        << "text '" << c.text << "' at " << c.column << ", " << c.decimals;
}

TEST(Pad, JustifiesWithoutCutting) {
  EXPECT_EQ(PadLeft("12345", 4), "12345");
  EXPECT_EQ(PadLeft("", 4), "    ");
  EXPECT_EQ(PadLeft("7", 3), "  7");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcde", 4), "abcde");
  EXPECT_EQ(PadRight("", 0), "");
}

TEST(ToICFDecimal, Cases) {
  const std::pair<const char*, const char*> cases[] = {
      {"1,5", "1.5"}, {"1.234,5", "1.234.5"}, {"15", "15."}, {"", "."},
      {"-3", "-3."},  {"2.", "2."},           {"0.25", "0.25"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ToICFDecimal(in), QString(out)) << in;
}

TEST(ToLocaleDecimal, CommaSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"1.5", "1,5"}, {"1.234,5", "1,234,5"}, {"", "0,0"}, {"12", "12"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ToLocaleDecimal(in, u','), QString(out)) << in;
  EXPECT_EQ(ToLocaleDecimal("1,5", u'.'), "1.5");
  EXPECT_EQ(ToLocaleDecimal("", u'.'), "0.0");
}

TEST(FileNameOfPath, BothSeparators) {
  EXPECT_EQ(FileNameOfPath("D:\\data\\run\\sample.in"), "sample.in");
  EXPECT_EQ(FileNameOfPath("D:/x/y.icf"), "y.icf");
  EXPECT_EQ(FileNameOfPath("/home/u/mixed\\name.icf"), "name.icf");
  EXPECT_EQ(FileNameOfPath("C:\\dir\\"), "");
  EXPECT_EQ(FileNameOfPath("plain.icf"), "plain.icf");
}

} // namespace
