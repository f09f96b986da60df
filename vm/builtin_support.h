// Small helpers for the built-in functions: argument pops that return the
// value, and the result pushes.
#pragma once
#include <cstdint>

#include "vm/operands.h"

namespace quorix {

// A string argument (Character or Memo).
const char* popTextArgument();
// A count or position: popped as a 16-bit integer.
int popCountArgument();
// A number as a double.
double popNumberArgument();
// A Logical argument; error 104 for any other type.
bool popLogicalArgument();
// A Date argument (error 4 otherwise).
int32_t popDateArgument();

// Pushes an Integer, or the exact Numeric when it does not fit 16 bits.
void pushWideInteger(int64_t value);
// Copies `text` (cut to 255 characters) into a temporary and pushes it.
void pushTextCopy(const char* text);
void pushTextCopy(const char* text, int length);

}  // namespace quorix
