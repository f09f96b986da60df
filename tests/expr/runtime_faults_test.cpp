// Faults of the original design that this runtime mends, each shown where
// it used to bite: string results overwritten by later temporaries, nested
// macros sharing one code buffer, and long run-time names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/value_settings.h"
#include "language/item_codes.h"
#include "tests/expr/expression_fixture.h"
#include "vm/dispatcher.h"
#include "vm/evaluate_block.h"
#include "vm/statement_registers.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"

namespace quorix::test {
namespace {

// Exercises the evaluator where values, code and names outlive one step: texts waiting on the
// stack, macros within macros, and blocks run inside a statement. Some tests evaluate expression
// text through the fixture. Others hand EvaluateBlock raw words, which reaches malformed blocks
// and bad branch targets directly. They then check the stack and the dispatcher's saved position
// as well as the value. The last tests cover Expression variables, display widths, integer
// overflow and array elements.
TEST_F(ExpressionTest, StringsOnTheStackSurviveManyLaterTemporaries) {
  // The macro takes far more temporaries than the ring of five would hold
  // while 'Total: ' waits on the stack.
  std::string many = "UPPER('a')";
  // M yields one A followed by eighteen Bs, so its first three characters are ABB.
  for (int i = 0; i < 18; ++i) many += " + UPPER('b')";
  setCharacter("M", many.c_str());
  Outcome o = evaluate("'Total: ' + SUBSTR(&M, 1, 3)");
  EXPECT_EQ(o.text, "Total: ABB");
}

TEST_F(ExpressionTest, RightNestedResultsAllStayValid) {
  // Every UPPER result stays on the stack until the innermost is done.
  std::string text, close;
  // Twelve letters open twelve nested brackets, so no addition can run before the '!' is reached.
  for (char c = 'a'; c <= 'l'; ++c) {
    text += std::string("UPPER('") + c + "') + (";
    close += ")";
  }
  text += "'!'" + close;
  EXPECT_EQ(evaluate(text).text, "ABCDEFGHIJKL!");
}

TEST_F(ExpressionTest, FunctionArgumentsSurviveEachOther) {
  // The unchosen argument makes temporaries of its own, X and Y, which must not disturb the chosen
  // text.
  Outcome o = evaluate("IIF(.T., UPPER('left') + LOWER('MID'), UPPER('x') + UPPER('y'))");
  EXPECT_EQ(o.text, "LEFTmid");
}

TEST_F(ExpressionTest, MacroInsideMacroKeepsTheOuterCode) {
  setCharacter("INNER", "'x' + 'y'");
  setCharacter("OUTER", "'<' + &INNER + '|' + &INNER + '>'");
  // INNER is expanded twice, so OUTER's code has to continue correctly after each return.
  EXPECT_EQ(evaluate("&OUTER + '.'").text, "<xy|xy>.");
  setCharacter("DEEP", "1 + &OUTERN");
  setCharacter("OUTERN", "2 * &INNERN");
  setCharacter("INNERN", "3 + 4");
  // Each macro counts as one value, not as pasted text: 3 + 4 is 7, 2 * 7 is 14, 1 + 14 is 15,
  // times 10 is 150. Pasting the texts together would give 47.
  EXPECT_EQ(evaluate("&DEEP * 10").text, "150");
}

TEST_F(ExpressionTest, MacroPiecesJoinAroundNames) {
  setCharacter("X", "1");
  setInteger("ABC1DEF", 42);
  // The period ends the macro name X, so the pieces join to ABC1DEF.
  EXPECT_EQ(evaluate("ABC&X.DEF").text, "42");
  setCharacter("MYVAR", "1 + 2");
  EXPECT_EQ(evaluate("&MYVAR").text, "3");
  // Two ampersands start a comment, not a macro.
  EXPECT_EQ(evaluate("1 + 2 && note").text, "3");
  setCharacter("COND", "X = '1'");
  EXPECT_EQ(evaluate("&COND .AND. .T.").text, ".T.");
}

TEST_F(ExpressionTest, FunctionNamesWithoutParenthesisAreVariables) {
  setCharacter("LEN", "xyz");
  // The parenthesis decides: the first LEN is the variable, the second the function.
  EXPECT_EQ(errorOf("LEN + LEN('ab')"), 3);  // 'xyz' + 2
  EXPECT_EQ(evaluate("LEN + 'a'").text, "xyza");
  EXPECT_EQ(evaluate("@LEN").text, "xyz");
}

// Runs raw item words as a block: [10][n][items][-2].
Outcome runItems(Runtime& rt, std::initializer_list<int16_t> items) {
  // The count word covers the items and the end word, hence the + 1.
  std::vector<int16_t> block = {10, static_cast<int16_t>(items.size() + 1)};
  block.insert(block.end(), items);
  block.push_back(kEndWord);
  Outcome o;
  try {
    // The stack is not reset before the run, so a test that calls this repeatedly must clear
    // leftovers itself.
    EvaluateBlock(rt, block.data());
    o.depth = rt.stack.depth();
    if (o.depth) o.value = peekEntry(rt.stack);
  } catch (const ExpressionError& e) {
    o.error = e.number;
  }
  return o;
}

std::vector<int16_t> inlineText(const char* s) {
  // Rounds up to whole words with at least one zero byte at the end: 5 characters take 3 words, 26
  // take 14.
  std::vector<int16_t> words((std::strlen(s) + 2) / 2, 0);
  std::memcpy(words.data(), s, std::strlen(s));
  return words;
}

TEST_F(ExpressionTest, RunTimeNamesAreCutSafely) {
  // A plain name keeps 11 characters. With an alias, the part after the arrow is cut to 11 by
  // itself.
  for (const auto& [text, kept] :
       {std::pair<const char*, const char*>{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJK"},
        {"SHORT", "SHORT"},
        {"CUSTOMERS->LASTNAMES", "CUSTOMERS->LASTNAMES"},
        {"CUSTOMERS->LASTNAMEXXXXXXXXX", "CUSTOMERS->LASTNAMEXXX"}}) {
    std::vector<int16_t> block = {10, 0, kOpText};
    auto words = inlineText(text);
    block.insert(block.end(), words.begin(), words.end());
    block.push_back(kOpToName);
    block.push_back(kEndWord);
    // Filled in last, once the length is known. The two header words are not counted.
    block[1] = static_cast<int16_t>(block.size() - 2);
    rt.stack.reset();
    EvaluateBlock(rt, block.data());
    ASSERT_EQ(rt.stack.depth(), 1);
    EXPECT_EQ(peekEntry(rt.stack).type, kTypeVarName);
    EXPECT_STREQ(peekEntry(rt.stack).text, kept);
  }
}

TEST_F(ExpressionTest, MalformedBlocksAndItemsRaise44) {
  EXPECT_EQ(runItems(rt, {kOpInt}).error, 44);  // operand missing
  EXPECT_EQ(runItems(rt, {11}).error, 44);
  EXPECT_EQ(runItems(rt, {20}).error, 44);
  EXPECT_EQ(runItems(rt, {kOpCall, 999}).error, 44);
  EXPECT_EQ(runItems(rt, {kOpNum, 0}).error, 44);       // no constant pool
  EXPECT_EQ(runItems(rt, {kOpBlock, 5, 1}).error, 44);  // runs past the block
  // The first word must be 10.
  const int16_t bad[] = {11, 1, kEndWord};
  try {
    EvaluateBlock(rt, bad);
    // Without this the test would pass silently if no error were raised.
    ADD_FAILURE();
  } catch (const ExpressionError& e) {
    EXPECT_EQ(e.number, 44);
  }
  // The count of 2 is right for the operand, but no end word follows.
  const int16_t noEnd[] = {10, 2, kOpInt, 1};
  try {
    EvaluateBlock(rt, noEnd);
    ADD_FAILURE();
  } catch (const ExpressionError& e) {
    EXPECT_EQ(e.number, 44);
  }
}

TEST_F(ExpressionTest, BranchesCheckTheirValueAndTarget) {
  int16_t code[8] = {};
  rt.dispatch.codeBase = code;
  // Eight words form the statement area, so target 3 lies inside it and targets 9 and 100 do not.
  rt.dispatch.codeEnd = code + 8;
  EXPECT_EQ(runItems(rt, {kOpInt, 3, kOpLogic, 0, kOpJumpFalse}).error, 0);
  EXPECT_EQ(rt.dispatch.ip, nullptr);  // the block's caller keeps its own position
  // The target is pushed first and the condition on top of it. An integer condition is accepted
  // like a logical one, but a text raises 96.
  EXPECT_EQ(runItems(rt, {kOpInt, 3, kOpInt, 1, kOpJumpFalse}).error, 0);
  rt.stack.reset();
  EXPECT_EQ(runItems(rt, {kOpInt, 3, kOpText, 'x', kOpJumpFalse}).error, 96);
  rt.stack.reset();
  EXPECT_EQ(runItems(rt, {kOpInt, 9, kOpLogic, 0, kOpJumpFalse}).error,
            44);  // outside the statement area
  rt.stack.reset();
  EXPECT_EQ(runItems(rt, {kOpInt, 100, kOpJump}).error, 44);
  // The code array is local to this test, so the runtime must not keep pointers to it into
  // TearDown.
  rt.dispatch.codeBase = rt.dispatch.codeEnd = nullptr;
}

TEST_F(ExpressionTest, EvaluateBlockRestoresTheOuterStatement) {
  const int16_t statement[] = {6, 0, 0, 0, 0, kEndWord};
  rt.dispatch.statementStart = statement;
  rt.dispatch.statementEnd = statement + 6;
  // The position is one past the last word, as if the statement had been read completely.
  rt.dispatch.ip = statement + 6;
  rt.regs.option1 = 7;
  rt.regs.option2 = 8;
  // The block carries an option item of its own, so finding 7 in option1 afterwards shows that the
  // caller's register came back.
  const int16_t block[] = {10, 5, kOpOption1, 1, kOpInt, 4, kEndWord};
  StackEntry result{};
  EvaluateBlock(rt, block, &result);
  EXPECT_EQ(result.type, kTypeInteger);
  EXPECT_EQ(result.integer, 4);
  EXPECT_EQ(rt.dispatch.statementStart, statement);
  EXPECT_EQ(rt.dispatch.statementEnd, statement + 6);
  EXPECT_EQ(rt.dispatch.ip, statement + 6);
  EXPECT_FALSE(rt.dispatch.singleExpression);
  EXPECT_EQ(rt.dispatch.resumeStart, nullptr);
  EXPECT_EQ(rt.regs.option1, 7);
  EXPECT_EQ(rt.regs.option2, 8);

  // An error inside leaves the resume pair naming the outer statement for
  // the recovery point, and everything else restored.
  const int16_t failing[] = {10, 4, kOpInt, 1, 11, kEndWord};
  try {
    EvaluateBlock(rt, failing);
    ADD_FAILURE();
  } catch (const ExpressionError& e) {
    EXPECT_EQ(e.number, 44);
  }
  EXPECT_EQ(rt.dispatch.resumeStart, statement);
  EXPECT_EQ(rt.dispatch.resumeIp, statement + 6);
  EXPECT_EQ(rt.dispatch.statementEnd, statement + 6);
  EXPECT_FALSE(rt.dispatch.singleExpression);
  EXPECT_EQ(rt.regs.option1, 7);
}

TEST_F(ExpressionTest, BlockResultMustLeaveTheStackBalanced) {
  // Both integers are valid items, but a caller that asks for a result gets exactly one value, so
  // the extra one raises 44.
  const int16_t two[] = {10, 5, kOpInt, 1, kOpInt, 2, kEndWord};
  StackEntry result{};
  try {
    EvaluateBlock(rt, two, &result);
    ADD_FAILURE();
  } catch (const ExpressionError& e) {
    EXPECT_EQ(e.number, 44);
  }
}

TEST_F(ExpressionTest, ExpressionVariablesEvaluateWhenReferenced) {
  setInteger("BASE", 40);
  // The compiled block refers to BASE by name and does not store its value, so the later change to
  // 1 shows.
  setExpression("CALC", "BASE + 2");
  EXPECT_EQ(evaluate("CALC").text, "42");
  setInteger("BASE", 1);
  // The block's value is complete before the multiplication: (1 + 2) * 2 is 6, not 1 + 2 * 2.
  EXPECT_EQ(evaluate("CALC * 2").text, "6");
}

TEST_F(ExpressionTest, NumericVariablesSetTheDisplayWidth) {
  setNumeric("PRICE", 1234.5, 8, 2);
  Outcome o = evaluate("PRICE");
  EXPECT_EQ(o.raw, " 1234.50");
  // The product keeps the variable's width of 8. Results without a variable are 17 wide.
  EXPECT_EQ(evaluate("PRICE * 2").raw, " 2469.00");
  // 1234.50 needs seven places, so a width of 4 shows stars.
  setNumeric("TINY", 1234.5, 4, 2);
  EXPECT_EQ(evaluate("TINY").raw, "****");
  EXPECT_EQ(evaluate("2 / 3").raw, "             0.67");
  EXPECT_EQ(evaluate("5").raw, "                5");
  // SET FIXED ON: every number takes the SET DECIMALS decimals, trailing
  // zeros included, whatever the variable's own.
  rt.values.fixedDecimals = 1;
  rt.values.decimals = 3;
  // Three decimals make the text exactly 8 long, so it still fits PRICE's width.
  EXPECT_EQ(evaluate("PRICE").raw, "1234.500");
  EXPECT_EQ(evaluate("2 / 4").raw, "            0.500");
}

TEST_F(ExpressionTest, IntegerOverflowGivesExactNumerics) {
  // These are the two ends of the 16-bit range, so one step beyond either cannot stay an Integer.
  setInteger("TOP", 32767);
  setInteger("LOW", -32768);
  Outcome o = evaluate("TOP + 1");
  EXPECT_EQ(o.type, "Numeric");
  EXPECT_EQ(o.value.numeric, 32768.0);
  EXPECT_EQ(evaluate("LOW - 1").value.numeric, -32769.0);
  EXPECT_EQ(evaluate("-LOW").value.numeric, 32768.0);
  EXPECT_EQ(evaluate("LOW / -1").value.numeric, 32768.0);
  // Once a step has overflowed the result stays Numeric, even when the final value would fit
  // again. In the other order no step leaves the range.
  EXPECT_EQ(evaluate("TOP + 1 - 1").type, "Numeric");
  EXPECT_EQ(evaluate("TOP - 1 + 1").type, "Integer");
}

TEST_F(ExpressionTest, ArrayElementsCompileAtRunTime) {
  VariableRecord* a = createVariableByName(rt, "A");
  declareArray(rt.variables, a, 3, 0);
  // Read only after declareArray, which gives the variable its elements.
  auto* elements = static_cast<VariableRecord*>(a->data);
  StackEntry seven{};
  seven.type = kTypeInteger;
  seven.integer = 7;
  // Storage counts from 0 and expressions from 1, so this is A(2).
  assignValue(rt, &elements[1], seven, 0);
  VariableRecord* b = createVariableByName(rt, "B");
  declareArray(rt.variables, b, 2, 3);
  auto* cells = static_cast<VariableRecord*>(b->data);
  // Rows are stored one after another with three cells each: index 5 is B(2, 3).
  assignValue(rt, &cells[1 * 3 + 2], seven, 0);
  // 7 * 3 + 7 is 28, with round and square brackets naming the same element.
  EXPECT_EQ(evaluate("A(2) * 3 + A[2]").text, "28");
  EXPECT_EQ(evaluate("B(2, 3) + B[1 + 1, 6 / 2]").text, "14");
  EXPECT_EQ(errorOf("A(4)"), 131);
  // One subscript too many raises 106 and one too few 109, the numbers that UPPER('a', 'b') and
  // STR() raise as calls.
  EXPECT_EQ(errorOf("A[1, 2]"), 106);
  EXPECT_EQ(errorOf("B(1)"), 109);
  setInteger("PLAIN", 1);
  EXPECT_EQ(errorOf("PLAIN[1]"), 113);
}

}  // namespace
}  // namespace quorix::test
