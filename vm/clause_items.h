// Clause items 500..577: they fill the statement registers.
#pragma once
#include <cstdint>
#include "vm/dispatcher.h"

namespace quorix {

constexpr int kFirstClauseItem = 500;
constexpr int kLastClauseItem = 577;

// Runs clause item `code`; returns the position after its operands, or null
// when item 577 found a program file to start as a sub-program. Items 571
// (OP_TONAME) and 574 (OP_MACRO) are expression items numbered among the
// clause items; 529 and 576 belong to the call machinery.
const int16_t* runClauseItem(Runtime& rt, int code, const int16_t* operands);

}  // namespace quorix
