// Clause items 500..577: they fill the statement registers.
#pragma once
#include <cstdint>
#include "vm/dispatcher.h"

namespace quorix {

// Runs clause item `code`; returns the position after its operands, or null
// when item 577 found a program file to start as a sub-program.
const int16_t* runClauseItem(int code, const int16_t* operands);

// Items 571 (OP_TONAME) and 574 (OP_MACRO) are expression items numbered
// among the clause items.
void setExpressionClauseItem(int code, ItemHandler handler);

// The routine call of item 576 and the name lookup of item 577 reach the call
// machinery through these.
using NestedCall = void (*)();
void setNestedFunctionCall(NestedCall call);

// Item 529 [n]: this compiler's announcement of the argument count of the
// next call, so that PARAMETERS can tell when it would take the caller's
// operands. Files that lack it behave as before.
void setArgumentCountItem(ItemHandler handler);

// Whether the runtime runs item `code` of the clause range: runClauseItem
// has a case for every clause item of the instruction set, and items 529,
// 571, 574 and 576 also need the handler that their subsystem installs.
bool clauseItemRuns(int code);

}  // namespace quorix
