// The evaluation stack shared by the dispatcher, the operators and the
// built-in functions. An entry is a type code and its payload. The original
// stack is a 642-byte area with no bound check; ours is a fixed array of
// typed entries, and a push past its room raises a runtime error instead of
// damaging memory.
#pragma once
#include <cassert>
#include <cstdint>
#include "core/error_numbers.h"
#include "core/value_type.h"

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

[[noreturn]] void stackOverflow();
[[noreturn]] void stackUnderflow();

// The stack top never leaves the array: every push and pop checks its own
// end, so a top outside it means memory was overwritten.
inline bool stackTopInBounds(const EvaluationStack& stack) {
  return stack.top >= stack.entries && stack.top <= stack.entries + kStackEntries;
}

inline StackEntry& pushEntry(EvaluationStack& stack, uint16_t type) {
  assert(stackTopInBounds(stack));
  if (stack.top == stack.entries + kStackEntries) stackOverflow();
  StackEntry& e = *stack.top++;
  e.type = type;
  return e;
}

inline StackEntry& popEntry(EvaluationStack& stack) {
  assert(stackTopInBounds(stack));
  if (stack.top == stack.entries) stackUnderflow();
  return *--stack.top;
}

// Top entry without popping; the stack must not be empty.
inline StackEntry& peekEntry(EvaluationStack& stack, int below = 0) {
  if (stack.top - stack.entries <= below) stackUnderflow();
  return stack.top[-1 - below];
}

inline void pushInteger(EvaluationStack& stack, int16_t v) {
  pushEntry(stack, kTypeInteger).integer = v;
}
inline void pushLogical(EvaluationStack& stack, bool v) {
  pushEntry(stack, kTypeLogical).integer = v ? 1 : 0;
}
inline void pushDate(EvaluationStack& stack, int32_t v) { pushEntry(stack, kTypeDate).date = v; }
inline void pushNumeric(EvaluationStack& stack, double v) {
  pushEntry(stack, kTypeNumeric).numeric = v;
}
inline void pushString(EvaluationStack& stack, const char* s) {
  pushEntry(stack, kTypeCharacter).text = s;
}

}  // namespace quorix
