#include "vm/operands.h"

#include <cmath>
#include <cstdlib>

#include "vm/temporaries.h"
#include "vm/text_kind.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "core/error_numbers.h"

namespace quorix {

OperandRegisters gOperands;

namespace {

// Numbers beyond the 32-bit range saturate; NaN counts as 0.
int32_t truncateTo32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return INT32_MAX;
  if (x <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(x);
}

}  // namespace

void popNumber() {
  StackEntry e = popEntry();
  switch (e.type) {
    case kTypeInteger:
      gOperands.poppedType = kTypeInteger;
      gOperands.rightInt = e.integer;
      return;
    case kTypeNumeric:
      gOperands.poppedType = kTypeNumeric;
      gOperands.rightDouble = e.numeric;
      return;
    case kTypeCharacter:
      if (!e.text) raiseError(kErrNullStringOrUnusableType);
      if (textKind(e.text) != kTypeNumeric) break;
      gOperands.poppedType = kTypeNumeric;
      gOperands.rightDouble = std::strtod(e.text, nullptr);
      return;
    default:
      break;
  }
  raiseError(kErrNotNumeric);
}

int32_t popInteger32() {
  popNumber();
  if (gOperands.poppedType == kTypeInteger) return gOperands.rightInt;
  return truncateTo32(gOperands.rightDouble);
}

void popInteger() {
  int32_t v = popInteger32();
  gOperands.rightInt = static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF);
}

void popDouble() {
  popNumber();
  if (gOperands.poppedType == kTypeInteger)
    gOperands.rightDouble = gOperands.rightInt;
}

void popString() {
  StackEntry e = popEntry();
  if (e.type != kTypeCharacter && e.type != kTypeMemo)
    raiseError(kErrStringOrNameExpected);
  if (!e.text) raiseError(kErrNullStringOrUnusableType);
  gOperands.poppedType = kTypeCharacter;
  gOperands.rightString = e.text;
  notePoppedString(e.text);
}

void popTwoStrings() {
  popString();
  const char* right = gOperands.rightString;
  popString();
  gOperands.leftString = gOperands.rightString;
  gOperands.rightString = right;
  // The operators build their result from a left operand that lives in the
  // ring; anything else is copied first (the registers keep both operands
  // safe from this take).
  if (!isTemporary(gOperands.leftString))
    gOperands.leftString = copyToTemporary(gOperands.leftString);
  notePoppedString(gOperands.leftString);
}

void popDate() {
  StackEntry e = popEntry();
  if (e.type != kTypeDate) raiseError(kErrNotDate);
  gOperands.poppedType = kTypeDate;
  gOperands.rightDate = e.date;
}

void popTwoDates() {
  popDate();
  int32_t right = gOperands.rightDate;
  popDate();
  gOperands.leftDate = gOperands.rightDate;
  gOperands.rightDate = right;
}

void popTwoNumbers() {
  popNumber();
  const uint16_t rightType = gOperands.poppedType;
  const int16_t rightInt = gOperands.rightInt;
  const double rightDouble = gOperands.rightDouble;
  popNumber();
  const uint16_t leftType = gOperands.poppedType;
  gOperands.leftInt = gOperands.rightInt;
  gOperands.leftDouble = gOperands.rightDouble;
  gOperands.rightInt = rightInt;
  gOperands.rightDouble = rightDouble;
  if (leftType == kTypeInteger && rightType == kTypeInteger) {
    gOperands.poppedType = kTypeInteger;
    return;
  }
  if (leftType == kTypeInteger) gOperands.leftDouble = gOperands.leftInt;
  if (rightType == kTypeInteger) gOperands.rightDouble = gOperands.rightInt;
  gOperands.poppedType = kTypeNumeric;
}

}  // namespace quorix
