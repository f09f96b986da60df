// The built-in functions' descriptors: one per function index, what the
// expression compiler needs to compile a call.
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

// The descriptor's name for messages ("index 23" style for unnamed ones).
const char* functionName(int index, char* scratch);

}  // namespace quorix
