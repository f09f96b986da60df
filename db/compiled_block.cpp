/*
 * Keeps one evaluator shared by the whole process; until setBlockEvaluator installs one,
 * evaluateBlock returns an error and leaves `out` untouched.
 */
#include "db/compiled_block.h"

#include <utility>

#include "core/error_numbers.h"

namespace quorix {

namespace {
BlockEvaluator gEvaluator;
}  // namespace

void setBlockEvaluator(BlockEvaluator evaluator) {
  gEvaluator = std::move(evaluator);
}

int evaluateBlock(const CompiledBlock& block, int area, BlockValue& out) {
  if (!gEvaluator) return kErrNotEvaluatedOrNotLogical;
  return gEvaluator(block, area, out);
}

}  // namespace quorix
