// The commonest expression items in the forms loops run them in, inline for
// the dispatcher's item loop. Each either does the item's whole work and
// returns true, or changes nothing and returns false, and the item's
// registered handler then runs: other types, dates, strings and every
// error stay with the handlers, so both paths give the same results.
#pragma once
#include <cstdint>
#include <cstring>

#include "core/value_type.h"
#include "core/variable_record.h"
#include "vm/dispatcher.h"
#include "vm/evaluation_stack.h"
#include "vm/operands.h"
#include "vm/program_image.h"
#include "vm/runtime.h"
#include "vm/width_counters.h"

namespace quorix::hot {

inline bool isNumber(uint16_t type) { return type == kTypeInteger || type == kTypeNumeric; }

inline double asDouble(const StackEntry& e) {
  return e.type == kTypeInteger ? static_cast<double>(e.integer) : e.numeric;
}

// The stack top is passed in: the item loop keeps it in a register and
// stores it back before anything else can look at the stack. The runtime
// comes in with it, the loop's own reference.
inline bool hasEntries(const Runtime& rt, const StackEntry* top, int n) {
  return top - rt.stack.entries >= n;
}

// A push of an entry of `type`, or null when the stack is full (the item's
// handler then raises the error).
inline StackEntry* pushed(Runtime& rt, StackEntry*& top, uint16_t type) {
  if (top == rt.stack.entries + kStackEntries) return nullptr;
  StackEntry* e = top++;
  e->type = type;
  return e;
}

// Replaces the two topmost entries by one number, as a pop of both and a
// push of the result would.
inline void replaceTwoByInteger(StackEntry*& top, int16_t v) {
  --top;
  StackEntry& left = top[-1];
  left.type = kTypeInteger;
  left.integer = v;
}

inline void replaceTwoByNumeric(StackEntry*& top, double v) {
  --top;
  StackEntry& left = top[-1];
  left.type = kTypeNumeric;
  left.numeric = v;
}

// An Integer result that leaves the 16-bit range becomes Numeric.
inline void replaceTwoByWide(StackEntry*& top, int32_t v) {
  if (v >= INT16_MIN && v <= INT16_MAX)
    replaceTwoByInteger(top, static_cast<int16_t>(v));
  else
    replaceTwoByNumeric(top, static_cast<double>(v));
}

// Item 1 on a bound memory variable holding an Integer, Logical or Numeric.
// `program` is the current image, which no inline item changes.
inline bool pushBoundValue(Runtime& rt, StackEntry*& top, const ProgramImage* program,
                           int16_t slot) {
  if (!program || slot < 0 || slot >= program->symbolCount) return false;
  const VariableRecord* v = program->symbols[static_cast<size_t>(slot)].binding;
  if (!v || v->area != kMemoryVarArea) return false;
  switch (v->type) {
    case kTypeInteger:
    case kTypeLogical:
      if (StackEntry* e = pushed(rt, top, v->type)) {
        e->integer = v->value.integer;
        return true;
      }
      return false;
    case kTypeNumeric:
      if (StackEntry* e = pushed(rt, top, kTypeNumeric)) {
        e->numeric = v->value.numeric;
        noteNumericWidth(rt.widths, v->width, v->decimals);
        return true;
      }
      return false;
    default: return false;
  }
}

// Item 8: a double from the constant pool. `program` is the current image.
inline bool pushPoolNumber(Runtime& rt, StackEntry*& top, const ProgramImage* program,
                           int16_t offset) {
  const size_t at = static_cast<uint16_t>(offset);
  if (!program || at + sizeof(double) > program->pool.size()) return false;
  StackEntry* e = pushed(rt, top, kTypeNumeric);
  if (!e) return false;
  std::memcpy(&e->numeric, program->pool.data() + at, sizeof e->numeric);
  return true;
}

// Items 21, 22, 28 and 29 on two numbers (a date is no number, so neither
// date arithmetic nor concatenation applies).
template <bool Subtract>
inline bool addOrSubtract(Runtime& rt, StackEntry*& top) {
  constexpr bool subtract = Subtract;
  if (!hasEntries(rt, top, 2)) return false;
  const StackEntry& right = top[-1];
  const StackEntry& left = top[-2];
  if (right.type == kTypeInteger && left.type == kTypeInteger) {
    const int32_t v =
        subtract ? int32_t{left.integer} - right.integer : int32_t{left.integer} + right.integer;
    rt.operands.poppedType = kTypeInteger;
    replaceTwoByWide(top, v);
    return true;
  }
  if (!isNumber(right.type) || !isNumber(left.type)) return false;
  const double v = subtract ? asDouble(left) - asDouble(right) : asDouble(left) + asDouble(right);
  rt.operands.poppedType = kTypeNumeric;
  replaceTwoByNumeric(top, v);
  return true;
}

// Item 24 on two numbers: small Integer products stay Integer, and so do
// other Integer products below 32000 in magnitude.
inline bool multiply(Runtime& rt, StackEntry*& top) {
  if (!hasEntries(rt, top, 2)) return false;
  const StackEntry& right = top[-1];
  const StackEntry& left = top[-2];
  if (right.type == kTypeInteger && left.type == kTypeInteger) {
    const int32_t l = left.integer, r = right.integer;
    rt.operands.poppedType = kTypeInteger;
    if (l > -178 && l < 178 && r > -178 && r < 178) {
      replaceTwoByInteger(top, static_cast<int16_t>(l * r));
      return true;
    }
    const double product = static_cast<double>(l) * r;
    if (product > -32000.0 && product < 32000.0)
      replaceTwoByInteger(top, static_cast<int16_t>(product));
    else
      replaceTwoByNumeric(top, product);
    return true;
  }
  if (!isNumber(right.type) || !isNumber(left.type)) return false;
  const double v = asDouble(left) * asDouble(right);
  rt.operands.poppedType = kTypeNumeric;
  replaceTwoByNumeric(top, v);
  return true;
}

// Items 31 to 36 and 61 to 66 on two numbers; `relation` counts from the
// family's first code (greater, less, greater or equal, less or equal,
// equal, not equal).
template <int Relation>
inline bool compareNumbers(const Runtime& rt, StackEntry*& top) {
  constexpr int relation = Relation;
  if (!hasEntries(rt, top, 2)) return false;
  const StackEntry& right = top[-1];
  const StackEntry& left = top[-2];
  int sign;
  if (right.type == kTypeInteger && left.type == kTypeInteger) {
    sign = (left.integer > right.integer) - (left.integer < right.integer);
  } else if (isNumber(right.type) && isNumber(left.type)) {
    const double l = asDouble(left), r = asDouble(right);
    sign = (l > r) - (l < r);
  } else {
    return false;
  }
  bool holds;
  if constexpr (relation == 0)
    holds = sign > 0;
  else if constexpr (relation == 1)
    holds = sign < 0;
  else if constexpr (relation == 2)
    holds = sign >= 0;
  else if constexpr (relation == 3)
    holds = sign <= 0;
  else if constexpr (relation == 4)
    holds = sign == 0;
  else
    holds = sign != 0;
  --top;
  StackEntry& result = top[-1];
  result.type = kTypeLogical;
  result.integer = holds ? 1 : 0;
  return true;
}

inline bool isBranchValue(uint16_t type) { return type == kTypeLogical || type == kTypeInteger; }

// Where a branch target (words from the start of the statement area) leads,
// or null when it leads outside.
inline const int16_t* branchTarget(const DispatcherState& dispatch, int16_t target) {
  const int16_t* to = dispatch.codeBase + static_cast<uint16_t>(target);
  return dispatch.codeBase && to < dispatch.codeEnd ? to : nullptr;
}

// Item 67 with a Logical or Integer condition above an Integer target.
inline bool jumpFalse(Runtime& rt, StackEntry*& top) {
  if (!hasEntries(rt, top, 2)) return false;
  const StackEntry& condition = top[-1];
  const StackEntry& target = top[-2];
  if (!isBranchValue(condition.type)) return false;
  if (condition.integer != 0) {
    top -= 2;
    return true;
  }
  if (target.type != kTypeInteger) return false;
  const int16_t* to = branchTarget(rt.dispatch, target.integer);
  if (!to) return false;
  top -= 2;
  rt.dispatch.ip = to;
  return true;
}

// Item 68 with a Logical or Integer target.
inline bool jump(Runtime& rt, StackEntry*& top) {
  if (!hasEntries(rt, top, 1)) return false;
  const StackEntry& target = top[-1];
  if (!isBranchValue(target.type)) return false;
  const int16_t* to = branchTarget(rt.dispatch, target.integer);
  if (!to) return false;
  --top;
  rt.dispatch.ip = to;
  return true;
}

}  // namespace quorix::hot
