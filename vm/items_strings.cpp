// String items: 42 (substring test), 43 and 44 (concatenation).
#include <cstring>

#include "core/instruction_set.h"
#include "core/strings.h"
#include "vm/arithmetic.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/expression_items.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
#include "vm/temporary_runs.h"

namespace quorix {

void concatenate(Runtime& rt, bool trim) {
  // Two texts on the stack whose left one is at most 255 characters (a
  // temporary always is): joined in place. The result is taken while both
  // are still on the stack, which keeps their buffers from being handed
  // out for it.
  StackEntry* top = rt.stack.top;
  if (rt.stack.depth() >= 2 && top[-1].type == kTypeCharacter && top[-2].type == kTypeCharacter &&
      top[-1].text && top[-2].text) {
    const char* left = top[-2].text;
    const char* right = top[-1].text;
    size_t n = strnlen(left, kTemporarySize);
    if (n <= static_cast<size_t>(kTemporaryLength)) {
      char* result = takeNextTemporary(rt);
      std::memcpy(result, left, n);
      if (trim)
        while (n > 0 && result[n - 1] == ' ') --n;
      const size_t add = strnlen(right, kTemporaryLength - n);
      std::memcpy(result + n, right, add);
      result[n + add] = 0;
      rt.stack.top = top - 1;
      top[-2].text = result;
      return;
    }
  }
  popTwoStrings(rt);
  const char* left = rt.operands.leftString;
  const char* right = rt.operands.rightString;
  char* result = takeNextTemporary(rt);
  size_t n = strnlen(left, kTemporaryLength);
  std::memcpy(result, left, n);
  if (trim)
    while (n > 0 && result[n - 1] == ' ') --n;
  size_t add = strnlen(right, kTemporaryLength - n);
  std::memcpy(result + n, right, add);
  result[n + add] = 0;
  pushString(rt.stack, result);
}

int findText(const char* find, const char* in) {
  if (!find[0]) return 0;
  const char* at = std::strstr(in, find);
  return at ? static_cast<int>(at - in) + 1 : 0;
}

namespace {

const int16_t* contains(Runtime& rt, const int16_t* pos) {
  // Two texts on the stack, the one looked for at most 255 characters:
  // answered in place.
  StackEntry* top = rt.stack.top;
  if (rt.stack.depth() >= 2 && top[-1].type == kTypeCharacter && top[-2].type == kTypeCharacter &&
      top[-1].text && top[-2].text &&
      strnlen(top[-2].text, kTemporarySize) <= static_cast<size_t>(kTemporaryLength)) {
    const bool found = findText(top[-2].text, top[-1].text) != 0;
    rt.stack.top = top - 1;
    top[-2].type = kTypeLogical;
    top[-2].integer = found ? 1 : 0;
    return pos;
  }
  popTwoStrings(rt);
  pushLogical(rt.stack, findText(rt.operands.leftString, rt.operands.rightString) != 0);
  return pos;
}

const int16_t* concat(Runtime& rt, const int16_t* pos) {
  concatenate(rt, false);
  return pos;
}

const int16_t* concatTrim(Runtime& rt, const int16_t* pos) {
  concatenate(rt, true);
  return pos;
}

}  // namespace

void registerStringItems() {
  setItemHandler(kOpContains, contains);
  setItemHandler(kOpConcat, concat);
  setItemHandler(kOpConcatTrim, concatTrim);
}

}  // namespace quorix
