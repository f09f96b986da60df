// Running an expression block in the dispatcher's single-expression mode.
#pragma once
#include <cstdint>

namespace quorix {

struct StackEntry;

// Runs the block [10][n][items][-2]. Its result stays on the stack, or with
// `result` given it is popped into *result (and the stack must then be as
// high as before the call, else error 44).
void EvaluateBlock(const int16_t* block, StackEntry* result = nullptr);

}  // namespace quorix
