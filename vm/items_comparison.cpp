// Comparison items: the generic family 31-36 and the typed families for
// strings (49-54), dates (55-60) and numbers (61-66). Every family keeps
// the order greater, less, greater or equal, less or equal, equal, not
// equal.
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/instruction_set.h"
#include "core/value_settings.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/variable_error.h"

namespace quorix {

namespace {

enum Relation { kGreater, kLess, kGreaterEqual, kLessEqual, kEqual, kNotEqual };

bool holds(Relation r, int sign) {
  switch (r) {
    case kGreater: return sign > 0;
    case kLess: return sign < 0;
    case kGreaterEqual: return sign >= 0;
    case kLessEqual: return sign <= 0;
    case kEqual: return sign == 0;
    case kNotEqual: return sign != 0;
  }
  return false;
}

int signOf(int v) { return (v > 0) - (v < 0); }

// Unsigned byte comparison of the first `n` bytes, stopping at a NUL.
int compareBytes(const char* a, const char* b, size_t n) { return signOf(std::strncmp(a, b, n)); }

void compareStrings(Runtime& rt, Relation r) {
  popTwoStrings(rt);
  const char* left = rt.operands.leftString;
  const char* right = rt.operands.rightString;
  const size_t rightLength = std::strlen(right);
  int sign;
  if (!rt.values.exact) {
    // The left text is read only as far as the right one reaches, so every
    // text equals the empty text.
    sign = compareBytes(left, right, rightLength);
  } else {
    const size_t leftLength = std::strlen(left);
    if (leftLength == rightLength) {
      sign = compareBytes(left, right, rightLength);
    } else {
      // Texts of different lengths are never equal; they order by their
      // common part and then by length, so that "<" and ">" stay opposites.
      const size_t common = leftLength < rightLength ? leftLength : rightLength;
      sign = compareBytes(left, right, common);
      if (sign == 0) sign = leftLength < rightLength ? -1 : 1;
    }
  }
  pushLogical(rt.stack, holds(r, sign));
}

void compareDates(Runtime& rt, Relation r) {
  popTwoDates(rt);
  const int32_t a = rt.operands.leftDate, b = rt.operands.rightDate;
  pushLogical(rt.stack, holds(r, (a > b) - (a < b)));
}

bool popComparedNumber(Runtime& rt, int16_t* i, double* d) {
  StackEntry e = popEntry(rt.stack);
  if (e.type == kTypeInteger) {
    *i = e.integer;
    *d = e.integer;
    return true;
  }
  if (e.type != kTypeNumeric) raiseError(kErrNotNumeric);
  *d = e.numeric;
  return false;
}

void compareNumbers(Runtime& rt, Relation r) {
  if (peekEntry(rt.stack).type == kTypeDate) return compareDates(rt, r);
  int16_t rightInt = 0, leftInt = 0;
  double rightDouble = 0, leftDouble = 0;
  const bool rightIsInt = popComparedNumber(rt, &rightInt, &rightDouble);
  const bool leftIsInt = popComparedNumber(rt, &leftInt, &leftDouble);
  int sign;
  if (rightIsInt && leftIsInt)
    sign = (leftInt > rightInt) - (leftInt < rightInt);
  else
    sign = (leftDouble > rightDouble) - (leftDouble < rightDouble);
  pushLogical(rt.stack, holds(r, sign));
}

// Error place numbers of the generic comparisons, items 31 to 36.
constexpr int kGenericPlaces[] = {5, 6, 9, 8, 10, 7};

void compareGeneric(Runtime& rt, Relation r) {
  switch (peekEntry(rt.stack).type) {
    case kTypeInteger:
    case kTypeNumeric: return compareNumbers(rt, r);
    case kTypeDate: return compareDates(rt, r);
    case kTypeCharacter: return compareStrings(rt, r);
    default:
      raiseErrorWithVariable(nullptr, nullptr, kGenericPlaces[r], kErrTypeNotAcceptedOrNoTarget);
  }
}

template <void (*family)(Runtime&, Relation), Relation r>
const int16_t* run(Runtime& rt, const int16_t* pos) {
  family(rt, r);
  return pos;
}

template <void (*family)(Runtime&, Relation)>
void registerFamily(int first) {
  setItemHandler(first + kGreater, run<family, kGreater>);
  setItemHandler(first + kLess, run<family, kLess>);
  setItemHandler(first + kGreaterEqual, run<family, kGreaterEqual>);
  setItemHandler(first + kLessEqual, run<family, kLessEqual>);
  setItemHandler(first + kEqual, run<family, kEqual>);
  setItemHandler(first + kNotEqual, run<family, kNotEqual>);
}

}  // namespace

void registerComparisonItems() {
  registerFamily<compareGeneric>(kOpGt);
  registerFamily<compareStrings>(kOpSgt);
  registerFamily<compareDates>(kOpDgt);
  registerFamily<compareNumbers>(kOpNgt);
}

}  // namespace quorix
