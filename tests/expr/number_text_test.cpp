// Number formatting: exact widths, halves away from zero, the asterisk rule
// and zero trimming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/number_text.h"
#include "core/value_settings.h"

namespace quorix {
namespace {

// Checks how numbers become text, at three levels: numberText with its exact width and fit flag,
// printFixed with its rounding, and trimZeros, which edits a finished text in place. The first two
// are driven by tables of values, and a helper wraps numberText so that each call also checks for
// writes past the end. Expected texts are compared blank for blank, because alignment is part of
// the result.
struct NumberCase {
  double x;
  int width;
  int decimals;
  const char* text;
  bool fits;
};

std::string format(double x, int width, int decimals, bool* fits) {
  // A guard after the buffer shows any write past width + 1.
  std::string out(kNumberWidthMax + 2, '#');
  const ValueSettings startUp;  // SET DECIMALS 2
  *fits = numberText(startUp, x, width, decimals, out.data(), true);
  // The text takes indexes 0 to width - 1 and its terminator index width, so the next one must be
  // untouched: for width 8 that is index 9. The clamp mirrors widths outside the range, such as 0
  // taken as 1.
  EXPECT_EQ(out[static_cast<size_t>(std::clamp(width, 1, kNumberWidthMax)) + 1], '#');
  // Going through c_str cuts the string at the terminator and drops the filler.
  return out.c_str();
}

class NumberTextCases : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextCases, ExactWidth) {
  const NumberCase& c = GetParam();
  bool fits = false;
  EXPECT_EQ(format(c.x, c.width, c.decimals, &fits), c.text);
  EXPECT_EQ(fits, c.fits);
}

// With -1 decimals the text starts at the left and is padded behind, and 0.125 gives 0.12 where 2
// explicit decimals give 0.13. Rounding comes before the fit check: 99.5 becomes 100, which needs
// three places and stars a width of 2.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberTextCases,
    ::testing::Values(
        NumberCase{3.14159, 8, 2, "    3.14", true}, NumberCase{1234.5, 8, 2, " 1234.50", true},
        NumberCase{12345, 3, 0, "***", false}, NumberCase{-1.5, 4, 1, "-1.5", true},
        NumberCase{-1.5, 3, 1, "***", false}, NumberCase{2.5, 6, -1, "2.50  ", true},
        NumberCase{0.125, 4, -1, "0.12", true}, NumberCase{1e30, 10, -1, "**********", false},
        // Huge values and long widths are formatted safely, then starred.
        NumberCase{1e308, 20, 2, "********************", false},
        NumberCase{-1e308, 17, 300, "*****************", false},
        NumberCase{std::numeric_limits<double>::max(), 12, 0, "************", false},
        NumberCase{1.0, 0, 0, "1", true},
        // Exact binary halves go away from zero.
        NumberCase{2.5, 3, 0, "  3", true}, NumberCase{-0.5, 4, 0, "  -1", true},
        NumberCase{0.125, 5, 2, " 0.13", true}, NumberCase{99.5, 2, 0, "**", false},
        // Infinities and NaN are never written as words.
        NumberCase{HUGE_VAL, 8, 2, "********", false}, NumberCase{-HUGE_VAL, 5, -1, "*****", false},
        NumberCase{std::nan(""), 17, 2, "*****************", false}));

TEST(NumberText, WidestWidthHoldsHugeNumbersOrStars) {
  bool fits = true;
  // 1e308 has 309 digits before the point, so with two decimals it needs 312 places, more than the
  // widest width.
  std::string text = format(1e308, 400, 2, &fits);
  EXPECT_FALSE(fits);
  EXPECT_EQ(text, std::string(kNumberWidthMax, '*'));
  // 1e200 needs 204 places and is padded to the full 255.
  text = format(1e200, 255, 2, &fits);
  EXPECT_TRUE(fits);
  EXPECT_EQ(text.size(), 255u);
}

struct FixedCase {
  double x;
  int width;
  int decimals;
  const char* text;
};

class PrintFixedCases : public ::testing::TestWithParam<FixedCase> {};

TEST_P(PrintFixedCases, HalvesAwayFromZeroOthersByBinaryValue) {
  const FixedCase& c = GetParam();
  char out[400];
  // A width of 0 means no padding. The returned length leaves out the terminator.
  const int length = printFixed(out, sizeof out, c.x, c.width, c.decimals);
  EXPECT_STREQ(out, c.text);
  EXPECT_EQ(length, static_cast<int>(std::strlen(c.text)));
}

// Only values that are exact halves in binary, such as 0.125, are ties. 2.345 is stored slightly
// above its decimal form and goes up, 2.675 slightly below and goes down.
INSTANTIATE_TEST_SUITE_P(
    Halves, PrintFixedCases,
    ::testing::Values(FixedCase{2.5, 0, 0, "3"}, FixedCase{3.5, 0, 0, "4"},
                      FixedCase{-2.5, 5, 0, "   -3"}, FixedCase{-0.5, 0, 0, "-1"},
                      FixedCase{0.5, 0, 0, "1"}, FixedCase{9.5, 0, 0, "10"},
                      FixedCase{-99.5, 0, 0, "-100"}, FixedCase{0.125, 0, 2, "0.13"},
                      FixedCase{10.125, 7, 2, "  10.13"}, FixedCase{0.375, 0, 2, "0.38"},
                      FixedCase{9.995, 0, 2, "9.99"},  // below the half in binary
                      FixedCase{0.0625, 0, 3, "0.063"}, FixedCase{1.5, 0, 3, "1.500"},
                      // A large half whose next double lies past the rounded value.
                      FixedCase{1125899906842624.25, 0, 1, "1125899906842624.3"},
                      FixedCase{2.345, 0, 2, "2.35"}, FixedCase{2.675, 0, 2, "2.67"},
                      FixedCase{1234.5678, 0, 3, "1234.568"}));

TEST(TrimZeros, BlanksTrailingZerosAndKeepsOneWhenSetDecimalsAsks) {
  ValueSettings values;  // SET DECIMALS 2
  char a[] = "   1.50";
  EXPECT_EQ(trimZeros(values, a, 7), 2);
  EXPECT_STREQ(a, "   1.50");
  char b[] = "   3.00";
  // When the whole fraction is zeros the point goes too, and the digits move right so the width
  // stays 7. The return value is the number of decimals left.
  EXPECT_EQ(trimZeros(values, b, 7), 0);
  EXPECT_STREQ(b, "      3");
  values.decimals = 3;
  char c[] = "  1.500";
  // With SET DECIMALS 3, 1.500 loses both zeros and one decimal remains.
  EXPECT_EQ(trimZeros(values, c, 7), 1);
  EXPECT_STREQ(c, "    1.5");
  char d[] = "  12345";
  // A width shorter than the text keeps its last characters: the rightmost three of 12345.
  EXPECT_EQ(trimZeros(values, d, 3), 0);
  EXPECT_STREQ(d, "345");
}

}  // namespace
}  // namespace quorix
