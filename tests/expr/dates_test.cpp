// Day numbers and the calendar: every valid date converts to consecutive
// day numbers and back, and the text forms read back to the same day.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/error_numbers.h"
#include "core/value_settings.h"
#include "tests/expr/expression_fixture.h"
#include "vm/text_kind.h"

namespace quorix::test {
namespace {

// Converts between calendar dates, day numbers and text and checks each direction against the
// others. Some tests call the date functions directly, others send the same dates through evaluate
// or errorOf, so that the expression functions are held to the same rules. Fixed tables pin
// absolute numbers, while a loop over nine centuries proves that no day is skipped or doubled. The
// text tests change rt.values, from which the readers and writers take their format. Tests that
// need a known clock install their own time or date source and remove it at the end.
TEST_F(ExpressionTest, ImpossibleDatesAreRejected) {
  int32_t n;
  EXPECT_FALSE(tryDateFromYMD(90, 2, 30, &n));
  EXPECT_FALSE(tryDateFromYMD(91, 2, 29, &n));
  EXPECT_FALSE(tryDateFromYMD(0, 2, 29, &n));  // 00 is 1900, no leap year
  EXPECT_FALSE(tryDateFromYMD(90, 4, 31, &n));
  EXPECT_FALSE(tryDateFromYMD(90, 13, 1, &n));
  EXPECT_FALSE(tryDateFromYMD(90, 1, 0, &n));
  // All zeros is no calendar date but is accepted as the blank date, whose day number is 0.
  EXPECT_TRUE(tryDateFromYMD(0, 0, 0, &n));
  EXPECT_EQ(n, 0);
}

// Years divisible by 100 leap only when divisible by 400; a year below 100
// is read as 1900 + year before the test.
TEST_F(ExpressionTest, LeapYearsFollowTheGregorianRule) {
  // The rows with year 0 and 96 mean 1900 and 1996, so the first has no February 29 and the second
  // has one.
  struct Case {
    int year, month, day;
    bool valid;
  } cases[] = {
      {1900, 2, 28, true}, {1900, 2, 29, false}, {1900, 3, 1, true},   {0, 2, 29, false},
      {0, 2, 28, true},    {2000, 2, 29, true},  {2100, 2, 29, false}, {2100, 2, 28, true},
      {1600, 2, 29, true}, {1700, 2, 29, false}, {1800, 2, 29, false}, {2400, 2, 29, true},
      {2004, 2, 29, true}, {1999, 2, 29, false}, {96, 2, 29, true},    {2200, 2, 29, false},
  };
  for (const Case& c : cases) {
    int32_t n = -1;
    EXPECT_EQ(tryDateFromYMD(c.year, c.month, c.day, &n), c.valid)
        << c.year << "-" << c.month << "-" << c.day;
  }
  // The same two missing days in several spellings. "02/29/00" fails as well because its two-digit
  // year is 1900, not 2000.
  const char* texts[] = {"02/29/00", "02/29/1900", "02/29/2100", "19000229", "21000229"};
  for (const char* text : texts) {
    int32_t n = -1;
    EXPECT_FALSE(dateFromText(rt.values, text, &n)) << text;
  }
  int32_t n = -1;
  EXPECT_TRUE(dateFromText(rt.values, "20000229", &n));
  EXPECT_EQ(n, dateFromYMD(2000, 2, 29));
  // The expression function must report the failure as an error number instead of returning a
  // blank date.
  EXPECT_EQ(errorOf("CTOD('02/29/00')"), kErrInvalidDate);
  EXPECT_EQ(errorOf("CTOD('02/29/2000')"), 0);
}

// Index files keep day numbers as keys: the numbers from 1900-03-01 to
// 2100-02-28 are those of the earlier rule.
TEST_F(ExpressionTest, DayNumbersOfTheCenturyStayPut) {
  // The rows can be checked against each other: January 1 to July 4, 1990 is 181 + 3 = 184 days,
  // and 726667 - 726483 = 184.
  struct Case {
    int year, month, day;
    int32_t number;
  } cases[] = {
      {1900, 3, 1, 693670},  {1990, 1, 1, 726483}, {1990, 7, 4, 726667},
      {2000, 2, 29, 730194}, {2000, 3, 1, 730195}, {2100, 2, 28, 766718},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dateFromYMD(c.year, c.month, c.day), c.number)
        << c.year << "-" << c.month << "-" << c.day;
    // Packing year, month and day into one integer, such as 19900704, compares all three at once.
    CalendarDate back = dateToYMD(c.number);
    EXPECT_EQ(back.year * 10000 + back.month * 100 + back.day,
              c.year * 10000 + c.month * 100 + c.day);
  }
  // The week scratch SAMEWEEK compares keeps its earlier values.
  EXPECT_EQ(dateToYMD(dateFromYMD(1990, 3, 1)).week, 14);
  // The last day of 1990 and the first of 1991 share the value 57, so it is not a calendar week
  // number and does not restart with the year.
  EXPECT_EQ(dateToYMD(dateFromYMD(1990, 12, 31)).week, 57);
  EXPECT_EQ(dateToYMD(dateFromYMD(1991, 1, 1)).week, 57);
  EXPECT_EQ(dateToYMD(dateFromYMD(1991, 2, 28)).week, 13);
}

TEST_F(ExpressionTest, DayCountsAcrossCenturyFebruaries) {
  // The long spans count the leap days. 400 years give 400 * 365 + 97 = 146097. The years 1582 to
  // 2500 hold 919 * 365 + 223 = 335658 days, one more than the distance from the first to the
  // last.
  struct Case {
    int fromYear, fromMonth, fromDay, toYear, toMonth, toDay;
    int32_t days;
  } cases[] = {
      {1900, 2, 28, 1900, 3, 1, 1},     {1900, 1, 1, 1901, 1, 1, 365},
      {2100, 2, 28, 2100, 3, 1, 1},     {2100, 1, 1, 2101, 1, 1, 365},
      {2000, 2, 28, 2000, 3, 1, 2},     {2000, 1, 1, 2001, 1, 1, 366},
      {1600, 1, 1, 2000, 1, 1, 146097}, {1582, 1, 1, 2500, 12, 31, 335657},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(
        dateFromYMD(c.toYear, c.toMonth, c.toDay) - dateFromYMD(c.fromYear, c.fromMonth, c.fromDay),
        c.days)
        << c.fromYear << "-" << c.fromMonth << "-" << c.fromDay;
  }
  EXPECT_STREQ(evaluate("DTOS(CTOD('02/28/00') + 1)").text.c_str(), "19000301");
  EXPECT_STREQ(evaluate("DTOS(CTOD('02/28/2100') + 1)").text.c_str(), "21000301");
  EXPECT_DOUBLE_EQ(evaluate("CTOD('03/01/2100') - CTOD('02/28/2100')").value.numeric, 1);
}

// Every day from 1582 to 2500 (the century of the day numbers programs
// store included) gets the next day number, converts back to itself, and
// falls on the weekday after the day before.
TEST_F(ExpressionTest, WideRangeRoundTrips) {
  // Zero means that there is no day before yet. Neither day numbers in this range nor weekdays,
  // which run from 1 to 7, take that value.
  int32_t previous = 0;
  int previousWeekday = 0;
  for (int year = 1582; year <= 2500; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        int32_t n;
        // Every month is tried up to day 31 and the function itself drops the impossible days. A
        // real day dropped by mistake would show as a gap at the next one.
        if (!tryDateFromYMD(year, month, day, &n)) continue;
        if (previous) {
          ASSERT_EQ(n, previous + 1) << year << "-" << month << "-" << day;
        }
        previous = n;
        CalendarDate c = dateToYMD(n);
        ASSERT_EQ(c.year * 10000 + c.month * 100 + c.day, year * 10000 + month * 100 + day);
        const int weekday = dayOfWeek(year, month, day);
        if (previousWeekday) {
          // Weekday 7 is followed by 7 % 7 + 1 = 1, and 4 by 5.
          ASSERT_EQ(weekday, previousWeekday % 7 + 1) << year << "-" << month << "-" << day;
        }
        previousWeekday = weekday;
      }
    }
  }
  // The loop proves only that weekdays follow one another; these known days fix where the count
  // starts, with Sunday as 1.
  EXPECT_EQ(dayOfWeek(1900, 3, 1), 5);  // Thursday
  EXPECT_EQ(dayOfWeek(2100, 3, 1), 2);  // Monday
  EXPECT_EQ(dayOfWeek(1600, 1, 1), 7);  // Saturday
}

TEST_F(ExpressionTest, EveryFormatReadsBackWhatItWrites) {
  const int32_t day = dateFromYMD(1990, 7, 4);
  for (int format : {0, 1, 2, 3, 4, 5}) {
    for (int century : {0, 1}) {
      rt.values.dateFormat = static_cast<int16_t>(format);
      rt.values.century = static_cast<int16_t>(century);
      char text[kDateTextMax];
      dateToText(rt.values, day, text);
      int32_t back = -1;
      ASSERT_TRUE(dateFromText(rt.values, text, &back)) << text;
      EXPECT_EQ(back, day) << text;
      // The blank date must survive too: day number 0 is written as an empty pattern and read back
      // as 0, not refused.
      dateToText(rt.values, 0, text);
      ASSERT_TRUE(dateFromText(rt.values, text, &back)) << "'" << text << "'";
      EXPECT_EQ(back, 0);
    }
  }
}

TEST_F(ExpressionTest, TextKinds) {
  EXPECT_EQ(textKind(rt.values, "y"), kTypeLogical);
  EXPECT_EQ(textKind(rt.values, "F"), kTypeLogical);
  EXPECT_EQ(textKind(rt.values, "12/31/90"), kTypeDate);
  EXPECT_EQ(textKind(rt.values, "12A"), kTypeCharacter);
  EXPECT_EQ(textKind(rt.values, "12.5"), kTypeNumeric);
  // With day 32 the text is no date, yet it counts as a number and not as characters, unlike
  // "12A".
  EXPECT_EQ(textKind(rt.values, "12/32/90"), kTypeNumeric);
  // Under format 5 dots separate the parts of a date, so the kind of a text depends on the
  // settings.
  rt.values.dateFormat = 5;
  EXPECT_EQ(textKind(rt.values, "31.12.90"), kTypeDate);
}

TEST_F(ExpressionTest, TimeTextForms) {
  setTimeSourceForTesting([] { return TimeOfDay{13, 5, 9, 7}; });
  char text[32];
  // Slot 0 is a filler so that the index equals the format number. The last field of the fixed
  // time is hundredths: 9 seconds and 7 give "09.07".
  const char* expected[] = {nullptr,       "130509", "13:05:09",    "13050907",
                            "13:05:09.07", "13:05",  "01:05:09 PM", "01:05 PM"};
  for (int format = 1; format <= 7; ++format) {
    timeText(format, text);
    EXPECT_STREQ(text, expected[format]) << format;
  }
  // A format number above the known ones yields an empty text.
  timeText(8, text);
  EXPECT_STREQ(text, "");
  timeText(0, text);
  // Format 0 stores packed digits instead of readable text: hour 13 becomes the byte 0x13.
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x13u);
  EXPECT_DOUBLE_EQ(evaluate("SECONDS()").value.numeric, 13 * 3600 + 5 * 60 + 9.07);
  // Drops the fixed clock so that later tests do not inherit it.
  setTimeSourceForTesting(nullptr);
}

TEST_F(ExpressionTest, TodayComesFromTheDateSource) {
  setDateSourceForTesting([] { return CalendarDate{1990, 7, 4}; });
  EXPECT_EQ(evaluate("DTOS(DATE())").text, "19900704");
  setDateSourceForTesting(nullptr);
}

}  // namespace
}  // namespace quorix::test
