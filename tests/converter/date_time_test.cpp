#include "converter/core/date_time.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace morvane {
namespace {

TEST(DateTimeText, Formats) {
  EXPECT_EQ(formatDateTime(1999, 3, 5, 7, 8, 9), "05-Mar-1999 07:08:09");
  EXPECT_EQ(formatDateTime(2003, 12, 31, 23, 59, 59), "31-Dec-2003 23:59:59");
  EXPECT_EQ(formatDateTime(2024, 2, 29, 0, 0, 0), "29-Feb-2024 00:00:00");
  EXPECT_EQ(formatDateTime(800, 1, 1, 0, 0, 0), "01-Jan-0800 00:00:00");
  const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(formatDateTime(2000, m, 1, 0, 0, 0).substr(3, 3), names[m - 1]);
}

TEST(DateTimeText, InvalidPartsRaiseTheirError) {
  struct Case {
    int y, mo, d, h, mi, s;
    const char* message;
  };
  const char* date = "Invalid argument to date encode";
  const char* time = "Invalid argument to time encode";
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, date},       // a format that holds no date: the words are 0
      {1999, 0, 12, 0, 0, 0, date},   {1999, 13, 1, 0, 0, 0, date}, {1999, 4, 31, 0, 0, 0, date},
      {2023, 2, 29, 0, 0, 0, date},   {1900, 2, 29, 0, 0, 0, date}, {10000, 1, 1, 0, 0, 0, date},
      {1999, 1, 0, 0, 0, 0, date},
      {1999, 1, 1, 24, 0, 0, time},   {1999, 1, 1, 0, 60, 0, time}, {1999, 1, 1, 0, 0, 60, time},
      {0, 0, 0, 99, 99, 99, date},    // the date is tested first
  };
  for (const Case& c : cases) {
    try {
      formatDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s);
      ADD_FAILURE() << "no error for " << c.y << '-' << c.mo << '-' << c.d;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  EXPECT_NO_THROW(checkDate(2000, 2, 29));
  EXPECT_NO_THROW(checkTime(23, 59, 59));
}

} // namespace
} // namespace morvane
