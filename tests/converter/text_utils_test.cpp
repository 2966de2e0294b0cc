#include "converter/core/text_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace morvane {
namespace {

using namespace std::string_literals;

TEST(CopyText, ClipsAtBothEnds) {
  const std::string line = " 1   12 1   13";
  EXPECT_EQ(copyText(line, 3, 6), "   12 ");
  EXPECT_EQ(copyText(line, 11, 6), "  13");    // runs past the end: shorter
  EXPECT_EQ(copyText(line, 19, 6), "");       // beyond the end: empty
  EXPECT_EQ(copyText(line, 1, 0), "");
  EXPECT_EQ(copyText(line, 1, -3), "");
  EXPECT_EQ(copyText(line, 0, 3), " 1");       // position 0: the range 0..2 clipped to 1..2
  EXPECT_EQ(copyText(line, -5, 100), line);
  EXPECT_EQ(copyText("", 1, 5), "");
  EXPECT_EQ(copyText("abc", 2, 2147483647), "bc");
}

TEST(CharsToStr, EndsAtNulOrCount) {
  struct Case {
    std::string field;
    int count;
    std::string text;
  };
  const Case cases[] = {
      {"RAW1.01\0"s, 8, "RAW1.01"},
      {"ABCDEFGH"s, 8, "ABCDEFGH"},
      {"ABCDEFGHIJ"s, 8, "ABCDEFGH"},
      {"ABC\0DEF"s, 0, "ABC"},      // no count limit: up to the NUL
      {"ABCDEF"s, -1, "ABCDEF"},    // nor past the field's end
      {"\0ABC"s, 4, ""},            // a field that begins with NUL is empty
      {"\0\0\0\0"s, 4, ""},
      {""s, 5, ""},
      {"AB\xE9" "CD"s, 4, "AB\xE9" "C"}, // Latin-1 bytes pass as they are
  };
  for (const Case& c : cases) EXPECT_EQ(CharsToStr(c.field, c.count), c.text);
}

TEST(StrToChars, CopiesWithoutTerminator) {
  std::array<char, 8> field;
  field.fill('#');
  StrToChars("abc", field, 8);
  EXPECT_EQ(std::string(field.data(), 8), "abc#####");
  field.fill('#');
  StrToChars("abcdefghijk", field, 5);
  EXPECT_EQ(std::string(field.data(), 8), "abcde###");
  field.fill('#');
  StrToChars("abcdefghijk", field, 20); // never past the field
  EXPECT_EQ(std::string(field.data(), 8), "abcdefgh");
  field.fill('#');
  StrToChars("", field, 8);
  StrToChars("xyz", field, 0);
  EXPECT_EQ(std::string(field.data(), 8), "########");
}

TEST(ExtractField, Cases) {
  struct Case {
    const char* text;
    int n;
    char delimiter;
    bool collapse;
    const char* field;
  };
  const Case cases[] = {
      {"12 Mar  1999", 3, ' ', true, "1999"},
      {"12 Mar  1999", 3, ' ', false, ""},
      {"12 Mar  1999", 4, ' ', false, "1999"},
      {"12 Mar  1999", 1, ' ', true, "12"},
      {"12 Mar  1999", 2, ' ', true, "Mar"},
      {"a,b", 3, ',', false, "a,b"}, // fewer than n - 1 delimiters: starts at the first character
      {"a,b", 2, ',', false, "b"},
      {"a,b,", 3, ',', false, ""},
      {"a,b,c,d", 5, ',', false, "a,b,c,d"},
      {"a,b,c,d", 4, ',', false, "d"},
      {"   BANK  1 CONST", 1, ' ', true, ""}, // a leading run collapses to one delimiter
      {"   BANK  1 CONST", 2, ' ', true, "BANK"},
      {"   BANK  1 CONST", 3, ' ', true, "1"},
      {"", 1, ' ', true, ""},
      {"", 3, ' ', false, ""},
      {"23-7-98", 1, '-', false, "23"},
      {"23-7-98", 2, '-', false, "7"},
      {"23-7-98", 3, '-', false, "98"},
      {"10:11:12", 3, ':', true, "12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExtractField(c.text, c.n, c.delimiter, c.collapse), c.field)
        << '"' << c.text << "\" field " << c.n << " collapse " << c.collapse;
}

TEST(TextEdits, DeleteTrimStrip) {
  std::string s = " S C A N DATA ";
  DeleteChar(' ', s);
  EXPECT_EQ(s, "SCANDATA");
  s = "   a b ";
  TrimLeadingBlanks(s);
  EXPECT_EQ(s, "a b ");
  s = "    ";
  TrimLeadingBlanks(s);
  EXPECT_EQ(s, "");
  s = "\tx";
  TrimLeadingBlanks(s); // blanks only, not tabs
  EXPECT_EQ(s, "\tx");

  struct Case {
    const char* in;
    const char* out;
  };
  const Case quotes[] = {{"\"Quartz\"", "Quartz"}, {"'Quartz'", "Quartz"}, {"'Quartz\"", "Quartz"},
                         {"\"Quartz", "Quartz"},   {"Quartz'", "Quartz"},  {"", ""},
                         {"'", ""},                {"\"", ""},             {"''", ""},
                         {"a'b", "a'b"},           {"\"\"x\"\"", "\"x\""}};
  for (const Case& c : quotes) {
    std::string t = c.in;
    StripQuotes(t);
    EXPECT_EQ(t, c.out) << c.in;
  }
}

TEST(MonthNumber, FirstThreeLetters) {
  struct Case {
    const char* text;
    int month;
  };
  const Case cases[] = {{"Jan", 1}, {"January", 1}, {"jan-03", 1}, {"JAN", 1}, {"Ja", 0}, {"", 0},
                        {"feb", 2}, {"Mar", 3},     {"apr", 4},    {"MAY", 5}, {"Jun", 6}, {"jul", 7},
                        {"Aug", 8}, {"sep", 9},     {"Oct", 10},   {"nov", 11}, {"December", 12},
                        {" Jan", 0}, {"Mai", 0},    {"Okt", 0}};
  for (const Case& c : cases) EXPECT_EQ(MonthNumber(c.text), c.month) << c.text;
}

} // namespace
} // namespace morvane
