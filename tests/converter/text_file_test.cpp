#include "converter/core/file_io.h"
#include "converter/core/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace morvane {
namespace {

using namespace std::string_literals;

std::vector<std::string> allLines(TextReader r) {
  std::vector<std::string> lines;
  while (!r.atEnd()) lines.push_back(r.readLine());
  return lines;
}

TEST(LineRead, EveryLineEnd) {
  const std::vector<std::string> expected = {"title", "10.0 5", "", "10.02 6"};
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"CR LF", "title\r\n10.0 5\r\n\r\n10.02 6\r\n"},
      {"LF", "title\n10.0 5\n\n10.02 6\n"},
      {"CR", "title\r10.0 5\r\r10.02 6\r"},
      {"mixed", "title\r\n10.0 5\n\r10.02 6\r\n"},
      {"no final line end", "title\r\n10.0 5\r\n\r\n10.02 6"},
      {"Ctrl-Z ends the file", "title\r\n10.0 5\r\n\r\n10.02 6\r\n\x1A" "garbage\r\n"},
      {"Ctrl-Z within the last line", "title\n10.0 5\n\n10.02 6\x1A\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(allLines(TextReader(c.bytes)), expected) << c.what;
}

TEST(LineRead, AtTheEndGivesEmptyTextWithoutFailing) {
  TextReader r("one");
  EXPECT_EQ(r.readLine(), "one");
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readLine(), "");
  EXPECT_EQ(r.readLine(), "");
  r.skipLine();
  EXPECT_TRUE(r.atEnd());
  r.rewind();
  EXPECT_FALSE(r.atEnd());
  EXPECT_EQ(r.readLine(), "one");
  EXPECT_TRUE(TextReader("").atEnd());
  EXPECT_TRUE(TextReader("\x1A" "abc").atEnd());
  // Bytes above 127 and NUL are ordinary characters of a line.
  EXPECT_EQ(TextReader("a\xE9\0b\r\n"s).readLine(), "a\xE9\0b"s);
}

TEST(LineSkip, MovesPastOneLineEnd) {
  TextReader r("a b\r\n\r\nc\nd\re");
  r.skipLine();
  EXPECT_EQ(r.readLine(), "");
  r.skipLine();
  EXPECT_EQ(r.readLine(), "d");
  r.skipLine();
  EXPECT_TRUE(r.atEnd());
}

TEST(NumberRead, CrossesLinesAndStopsAtSeparators) {
  TextReader r("  10.5\t20\r\n\r\n  -3e2 7\n+4.\n.5");
  EXPECT_EQ(r.readReal(), 10.5);
  EXPECT_EQ(r.readReal(), 20.0);
  EXPECT_EQ(r.readReal(), -300.0);
  EXPECT_EQ(r.readInteger(), 7);
  EXPECT_EQ(r.readReal(), 4.0);
  EXPECT_EQ(r.readReal(), 0.5);
  EXPECT_TRUE(r.atEnd());
  EXPECT_EQ(r.readReal(), 0.0); // at the end: 0, no failure
  EXPECT_EQ(r.readInteger(), 0);
}

TEST(NumberRead, LeavesTheEndingCharacterUnread) {
  TextReader r("12 rest of line\r\nnext");
  EXPECT_EQ(r.readReal(), 12.0);
  EXPECT_EQ(r.readLine(), " rest of line");
  EXPECT_EQ(r.readLine(), "next");
}

TEST(NumberRead, TextThatIsNoNumberFails) {
  for (const char* bad : {"Quartz 1", "10.0,5", "1e", "--1", "0x10", "nan", "inf", "1.2.3"}) {
    TextReader r(bad);
    EXPECT_THROW(r.readReal(), NumberReadError) << bad;
  }
  TextReader r("12.5");
  EXPECT_THROW(r.readInteger(), NumberReadError);
  // A token longer than 64 characters is cut: the first 64 digits are read.
  TextReader longToken(std::string(70, '1'));
  EXPECT_EQ(longToken.readReal(), 1111111111111111111111111111111111111111111111111111111111111111.0);
  EXPECT_EQ(longToken.readReal(), 111111.0);
}

TEST(FieldConversion, Reals) {
  struct Case {
    std::string text;
    double value;
    int errorPos;
  };
  const Case cases[] = {
      {"10.5", 10.5, 0},      {"  -0.25", -0.25, 0},  {"+3", 3.0, 0},        {"1E3", 1000.0, 0},
      {"2.5e-2", 0.025, 0},   {"7.", 7.0, 0},         {".5", 0.5, 0},        {"1e-400", 0.0, 0},
      {"12.5 ", 125.0, 5},    {"30 ", 30.0, 3},       {"-3x", 3.0, 3},       {"", 0.0, 1},
      {"  ", 0.0, 3},         {"\t1", 0.0, 1},        {"1,5", 1.0, 2},       {"1e", 1.0, 3},
      {"1e+", 1.0, 4},        {"-", 0.0, 2},          {".", 0.0, 2},         {"1.5e3x", 15.0, 6},
      {"1e400", 1.0, 6},      {"0.001234", 0.001234, 0}, {"1.78896", 1.78896, 0},
  };
  for (const Case& c : cases) {
    const RealConversion r = convertReal(c.text);
    EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
  }
}

TEST(FieldConversion, Integers) {
  struct Case {
    const char* text;
    std::int32_t value;
    int errorPos;
  };
  const Case cases[] = {
      {"23", 23, 0},           {" -7", -7, 0},        {"+05", 5, 0},       {"1998 ", 1998, 5},
      {"12.5", 12, 3},         {"-3x", 3, 3},         {"", 0, 1},          {"x", 0, 1},
      {"2147483647", 2147483647, 0},                  {"-2147483648", -2147483647 - 1, 0},
      {"2147483648", 214748364, 10},                  {"98", 98, 0},
  };
  for (const Case& c : cases) {
    const IntegerConversion r = convertInteger(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.errorPos, c.errorPos) << '"' << c.text << '"';
  }
}

TEST(FormattedWrite, Cases) {
  struct Case {
    long double value;
    int width;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {10.0L, 7, 3, " 10.000"},
      {2.5L, 0, 0, "3"},          // halves away from zero
      {3.5L, 0, 0, "4"},
      {-2.5L, 0, 0, "-3"},
      {0.5L, 0, 0, "1"},
      {0.4999L, 0, 0, "0"},
      {1.0005L, 0, 3, "1.001"},   // the decimal 1.0005 is taken first, then rounded up
      {1.00049L, 0, 3, "1.000"},
      {0.0005L, 0, 3, "0.001"},
      {123456.789L, 7, 3, "123456.789"}, // widens
      {1.78896L, 0, 5, "1.78896"},
      {1.5L, 7, 5, "1.50000"},
      {99.9996L, 8, 3, " 100.000"},  // carry through every digit
      {9.5L, 0, 0, "10"},
      {0.0L, 8, 0, "       0"},
      {0.0L, 0, 3, "0.000"},
      {-1.25L, 8, 3, "  -1.250"},
      {-0.0004L, 0, 3, "-0.000"},  // a negative value keeps its sign
      {1234567.0L, 6, 0, "1234567"},
      {100000.0L, 5, 0, "100000"},
      {1e20L, 0, 0, "100000000000000000000"},
      {12345678901234567890.0L, 0, 0, "12345678901234567900"}, // 18 significant digits
      {10.02L, 7, 3, " 10.020"},
      {0.02L, 8, 3, "   0.020"},
      {0.123456789L, 10, 7, " 0.1234568"},
      {std::numeric_limits<long double>::quiet_NaN(), 0, 3, "Nan"},
      {std::numeric_limits<long double>::infinity(), 6, 0, "  +Inf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatReal(c.value, c.width, c.decimals), c.text) << static_cast<double>(c.value);
  // Double values (the counts, the record's angles) go in as they are.
  // The double nearest 0.145 is 0.14499999999999999556: its 18 digits
  // 0.144999999999999996 round down.
  EXPECT_EQ(formatReal(0.145, 0, 2), "0.14");
  EXPECT_EQ(formatReal(2.675, 0, 2), "2.67");
  EXPECT_EQ(formatReal(0.125, 0, 2), "0.13"); // an exact binary half: away from zero
  EXPECT_EQ(formatReal(static_cast<double>(12345.5f), 0, 0), "12346");
}

namespace {

// The formatted write's rule spelt out the plain way: the exact value's 18
// significant digits (ties to even), as a fixed-point text, then rounded at
// the last decimal with halves away from zero.
std::string plainFormattedWrite(double value, int decimals) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 17);
  const std::string sci(buf, res.ptr);
  const std::size_t e = sci.find('e');
  const std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
  const int exp10 = std::stoi(sci.substr(e + 1));
  std::string whole, part;
  if (exp10 >= 0) {
    whole = digits.substr(0, std::min<std::size_t>(digits.size(), exp10 + 1));
    whole.resize(static_cast<std::size_t>(exp10) + 1, '0');
    part = exp10 + 1 < 18 ? digits.substr(static_cast<std::size_t>(exp10) + 1) : "";
  } else {
    whole = "0";
    part = std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digits;
  }
  part.resize(static_cast<std::size_t>(decimals) + 1, '0');
  std::string kept = whole + part.substr(0, static_cast<std::size_t>(decimals));
  if (part[static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t k = kept.size();
    while (k > 0 && kept[k - 1] == '9') kept[--k] = '0';
    if (k == 0) kept.insert(kept.begin(), '1');
    else ++kept[k - 1];
  }
  std::string text = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  if (decimals > 0) text += "." + kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  return (value < 0 ? "-" : "") + text;
}

} // namespace

// Angles accumulated step by step, counts, values a hair off a half and
// values of every size: the write follows the rule for each.
TEST(FormattedWrite, FollowsTheRuleForManyValues) {
  std::vector<std::pair<double, int>> values;
  for (const double step : {0.02, 0.015592, 0.0025, 0.05, 0.01}) {
    double angle = 3.0;
    for (int k = 0; k < 4000; ++k, angle += step)
      for (int d : {3, 4, 5, 6}) values.emplace_back(angle, d);
  }
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> spread(0.0, 1.0);
  for (int k = 0; k < 20000; ++k) {
    const int d = static_cast<int>(rng() % 10);
    const double scale = std::pow(10.0, static_cast<int>(rng() % 20) - 6);
    values.emplace_back(spread(rng) * scale * ((rng() & 1) ? 1 : -1), d);
    values.emplace_back(static_cast<double>(static_cast<float>(rng() % 2000000) / 8.0f), static_cast<int>(rng() % 3));
    // Next to a half of the last decimal.
    const double half = (static_cast<double>(rng() % 100000) + 0.5) / std::pow(10.0, d);
    values.emplace_back(std::nextafter(half, 0.0), d);
    values.emplace_back(half, d);
    values.emplace_back(std::nextafter(half, 1e300), d);
  }
  for (int d = 0; d <= 9; ++d) {
    const double edge = std::pow(10.0, 15 - d);
    for (double v : {std::nextafter(edge, 0.0), edge, edge + 0.5, 0.5 / std::pow(10.0, d), 1e-300, 5e-324})
      values.emplace_back(v, d);
  }
  int differ = 0;
  for (const auto& [value, decimals] : values) {
    const std::string expected = plainFormattedWrite(value, decimals);
    if (formatReal(value, 0, decimals) != expected && ++differ <= 10)
      ADD_FAILURE() << std::setprecision(20) << value << " with " << decimals << " decimals: "
                    << formatReal(value, 0, decimals) << ", not " << expected;
  }
  EXPECT_EQ(differ, 0);
}

TEST(FormattedWrite, AccumulatedAnglesOfAnAsciiRange) {
  // 10 to 10.06 by 0.02, accumulated in a double: the texts stay exact.
  double angle = 10.0;
  std::string out;
  for (int i = 0; i < 4; ++i, angle += 0.02) out += formatReal(angle, 7, 3) + "|";
  EXPECT_EQ(out, " 10.000| 10.020| 10.040| 10.060|");
}

TEST(IntegerWrite, Cases) {
  EXPECT_EQ(formatInteger(23, 0), "23");
  EXPECT_EQ(formatInteger(7, 10), "         7");
  EXPECT_EQ(formatInteger(-7, 3), " -7");
  EXPECT_EQ(formatInteger(123456, 3), "123456");
  EXPECT_EQ(formatInteger(0, 1), "0");
}

TEST(RoundHalfEven, Cases) {
  EXPECT_EQ(Round(0.5L), 0);
  EXPECT_EQ(Round(1.5L), 2);
  EXPECT_EQ(Round(2.5L), 2);
  EXPECT_EQ(Round(-0.5L), 0);
  EXPECT_EQ(Round(-1.5L), -2);
  EXPECT_EQ(Round(2.4999L), 2);
  EXPECT_EQ(Round(3500.0L), 3500);
  // (80 - 10) / 0.02 in extended precision is within a hair of 3500.
  EXPECT_EQ(Round((80.0L - 10.0L) / 0.02L) + 1, 3501);
  EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), std::domain_error);
  EXPECT_THROW(Round(std::numeric_limits<long double>::infinity()), std::domain_error);
  EXPECT_THROW(Round(1e19L), std::domain_error);
  EXPECT_EQ(Round(-9223372036854775808.0L), std::numeric_limits<long long>::min());
}

TEST(TextWriter, LinesEndWithCrLfAndNulNeverReachesTheFile) {
  TextWriter w;
  w.text("Quartz\0run"s).lineEnd().real(10.0, 7, 3).text(" ").real(120.0, 0, 0).lineEnd().integer(5, 3);
  EXPECT_EQ(w.bytes(), "Quartzrun\r\n 10.000 120\r\n  5");
}

TEST(TextFiles, WriteThenReadBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString name = dir.filePath(QStringLiteral("scan \xC3\xA9.dat"));
  TextWriter w;
  w.text("title").lineEnd().real(10.0, 7, 3).text(" ").real(5.0, 0, 0).lineEnd();
  w.saveTo(name);
  TextReader r = TextReader::fromFile(name);
  EXPECT_EQ(r.readLine(), "title");
  EXPECT_EQ(r.readReal(), 10.0);
  EXPECT_EQ(r.readReal(), 5.0);
  r.skipLine();
  EXPECT_TRUE(r.atEnd());
  // Replacing a file replaces it whole.
  TextWriter shorter;
  shorter.text("x").lineEnd();
  shorter.saveTo(name);
  EXPECT_EQ(readWholeFile(name), "x\r\n");
}

TEST(TextFiles, OpenErrorsNameTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString missing = dir.filePath(QStringLiteral("missing.dat"));
  try {
    TextReader::fromFile(missing);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "File not found: " + missing.toStdString());
  }
  const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/out.dat"));
  try {
    writeWholeFile(nowhere, "x");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(std::string(e.what()), "Path not found: " + nowhere.toStdString());
  }
  EXPECT_THROW(readWholeFile(dir.path()), FileError); // a folder is no data file
}

} // namespace
} // namespace morvane
