/*
 * Runs the eight registrations once, in a fixed order; the static flag makes any later call return
 * at once.
 */
#include "vm/expression_items.h"

namespace quorix {

void initExpressions() {
  static bool done = false;
  if (done) return;
  done = true;
  registerVariableItems();
  registerConstantItems();
  registerArithmeticItems();
  registerStringItems();
  registerComparisonItems();
  registerLogicalItems();
  registerBranchItems();
  registerRuntimeItems();
}

}  // namespace quorix
