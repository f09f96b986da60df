#include "expr/width_counters.h"

#include "expr/expression_compiler.h"
#include "interp/statement_hooks.h"

namespace quorix {

WidthCounters gWidths;

void noteNumericWidth(int width, int decimals) {
  if (width > gWidths.width) gWidths.width = width;
  if (decimals > gWidths.decimals) gWidths.decimals = decimals;
}

void resetStatementCounters() {
  gWidths = WidthCounters{};
  gCompileState = kStateUnknown;
}

}  // namespace quorix
