// Small helpers for the built-in functions: argument pops that return the
// value, and the result pushes.
#pragma once
#include <cstdint>

#include "vm/operands.h"

namespace quorix {

struct Runtime;

// A string argument (Character or Memo).
const char* popTextArgument(Runtime& rt);
// A count or position: popped as a 16-bit integer.
int popCountArgument(Runtime& rt);
// A number as a double.
double popNumberArgument(Runtime& rt);
// A Logical argument; error 104 for any other type.
bool popLogicalArgument(Runtime& rt);
// A Date argument (error 4 otherwise).
int32_t popDateArgument(Runtime& rt);

// Pushes an Integer, or the exact Numeric when it does not fit 16 bits.
void pushWideInteger(Runtime& rt, int64_t value);
// Copies `text` (cut to 255 characters) into a temporary and pushes it.
void pushTextCopy(Runtime& rt, const char* text);
void pushTextCopy(Runtime& rt, const char* text, int length);

}  // namespace quorix
