// The table of built-in function implementations that OP_CALL runs.
#pragma once
#include "language/function_descriptors.h"

namespace quorix {

struct Runtime;

// An implementation pops its arguments from the runtime's stack and pushes
// one result. `count` is the number of arguments given: the fixed count, or
// for a function with optional arguments the count the caller pushed
// (already popped).
using BuiltinFunction = void (*)(Runtime& rt, int count);

// Installs the implementation of function index `index` (each Part's
// registration calls this for its functions).
void setBuiltin(int index, BuiltinFunction function);
// Installs `function` for every index whose descriptor names `name`, or
// whose first name is `name` (synonyms share an index).
void setBuiltinByName(const char* name, BuiltinFunction function);

// Marks the functions of `name` as ones that only read their text
// arguments: each reads the texts it pops before it runs anything else
// and pushes none of them back, so a Character variable passed as the
// last argument may be handed over without a copy.
void markTextReader(const char* name);
bool readsTextOnly(int index);

// OP_CALL: runs function index `index`. With optional arguments the Integer
// argument count on top of the stack is popped first and checked.
void callBuiltin(Runtime& rt, int index);

}  // namespace quorix
