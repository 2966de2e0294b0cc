#include "converter/core/date_time.h"

#include <charconv>
#include <stdexcept>

namespace morvane {

const std::array<std::string_view, 13> ShortMonthNames = {
    "", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace {

int daysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return (month == 2 && leap) ? 29 : days[month - 1];
}

void appendPadded(std::string& out, int value, int width) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  std::string digits(buf, res.ptr);
  if (digits.size() < static_cast<std::size_t>(width)) digits.insert(0, width - digits.size(), '0');
  out += digits;
}

} // namespace

void checkDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
    throw std::invalid_argument("Invalid argument to date encode");
}

void checkTime(int hour, int minute, int second) {
  if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60)
    throw std::invalid_argument("Invalid argument to time encode");
}

std::string formatDateTime(int year, int month, int day, int hour, int minute, int second) {
  checkDate(year, month, day);
  checkTime(hour, minute, second);
  std::string out;
  appendPadded(out, day, 2);
  out += '-';
  out += ShortMonthNames[month];
  out += '-';
  appendPadded(out, year, 4);
  out += ' ';
  appendPadded(out, hour, 2);
  out += ':';
  appendPadded(out, minute, 2);
  out += ':';
  appendPadded(out, second, 2);
  return out;
}

} // namespace morvane
