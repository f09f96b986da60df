// Day numbers and the calendar: every valid date converts to consecutive
// day numbers and back, and the text forms read back to the same day.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/value_settings.h"
#include "tests/expr/expression_fixture.h"
#include "vm/text_kind.h"

namespace quorix::test {
namespace {

TEST_F(ExpressionTest, DayNumbersAreConsecutiveAndRoundTrip) {
  int32_t previous = 0;
  for (int year = 1900; year <= 2100; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        int32_t n;
        if (!tryDateFromYMD(year, month, day, &n)) continue;
        if (previous) {
          ASSERT_EQ(n, previous + 1) << year << "-" << month << "-" << day;
        }
        previous = n;
        CalendarDate c = dateToYMD(n);
        ASSERT_EQ(c.year, year);
        ASSERT_EQ(c.month, month);
        ASSERT_EQ(c.day, day);
      }
    }
  }
}

TEST_F(ExpressionTest, ImpossibleDatesAreRejected) {
  int32_t n;
  EXPECT_FALSE(tryDateFromYMD(90, 2, 30, &n));
  EXPECT_FALSE(tryDateFromYMD(91, 2, 29, &n));
  EXPECT_TRUE(tryDateFromYMD(0, 2, 29, &n));  // every fourth year leaps
  EXPECT_FALSE(tryDateFromYMD(90, 4, 31, &n));
  EXPECT_FALSE(tryDateFromYMD(90, 13, 1, &n));
  EXPECT_FALSE(tryDateFromYMD(90, 1, 0, &n));
  EXPECT_TRUE(tryDateFromYMD(0, 0, 0, &n));
  EXPECT_EQ(n, 0);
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
  EXPECT_EQ(textKind(rt.values, "12/32/90"), kTypeNumeric);
  rt.values.dateFormat = 5;
  EXPECT_EQ(textKind(rt.values, "31.12.90"), kTypeDate);
}

TEST_F(ExpressionTest, TimeTextForms) {
  setTimeSourceForTesting([] { return TimeOfDay{13, 5, 9, 7}; });
  char text[32];
  const char* expected[] = {nullptr,       "130509", "13:05:09",    "13050907",
                            "13:05:09.07", "13:05",  "01:05:09 PM", "01:05 PM"};
  for (int format = 1; format <= 7; ++format) {
    timeText(format, text);
    EXPECT_STREQ(text, expected[format]) << format;
  }
  timeText(8, text);
  EXPECT_STREQ(text, "");
  timeText(0, text);
  EXPECT_EQ(static_cast<unsigned char>(text[0]), 0x13u);
  EXPECT_DOUBLE_EQ(evaluate("SECONDS()").value.numeric, 13 * 3600 + 5 * 60 + 9.07);
  setTimeSourceForTesting(nullptr);
}

TEST_F(ExpressionTest, TodayComesFromTheDateSource) {
  setDateSourceForTesting([] { return CalendarDate{1990, 7, 4}; });
  EXPECT_EQ(evaluate("DTOS(DATE())").text, "19900704");
  setDateSourceForTesting(nullptr);
}

}  // namespace
}  // namespace quorix::test
