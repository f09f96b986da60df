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
#include "vm/routine_cache.h"
#include "vm/runtime.h"
#include "vm/temporaries.h"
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

// The memory variable that the Pointer `v` (a parameter passed by
// reference) names, or null for any other target, which item 1's handler
// takes. Out of line: loops read a variable's own value.
[[gnu::noinline]] inline const VariableRecord* pointedRecord(const VariableRecord* v) {
  v = static_cast<const VariableRecord*>(v->data);
  return v && v->area == kMemoryVarArea && v->type != kTypePointer ? v : nullptr;
}

// Item 1's push of the memory variable `v` holding an Integer, Logical or
// Numeric, or naming one by a Pointer, into `out`; false, and nothing
// written, for the others.
inline bool numberValue(Runtime& rt, const VariableRecord* v, StackEntry& out) {
  // An Integer first: loop counters and subscripts are read most.
  if (v->type == kTypeInteger) [[likely]] {
    out.type = kTypeInteger;
    out.integer = v->value.integer;
    return true;
  }
  for (;;) {
    switch (v->type) {
      case kTypeInteger:
      case kTypeLogical:
        out.type = v->type;
        out.integer = v->value.integer;
        return true;
      case kTypeNumeric:
        out.type = kTypeNumeric;
        out.numeric = v->value.numeric;
        noteNumericWidth(rt.widths, v->width, v->decimals);
        return true;
      case kTypePointer:
        if (!(v = pointedRecord(v))) return false;
        continue;
      default: return false;
    }
  }
}

// Item 1 on a bound memory variable holding an Integer, Logical or Numeric,
// or naming one by a Pointer. `program` is the current image, which no
// inline item changes.
inline bool pushBoundValue(Runtime& rt, StackEntry*& top, const ProgramImage* program,
                           int16_t slot) {
  if (!program || slot < 0 || slot >= program->symbolCount) return false;
  const VariableRecord* v = program->symbols[static_cast<size_t>(slot)].binding;
  if (!v || v->area != kMemoryVarArea || top == rt.stack.entries + kStackEntries) return false;
  if (!numberValue(rt, v, *top)) return false;
  ++top;
  return true;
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

// Item 7: a string from the constant pool. The loader ends the pool with a
// NUL, so a text that starts inside it ends inside it.
inline bool pushPoolText(Runtime& rt, StackEntry*& top, const ProgramImage* program,
                         int16_t offset) {
  const size_t at = static_cast<uint16_t>(offset);
  if (!program || at >= program->pool.size() || program->pool.back() != 0) return false;
  StackEntry* e = pushed(rt, top, kTypeCharacter);
  if (!e) return false;
  e->text = program->pool.data() + at;
  return true;
}

// CL_LOOKUP_ROUTINE at `site` when the site's cache knows the routine the
// name on top stands for: the name's pop, as popString makes it, and the
// push of the entry point in its place. Any other case is the item's.
inline bool cachedRoutineLookUp(Runtime& rt, StackEntry* top, const int16_t* site) {
  if (!hasEntries(rt, top, 1)) return false;
  StackEntry& name = top[-1];
  if ((name.type != kTypeCharacter && name.type != kTypeMemo) || !name.text) return false;
  const int entry = cachedRoutineEntry(rt, site, name.text, rt.regs.option3);
  if (!entry) return false;
  rt.operands.poppedType = kTypeCharacter;
  rt.operands.rightString = name.text;
  notePoppedString(rt, name.text);
  name.type = kTypeInteger;
  name.integer = static_cast<int16_t>(entry);
  return true;
}

inline void setInteger(StackEntry& e, int16_t v) {
  e.type = kTypeInteger;
  e.integer = v;
}

inline void setNumeric(StackEntry& e, double v) {
  e.type = kTypeNumeric;
  e.numeric = v;
}

enum class Arithmetic { Add, Subtract, Multiply };

// Items 21, 22, 24, 28 and 29 on two numbers (a date is no number, so
// neither date arithmetic nor concatenation applies), the result in
// `left`; false, and nothing changed, for other operands. Integer sums
// that leave the 16-bit range become Numeric; small Integer products stay
// Integer, and so do other Integer products below 32000 in magnitude.
template <Arithmetic Op>
inline bool combine(Runtime& rt, StackEntry& left, const StackEntry& right) {
  if (left.type == kTypeInteger && right.type == kTypeInteger) {
    rt.operands.poppedType = kTypeInteger;
    const int32_t l = left.integer, r = right.integer;
    if constexpr (Op == Arithmetic::Multiply) {
      if (l > -178 && l < 178 && r > -178 && r < 178) {
        setInteger(left, static_cast<int16_t>(l * r));
      } else {
        const double product = static_cast<double>(l) * r;
        if (product > -32000.0 && product < 32000.0)
          setInteger(left, static_cast<int16_t>(product));
        else
          setNumeric(left, product);
      }
    } else {
      const int32_t v = Op == Arithmetic::Subtract ? l - r : l + r;
      if (v >= INT16_MIN && v <= INT16_MAX)
        setInteger(left, static_cast<int16_t>(v));
      else
        setNumeric(left, static_cast<double>(v));
    }
    return true;
  }
  if (!isNumber(left.type) || !isNumber(right.type)) return false;
  const double l = asDouble(left), r = asDouble(right);
  rt.operands.poppedType = kTypeNumeric;
  setNumeric(left,
             Op == Arithmetic::Multiply ? l * r : (Op == Arithmetic::Subtract ? l - r : l + r));
  return true;
}

template <Arithmetic Op>
inline bool combineTopTwo(Runtime& rt, StackEntry*& top) {
  if (!hasEntries(rt, top, 2) || !combine<Op>(rt, top[-2], top[-1])) return false;
  --top;
  return true;
}

template <bool Subtract>
inline bool addOrSubtract(Runtime& rt, StackEntry*& top) {
  return combineTopTwo < Subtract ? Arithmetic::Subtract : Arithmetic::Add > (rt, top);
}

inline bool multiply(Runtime& rt, StackEntry*& top) {
  return combineTopTwo<Arithmetic::Multiply>(rt, top);
}

// The order of two numbers (-1, 0, 1); false for other operands.
inline bool compareSign(const StackEntry& left, const StackEntry& right, int& sign) {
  if (left.type == kTypeInteger && right.type == kTypeInteger) {
    sign = (left.integer > right.integer) - (left.integer < right.integer);
    return true;
  }
  if (!isNumber(left.type) || !isNumber(right.type)) return false;
  const double l = asDouble(left), r = asDouble(right);
  sign = (l > r) - (l < r);
  return true;
}

// `relation` counts from the family's first code: greater, less, greater
// or equal, less or equal, equal, not equal.
inline bool relationHolds(int relation, int sign) {
  switch (relation) {
    case 0: return sign > 0;
    case 1: return sign < 0;
    case 2: return sign >= 0;
    case 3: return sign <= 0;
    case 4: return sign == 0;
    default: return sign != 0;
  }
}

// Items 31 to 36 and 61 to 66 on two numbers.
template <int Relation>
inline bool compareNumbers(const Runtime& rt, StackEntry*& top) {
  int sign;
  if (!hasEntries(rt, top, 2) || !compareSign(top[-2], top[-1], sign)) return false;
  --top;
  StackEntry& result = top[-1];
  result.type = kTypeLogical;
  result.integer = relationHolds(Relation, sign) ? 1 : 0;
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
