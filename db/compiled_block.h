// Compiled expression code carried by filters, relations and locate
// conditions, and the one hook through which the engine runs it. The
// engine never interprets expression code itself, so it builds and is
// tested without the expression compiler; the interpreter installs the
// evaluator at start-up.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quorix {

// A copy of an expression block [10][n][items][-2].
using CompiledBlock = std::vector<int16_t>;

struct BlockValue {
  int type = 0;          // ValueType code
  double number = 0;     // Numeric and Integer
  int32_t date = 0;      // Date day number
  bool logical = false;  // Logical
  std::string text;      // Character and Memo
};

// Runs `block` with `area` as the current work area. Returns 0 with the
// value filled in, or an error number.
using BlockEvaluator =
    std::function<int(const CompiledBlock& block, int area, BlockValue& out)>;

void setBlockEvaluator(BlockEvaluator evaluator);
// 5 (condition not evaluable) when no evaluator is installed.
int evaluateBlock(const CompiledBlock& block, int area, BlockValue& out);

}  // namespace quorix
