/*
 * Clears the tracked display widths and the compile state together, between statements.
 */
#include "vm/width_counters.h"

#include "language/expression_compiler.h"
#include "vm/statement_hooks.h"

namespace quorix {

WidthCounters gWidths;

void resetStatementCounters() {
  gWidths = WidthCounters{};
  gCompileState = kStateUnknown;
}

}  // namespace quorix
