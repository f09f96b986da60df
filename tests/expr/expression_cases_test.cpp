// Expression texts evaluated through CompileAndRun: the value's type and its
// display text, under the settings each case names.
#include <gtest/gtest.h>

#include "core/value_settings.h"
#include "tests/expr/expression_fixture.h"

namespace quorix::test {
namespace {

// Runs one parameterized test over tables of expressions and compares the type and the display
// text of each result. A table row is a Case holding the expression, what is expected and a
// Settings value. The test copies those settings into the runtime with apply, evaluates the text
// and checks the outcome. A new case is therefore just another row. A row that names no settings
// runs under the defaults given here.
struct Settings {
  // With 0, = compares only as far as the right operand reaches: 'ABC' = 'AB' and 'ABC' = '' are
  // true, 'AB' = 'ABC' is false. With 1 the lengths must agree as well, and 'ABC' = 'AB' becomes
  // false.
  int exact = 0;
  // Affects the display of fractions, and not in the direction one might expect: 7 / 2 shows as
  // 3.50 under 2 and as 3.5 under 3. Whole results drop their fraction, so 3.00 shows as 3.
  int decimals = 2;
  // Chooses order and separator when a date is written: July 4, 1990 is 07/04/90 under 0, 04/07/90
  // under 1 and 04.07.90 under 5. Formats 10, 11 and 13 write four year digits even with century
  // 0. The DateFormats rows all start from '19900704', whose eight digits read the same whatever
  // the format.
  int dateFormat = 0;
  // Changes how many year digits are written, 07/04/90 against 07/04/1990, and not the date
  // itself. The blank date grows by two blanks as well. A two-digit year is read as 19xx, so
  // YEAR(CTOD('01/01/05')) is 1905.
  int century = 0;
  // No row changes this one; it is still applied, so each case runs with a known value.
  int fixedDecimals = 0;
};

// An aggregate, so that rows can be written as brace lists with the settings left out at the end.
struct Case {
  const char* text;
  // Tells Integer from Numeric, which the display often cannot: 5.0 is Integer and 5.00 is
  // Numeric, and both show as 5. Literals change over at 32000, but results stay Integer up to the
  // 16-bit limit: 31999 + 768 = 32767 is Integer and 31999 + 769 = 32768 is Numeric.
  const char* type;
  // Trailing blanks stay and count, as in "2.50 " for STR(2.5, 5, -1). A number too wide for its
  // field is shown as asterisks, so STR(12345, 3) gives three of them.
  const char* display;  // leading blanks removed
  Settings settings = {};
};

// Assigns all five fields, including those a case leaves at their default, so nothing set earlier
// in rt.values can leak into the result. The casts are needed because the runtime keeps these
// settings as 16-bit integers.
void apply(ValueSettings& values, const Settings& s) {
  values.exact = static_cast<int16_t>(s.exact);
  values.decimals = static_cast<int16_t>(s.decimals);
  values.dateFormat = static_cast<int16_t>(s.dateFormat);
  values.century = static_cast<int16_t>(s.century);
  values.fixedDecimals = static_cast<int16_t>(s.fixedDecimals);
}

// Naming one field leaves the others at their defaults, so a row using this constant differs from
// a plain row in the comparison rule alone.
constexpr Settings kExact{.exact = 1};
// Paired with rows of the same text under the default, so that the setting is the only difference:
// 1.50 shows as 1.50 there and as 1.5 here.
constexpr Settings kDecimals3{.decimals = 3};
// Also reaches the spelled-out forms: DMY gives "4 July 1990" in place of "4 July 90".
constexpr Settings kCentury{.century = 1};
// Shows that the format matters for reading too. '04.07.1990' is taken as day, month, year here,
// while '90.07.04' under the default format is taken as year, month, day. Text with dashes,
// '04-07-90', is July 4 under both.
constexpr Settings kGerman{.dateFormat = 5};
// Used for the blank date, whose pattern takes its separators from the format: blanks around two
// dashes instead of two slashes.
constexpr Settings kItalian{.dateFormat = 4};

// Joins the fixture, which supplies rt and evaluate, with the parameter interface, which supplies
// GetParam. Each row becomes a test of its own with a new fixture object.
class ExpressionCases : public ExpressionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ExpressionCases, TypeAndDisplay) {
  const Case& c = GetParam();
  // Must come before evaluate, since the settings decide comparisons and date reading during the
  // run as well as the display text afterwards.
  apply(rt.values, c.settings);
  // Rows that call DATE() or TIME() expect only a length, a separator or a relation, such as
  // DATE() - DAY(DATE()) + 1 <= DATE(), so their outcome does not depend on when they run.
  Outcome o = evaluate(c.text);
  // Stops this row at an error, because type and text say nothing useful then. The other rows
  // still run.
  ASSERT_EQ(o.error, 0) << c.text;
  // An expression must leave exactly one value. A depth above 1 would mean that operands or
  // arguments were left behind, even if the value on top is right.
  EXPECT_EQ(o.depth, 1) << c.text;
  EXPECT_EQ(o.type, c.type) << c.text;
  // Since leading blanks are gone, padding needs rows of its own. The blank date shows as "/  /
  // ", so another row checks that its length is 8; STR(3.14159, 8, 2) shows as 3.14 and is
  // measured the same way. The length limit is covered likewise: 200 + 200 characters are cut to
  // 255, and the last three are still 'bbb', so the front is what is kept.
  EXPECT_EQ(o.text, c.display) << c.text;
}

// Comparison under SET EXACT, the substring test and concatenation.
INSTANTIATE_TEST_SUITE_P(
    Strings, ExpressionCases,
    ::testing::Values(
        Case{"'ABC' = 'AB'", "Logical", ".T."}, Case{"'AB' = 'ABC'", "Logical", ".F."},
        Case{"'ABC' = ''", "Logical", ".T."}, Case{"'ABC' <> 'AB'", "Logical", ".F."},
        Case{"'ABC' = 'AB'", "Logical", ".F.", kExact},
        Case{"'AB' = 'AB'", "Logical", ".T.", kExact},
        Case{"'AB' # 'ABC'", "Logical", ".T.", kExact},
        Case{"'AB' < 'ABC'", "Logical", ".T.", kExact},
        Case{"'ABC' < 'AB'", "Logical", ".F.", kExact},
        Case{"'ABC' > 'AB'", "Logical", ".T.", kExact}, Case{"'abc' > 'ABC'", "Logical", ".T."},
        Case{"chr(233) > 'z'", "Logical", ".T."}, Case{"'' $ 'abc'", "Logical", ".F."},
        Case{"'bc' $ 'abc'", "Logical", ".T."}, Case{"'abc' $ 'bc'", "Logical", ".F."},
        Case{"'ab' $ 'aab'", "Logical", ".T."}, Case{"'AB  ' - 'CD'", "Character", "ABCD"},
        Case{"'AB  ' + 'CD'", "Character", "AB  CD"},
        Case{"LEN(REPLICATE('a', 200) + REPLICATE('b', 200))", "Integer", "255"},
        Case{"RIGHT(REPLICATE('a', 200) + REPLICATE('b', 200), 3)", "Character", "bbb"},
        Case{"SUBSTR(REPLICATE('a', 200) + 'bc', 200, 2)", "Character", "ab"},
        Case{"LEN(REPLICATE('a', 200) + ' ' - 'x')", "Integer", "201"},
        Case{"[br] + \"ack\" + 'et'", "Character", "bracket"}));

// Integer and double arithmetic, precedence and literals.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ExpressionCases,
    ::testing::Values(
        Case{"6 / 3", "Integer", "2"}, Case{"7 / 2", "Numeric", "3.50"},
        Case{"7 / 2", "Numeric", "3.5", kDecimals3}, Case{"177 * 177", "Integer", "31329"},
        Case{"200 * 100", "Integer", "20000"}, Case{"200 * 200", "Numeric", "40000"},
        Case{"-200 * 200", "Numeric", "-40000"}, Case{"2 ^ 3", "Numeric", "8"},
        Case{"2 ^ 3 ^ 2", "Numeric", "512"}, Case{"-2 ^ 2", "Numeric", "4"},
        Case{"-7 \\ 3", "Integer", "-1"}, Case{"7 \\ 2", "Integer", "1"},
        Case{"7.5 \\ 2", "Numeric", "1.50"}, Case{"1 + 2 * 3", "Integer", "7"},
        Case{"(1 + 2) * 3", "Integer", "9"}, Case{"10 - 4 - 3", "Integer", "3"},
        Case{"2 * 3 ^ 2", "Numeric", "18"}, Case{"-'12'", "Numeric", "-12"},
        Case{"5.0", "Integer", "5"}, Case{"5.00", "Numeric", "5"}, Case{"0.0", "Numeric", "0"},
        Case{"500.0", "Numeric", "500"}, Case{"31999", "Integer", "31999"},
        Case{"32000", "Numeric", "32000"}, Case{"-31999", "Integer", "-31999"},
        Case{"-32000", "Numeric", "-32000"}, Case{"2.5 * 2", "Numeric", "5"},
        Case{".5 + .25", "Numeric", "0.75"}, Case{"1.5 * 1.5 + 0.01", "Numeric", "2.26"},
        // Integer results beyond 16 bits stay exact.
        Case{"30000 + 30000 - 1", "Numeric", "59999"}, Case{"31999 + 768", "Integer", "32767"},
        Case{"31999 + 769", "Numeric", "32768"}, Case{"-31999 - 769", "Integer", "-32768"},
        Case{"-31999 - 770", "Numeric", "-32769"},
        Case{"-31000 - 1000 - 1000", "Numeric", "-33000"},
        Case{"31999 + 769 - 769", "Numeric", "31999"}));

// Logical operators: AND and OR share one level, left to right.
INSTANTIATE_TEST_SUITE_P(Logic, ExpressionCases,
                         ::testing::Values(Case{".T. .OR. .F. .AND. .F.", "Logical", ".F."},
                                           Case{".T. OR .F. AND .F.", "Logical", ".F."},
                                           Case{".F. .AND. .F. .OR. .T.", "Logical", ".T."},
                                           Case{"NOT 1 = 2", "Logical", ".T."},
                                           Case{".NOT. .y.", "Logical", ".F."},
                                           Case{"1 < 2 .AND. 'a' < 'b'", "Logical", ".T."}));

// Display text of numbers.
INSTANTIATE_TEST_SUITE_P(
    Display, ExpressionCases,
    ::testing::Values(Case{"2 / 3", "Numeric", "0.67"}, Case{"1.50", "Numeric", "1.50"},
                      Case{"1.50", "Numeric", "1.5", kDecimals3}, Case{"3.00", "Numeric", "3"},
                      Case{"1234.5", "Numeric", "1234.50"}, Case{"1234.5 * 2", "Numeric", "2469"},
                      Case{"12345678901234567.0", "Numeric", "*****************"}));

// Dates: literals, arithmetic, formats and the date functions.
INSTANTIATE_TEST_SUITE_P(
    Dates, ExpressionCases,
    ::testing::Values(
        Case{"{07/04/90}", "Date", "07/04/90"}, Case{"{07/04/90}", "Date", "07/04/1990", kCentury},
        Case{"CTOD('07/04/90') + 1.9", "Date", "07/05/90"},
        Case{"{07/04/90} - 5", "Date", "06/29/90"},
        Case{"{07/04/90} - {07/10/90}", "Numeric", "-6"},
        Case{"{07/10/90} - {07/04/90}", "Numeric", "6"},
        Case{"{07/04/90} - 1 < {07/04/90}", "Logical", ".T."},
        Case{"TONUM(CTOD('07/04/90'))", "Numeric", "726667"},
        // 1900 has no February 29: its first two months come one number later
        // than under the every-fourth-year rule, March 1 on keeps its number.
        Case{"TONUM(CTOD('01/01/00'))", "Numeric", "693611"},
        Case{"TONUM(CTOD('03/01/00'))", "Numeric", "693670"},
        Case{"TONUM(CTOD('01/01/90'))", "Numeric", "726483"},
        Case{"DTOC(CTOD('07/04/90'))", "Character", "07/04/90"},
        Case{"DTOC(CTOD('07/04/90'))", "Character", "07/04/1990", kCentury},
        Case{"DTOS(CTOD('04.07.1990'))", "Character", "19900704", kGerman},
        Case{"DTOS(CTOD('90.07.04'))", "Character", "19900704"},
        Case{"DTOS(CTOD('04-07-90'))", "Character", "19900704"},
        Case{"DTOS(CTOD('04-07-90'))", "Character", "19900704", kGerman},
        Case{"DTOS(CTOD('04-07-90'))", "Character", "19900704", Settings{.dateFormat = 2}},
        Case{"DTOS(CTOD('19900704'))", "Character", "19900704"},
        Case{"DTOS(CTOD('02/29/2000'))", "Character", "20000229"},
        Case{"DTOC(CTOD('  /  /  '))", "Character", "/  /  "},
        Case{"LEN(DTOC(CTOD('  /  /  ')))", "Integer", "8"},
        Case{"DTOC(CTOD('  -  -  ')) = '  -  -  '", "Logical", ".T.", kItalian},
        Case{"DTOC(CTOD('  /  /  ')) = '  /  /    '", "Logical", ".T.", kCentury},
        Case{"EMPTY(CTOD('  /  /  '))", "Logical", ".T."},
        Case{"EMPTY(CTOD(''))", "Logical", ".T."}, Case{"TONUM(CTOD(''))", "Numeric", "0"},
        Case{"DTOC(CTOD('')) = '  /  /  '", "Logical", ".T."},
        Case{"DOW(CTOD('07/04/90'))", "Integer", "4"},
        Case{"DOW(CTOD('03/01/2000'))", "Integer", "4"},
        Case{"DOW(CTOD('01/01/2000'))", "Integer", "7"},
        Case{"CDOW(CTOD('07/04/90'))", "Character", "Wednesday"},
        Case{"CMONTH(CTOD('07/04/90'))", "Character", "July"},
        Case{"YEAR(CTOD('01/01/05'))", "Integer", "1905"},
        Case{"MONTH(CTOD('07/04/90')) * 100 + DAY(CTOD('07/04/90'))", "Integer", "704"},
        Case{"SAMEMONTH(CTOD('01/05/90'), CTOD('01/20/91'))", "Logical", ".T."},
        Case{"SAMEWEEK(CTOD('01/05/90'), CTOD('01/20/90'))", "Logical", ".F."},
        Case{"WOY(CTOD('01/01/90'), CTOD('01/21/90'))", "Integer", "2"},
        Case{"DMY(CTOD('07/04/90'))", "Character", "4 July 90"},
        Case{"DMY(CTOD('07/04/90'))", "Character", "4 July 1990", kCentury},
        Case{"MDY(CTOD('07/04/90'))", "Character", "July 4, 90"},
        Case{"DATE() - DAY(DATE()) + 1 <= DATE()", "Logical", ".T."},
        Case{"IIFD(.F., DATE(), {07/04/90})", "Date", "07/04/90"},
        Case{"LONGYEAR(.T.)", "Logical", ".F."},
        Case{"TSTRING(45000, 1)", "Character", "12:30:00 PM"},
        Case{"TSTRING(3600, 1)", "Character", "01:00:00 AM"},
        Case{"TSTRING(0, 1)", "Character", "12:00:00 AM"},
        Case{"TSTRING(90061, 0)", "Character", "01:01:01"},
        Case{"TIMETOSEC('23:59:59')", "Numeric", "86399"},
        Case{"TIMETOSEC('1:30 PM')", "Numeric", "48600"},
        Case{"TIMETOSEC('12:00 PM')", "Numeric", "86400"}, Case{"DAYS(172800)", "Numeric", "2"},
        Case{"LEN(TIME(5))", "Integer", "5"}, Case{"SUBSTR(TIME(5), 3, 1)", "Character", ":"},
        Case{"LEN(TIME())", "Integer", "8"}, Case{"TIME(9)", "Character", ""}));

// Date formats that only the setting number selects.
INSTANTIATE_TEST_SUITE_P(
    DateFormats, ExpressionCases,
    ::testing::Values(
        Case{"DTOC(CTOD('19900704'))", "Character", "04/07/90", Settings{.dateFormat = 1}},
        Case{"DTOC(CTOD('19900704'))", "Character", "90/07/04", Settings{.dateFormat = 2}},
        Case{"DTOC(CTOD('19900704'))", "Character", "1990/07/04",
             Settings{.dateFormat = 2, .century = 1}},
        Case{"DTOC(CTOD('19900704'))", "Character", "90.07.04", Settings{.dateFormat = 3}},
        Case{"DTOC(CTOD('19900704'))", "Character", "04-07-90", Settings{.dateFormat = 4}},
        Case{"DTOC(CTOD('19900704'))", "Character", "04.07.90", Settings{.dateFormat = 5}},
        Case{"DTOC(CTOD('19900704'))", "Character", "900704", Settings{.dateFormat = 7}},
        Case{"DTOC(CTOD('19900704'))", "Character", "070490", Settings{.dateFormat = 8}},
        Case{"DTOC(CTOD('19900704'))", "Character", "07-04-90", Settings{.dateFormat = 9}},
        Case{"DTOC(CTOD('19900704'))", "Character", "JUL 4, 1990", Settings{.dateFormat = 10}},
        Case{"DTOC(CTOD('19900704'))", "Character", "July 4, 1990", Settings{.dateFormat = 11}},
        Case{"DTOC(CTOD('19900704'))", "Character", "04 JUL 90", Settings{.dateFormat = 12}},
        Case{"DTOC(CTOD('19900704'))", "Character", "04 JUL 1990", Settings{.dateFormat = 13}}));

// Function calls: abbreviations, optional arguments and text functions.
INSTANTIATE_TEST_SUITE_P(
    Functions, ExpressionCases,
    ::testing::Values(
        Case{"SUBS('abcd', 2)", "Character", "bcd"}, Case{"subs ('abcd', 2)", "Character", "bcd"},
        Case{"SUBSTR('abcdef', 3)", "Character", "cdef"},
        Case{"SUBSTR('abcdef', 3, 2)", "Character", "cd"},
        Case{"SUBSTR('abcdef', 3, 0)", "Character", "cdef"},
        Case{"SUBSTR('abcdef', 9)", "Character", ""},
        Case{"STR(3.14159, 8, 2)", "Character", "3.14"},
        Case{"LEN(STR(3.14159, 8, 2))", "Integer", "8"}, Case{"STR(12345, 3)", "Character", "***"},
        Case{"STR(0, 5, 2)", "Character", "0"}, Case{"LEN(STR(0, 5, 2))", "Integer", "5"},
        Case{"LEN(STR(7))", "Integer", "16"}, Case{"STR(2.5, 5, -1)", "Character", "2.50 "},
        Case{"VAL(' 12.5abc')", "Numeric", "12.50"}, Case{"VAL('abc')", "Numeric", "0"},
        Case{"UPPER('abc') + LOWER('DEF')", "Character", "ABCdef"},
        Case{"TRIM('ab  ') + '|'", "Character", "ab|"},
        Case{"LTRIM('  ab') + '|'", "Character", "ab|"},
        Case{"ALLTRIM('  ab  ') + '|'", "Character", "ab|"},
        Case{"LEFT('abc', 0) + '|'", "Character", "|"}, Case{"LEFT('abc', 5)", "Character", "abc"},
        Case{"LEN(SPACE(254))", "Integer", "0"}, Case{"RAT('bc', 'abcabc')", "Integer", "5"},
        Case{"RAT('aa', 'aaaa')", "Integer", "3"}, Case{"RAT('x', 'abc')", "Integer", "0"},
        Case{"AT('', 'abc')", "Integer", "0"}, Case{"REPLICATE('ab', 3)", "Character", "ababab"},
        Case{"REPLICATE('ab', 0) + REPLICATE('x', 0) + '|'", "Character", "|"},
        Case{"ASC(CHR(233))", "Integer", "-23"}, Case{"ASC(CHR(-23))", "Integer", "-23"},
        Case{"IIF(1 < 2, 'yes', 'no')", "Character", "yes"},
        Case{"IIF(.F., 1, 2.5)", "Numeric", "2.50"},
        Case{"TYPE(1) + TYPE('a') + TYPE(.T.) + TYPE({07/04/90})", "Character", "NCLD"},
        Case{"EMPTY('  .  .  ') .AND. EMPTY(0) .AND. EMPTY(.F.)", "Logical", ".T."},
        Case{"TOSTRING(5) = '                5'", "Logical", ".T."}));

}  // namespace
}  // namespace quorix::test
