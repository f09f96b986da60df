// Numeric and date arithmetic: items 21 to 29, 47 and 48.
//
// Integer results that leave the 16-bit range become Numeric values with
// the exact result, as products beyond 32000 already do, so counters and
// sums run on past 32767 instead of wrapping.
#include <cmath>
#include <cstdint>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "vm/arithmetic.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/operands.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// The doubles are set for Integer operands too, so mixed operands can be computed from them
// directly. `left` or `right` stays 0 for a Numeric operand.
struct ArithmeticOperands {
  bool integers;  // both Integer: left/right hold the values
  int32_t left, right;
  double leftDouble, rightDouble;
};

// One operand of two-operand arithmetic: Integer or Numeric only, numeric
// text is not read here.
void popArithmetic(Runtime& rt, bool* isInteger, int32_t* i, double* d) {
  StackEntry e = popEntry(rt.stack);
  if (e.type == kTypeInteger) {
    *isInteger = true;
    *i = e.integer;
    *d = e.integer;
  } else if (e.type == kTypeNumeric) {
    *isInteger = false;
    *d = e.numeric;
  } else {
    raiseError(kErrNotNumeric);
  }
}

// The right operand was pushed last, so it is popped first; swapping the two calls would reverse
// subtraction, division and remainder.
ArithmeticOperands popOperands(Runtime& rt) {
  ArithmeticOperands o{};
  bool rightInt = false, leftInt = false;
  popArithmetic(rt, &rightInt, &o.right, &o.rightDouble);
  popArithmetic(rt, &leftInt, &o.left, &o.leftDouble);
  o.integers = rightInt && leftInt;
  rt.operands.poppedType = o.integers ? kTypeInteger : kTypeNumeric;
  return o;
}

// Keeps a result Integer while it fits 16 bits: 32767 stays Integer, 32768 is pushed as Numeric.
void pushWide(EvaluationStack& stack, int64_t v) {
  if (v >= INT16_MIN && v <= INT16_MAX)
    pushInteger(stack, static_cast<int16_t>(v));
  else
    pushNumeric(stack, static_cast<double>(v));
}

bool isNumber(uint16_t type) { return type == kTypeInteger || type == kTypeNumeric; }

int32_t popDays(Runtime& rt) { return popInteger32(rt); }

// Day results are computed in 64 bits and held to the 32-bit range here, so a date near either end
// stops at the limit instead of wrapping.
int32_t clampDay(int64_t n) {
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

// Two Integers give an Integer only when the division is exact: 6 / 3 pushes 2, while 7 / 2 falls
// through to the doubles and pushes 3.5.
void divide(Runtime& rt) {
  ArithmeticOperands o = popOperands(rt);
  if (o.integers) {
    if (o.right == 0) raiseError(kErrDivisionByZero);
    if (o.left % o.right == 0) {
      // -32768 / -1 is 32768, which no longer fits an Integer, hence pushWide.
      pushWide(rt.stack, o.left / o.right);
      return;
    }
  }
  if (o.rightDouble == 0.0) raiseError(kErrDivisionByZero);
  pushNumeric(rt.stack, o.leftDouble / o.rightDouble);
}

// Integer products stay Integer below 32000 in magnitude: 177 * 177 = 31329 takes the short path,
// 178 * 178 = 31684 the double one, and 200 * 160 = 32000 becomes Numeric. hot::combine applies
// the same limits, so a change here has to be made there as well.
void multiply(Runtime& rt) {
  ArithmeticOperands o = popOperands(rt);
  if (o.integers) {
    if (std::abs(o.left) < 178 && std::abs(o.right) < 178) {
      pushInteger(rt.stack, static_cast<int16_t>(o.left * o.right));
      return;
    }
    double product = static_cast<double>(o.left) * o.right;
    if (std::fabs(product) < 32000.0)
      pushInteger(rt.stack, static_cast<int16_t>(product));
    else
      pushNumeric(rt.stack, product);
    return;
  }
  pushNumeric(rt.stack, o.leftDouble * o.rightDouble);
}

// Both % and fmod give the result the sign of the left operand, so -7 and 3 leave -1 for Integers
// and Numerics alike.
void remainder(Runtime& rt) {
  ArithmeticOperands o = popOperands(rt);
  // A zero divisor is an error like division by zero, never a crash or NaN.
  if (o.integers) {
    if (o.right == 0) raiseError(kErrDivisionByZero);
    pushWide(rt.stack, o.left % o.right);
    return;
  }
  if (o.rightDouble == 0.0) raiseError(kErrDivisionByZero);
  pushNumeric(rt.stack, std::fmod(o.leftDouble, o.rightDouble));
}

// The result is Numeric even for two Integers: 2 to the power 3 pushes 8 as a Numeric.
void power(Runtime& rt) {
  ArithmeticOperands o = popOperands(rt);
  pushNumeric(rt.stack, std::pow(o.leftDouble, o.rightDouble));
}

// popNumber leaves the operand's type in poppedType, which picks the field to read. The Integer is
// widened before its sign changes, so -32768 becomes the Numeric 32768.
void negate(Runtime& rt) {
  popNumber(rt);
  if (rt.operands.poppedType == kTypeInteger)
    pushWide(rt.stack, -static_cast<int32_t>(rt.operands.rightInt));
  else
    pushNumeric(rt.stack, -rt.operands.rightDouble);
}

// The date test comes first because a date may lie under a number, where the top entry alone would
// look like plain addition.
void genericPlus(Runtime& rt) {
  if (dateInvolved(rt))
    addDays(rt);
  else if (peekEntry(rt.stack).type == kTypeCharacter)
    concatenate(rt, false);
  else
    addValues(rt);
}

void genericMinus(Runtime& rt) {
  if (dateInvolved(rt))
    subtractDates(rt);
  else if (peekEntry(rt.stack).type == kTypeCharacter)
    concatenate(rt, true);
  else
    subtractValues(rt);
}

// Fits an operation to the handler signature. `pos` is returned unchanged because these items read
// no operand words.
template <void (*op)(Runtime&)>
const int16_t* run(Runtime& rt, const int16_t* pos) {
  op(rt);
  return pos;
}

}  // namespace

// A date below the top counts only under a number; with text on top the answer is false, and
// genericPlus concatenates. The depth test comes before the second peek, so a lone number is not
// looked beneath.
bool dateInvolved(Runtime& rt) {
  const uint16_t top = peekEntry(rt.stack).type;
  if (top == kTypeDate) return true;
  return isNumber(top) && rt.stack.depth() >= 2 && peekEntry(rt.stack, 1).type == kTypeDate;
}

void addValues(Runtime& rt) {
  if (dateInvolved(rt)) return addDays(rt);
  ArithmeticOperands o = popOperands(rt);
  if (o.integers)
    pushWide(rt.stack, static_cast<int64_t>(o.left) + o.right);
  else
    pushNumeric(rt.stack, o.leftDouble + o.rightDouble);
}

void subtractValues(Runtime& rt) {
  if (dateInvolved(rt)) return subtractDates(rt);
  ArithmeticOperands o = popOperands(rt);
  if (o.integers)
    pushWide(rt.stack, static_cast<int64_t>(o.left) - o.right);
  else
    pushNumeric(rt.stack, o.leftDouble - o.rightDouble);
}

// Expects the day count on top and the date below it.
void addDays(Runtime& rt) {
  const int32_t days = popDays(rt);
  popDate(rt);
  pushDate(rt.stack, clampDay(static_cast<int64_t>(rt.operands.rightDate) + days));
}

// The top entry decides the result: a date below a date gives the days between them as a Numeric,
// a date below a number gives an earlier or later date.
void subtractDates(Runtime& rt) {
  const uint16_t top = peekEntry(rt.stack).type;
  if (top == kTypeDate) {
    popTwoDates(rt);
    // Subtracting as doubles keeps the difference of two far-apart 32-bit days from overflowing.
    pushNumeric(rt.stack, static_cast<double>(rt.operands.leftDate) - rt.operands.rightDate);
    return;
  }
  // Callers that asked dateInvolved first already have a date or number on top; this guards the
  // date item, which comes here directly.
  if (!isNumber(top)) raiseError(kErrNotDate);
  const int32_t days = popDays(rt);
  popDate(rt);
  pushDate(rt.stack, clampDay(static_cast<int64_t>(rt.operands.rightDate) - days));
}

void registerArithmeticItems() {
  setItemHandler(kOpSub, run<subtractValues>);
  setItemHandler(kOpAdd, run<addValues>);
  setItemHandler(kOpDiv, run<divide>);
  setItemHandler(kOpMul, run<multiply>);
  setItemHandler(kOpMod, run<remainder>);
  setItemHandler(kOpPow, run<power>);
  setItemHandler(kOpNeg, run<negate>);
  setItemHandler(kOpPlus, run<genericPlus>);
  setItemHandler(kOpMinus, run<genericMinus>);
  setItemHandler(kOpDateAdd, run<addDays>);
  setItemHandler(kOpDateSub, run<subtractDates>);
}

}  // namespace quorix
