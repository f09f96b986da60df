// Installing the expression items. Each registration lives beside the
// items it installs.
#pragma once
#include <cstdint>

namespace quorix {

struct Runtime;

// Everything below, once at start-up (before the first program runs).
void initExpressions();

void registerVariableItems();    // 1, 2
void registerConstantItems();    // 3-10, 14-17, 45, 46
void registerArithmeticItems();  // 21-29, 47, 48
void registerStringItems();      // 42-44
void registerComparisonItems();  // 31-36, 49-66
void registerLogicalItems();     // 37-39
void registerBranchItems();      // 67, 68
void registerRuntimeItems();     // 11-13, 17-20 traps, 30, 40

// Items 571 (OP_TONAME) and 574 (OP_MACRO), which the clause items run.
const int16_t* toNameItem(Runtime& rt, const int16_t* pos);
const int16_t* macroItem(Runtime& rt, const int16_t* pos);

}  // namespace quorix
