#include "vm/builtin_support.h"

#include <cstring>

#include "vm/temporaries.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "core/error_numbers.h"

namespace quorix {

const char* popTextArgument() {
  popString();
  return gOperands.rightString;
}

int popCountArgument() {
  popInteger();
  return gOperands.rightInt;
}

double popNumberArgument() {
  popDouble();
  return gOperands.rightDouble;
}

bool popLogicalArgument() {
  StackEntry e = popEntry();
  if (e.type != kTypeLogical) raiseError(kErrNotLogicalOrInvalidArgument);
  return e.integer != 0;
}

int32_t popDateArgument() {
  popDate();
  return gOperands.rightDate;
}

void pushWideInteger(int64_t value) {
  if (value >= INT16_MIN && value <= INT16_MAX)
    pushInteger(static_cast<int16_t>(value));
  else
    pushNumeric(static_cast<double>(value));
}

void pushTextCopy(const char* text, int length) {
  char* t = takeTemporary();
  if (length < 0) length = 0;
  if (length > kTemporaryLength) length = kTemporaryLength;
  std::memcpy(t, text, static_cast<size_t>(length));
  t[length] = 0;
  pushString(t);
}

void pushTextCopy(const char* text) {
  pushTextCopy(text, static_cast<int>(strnlen(text, kTemporaryLength)));
}

}  // namespace quorix
