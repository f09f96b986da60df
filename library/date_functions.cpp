// The date and time functions of the library.
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "core/dates.h"
#include "core/value_settings.h"
#include "library/builtin_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"

namespace quorix {

namespace {

constexpr int32_t kSecondsPerDay = 86400;

// The parts of a date argument; the blank date has no parts (all 0).
CalendarDate parts(int32_t day) {
  if (day == 0) return {0, 0, 0};
  return dateToYMD(day);
}

// Callers build their text in local buffers that end with the handler, so a copy goes on the stack
// and not the pointer.
void pushFormatted(Runtime& rt, const char* text) { pushTextCopy(rt, text); }

void fnDate(Runtime& rt, int) {
  CalendarDate today = currentDate();
  int32_t day = 0;
  tryDateFromYMD(today.year, today.month, today.day, &day);
  pushDate(rt.stack, day);
}

// The empty text is the blank date, as the blank text of the format is.
void fnCtod(Runtime& rt, int) {
  const char* text = popTextArgument(rt);
  pushDate(rt.stack, text[0] ? dateFromTextOrRaise(rt.values, text) : 0);
}

void fnDtoc(Runtime& rt, int) {
  char text[kDateTextMax];
  dateToText(rt.values, popDateArgument(rt), text);
  pushFormatted(rt, text);
}

// Eight digits, independent of the settings; the blank date gives eight
// blanks so that it sorts before every date.
void fnDtos(Runtime& rt, int) {
  const int32_t day = popDateArgument(rt);
  char text[kDateTextMax];
  if (day == 0) {
    std::snprintf(text, sizeof text, "        ");
  } else {
    CalendarDate c = dateToYMD(day);
    // Fixed widths with the year first make text order equal date order: 5 March 1994 gives
    // 19940305.
    std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  }
  pushFormatted(rt, text);
}

void fnDay(Runtime& rt, int) { pushWideInteger(rt, parts(popDateArgument(rt)).day); }
void fnMonth(Runtime& rt, int) { pushWideInteger(rt, parts(popDateArgument(rt)).month); }
void fnYear(Runtime& rt, int) { pushWideInteger(rt, parts(popDateArgument(rt)).year); }

int weekday(int32_t day) {
  if (day == 0) return 0;
  CalendarDate c = dateToYMD(day);
  return dayOfWeek(c.year, c.month, c.day);
}

void fnDow(Runtime& rt, int) {
  pushInteger(rt.stack, static_cast<int16_t>(weekday(popDateArgument(rt))));
}
void fnCdow(Runtime& rt, int) { pushFormatted(rt, dayName(weekday(popDateArgument(rt)))); }
void fnCmonth(Runtime& rt, int) { pushFormatted(rt, monthName(parts(popDateArgument(rt)).month)); }

// Without the century the year is an offset from 1900, not its last two digits: 1995 shows as 95,
// 2005 as 105.
int shownYear(const Runtime& rt, int year) { return rt.values.century ? year : year - 1900; }

void fnDmy(Runtime& rt, int) {
  CalendarDate c = parts(popDateArgument(rt));
  char text[kDateTextMax];
  std::snprintf(text, sizeof text, "%d %s %d", c.day, monthName(c.month), shownYear(rt, c.year));
  pushFormatted(rt, text);
}

void fnMdy(Runtime& rt, int) {
  CalendarDate c = parts(popDateArgument(rt));
  char text[kDateTextMax];
  std::snprintf(text, sizeof text, "%s %d, %d", monthName(c.month), c.day, shownYear(rt, c.year));
  pushFormatted(rt, text);
}

void fnSameMonth(Runtime& rt, int) {
  const int32_t second = popDateArgument(rt);
  const int32_t first = popDateArgument(rt);
  // Only the month numbers are compared; the years play no part.
  pushLogical(rt.stack, dateToYMD(first).month == dateToYMD(second).month);
}

void fnSameWeek(Runtime& rt, int) {
  const int32_t second = popDateArgument(rt);
  const int32_t first = popDateArgument(rt);
  pushLogical(rt.stack, dateToYMD(first).week == dateToYMD(second).week);
}

void fnWoy(Runtime& rt, int) {
  // Widened to 64 bits so that the difference of two 32-bit day numbers cannot overflow. The
  // result counts whole weeks in either order of the dates: 20 days apart gives 2.
  const int64_t second = popDateArgument(rt);
  const int64_t first = popDateArgument(rt);
  pushWideInteger(rt, (first > second ? first - second : second - first) / 7);
}

void fnLongYear(Runtime& rt, int count) {
  // Read before the argument is applied, because the result is the previous setting; without an
  // argument the call only queries it.
  const bool old = rt.values.century != 0;
  if (count >= 1) rt.values.century = popLogicalArgument(rt) ? 1 : 0;
  pushLogical(rt.stack, old);
}

void fnIifd(Runtime& rt, int) {
  const int32_t otherwise = popDateArgument(rt);
  const int32_t then = popDateArgument(rt);
  pushDate(rt.stack, popLogicalArgument(rt) ? then : otherwise);
}

void fnTime(Runtime& rt, int count) {
  // Format 2 also stands when the argument is zero or negative.
  int format = 2;
  if (count >= 1) {
    const int n = popCountArgument(rt);
    if (n > 0) format = n;
  }
  char text[32];
  timeText(format, text);
  pushFormatted(rt, text);
}

void fnTstring(Runtime& rt, int) {
  const int ampm = popCountArgument(rt);
  int32_t seconds = popInteger32(rt) % kSecondsPerDay;
  // The remainder keeps the sign of the dividend, so a negative time is moved into the day: -60
  // becomes 86340, shown as 23:59:00.
  if (seconds < 0) seconds += kSecondsPerDay;
  const int hours = seconds / 3600, minutes = seconds / 60 % 60, secs = seconds % 60;
  char text[32];
  if (ampm == 0)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, secs);
  else
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", twelveHour(hours), minutes, secs,
                  meridian(hours));
  pushFormatted(rt, text);
}

// Reads up to three fields of at most three digits each, as hours, minutes and seconds. Fields not
// given stay 0, so "10:30" yields 37800.
void fnTimeToSec(Runtime& rt, int) {
  const char* p = popTextArgument(rt);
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
      // Stops with p still on the unexpected character, so that in "1:30PM" the test after the
      // loop finds the P.
      break;
    }
  }
  while (*p == ' ' || *p == ':') ++p;
  // The marker is looked for after the last field read, in either case: "1:30 pm" becomes 13 hours
  // 30 minutes, 48600 seconds.
  if (std::toupper(static_cast<unsigned char>(*p)) == 'P') values[0] += 12;
  pushNumeric(rt.stack, static_cast<double>(values[0] * 3600 + values[1] * 60 + values[2]));
}

void fnDayToSec(Runtime&, int) {
  // The argument is the result.
}

// The division is in floating point, so parts of a day survive: 129600 seconds give 1.5.
void fnDays(Runtime& rt, int) { pushNumeric(rt.stack, popNumberArgument(rt) / kSecondsPerDay); }

void fnSeconds(Runtime& rt, int) {
  TimeOfDay t = currentTime();
  // Hundredths stay as a fraction: 01:00:05.50 gives 3605.5.
  pushNumeric(rt.stack, t.hours * 3600.0 + t.minutes * 60.0 + t.seconds + t.hundredths / 100.0);
}

}  // namespace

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
  setBuiltinByName("IIFD", fnIifd);
  setBuiltinByName("TIME", fnTime);
  setBuiltinByName("TSTRING", fnTstring);
  setBuiltinByName("TIMETOSEC", fnTimeToSec);
  setBuiltinByName("DAYTOSEC", fnDayToSec);
  setBuiltinByName("DAYS", fnDays);
  setBuiltinByName("SECONDS", fnSeconds);
}

}  // namespace quorix
