#include "db/day_number.h"

namespace quorix {

namespace {
int trunc(double v) { return static_cast<int>(v); }  // toward zero
}  // namespace

int32_t dayNumberFromYmd(int y, int m, int d) {
  if (y == 0 && m == 0 && d == 0) return 0;
  if (m < 1 || m > 12 || d < 1) return -1;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int maxDay = kDays[m - 1];
  if (m == 2 && y % 4 == 0) maxDay = 29;
  if (d > maxDay) return -1;
  if (y < 100) y += 1900;
  int32_t n = trunc(30.57 * m) + trunc(365.25 * y - 395.25) + d;
  if (m > 2) n -= (y % 4 == 0) ? 1 : 2;
  return n;
}

void ymdFromDayNumber(int32_t n, int& y, int& m, int& d) {
  int t = trunc(n / 365.26) + 1;
  y = t;
  int r = trunc(395.25 - 365.25 * t) + n;
  int leap = (y % 4 == 0) ? 1 : 2;
  if (r > 91 - leap) r += leap;
  m = trunc(r / 30.57);
  d = r - trunc(30.57 * m);
  if (m > 12) {
    m = 1;
    y += 1;
  }
}

}  // namespace quorix
