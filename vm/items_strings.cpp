// String items: 42 (substring test), 43 and 44 (concatenation).
#include <cstring>

#include "vm/expression_items.h"
#include "vm/operands.h"
#include "core/strings.h"
#include "vm/temporaries.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "core/instruction_set.h"

namespace quorix {

void concatenate(bool trim) {
  popTwoStrings();
  const char* left = gOperands.leftString;
  const char* right = gOperands.rightString;
  char* result = takeTemporary();
  size_t n = strnlen(left, kTemporaryLength);
  std::memcpy(result, left, n);
  if (trim)
    while (n > 0 && result[n - 1] == ' ') --n;
  size_t add = strnlen(right, kTemporaryLength - n);
  std::memcpy(result + n, right, add);
  result[n + add] = 0;
  pushString(result);
}

int findText(const char* find, const char* in) {
  if (!find[0]) return 0;
  const size_t length = std::strlen(find);
  for (const char* p = std::strchr(in, find[0]); p; p = std::strchr(p + 1, find[0]))
    if (std::strncmp(p, find, length) == 0) return static_cast<int>(p - in) + 1;
  return 0;
}

namespace {

const int16_t* contains(const int16_t* pos) {
  popTwoStrings();
  pushLogical(findText(gOperands.leftString, gOperands.rightString) != 0);
  return pos;
}

const int16_t* concat(const int16_t* pos) {
  concatenate(false);
  return pos;
}

const int16_t* concatTrim(const int16_t* pos) {
  concatenate(true);
  return pos;
}

}  // namespace

void registerStringItems() {
  setItemHandler(kOpContains, contains);
  setItemHandler(kOpConcat, concat);
  setItemHandler(kOpConcatTrim, concatTrim);
}

}  // namespace quorix
