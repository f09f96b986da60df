#include "vm/operands.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
#include "vm/text_kind.h"

namespace quorix {

namespace {

// Numbers beyond the 32-bit range saturate; NaN counts as 0.
int32_t truncateTo32(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0) return INT32_MAX;
  if (x <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(x);
}

// Numeric text popped as a number; out of line, so that the pops of
// numbers keep no register for it.
[[gnu::noinline]] void numberFromText(Runtime& rt, const char* text) {
  if (!text) raiseError(kErrNullStringOrUnusableType);
  if (textKind(rt.values, text) != kTypeNumeric) raiseError(kErrNotNumeric);
  rt.operands.poppedType = kTypeNumeric;
  rt.operands.rightDouble = std::strtod(text, nullptr);
}

}  // namespace

void popNumber(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  switch (e.type) {
    case kTypeInteger:
      rt.operands.poppedType = kTypeInteger;
      rt.operands.rightInt = e.integer;
      return;
    case kTypeNumeric:
      rt.operands.poppedType = kTypeNumeric;
      rt.operands.rightDouble = e.numeric;
      return;
    case kTypeCharacter: numberFromText(rt, e.text); return;
    default: break;
  }
  raiseError(kErrNotNumeric);
}

int32_t popInteger32(Runtime& rt) {
  popNumber(rt);
  if (rt.operands.poppedType == kTypeInteger) return rt.operands.rightInt;
  return truncateTo32(rt.operands.rightDouble);
}

void popInteger(Runtime& rt) {
  int32_t v = popInteger32(rt);
  rt.operands.rightInt = static_cast<int16_t>(static_cast<uint32_t>(v) & 0xFFFF);
}

void popDouble(Runtime& rt) {
  popNumber(rt);
  if (rt.operands.poppedType == kTypeInteger) rt.operands.rightDouble = rt.operands.rightInt;
}

void popString(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeCharacter && e.type != kTypeMemo) raiseError(kErrStringOrNameExpected);
  if (!e.text) raiseError(kErrNullStringOrUnusableType);
  rt.operands.poppedType = kTypeCharacter;
  rt.operands.rightString = e.text;
  notePoppedText(rt.temporaries, e.text);
}

void popTwoStrings(Runtime& rt) {
  popString(rt);
  const char* right = rt.operands.rightString;
  popString(rt);
  rt.operands.leftString = rt.operands.rightString;
  rt.operands.rightString = right;
  // The operators read a left operand of at most 255 characters: a longer
  // one from outside the temporaries (a memo, a long constant) is cut by a
  // copy first (the registers keep both operands safe from this take).
  if (!isTemporary(rt, rt.operands.leftString) &&
      strnlen(rt.operands.leftString, kTemporarySize) > kTemporaryLength)
    rt.operands.leftString = copyToTemporary(rt, rt.operands.leftString);
  notePoppedText(rt.temporaries, rt.operands.leftString);
}

void popDate(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeDate) raiseError(kErrNotDate);
  rt.operands.poppedType = kTypeDate;
  rt.operands.rightDate = e.date;
}

void popTwoDates(Runtime& rt) {
  popDate(rt);
  int32_t right = rt.operands.rightDate;
  popDate(rt);
  rt.operands.leftDate = rt.operands.rightDate;
  rt.operands.rightDate = right;
}

}  // namespace quorix
