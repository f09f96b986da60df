// Raising an error with the description of the variable it concerns.
#pragma once

namespace quorix {

struct SymbolRecord;
struct VariableRecord;

// Raise with the variable description of the place table.
[[noreturn]] void raiseErrorWithVariable(const SymbolRecord* symbol, const VariableRecord* var,
                                         int place, int number);

}  // namespace quorix
