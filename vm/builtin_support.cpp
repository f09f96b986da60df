/*
 * Takes the arguments of built-in functions off the evaluation stack and pushes their results. The
 * text, count, number and date pops go through the runtime's shared operand fields and return what
 * was left there; the Logical pop checks the entry itself.
 */
#include "vm/builtin_support.h"

#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"

namespace quorix {

const char* popTextArgument(Runtime& rt) {
  popString(rt);
  return rt.operands.rightString;
}

int popCountArgument(Runtime& rt) {
  popInteger(rt);
  return rt.operands.rightInt;
}

double popNumberArgument(Runtime& rt) {
  popDouble(rt);
  return rt.operands.rightDouble;
}

bool popLogicalArgument(Runtime& rt) {
  StackEntry e = popEntry(rt.stack);
  if (e.type != kTypeLogical) raiseError(kErrNotLogicalOrInvalidArgument);
  return e.integer != 0;
}

int32_t popDateArgument(Runtime& rt) {
  popDate(rt);
  return rt.operands.rightDate;
}

void pushWideInteger(Runtime& rt, int64_t value) {
  // For example 40000 is above the 16-bit limit of 32767 and goes out as Numeric 40000.0.
  if (value >= INT16_MIN && value <= INT16_MAX)
    pushInteger(rt.stack, static_cast<int16_t>(value));
  else
    pushNumeric(rt.stack, static_cast<double>(value));
}

// A negative length gives an empty text. The temporary must have room for kTemporaryLength
// characters and the closing zero.
void pushTextCopy(Runtime& rt, const char* text, int length) {
  char* t = takeTemporary(rt);
  if (length < 0) length = 0;
  if (length > kTemporaryLength) length = kTemporaryLength;
  std::memcpy(t, text, static_cast<size_t>(length));
  t[length] = 0;
  pushString(rt.stack, t);
}

void pushTextCopy(Runtime& rt, const char* text) {
  // strnlen stops at the limit, so a longer text is not scanned to its end.
  pushTextCopy(rt, text, static_cast<int>(strnlen(text, kTemporaryLength)));
}

}  // namespace quorix
