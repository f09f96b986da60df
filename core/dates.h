// Day numbers, the date formats of SET DATE and CENTURY, and the time of day.
// A date is a signed 32-bit day number; 0 is the blank date.
#pragma once
#include <cstddef>
#include <cstdint>

namespace quorix {

struct ValueSettings;

struct CalendarDate {
  int year;
  int month;
  int day;
  int week = 0;  // the week number of the split (SAMEWEEK compares it)
};

constexpr size_t kDateTextMax = 40;  // room for every format, terminator included

// Gregorian: a year divisible by 4 is a leap year, except a year divisible
// by 100 that is not divisible by 400.
bool isLeapYear(int year);
// Days of `month` (1..12) in `year`; 0 for another month.
int daysInMonth(int year, int month);
// Day number of (y, m, d); a year below 100 counts from 1900. (0, 0, 0) is
// the blank date. False when the date is impossible.
bool tryDateFromYMD(int year, int month, int day, int32_t* out);
// The same, raising error 74 for an impossible date.
int32_t dateFromYMD(int year, int month, int day);
// Parts of a day number, with its week number.
CalendarDate dateToYMD(int32_t n);

// Text of a day number in date format `format` (0..13) under the century
// setting of `settings`; the blank text for 0.
void dateToText(const ValueSettings& settings, int32_t n, int format, char* out);
// The same in the format of `settings`.
void dateToText(const ValueSettings& settings, int32_t n, char* out);
// Reads a date in the format of `settings` (or the "." and "-" forms, or
// the compact yyyymmdd form). False when the text is no date.
bool dateFromText(const ValueSettings& settings, const char* text, int32_t* out);
// The same, raising error 74 when the text is no date.
int32_t dateFromTextOrRaise(const ValueSettings& settings, const char* text);

// 1 (Sunday) to 7 (Saturday) of a date with a full year.
int dayOfWeek(int year, int month, int day);
const char* monthName(int month);  // "January".., "" outside 1..12
const char* dayName(int weekday);  // 1 = "Sunday".., "" outside 1..7

struct TimeOfDay {
  int hours, minutes, seconds, hundredths;
};
// The operating system's time of day; tests may fix it.
TimeOfDay currentTime();
void setTimeSourceForTesting(TimeOfDay (*source)());
// Today's date as a calendar date; tests may fix it.
CalendarDate currentDate();
void setDateSourceForTesting(CalendarDate (*source)());

// The current time in time format `format` (0..7); empty for other formats.
void timeText(int format, char* out);
// Hour and suffix of the twelve-hour forms.
int twelveHour(int hours);
const char* meridian(int hours);

}  // namespace quorix
