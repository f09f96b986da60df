// Numeric and date arithmetic: items 21 to 29, 47 and 48.
//
// Integer results that leave the 16-bit range become Numeric values with
// the exact result, as products beyond 32000 already do, so counters and
// sums run on past 32767 instead of wrapping.
#include <cmath>
#include <cstdint>

#include "core/arithmetic.h"
#include "vm/expression_items.h"
#include "vm/operands.h"
#include "core/strings.h"
#include "core/errors.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "core/error_numbers.h"
#include "core/instruction_set.h"

namespace quorix {

namespace {

struct ArithmeticOperands {
  bool integers;  // both Integer: left/right hold the values
  int32_t left, right;
  double leftDouble, rightDouble;
};

// One operand of two-operand arithmetic: Integer or Numeric only, numeric
// text is not read here.
void popArithmetic(bool* isInteger, int32_t* i, double* d) {
  StackEntry e = popEntry();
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

ArithmeticOperands popOperands() {
  ArithmeticOperands o{};
  bool rightInt = false, leftInt = false;
  popArithmetic(&rightInt, &o.right, &o.rightDouble);
  popArithmetic(&leftInt, &o.left, &o.leftDouble);
  o.integers = rightInt && leftInt;
  gOperands.poppedType = o.integers ? kTypeInteger : kTypeNumeric;
  return o;
}

void pushWide(int64_t v) {
  if (v >= INT16_MIN && v <= INT16_MAX)
    pushInteger(static_cast<int16_t>(v));
  else
    pushNumeric(static_cast<double>(v));
}

bool isNumber(uint16_t type) { return type == kTypeInteger || type == kTypeNumeric; }

int32_t popDays() { return popInteger32(); }

int32_t clampDay(int64_t n) {
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

void divide() {
  ArithmeticOperands o = popOperands();
  if (o.integers) {
    if (o.right == 0) raiseError(kErrDivisionByZero);
    if (o.left % o.right == 0) {
      pushWide(o.left / o.right);
      return;
    }
  }
  if (o.rightDouble == 0.0) raiseError(kErrDivisionByZero);
  pushNumeric(o.leftDouble / o.rightDouble);
}

void multiply() {
  ArithmeticOperands o = popOperands();
  if (o.integers) {
    if (std::abs(o.left) < 178 && std::abs(o.right) < 178) {
      pushInteger(static_cast<int16_t>(o.left * o.right));
      return;
    }
    double product = static_cast<double>(o.left) * o.right;
    if (std::fabs(product) < 32000.0)
      pushInteger(static_cast<int16_t>(product));
    else
      pushNumeric(product);
    return;
  }
  pushNumeric(o.leftDouble * o.rightDouble);
}

void remainder() {
  ArithmeticOperands o = popOperands();
  // A zero divisor is an error like division by zero, never a crash or NaN.
  if (o.integers) {
    if (o.right == 0) raiseError(kErrDivisionByZero);
    pushWide(o.left % o.right);
    return;
  }
  if (o.rightDouble == 0.0) raiseError(kErrDivisionByZero);
  pushNumeric(std::fmod(o.leftDouble, o.rightDouble));
}

void power() {
  ArithmeticOperands o = popOperands();
  pushNumeric(std::pow(o.leftDouble, o.rightDouble));
}

void negate() {
  popNumber();
  if (gOperands.poppedType == kTypeInteger)
    pushWide(-static_cast<int32_t>(gOperands.rightInt));
  else
    pushNumeric(-gOperands.rightDouble);
}

void genericPlus() {
  if (dateInvolved())
    addDays();
  else if (peekEntry().type == kTypeCharacter)
    concatenate(false);
  else
    addValues();
}

void genericMinus() {
  if (dateInvolved())
    subtractDates();
  else if (peekEntry().type == kTypeCharacter)
    concatenate(true);
  else
    subtractValues();
}

template <void (*op)()>
const int16_t* run(const int16_t* pos) {
  op();
  return pos;
}

}  // namespace

bool dateInvolved() {
  const uint16_t top = peekEntry().type;
  if (top == kTypeDate) return true;
  return isNumber(top) && gStack.depth() >= 2 && peekEntry(1).type == kTypeDate;
}

void addValues() {
  if (dateInvolved()) return addDays();
  ArithmeticOperands o = popOperands();
  if (o.integers)
    pushWide(static_cast<int64_t>(o.left) + o.right);
  else
    pushNumeric(o.leftDouble + o.rightDouble);
}

void subtractValues() {
  if (dateInvolved()) return subtractDates();
  ArithmeticOperands o = popOperands();
  if (o.integers)
    pushWide(static_cast<int64_t>(o.left) - o.right);
  else
    pushNumeric(o.leftDouble - o.rightDouble);
}

void addDays() {
  const int32_t days = popDays();
  popDate();
  pushDate(clampDay(static_cast<int64_t>(gOperands.rightDate) + days));
}

void subtractDates() {
  const uint16_t top = peekEntry().type;
  if (top == kTypeDate) {
    popTwoDates();
    pushNumeric(static_cast<double>(gOperands.leftDate) - gOperands.rightDate);
    return;
  }
  if (!isNumber(top)) raiseError(kErrNotDate);
  const int32_t days = popDays();
  popDate();
  pushDate(clampDay(static_cast<int64_t>(gOperands.rightDate) - days));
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
