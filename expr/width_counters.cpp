/*
 * Holds the shared width counters and resets them together with the compile state.
 */
#include "expr/width_counters.h"

#include "expr/expression_compiler.h"
#include "interp/statement_hooks.h"

namespace quorix {

WidthCounters gWidths;

void resetStatementCounters() {
  gWidths = WidthCounters{};
  gCompileState = kStateUnknown;
}

}  // namespace quorix
