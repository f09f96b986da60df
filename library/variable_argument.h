// The variable argument of the array and buffer functions: the variable
// the program names, not its value.
#pragma once

namespace quorix {

struct Runtime;
struct VariableRecord;

// Pops a slot reference, variable name or Pointer (an "@name" argument)
// and returns the variable, following by-reference parameters to the
// caller's variable. A missing variable raises error 2; a plain value,
// which names no variable, raises `notVariableError`.
VariableRecord* popVariableArgument(Runtime& rt, int notVariableError);

// The array a function names: error 132 when it is no array.
VariableRecord* popArrayArgument(Runtime& rt);
// The array's elements, row by row.
VariableRecord* arrayElements(VariableRecord* array);

}  // namespace quorix
