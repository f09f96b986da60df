// Calendar dates and the day numbers Date values carry, for the eight-digit
// date text of table fields.
#pragma once
#include <cstdint>

namespace quorix {

// The day number of (y, m, d); a year below 100 counts from 1900. (0,0,0)
// gives 0, the blank date. -1 when the date is not valid.
int32_t dayNumberFromYmd(int y, int m, int d);
void ymdFromDayNumber(int32_t n, int& y, int& m, int& d);

}  // namespace quorix
