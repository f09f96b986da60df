// The table of built-in function implementations that OP_CALL runs.
#pragma once
#include "language/function_descriptors.h"

namespace quorix {

// An implementation pops its arguments and pushes one result. `count` is
// the number of arguments given: the fixed count, or for a function with
// optional arguments the count the caller pushed (already popped).
using BuiltinFunction = void (*)(int count);

// Installs the implementation of function index `index` (each Part's
// registration calls this for its functions).
void setBuiltin(int index, BuiltinFunction function);
// Installs `function` for every index whose descriptor names `name`, or
// whose first name is `name` (synonyms share an index).
void setBuiltinByName(const char* name, BuiltinFunction function);

// OP_CALL: runs function index `index`. With optional arguments the Integer
// argument count on top of the stack is popped first and checked.
void callBuiltin(int index);

}  // namespace quorix
