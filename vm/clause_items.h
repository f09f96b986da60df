// Clause items 500..577: they fill the statement registers.
#pragma once
#include <cstdint>
#include "vm/dispatcher.h"

namespace quorix {

// Runs clause item `code`; returns the position after its operands, or null
// when item 577 found a program file to start as a sub-program. Items 571
// (OP_TONAME) and 574 (OP_MACRO) are expression items numbered among the
// clause items; 529 and 576 belong to the call machinery.
const int16_t* runClauseItem(Runtime& rt, int code, const int16_t* pc);

// Whether the runtime runs item `code` of the clause range: runClauseItem
// has a case for every clause item of the instruction set, and items 529,
// 571, 574 and 576 also need the handler that their subsystem installs.
bool clauseItemRuns(int code);

}  // namespace quorix
