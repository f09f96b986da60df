#include "db/day_number.h"

#include "core/dates.h"

namespace quorix {

// The engine converts field text with the calendar of the date values.
int32_t dayNumberFromYmd(int y, int m, int d) {
  int32_t n;
  return tryDateFromYMD(y, m, d, &n) ? n : -1;
}

void ymdFromDayNumber(int32_t n, int& y, int& m, int& d) {
  CalendarDate c = dateToYMD(n);
  y = c.year;
  m = c.month;
  d = c.day;
}

}  // namespace quorix
