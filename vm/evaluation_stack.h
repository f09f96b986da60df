// The evaluation stack shared by the dispatcher, the operators and the
// built-in functions. An entry is a type code and its payload. The original
// stack is a 642-byte area with no bound check; ours is a fixed array of
// typed entries, and a push past its room raises a runtime error instead of
// damaging memory.
#pragma once
#include <cstdint>
#include "core/value_type.h"
#include "core/error_numbers.h"

namespace quorix {

struct VariableRecord;

struct StackEntry {
  uint16_t type;
  union {
    int16_t integer;       // Integer, Logical, slot reference, placeholder
    int32_t date;          // Date
    double numeric;        // Numeric
    const char* text;      // Character, Memo, variable name
    const int16_t* block;  // Expression: points at the block's word 10
    VariableRecord* var;   // Pointer
    const uint8_t* picture;
  };
};

constexpr int kStackEntries = 256;

struct EvaluationStack {
  StackEntry entries[kStackEntries];
  StackEntry* top = entries;  // one past the topmost entry

  int depth() const { return static_cast<int>(top - entries); }
  void reset() { top = entries; }
  bool empty() const { return top == entries; }
};

extern EvaluationStack gStack;

[[noreturn]] void stackOverflow();
[[noreturn]] void stackUnderflow();

inline StackEntry& pushEntry(uint16_t type) {
  if (gStack.top == gStack.entries + kStackEntries) stackOverflow();
  StackEntry& e = *gStack.top++;
  e.type = type;
  return e;
}

inline StackEntry& popEntry() {
  if (gStack.top == gStack.entries) stackUnderflow();
  return *--gStack.top;
}

// Top entry without popping; the stack must not be empty.
inline StackEntry& peekEntry(int below = 0) {
  if (gStack.top - gStack.entries <= below) stackUnderflow();
  return gStack.top[-1 - below];
}

inline void pushInteger(int16_t v) { pushEntry(kTypeInteger).integer = v; }
inline void pushLogical(bool v) { pushEntry(kTypeLogical).integer = v ? 1 : 0; }
inline void pushDate(int32_t v) { pushEntry(kTypeDate).date = v; }
inline void pushNumeric(double v) { pushEntry(kTypeNumeric).numeric = v; }
inline void pushString(const char* s) { pushEntry(kTypeCharacter).text = s; }

}  // namespace quorix
