// The error numbers that compiling and evaluating expression text raise,
// each where its rule says.
#include <gtest/gtest.h>

#include "core/value_settings.h"
#include "tests/expr/expression_fixture.h"

namespace quorix::test {
namespace {

// Feeds short expression texts to the fixture's errorOf and checks which error number comes back.
// Two tables drive one parameterised test over a fixed set of variables, one per value type used.
// The same mistake can carry different numbers depending on whether the operands are literals,
// variables or function results, so many rows come in near pairs. Plain fixture tests at the end
// cover macros and the size and nesting limits, which need text built at run time.
struct ErrorCase {
  const char* text;
  int error;
};

class ExpressionErrors : public ExpressionTest, public ::testing::WithParamInterface<ErrorCase> {
 protected:
  void SetUp() override {
    // The base SetUp has to come first: it wires the runtime that the assignments below write to
    // and installs the hook that turns errors into exceptions.
    ExpressionTest::SetUp();
    setInteger("NUM", 1);
    setCharacter("TXT", "12");
    setLogical("FLAG", true);
    setDate("DAY1", 726667);
  }
};

TEST_P(ExpressionErrors, RaisesTheRuleNumber) {
  const ErrorCase& c = GetParam();
  // errorOf gives 0 for a text that evaluates, so a row that stops failing is reported too, with
  // its text in the message.
  EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

// Operand kinds decide the number: 1 < TXT raises 3 while NUM < TXT raises 111. The IIF row raises
// 76 although its condition picks the 1, so an argument that is not chosen must be valid as well.
INSTANTIATE_TEST_SUITE_P(
    Operators, ExpressionErrors,
    ::testing::Values(ErrorCase{"5 / 0", 1}, ErrorCase{"5.0 / 0", 1}, ErrorCase{"5.25 / 0", 1},
                      ErrorCase{"5.25 / 0.00", 1},
                      // Remainders by zero are errors, never a crash or NaN.
                      ErrorCase{"7 \\ 0", 1}, ErrorCase{"7.5 \\ 0.00", 1}, ErrorCase{"NOSUCH", 2},
                      ErrorCase{"TXT + 1", 3}, ErrorCase{"1 + DAY1", 3}, ErrorCase{"NUM * TXT", 3},
                      ErrorCase{"1 < TXT", 3}, ErrorCase{"NUM < TXT", 111},
                      ErrorCase{"{07/04/90} - TXT", 4}, ErrorCase{"{07/04/90} - FLAG", 4},
                      ErrorCase{"DAY1 - FLAG", 3}, ErrorCase{"DAY1 - TXT", 111},
                      ErrorCase{"DAY(NUM)", 4}, ErrorCase{"NUM + 'a'", 111},
                      ErrorCase{"UPPER(NUM)", 111}, ErrorCase{"NUM = FLAG", 76},
                      ErrorCase{"FLAG = FLAG", 76}, ErrorCase{"DAY1 > FLAG", 76},
                      ErrorCase{".T. AND 1", 104}, ErrorCase{"NUM .AND. .T.", 104},
                      ErrorCase{"NOT NUM", 104}, ErrorCase{"1.AND..T.", 104}, ErrorCase{"-FLAG", 3},
                      ErrorCase{"-'abc'", 3}, ErrorCase{"TONUM('a')", 99},
                      ErrorCase{"IIF(.T., 1, FLAG = FLAG)", 76},
                      ErrorCase{"SUBSTR('abcdef', 1, 2, 3)", 77}, ErrorCase{"CTOD('02/30/90')", 74},
                      ErrorCase{"CTOD('13/01/90')", 74}, ErrorCase{"CTOD('abc')", 74}));

// Order matters as well as type, as the two UPPER('a') sums show. An unclosed bracket text fails
// like an unclosed quote, with 115, while an unclosed date literal gives 74.
INSTANTIATE_TEST_SUITE_P(
    Compiler, ExpressionErrors,
    ::testing::Values(
        ErrorCase{"", 109}, ErrorCase{"   && only a comment", 109}, ErrorCase{"1 + 'a'", 113},
        ErrorCase{"'12' + 1", 113}, ErrorCase{"1 = .T.", 113}, ErrorCase{"'a' = {07/04/90}", 113},
        ErrorCase{"(1 + 2", 113}, ErrorCase{"1 (2)", 113}, ErrorCase{"UPPER(1 < 2)", 111},
        // A function result leaves an unknown state unknown: the operator is
        // chosen by the literal and fails when it runs.
        ErrorCase{"UPPER('a') + 1", 3}, ErrorCase{"1 + UPPER('a')", 113},
        ErrorCase{"SUB('abcd', 2)", 113}, ErrorCase{"NOSUCHFN(1)", 113},
        ErrorCase{"UPPER('a'", 106}, ErrorCase{"UPPER('a' 'b')", 106},
        ErrorCase{"UPPER('a', 'b')", 106}, ErrorCase{"DATE(1)", 106},
        // A call that leaves out a fixed argument does not compile.
        ErrorCase{"SUBSTR('abc')", 109}, ErrorCase{"SUBSTR('abc', )", 109}, ErrorCase{"STR()", 109},
        ErrorCase{"MIDSTR('a', 'b')", 109}, ErrorCase{"SUBSTR('abc'; 1)", 109},
        ErrorCase{"1 IN 2", 44}, ErrorCase{"{02/30/90}", 74}, ErrorCase{"{07/04/90", 74},
        ErrorCase{"1 +", 104}, ErrorCase{"NOT NOT .T.", 104}, ErrorCase{"*", 104},
        ErrorCase{"1 2", 104}, ErrorCase{"&1", 111}, ErrorCase{"'abc", 115},
        ErrorCase{"[abc", 115}));

TEST_F(ExpressionTest, MissingVariableInsideAMacroIsReported) {
  setCharacter("M", "NOSUCH + 1");
  // The name sits inside the macro's text, yet the number is the same 2 that a bare NOSUCH raises
  // in the table above.
  EXPECT_EQ(errorOf("&M"), 2);
}

TEST_F(ExpressionTest, CodeBufferOverflowRaises112) {
  std::string text = "1";
  // Many small items fill the buffer: 201 operands joined by 200 plus signs.
  for (int i = 0; i < 200; ++i) text += " + 1";
  EXPECT_EQ(errorOf(text), 112);
  // Few but long items fill it too: three literals of 200 characters make 600 characters of text
  // with only two operators.
  const std::string piece = "'" + std::string(200, 'a') + "'";
  const std::string longTexts = piece + " + " + piece + " + " + piece;
  EXPECT_EQ(errorOf(longTexts), 112);
}

TEST_F(ExpressionTest, SelfReferentialMacroStopsAtTheNestingLimit) {
  // The value names its own macro, so each expansion asks for another and only the limit ends the
  // chain.
  setCharacter("LOOP", "&LOOP");
  EXPECT_EQ(errorOf("&LOOP"), 112);
}

}  // namespace
}  // namespace quorix::test
