// Compiled expression code carried by filters, relations and locate
// conditions, and the value it gives. The engine never interprets
// expression code itself, so it builds and is tested without the
// expression compiler; it runs blocks through its hooks (engine_notices.h).
#pragma once
#include <cstdint>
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

}  // namespace quorix
