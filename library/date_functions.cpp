// The date and time functions of the library.
#include "library/date_functions.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "vm/builtin_support.h"
#include "core/dates.h"
#include "library/builtin_functions.h"
#include "core/expression_settings.h"
#include "vm/function_table.h"
#include "vm/temporaries.h"
#include "vm/evaluation_stack.h"

namespace quorix {

namespace {

constexpr int32_t kSecondsPerDay = 86400;

int32_t (*gLastUpdate)() = nullptr;

// The parts of a date argument; the blank date has no parts (all 0).
CalendarDate parts(int32_t day) {
  if (day == 0) return {0, 0, 0};
  return dateToYMD(day);
}

void pushFormatted(const char* text) { pushTextCopy(text); }

void fnDate(int) {
  CalendarDate today = currentDate();
  int32_t day = 0;
  tryDateFromYMD(today.year, today.month, today.day, &day);
  pushDate(day);
}

void fnCtod(int) { pushDate(dateFromTextOrRaise(popTextArgument())); }

void fnDtoc(int) {
  char text[kDateTextMax];
  dateToText(popDateArgument(), text);
  pushFormatted(text);
}

// Eight digits, independent of the settings; the blank date gives eight
// blanks so that it sorts before every date.
void fnDtos(int) {
  const int32_t day = popDateArgument();
  char text[kDateTextMax];
  if (day == 0) {
    std::snprintf(text, sizeof text, "        ");
  } else {
    CalendarDate c = dateToYMD(day);
    std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  }
  pushFormatted(text);
}

void fnDay(int) { pushWideInteger(parts(popDateArgument()).day); }
void fnMonth(int) { pushWideInteger(parts(popDateArgument()).month); }
void fnYear(int) { pushWideInteger(parts(popDateArgument()).year); }

int weekday(int32_t day) {
  if (day == 0) return 0;
  CalendarDate c = dateToYMD(day);
  return dayOfWeek(c.year, c.month, c.day);
}

void fnDow(int) { pushInteger(static_cast<int16_t>(weekday(popDateArgument()))); }
void fnCdow(int) { pushFormatted(dayName(weekday(popDateArgument()))); }
void fnCmonth(int) { pushFormatted(monthName(parts(popDateArgument()).month)); }

int shownYear(int year) { return gCentury ? year : year - 1900; }

void fnDmy(int) {
  CalendarDate c = parts(popDateArgument());
  char text[kDateTextMax];
  std::snprintf(text, sizeof text, "%d %s %d", c.day, monthName(c.month), shownYear(c.year));
  pushFormatted(text);
}

void fnMdy(int) {
  CalendarDate c = parts(popDateArgument());
  char text[kDateTextMax];
  std::snprintf(text, sizeof text, "%s %d, %d", monthName(c.month), c.day, shownYear(c.year));
  pushFormatted(text);
}

void fnSameMonth(int) {
  const int32_t second = popDateArgument();
  const int32_t first = popDateArgument();
  pushLogical(dateToYMD(first).month == dateToYMD(second).month);
}

void fnSameWeek(int) {
  const int32_t second = popDateArgument();
  const int32_t first = popDateArgument();
  dateToYMD(first);
  const int week = gWeekScratch;
  dateToYMD(second);
  pushLogical(week == gWeekScratch);
}

void fnWoy(int) {
  const int64_t second = popDateArgument();
  const int64_t first = popDateArgument();
  pushWideInteger((first > second ? first - second : second - first) / 7);
}

void fnLongYear(int count) {
  const bool old = gCentury != 0;
  if (count >= 1) gCentury = popLogicalArgument() ? 1 : 0;
  pushLogical(old);
}

void fnLastUpdate(int) { pushDate(gLastUpdate ? gLastUpdate() : 0); }

void fnIifd(int) {
  const int32_t otherwise = popDateArgument();
  const int32_t then = popDateArgument();
  pushDate(popLogicalArgument() ? then : otherwise);
}

void fnTime(int count) {
  int format = 2;
  if (count >= 1) {
    const int n = popCountArgument();
    if (n > 0) format = n;
  }
  char text[32];
  timeText(format, text);
  pushFormatted(text);
}

void fnTstring(int) {
  const int ampm = popCountArgument();
  int32_t seconds = popInteger32() % kSecondsPerDay;
  if (seconds < 0) seconds += kSecondsPerDay;
  const int hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
  char text[32];
  if (ampm == 0)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", twelveHour(hours), minutes, secs,
                  meridian(hours));
  pushFormatted(text);
}

void fnTimeToSec(int) {
  const char* p = popTextArgument();
  int32_t values[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k) {
    while (*p == ' ') ++p;
    int digits = 0, v = 0;
    while (digits < 3 && *p >= '0' && *p <= '9') {
      v = v * 10 + (*p++ - '0');
      ++digits;
    }
    if (digits == 0) break;
    values[k] = v;
    if (*p == ':') {
      ++p;
    } else if (*p != ' ' && *p != 0) {
      break;
    }
  }
  while (*p == ' ' || *p == ':') ++p;
  if (std::toupper(static_cast<unsigned char>(*p)) == 'P') values[0] += 12;
  pushNumeric(static_cast<double>(values[0] * 3600 + values[1] * 60 + values[2]));
}

void fnDayToSec(int) {
  // The argument is the result.
}

void fnDays(int) { pushNumeric(popNumberArgument() / kSecondsPerDay); }

void fnSeconds(int) {
  TimeOfDay t = currentTime();
  pushNumeric(t.hours * 3600.0 + t.minutes * 60.0 + t.seconds + t.hundredths / 100.0);
}

}  // namespace

void setLastUpdateSource(int32_t (*source)()) { gLastUpdate = source; }

void registerDateFunctions() {
  setBuiltinByName("DATE", fnDate);
  setBuiltinByName("CTOD", fnCtod);
  setBuiltinByName("DTOC", fnDtoc);
  setBuiltinByName("DTOS", fnDtos);
  setBuiltinByName("DAY", fnDay);
  setBuiltinByName("MONTH", fnMonth);
  setBuiltinByName("YEAR", fnYear);
  setBuiltinByName("DOW", fnDow);
  setBuiltinByName("CDOW", fnCdow);
  setBuiltinByName("CMONTH", fnCmonth);
  setBuiltinByName("DMY", fnDmy);
  setBuiltinByName("MDY", fnMdy);
  setBuiltinByName("SAMEMONTH", fnSameMonth);
  setBuiltinByName("SAMEWEEK", fnSameWeek);
  setBuiltinByName("WOY", fnWoy);
  setBuiltinByName("LONGYEAR", fnLongYear);
  setBuiltinByName("LUPDATE", fnLastUpdate);
  setBuiltinByName("IIFD", fnIifd);
  setBuiltinByName("TIME", fnTime);
  setBuiltinByName("TSTRING", fnTstring);
  setBuiltinByName("TIMETOSEC", fnTimeToSec);
  setBuiltinByName("DAYTOSEC", fnDayToSec);
  setBuiltinByName("DAYS", fnDays);
  setBuiltinByName("SECONDS", fnSeconds);
}

}  // namespace quorix
