/*
 * Converts between day numbers, calendar parts and text, and supplies the current date and time.
 * Text is split by readSeparated or readCompact, checked by tryDateFromYMD and counted by
 * daysFromCivil; the way back runs through civilFromDays and dateToYMD to dateToText. Day number 0
 * is set apart as the blank date at both ends, before any calendar arithmetic. The clock is
 * reached through two function pointers shared by the whole process, which tests can replace.
 */
#include "core/dates.h"

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_settings.h"

namespace quorix {

namespace {

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};
const char* const kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

TimeOfDay systemTime() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // One clock reading serves both the seconds and the fraction, so they belong together; 987 ms
  // becomes 98 hundredths.
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(ms / 10)};
}

// QUORIX_TODAY=YYYYMMDD fixes today's date for DATE() and every dated
// heading, so that dated output can be compared; anything else in it is
// ignored.
bool fixedToday(CalendarDate& out) {
  const char* text = std::getenv("QUORIX_TODAY");
  if (!text || std::strlen(text) != 8) return false;
  for (int i = 0; i < 8; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  // The digits are split by division: 20240229 gives 2024, then 202402 % 100 = 2, then 29.
  const int ymd = std::atoi(text);
  const CalendarDate d{ymd / 10000, ymd / 100 % 100, ymd % 100};
  int32_t n = 0;
  // Only the verdict matters here; n is dropped. A date such as 20230229 is refused, and the
  // system clock is used instead.
  if (!tryDateFromYMD(d.year, d.month, d.day, &n)) return false;
  out = d;
  return true;
}

CalendarDate systemDate() {
  CalendarDate fixed{};
  if (fixedToday(fixed)) return fixed;
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0. The week stays 0, since only dateToYMD works it
  // out.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay (*gTimeSource)() = systemTime;
CalendarDate (*gDateSource)() = systemDate;

// Day numbers count the days of the Gregorian calendar (extended before
// 1582); 1970-01-01 is this number, which keeps 1900-03-01..2100-02-28 at
// the numbers that tables' index keys already hold.
constexpr int64_t kDayNumberOf1970 = 719178;

// Rounds towards minus infinity for a positive b, where plain division rounds towards zero:
// floorDiv(-1, 400) is -1, not 0. This keeps the remainders taken from it non-negative for dates
// before the era or epoch.
int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Days from 1970-01-01 to (year, month, day), on a calendar whose year
// starts in March so that the leap day comes last.
int64_t daysFromCivil(int64_t year, int month, int day) {
  // January and February count as the last months of the year before.
  if (month <= 2) --year;
  const int64_t era = floorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: for May, m = 2
  // gives 308 / 5 = 61, the days of March and April.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01,
  // so that 1970-01-01 itself gives 0.
  return era * 146097 + dayOfEra - 719468;
}

// The inverse of daysFromCivil, with the same March-based year and 400-year eras; the two must
// keep the same constants.
CalendarDate civilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = floorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;
  // Leap days are taken out before dividing by 365. Day 1460 is the leap day that ends year 3:
  // 1460 - 1 = 1459 gives 3, where 1460 / 365 would already give 4. The last term does the same
  // for the final day of an era.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Undoes the month formula: day 61 gives 307 / 153 = 2, which is May, and the next line makes it
  // day 1.
  const int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
  const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
  // Shifted months 10 and 11 are January and February, which belong to the next calendar year.
  const int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<int>(year), month, day};
}

// The week number SAMEWEEK compares: the earlier conversion's guess of the
// year and offset on the 30.57-day scale, kept so that the numbers of
// existing dates give the same weeks.
int weekScratch(int32_t n) {
  // For n = 0, t is 1 and r is 30, so the blank date has week 5. The result is no calendar week:
  // 2024-01-01, day 738901, gives t = 2023 and r = 396, raised to 398, hence week 57. Changing the
  // constants or the truncation would regroup existing dates.
  const int64_t t = static_cast<int64_t>(n / 365.26) + 1;
  int64_t r = static_cast<int64_t>(395.25 - 365.25 * static_cast<double>(t)) + n;
  const int leap = t % 4 == 0 ? 1 : 2;
  if (r > 91 - leap) r += leap;
  return static_cast<int>(r / 7 + 1);
}

// The standard decimal text-to-integer reading, kept inside int range.
int readInt(const char* p) {
  // strtol skips leading blanks, stops at the first character that is no digit and gives 0 when
  // there are no digits. A blank date text therefore reads as 0, 0, 0, which tryDateFromYMD takes
  // as the blank date.
  long v = std::strtol(p, nullptr, 10);
  if (v > INT_MAX / 2) return INT_MAX / 2;
  if (v < INT_MIN / 2) return INT_MIN / 2;
  return static_cast<int>(v);
}

// Reading order and separator of a format: 0 month-day-year, 1
// day-month-year, 2 year-month-day.
struct ReadRule {
  int order;
  char separator;
};

// Formats 6 to 13 have no reading rule of their own and are read like format 0, month/day/year.
ReadRule readRule(int format) {
  switch (format) {
    case 1: return {1, '/'};
    case 2: return {2, '/'};
    case 3: return {2, '.'};
    case 4: return {1, '-'};
    case 5: return {1, '.'};
    default: return {0, '/'};
  }
}

// Needs two separators. The three numbers are read in text order, and rule.order then decides
// which is the year, month and day.
bool readSeparated(const char* text, ReadRule rule, int32_t* out) {
  const char* first = std::strchr(text, rule.separator);
  if (!first) return false;
  const char* second = std::strchr(first + 1, rule.separator);
  if (!second) return false;
  int a = readInt(text), b = readInt(first + 1), c = readInt(second + 1);
  switch (rule.order) {
    case 0: return tryDateFromYMD(c, a, b, out);
    case 1: return tryDateFromYMD(c, b, a, out);
    default: return tryDateFromYMD(a, b, c, out);
  }
}

bool readCompact(const char* text, int32_t* out) {
  size_t length = std::strlen(text);
  if (length > 8) return false;
  // Blanks are let through so that an all-blank text reads as the blank date.
  for (const char* p = text; *p; ++p)
    if (*p != ' ' && (*p < '0' || *p > '9')) return false;
  char part[5] = {};
  auto field = [&](size_t from, size_t count) {
    std::memset(part, 0, sizeof part);
    // A field beyond the end of the text stays empty and reads as 0, so "202402" has day 0 and is
    // refused. The fifth byte of part keeps the terminator.
    if (from < length) std::memcpy(part, text + from, std::min(count, length - from));
    return readInt(part);
  };
  int year = field(0, 4), month = field(4, 2), day = field(6, 2);
  return tryDateFromYMD(year, month, day, out);
}

// As wide as a separated date of the same century setting, 8 or 10 characters. Formats other than
// 3, 4 and 5 get slashes, the packed format 6 included.
void blankText(bool century, int format, char* out) {
  char sep = format == 3 || format == 5 ? '.' : format == 4 ? '-' : '/';
  std::snprintf(out, kDateTextMax, century ? "  %c  %c    " : "  %c  %c  ", sep, sep);
}

// Needs room for 4 characters in out; a month outside 1..12 gives an empty text.
void upperMonth3(int month, char* out) {
  const char* name = monthName(month);
  int i = 0;
  for (; i < 3 && name[i]; ++i) out[i] = static_cast<char>(name[i] >= 'a' ? name[i] - 32 : name[i]);
  out[i] = 0;
}

}  // namespace

bool isLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int daysInMonth(int year, int month) {
  static const int kDaysIn[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  if (month == 2 && isLeapYear(year)) return 29;
  return kDaysIn[month - 1];
}

// Leaves *out untouched when it returns false.
bool tryDateFromYMD(int year, int month, int day, int32_t* out) {
  if (year == 0 && month == 0 && day == 0) {
    *out = 0;
    return true;
  }
  // Comes before the day check, because the leap year depends on the full year: (0, 2, 29) means
  // 1900-02-29, which does not exist.
  if (year < 100) year += 1900;
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return false;
  const int64_t n = daysFromCivil(year, month, day) + kDayNumberOf1970;
  // The count is made in 64 bits, so a far-off year is refused here and does not wrap round.
  if (n > INT32_MAX || n < INT32_MIN) return false;
  *out = static_cast<int32_t>(n);
  return true;
}

int32_t dateFromYMD(int year, int month, int day) {
  int32_t n;
  // n is set only on success, so the return relies on raiseError not coming back.
  if (!tryDateFromYMD(year, month, day, &n)) raiseError(kErrInvalidDate);
  return n;
}

CalendarDate dateToYMD(int32_t n) {
  // The blank date's parts, as the earlier conversion gave them.
  if (n == 0) return {1, 0, 30, weekScratch(0)};
  CalendarDate c = civilFromDays(static_cast<int64_t>(n) - kDayNumberOf1970);
  c.week = weekScratch(n);
  return c;
}

// out must hold kDateTextMax bytes, since every snprintf below is given that size.
void dateToText(const ValueSettings& settings, int32_t n, int format, char* out) {
  const bool century = settings.century != 0;
  if (n == 0) {
    blankText(century, format, out);
    return;
  }
  CalendarDate c = dateToYMD(n);
  // The two-digit forms lose the century: 2024 prints as 24, which would be read back as 1924.
  const int yy = century ? c.year : c.year % 100;
  char mon[4];
  upperMonth3(c.month, mon);
  switch (format) {
    case 1:
      std::snprintf(out, kDateTextMax, century ? "%02d/%02d/%04d" : "%02d/%02d/%02d", c.day,
                    c.month, yy);
      break;
    case 2:
      std::snprintf(out, kDateTextMax, century ? "%04d/%02d/%02d" : "%02d/%02d/%02d", yy, c.month,
                    c.day);
      break;
    case 3:
      std::snprintf(out, kDateTextMax, century ? "%04d.%02d.%02d" : "%02d.%02d.%02d", yy, c.month,
                    c.day);
      break;
    case 4:
      std::snprintf(out, kDateTextMax, century ? "%02d-%02d-%04d" : "%02d-%02d-%02d", c.day,
                    c.month, yy);
      break;
    case 5:
      std::snprintf(out, kDateTextMax, century ? "%02d.%02d.%04d" : "%02d.%02d.%02d", c.day,
                    c.month, yy);
      break;
    case 6: {
      // Packed decimal: one byte per two digits.
      auto bcd = [](int v) {
        // Brings a negative year into 0..99 too, as each half of the byte holds one decimal digit.
        v = ((v % 100) + 100) % 100;
        return static_cast<char>((v / 10) << 4 | (v % 10));
      };
      // 2024-02-29 becomes the bytes 0x24 0x02 0x29. A year ending in 00 gives a zero first byte,
      // so the result cannot be measured as a C string.
      out[0] = bcd(c.year);
      out[1] = bcd(c.month);
      out[2] = bcd(c.day);
      out[3] = 0;
      break;
    }
    // %02d is only a minimum width: with century on, formats 7, 8, 9 and 12 print all four digits
    // of the year, as in "20240229". Formats 10, 11 and 13 print the full year under either
    // setting.
    case 7: std::snprintf(out, kDateTextMax, "%02d%02d%02d", yy, c.month, c.day); break;
    case 8: std::snprintf(out, kDateTextMax, "%02d%02d%02d", c.month, c.day, yy); break;
    case 9: std::snprintf(out, kDateTextMax, "%02d-%02d-%02d", c.month, c.day, yy); break;
    case 10: std::snprintf(out, kDateTextMax, "%s %d, %d", mon, c.day, c.year); break;
    case 11:
      std::snprintf(out, kDateTextMax, "%s %d, %d", monthName(c.month), c.day, c.year);
      break;
    case 12: std::snprintf(out, kDateTextMax, "%02d %s %02d", c.day, mon, yy); break;
    case 13: std::snprintf(out, kDateTextMax, "%02d %s %d", c.day, mon, c.year); break;
    // Format 0 and unknown numbers: month/day/year.
    default:
      std::snprintf(out, kDateTextMax, century ? "%02d/%02d/%04d" : "%02d/%02d/%02d", c.month,
                    c.day, yy);
      break;
  }
}

void dateToText(const ValueSettings& settings, int32_t n, char* out) {
  dateToText(settings, n, settings.dateFormat, out);
}

bool dateFromText(const ValueSettings& settings, const char* text, int32_t* out) {
  size_t length = std::strlen(text);
  // "1/1/24" and "12/31/2024" both fit these bounds, which leave out longer forms such as month
  // names.
  if (length < 5 || length > 10) return false;
  ReadRule rule = readRule(settings.dateFormat);
  const char* p = text;
  while (*p == ' ' || (*p >= '0' && *p <= '9')) ++p;
  // The first character that is neither digit nor blank decides the rule. A "." means
  // year.month.day unless the set format is 5, and a "-" means day-month-year under any format:
  // "31-12-2024" is 31 December. A "/" keeps the set rule, so it is refused when that rule expects
  // "." or "-".
  if (*p == '.' && settings.dateFormat != 5) rule = readRule(3);
  if (*p == '-') rule = readRule(4);
  if (readSeparated(text, rule, out)) return true;
  return readCompact(text, out);
}

int32_t dateFromTextOrRaise(const ValueSettings& settings, const char* text) {
  int32_t day;
  if (!dateFromText(settings, text, &day)) raiseError(kErrInvalidDate);
  return day;
}

int dayOfWeek(int year, int month, int day) {
  // 1970-01-01 was a Thursday (5).
  const int64_t days = daysFromCivil(year, month, day);
  // Day 0 gives 0 - 0 + 4 + 1 = 5, and day 3, a Sunday, gives 3 - 7 + 4 + 1 = 1. The year is taken
  // as it stands, without the 1900 added by tryDateFromYMD, and the date is not checked.
  return static_cast<int>(days - floorDiv(days + 4, 7) * 7 + 4) + 1;
}

const char* monthName(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

const char* dayName(int weekday) { return weekday >= 1 && weekday <= 7 ? kDays[weekday - 1] : ""; }

TimeOfDay currentTime() { return gTimeSource(); }
// A null source puts the system clock back, as it does for the date source below.
void setTimeSourceForTesting(TimeOfDay (*source)()) { gTimeSource = source ? source : systemTime; }
CalendarDate currentDate() { return gDateSource(); }
void setDateSourceForTesting(CalendarDate (*source)()) {
  gDateSource = source ? source : systemDate;
}

// Midnight and noon both show as 12, and meridian tells them apart; 13 becomes 1.
int twelveHour(int hours) {
  if (hours == 0 || hours == 12) return 12;
  return hours > 12 ? hours - 12 : hours;
}

const char* meridian(int hours) { return hours < 12 ? "AM" : "PM"; }

// out must hold 32 bytes. The clock is read once, so the fields of one text cannot straddle a
// tick.
void timeText(int format, char* out) {
  TimeOfDay t = currentTime();
  const size_t size = 32;
  switch (format) {
    case 0: {
      // Packed decimal again: 59 becomes 0x59. The hour byte is zero at midnight, so these four
      // bytes have a fixed length and are not a C string.
      auto bcd = [](int v) { return static_cast<char>((v / 10) << 4 | (v % 10)); };
      out[0] = bcd(t.hours);
      out[1] = bcd(t.minutes);
      out[2] = bcd(t.seconds);
      out[3] = bcd(t.hundredths);
      out[4] = 0;
      break;
    }
    case 1: std::snprintf(out, size, "%02d%02d%02d", t.hours, t.minutes, t.seconds); break;
    case 2: std::snprintf(out, size, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds); break;
    case 3:
      std::snprintf(out, size, "%02d%02d%02d%02d", t.hours, t.minutes, t.seconds, t.hundredths);
      break;
    case 4:
      std::snprintf(out, size, "%02d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds, t.hundredths);
      break;
    case 5: std::snprintf(out, size, "%02d:%02d", t.hours, t.minutes); break;
    case 6:
      std::snprintf(out, size, "%02d:%02d:%02d %s", twelveHour(t.hours), t.minutes, t.seconds,
                    meridian(t.hours));
      break;
    case 7:
      std::snprintf(out, size, "%02d:%02d %s", twelveHour(t.hours), t.minutes, meridian(t.hours));
      break;
    default: out[0] = 0; break;
  }
}

}  // namespace quorix
