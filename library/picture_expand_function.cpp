// IEXPAND(a, b): takes its two arguments and does nothing with them; it
// gives .F. so that the expression it stands in stays balanced.
#include "library/builtin_functions.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {
namespace {

void fnPictureExpand(Runtime& rt, int) {
  popEntry(rt.stack);
  popEntry(rt.stack);
  pushLogical(rt.stack, false);
}

}  // namespace

void registerPictureExpandFunction() { setBuiltinByName("IEXPAND", fnPictureExpand); }

}  // namespace quorix
