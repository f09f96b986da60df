// RRECTANGLE(top, left, bottom, right, attr, cells): a rounded rectangle
// drawn into the output window and kept as one of its drawing objects.
#include <cstdint>

#include "library/builtin_functions.h"
#include "ui/console_operations.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnRoundRectangle(Runtime& rt, int) {
  const bool cells = popLogicalArgument(rt);
  const int attr = popCountArgument(rt) & 0xFF;
  const int right = popCountArgument(rt);
  const int bottom = popCountArgument(rt);
  const int left = popCountArgument(rt);
  const int top = popCountArgument(rt);
  // An empty rectangle draws nothing, and says so.
  pushLogical(rt.stack, consoleDrawRoundRect(top, left, bottom, right, attr, cells) == 0);
}

}  // namespace

void registerRoundRectangleFunction() { setBuiltinByName("RRECTANGLE", fnRoundRectangle); }

}  // namespace quorix
