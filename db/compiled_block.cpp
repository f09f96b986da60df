#include "db/compiled_block.h"

#include <utility>

namespace quorix {

namespace {
BlockEvaluator gEvaluator;
constexpr int kErrNotEvaluable = 5;
}  // namespace

void setBlockEvaluator(BlockEvaluator evaluator) {
  gEvaluator = std::move(evaluator);
}

int evaluateBlock(const CompiledBlock& block, int area, BlockValue& out) {
  if (!gEvaluator) return kErrNotEvaluable;
  return gEvaluator(block, area, out);
}

}  // namespace quorix
