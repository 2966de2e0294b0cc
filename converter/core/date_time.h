#pragma once
// Measurement date and time as the header formats write them:
// "dd-mmm-yyyy hh:nn:ss" with English month names, whatever the user's
// locale, so that the converter's own readers read them back.

#include <array>
#include <string>
#include <string_view>

namespace morvane {

// "Jan" to "Dec", indexed 1 to 12 (element 0 unused and empty).
extern const std::array<std::string_view, 13> ShortMonthNames;

// Throws std::invalid_argument("Invalid argument to date encode") unless the
// three form a calendar date (year 1 to 9999, Gregorian leap years).
void checkDate(int year, int month, int day);
// Throws std::invalid_argument("Invalid argument to time encode") unless
// hour < 24, minute < 60 and second < 60 (none negative).
void checkTime(int hour, int minute, int second);

// "dd-mmm-yyyy hh:nn:ss" (two-digit day, English short month name, four-digit
// year, two-digit hours, minutes and seconds). The date is checked first,
// then the time.
std::string formatDateTime(int year, int month, int day, int hour, int minute, int second);

} // namespace morvane
