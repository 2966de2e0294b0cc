// Rules of the numeric edit field without a window: bounds, normalising,
// grammar, display patterns and the typed-character test.
#include "converter/core/number_field.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace morvane;

namespace {
const NumberSeparators kPoint{QLatin1Char('.'), QLatin1Char(',')};
const NumberSeparators kComma{QLatin1Char(','), QLatin1Char('.')};
} // namespace

TEST(BoundValue, EveryCaseOfTheBoundRule) {
  struct Case {
    long double x, min, max, expected;
  };
  const Case cases[] = {
      {-5, 0, 0, -5},       // Min = Max: no bound
      {200, 0, 160, 160},   // both ways
      {-1, 0, 160, 0},
      {80, 0, 160, 80},
      {3, 5, 0, 5},         // lower bound only
      {300, 5, 0, 300},
      {0.000001L, 0.00001L, 1, 0.00001L},
      {7, 0, -2, -2},       // Min > Max, Min = 0: upper bound only
      {-9, 0, -2, -9},
      {100, 30, 20, 100},   // Min > Max, neither 0: no bound
      {-100, 30, 20, -100},
  };
  for (const Case& c : cases) EXPECT_EQ(BoundValue(c.x, c.min, c.max), c.expected) << (double)c.x;
}

TEST(NormalizeNumberText, SeparatorsBlanksAndLoneSigns) {
  EXPECT_EQ(NormalizeNumberText(QStringLiteral("  1,234.5 "), kPoint), QStringLiteral("1234.5"));
  EXPECT_EQ(NormalizeNumberText(QString(), kPoint), QStringLiteral("0"));
  EXPECT_EQ(NormalizeNumberText(QStringLiteral("-"), kPoint), QStringLiteral("-0"));
  // Comma locale: thousands "." deleted.
  EXPECT_EQ(NormalizeNumberText(QStringLiteral("1.234,5"), kComma), QStringLiteral("1234,5"));
  // Blank as thousands separator: "." and "," both become the decimal comma.
  const NumberSeparators blank{QLatin1Char(','), QLatin1Char(' ')};
  EXPECT_EQ(NormalizeNumberText(QStringLiteral("1 234.5"), blank), QStringLiteral("1234,5"));
}

TEST(NumberGrammar, AcceptsAndRefuses) {
  struct Case {
    const char* text;
    bool number;
    long double value;
  };
  const Case cases[] = {
      {"0", true, 0},      {"12", true, 12},      {"-2.25", true, -2.25L}, {"+3", true, 3},
      {".", true, 0},      {"1.", true, 1},       {".5", true, 0.5L},      {"1.23E5", true, 123000},
      {"1E", true, 1},     {"1e-2", true, 0.01L}, {"-0", true, 0},         {"2E+", true, 2},
      {"+", false, 0},     {"E5", false, 0},      {"", false, 0},          {"1.2.3", false, 0},
      {"1-", false, 0},    {"1x", false, 0},      {"--1", false, 0},       {"1E5000", false, 0},
      {"1E499", true, 1e499L},
  };
  for (const Case& c : cases) {
    const auto v = parseNumberText(QString::fromLatin1(c.text), QLatin1Char('.'));
    EXPECT_EQ(v.has_value(), c.number) << c.text;
    if (v && c.number) EXPECT_EQ(*v, c.value) << c.text;
  }
  // Beyond the extended range; far below it reads as zero.
  EXPECT_FALSE(parseNumberText(QStringLiteral("99999999E4930"), QLatin1Char('.')));
  EXPECT_EQ(*parseNumberText(QStringLiteral("1E-4990"), QLatin1Char('.')), 0.0L);
  // The decimal comma of a comma locale.
  EXPECT_EQ(*parseNumberText(QStringLiteral("2,5"), QLatin1Char(',')), 2.5L);
  EXPECT_FALSE(parseNumberText(QStringLiteral("2.5"), QLatin1Char(',')));
}

TEST(NumberGrammar, IsNumberTextJudgesTheFirst63Characters) {
  const QString digits63(63, QLatin1Char('1'));
  EXPECT_TRUE(IsNumberText(digits63 + QStringLiteral("--"), QLatin1Char('.')));
  EXPECT_FALSE(IsNumberText(digits63.left(62) + QStringLiteral("--"), QLatin1Char('.')));
  EXPECT_FALSE(IsNumberText(QStringLiteral("1 2"), QLatin1Char('.')));
}

TEST(DisplayPattern, ExamplesWithPointLocale) {
  struct Case {
    long double value;
    const char* pattern;
    const char* shown;
  };
  const Case cases[] = {
      {1000.5L, ",0.000;-,0.000", "1,000.500"},
      {-2.5L, ",0.000;-,0.000", "-2.500"},
      {0.125L, ",0.00;-,0.00", "0.13"},
      {-0.004L, ",0.00;-,0.00", "0.00"},
      {0, ",0.000;-,0.000", "0.000"},
      {1, ",0.00;-,0.00", "1.00"},
      {0.5L, ",0.00000;,0.00000", "0.50000"},
      {-0.5L, ",0.00000;,0.00000", "0.50000"}, // second section without "-"
      {-7, ",0.00", "-7.00"},                  // no second section: leading "-"
      {1234567.891L, ",0.00;-,0.00", "1,234,567.89"},
      {1000.5L, "0.###", "1000.5"},            // edit pattern: no grouping
      {123.5L, "0.###", "123.5"},
      {12, "0.###", "12"},
      {0.0005L, "0.###", "0.001"},
      {-2.25L, "0.###", "-2.25"},
      {2.5L, "0", "3"},
      {5, "'$',0.00", "$5.00"},
      {5, ",0.00 \"kg\"", "5.00 kg"},
      {0, "0.00;-0.00;'zero'", "zero"},
      {-0.001L, "0.00;-0.00;'zero'", "zero"},
      {1e20L, ",0.000;-,0.000", "1E20"},
      {-1.5e19L, ",0.000;-,0.000", "-1.5E19"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatWithPattern(c.value, QString::fromLatin1(c.pattern), kPoint), QString::fromLatin1(c.shown))
        << c.pattern << " " << (double)c.value;
}

TEST(DisplayPattern, CommaLocaleSeparators) {
  EXPECT_EQ(formatWithPattern(1000.5L, QStringLiteral(",0.000;-,0.000"), kComma), QStringLiteral("1.000,500"));
  EXPECT_EQ(formatWithPattern(-2.25L, editPattern(3), kComma), QStringLiteral("-2,25"));
}

TEST(DisplayPattern, DefaultFromTheLocaleCurrencyAndNonFiniteValues) {
  const QString us = defaultDisplayPattern(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us, QStringLiteral("$,0.00;-$,0.00"));
  EXPECT_EQ(formatWithPattern(-1234.5L, us, kPoint), QStringLiteral("-$1,234.50"));
  EXPECT_EQ(formatWithPattern(INFINITY, us, kPoint), QStringLiteral("INF"));
  EXPECT_EQ(formatWithPattern(-INFINITY, us, kPoint), QStringLiteral("-INF"));
}

TEST(DisplayPattern, EditPattern) {
  EXPECT_EQ(editPattern(0), QStringLiteral("0"));
  EXPECT_EQ(editPattern(3), QStringLiteral("0.###"));
}

TEST(KeyKeepsNumber, TypedCharacters) {
  struct Case {
    const char* text;
    int selStart, selLength;
    char ch;
    unsigned decimals;
    long double min, max;
    bool accepted;
  };
  const Case cases[] = {
      {"", 0, 0, '-', 3, 0, 160, true},      // lone "-" is minus zero
      {"-", 1, 0, '1', 3, 0, 160, false},    // then negative: refused
      {"-", 1, 0, '1', 3, 0, 0, true},       // unbounded field takes it
      {"20", 2, 0, '0', 3, 0, 160, true},    // 200 over the bound: typing allows it
      {"1.2", 3, 0, '3', 2, 0, 0, true},
      {"1.23", 4, 0, '4', 2, 0, 0, false},   // third decimal
      {"1.23", 4, 0, 'E', 2, 0, 0, true},
      {"1.23E", 5, 0, '5', 2, 0, 0, true},   // decimals stop at the exponent
      {"1.234", 5, 0, 'E', 2, 0, 0, false},
      {"1.2", 3, 0, '.', 2, 0, 0, false},    // a second separator
      {"1", 1, 0, 'E', 2, 0, 0, true},
      {"", 0, 0, '+', 2, 0, 0, false},
      {"", 0, 0, 'E', 2, 0, 0, false},
      {"", 0, 0, '.', 2, 0, 0, true},
      {"1", 1, 0, '.', 2, 0, 0, true},       // "1." is a number
      {"0.5", 0, 3, '7', 5, 0.00001L, 1, true}, // whole selection replaced
      {"0.12345", 7, 0, '6', 5, 0.00001L, 1, false},
      {"12", 1, 0, 'x', 2, 0, 0, false},
      {"12", 0, 0, ' ', 2, 0, 0, true},      // a leading blank is trimmed
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeyKeepsNumber(QString::fromLatin1(c.text), c.selStart, c.selLength, QLatin1Char(c.ch), c.decimals,
                             c.min, c.max, kPoint),
              c.accepted)
        << c.text << " + " << c.ch;
}
