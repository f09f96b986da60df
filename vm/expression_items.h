// Installing the expression items. Each registration lives beside the
// items it installs.
#pragma once

namespace quorix {

// Everything below, once at start-up (before the first program runs).
void initExpressions();

void registerVariableItems();    // 1, 2
void registerConstantItems();    // 3-10, 14-17, 45, 46
void registerArithmeticItems();  // 21-29, 47, 48
void registerStringItems();      // 42-44
void registerComparisonItems();  // 31-36, 49-66
void registerLogicalItems();     // 37-39
void registerBranchItems();      // 67, 68
void registerRuntimeItems();     // 11-13, 17-20 traps, 30, 40, 571, 574

}  // namespace quorix
