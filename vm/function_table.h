// The built-in functions: one descriptor per function index (what the
// expression compiler needs to compile a call) and the table of
// implementations that OP_CALL runs.
#pragma once
#include <cstdint>

namespace quorix {

constexpr int kFunctionCount = 272;
constexpr int16_t kFunctionCodeBase = 0x2C00;

// Static result classes; they match the compiler's TypeState values.
constexpr int16_t kClassAny = -1;
constexpr int16_t kClassCharacter = 0;
constexpr int16_t kClassNumeric = 1;
constexpr int16_t kClassLogical = 2;
constexpr int16_t kClassDate = 10;

struct FunctionDescriptor {
  const char* name;        // first keyword of the index; null when it has none
  int16_t implementation;  // the index OP_CALL carries
  int8_t fixed;            // arguments that must be given
  int8_t optional;         // further arguments that may be given
  int16_t resultClass;
};

extern const FunctionDescriptor kFunctionDescriptors[kFunctionCount];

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

// The descriptor's name for messages ("index 23" style for unnamed ones).
const char* functionName(int index, char* scratch);

}  // namespace quorix
