// STORE of a number into the bound memory variable that already holds a
// number of that type: the assignment of nearly every loop. Inline for the
// dispatcher's item loop; any other case (several targets, fields, Pointers,
// Arrays, a change of type, other values, every error) goes to the handler.
#pragma once
#include <algorithm>
#include <cstring>

#include "core/value_settings.h"
#include "core/value_type.h"
#include "core/variable_record.h"
#include "vm/evaluation_stack.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"
#include "vm/variables_string_pool.h"
#include "vm/width_counters.h"

namespace quorix {

// What the typed stores give a number variable.
constexpr int kNumericWidth = 17;
constexpr int kDecimalsMax = kNumericWidth - 2;

namespace hot {

// Whether a variable of `type` owns nothing that a change of type must
// give back (a text buffer, elements, picture data, a referenced record).
inline bool ownsNoData(uint8_t type) {
  switch (type) {
    case kTypeInteger:
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeNotInit: return true;
    default: return false;
  }
}

inline void storeNumberInto(Runtime& rt, VariableRecord* v, const StackEntry& value) {
  v->width = kNumericWidth;
  if (value.type == kTypeInteger) {
    v->decimals = 0;
    v->value = {};
    v->value.integer = value.integer;
  } else {
    const int decimals = rt.widths.width ? rt.widths.decimals : rt.values.decimals;
    v->decimals = static_cast<uint8_t>(std::clamp(decimals, 0, kDecimalsMax));
    v->value.numeric = value.numeric;
  }
}

// The store of a number into the memory variable `v` that does not hold
// the number's type: into `v`, or the memory variable it names by a
// Pointer, retyped when it holds a value owning no data; false (and
// nothing changed) otherwise. Out of line: loops store a variable's own
// type.
[[gnu::noinline]] inline bool storeNumberRetyped(Runtime& rt, VariableRecord* v,
                                                 const StackEntry& value) {
  if (v->type == kTypePointer) {
    v = static_cast<VariableRecord*>(v->data);
    if (!v || v->area != kMemoryVarArea) return false;
  }
  if (v->type != value.type) {
    // The typed store's retype, which has nothing to give back here.
    if (!ownsNoData(v->type)) return false;
    v->type = static_cast<uint8_t>(value.type);
    v->data = nullptr;
  }
  storeNumberInto(rt, v, value);
  return true;
}

// The store of a number into `v`, a memory variable (the binding of the
// target, already checked), or the one it names by a Pointer, when that
// holds a value owning no data; false (and nothing changed) otherwise.
inline bool storeNumberToMemoryVariable(Runtime& rt, VariableRecord* v, const StackEntry& value) {
  if (value.type != kTypeInteger && value.type != kTypeNumeric) return false;
  if (v->type != value.type) return storeNumberRetyped(rt, v, value);
  storeNumberInto(rt, v, value);
  return true;
}

// A number stored into the bound memory variable of `symbol`, or the one
// it names by a Pointer, when that holds a value owning no data (a number,
// a Logical such as PRIVATE leaves, a Date); false (and nothing changed)
// otherwise.
inline bool storeNumberToSymbol(Runtime& rt, const SymbolRecord& symbol, const StackEntry& value) {
  if (value.type != kTypeInteger && value.type != kTypeNumeric) return false;
  VariableRecord* v = symbol.binding;
  if (!v || v->area != kMemoryVarArea) return false;
  if (v->type != value.type) return storeNumberRetyped(rt, v, value);
  storeNumberInto(rt, v, value);
  return true;
}

inline bool storeNumberToSlot(Runtime& rt, const ProgramImage* program, int slot,
                              const StackEntry& value) {
  return program && slot >= 0 && slot < program->symbolCount &&
         storeNumberToSymbol(rt, program->symbols[static_cast<size_t>(slot)], value);
}

// Opcode 70 with one target; true when it did the whole store. `top` is
// the stack top the item loop keeps, `program` the current image.
inline bool storeNumberToBound(Runtime& rt, StackEntry*& top, const ProgramImage* program) {
  if (rt.regs.option1 > 1 || top - rt.stack.entries < 2) return false;
  const StackEntry& target = top[-2];
  if (target.type != kTypeSlotRef || !storeNumberToSlot(rt, program, target.integer, top[-1]))
    return false;
  top -= 2;
  return true;
}

// A text of `length` bytes into the Character variable `v` whose pool
// buffer holds it and a terminator: nothing is allocated, so the pool does
// not move, and the text may lie anywhere in it, the variable's own text
// included (`s = SUBSTR(s, 31)`).
inline void storeTextInPlace(VariableRecord* v, const char* text, size_t length) {
  char* data = static_cast<char*>(v->data);
  std::memmove(data, text, length);
  data[length] = 0;
  v->width = static_cast<uint16_t>(length);
  v->decimals = 0;
  v->value = {};
}

// Opcode 70 with one target, a Character value and a bound Character
// memory variable whose buffer it fits; true when it did the whole store.
// A longer text, a field, a Pointer, an Array or any other type goes to
// the handler.
inline bool storeTextToBound(Runtime& rt, StackEntry*& top, const ProgramImage* program) {
  if (rt.regs.option1 > 1 || top - rt.stack.entries < 2) return false;
  const StackEntry& target = top[-2];
  const StackEntry& value = top[-1];
  if (value.type != kTypeCharacter || target.type != kTypeSlotRef || !program ||
      target.integer < 0 || target.integer >= program->symbolCount)
    return false;
  VariableRecord* v = program->symbols[static_cast<size_t>(target.integer)].binding;
  if (!v || v->area != kMemoryVarArea || v->type != kTypeCharacter) return false;
  const char* text = value.text ? value.text : "";
  const size_t length = std::strlen(text);
  if (poolCapacity(rt.variables.pool, v->data) <= length) return false;
  storeTextInPlace(v, text, length);
  top -= 2;
  return true;
}

}  // namespace hot
}  // namespace quorix
