// Runs a decoded statement: the items' values are computed in locals by
// the same rules as the item loop's inline items (vm/hot_items.h), and only
// the result is stored or branched on. When a value is not of the kinds
// those items take (another type, an unbound variable, a target outside
// the area), nothing has changed that the item loop would not do again the
// same way (the line register, the width counters, the type of the last
// operand), so the statement then runs through the item loop from its
// start, which takes the declining item to its handler.
#pragma once
#include <algorithm>
#include <cstring>

#include "core/instruction_set.h"
#include "vm/dispatcher.h"
#include "vm/hot_items.h"
#include "vm/runtime.h"
#include "vm/statement_translation.h"
#include "vm/store_fast_path.h"
#include "vm/temporaries.h"
#include "vm/variables.h"

namespace quorix {

// The decoded form of the statement at `s`, or null.
inline TranslatedStatement* translatedAt(Runtime& rt, const int16_t* s) {
  StatementTranslations& t = rt.translations;
  if (t.base != rt.dispatch.codeBase || t.generation != rt.programGeneration || !t.base)
    return nullptr;
  const int32_t index = t.at[static_cast<size_t>(s - t.base)];
  return index >= 0 ? &t.statements[static_cast<size_t>(index)] : nullptr;
}

enum class TranslatedRun { Declined, Ran, Stopped };

namespace hot {

// Item 1's inline case: a bound memory variable holding an Integer,
// Logical or Numeric, or naming one by a Pointer.
inline bool valueOfSymbol(Runtime& rt, const SymbolRecord& symbol, StackEntry& out) {
  const VariableRecord* v = symbol.binding;
  return v && v->area == kMemoryVarArea && numberValue(rt, v, out);
}

// Item 31 to 36 or 61 to 66 on two numbers, the result in `left`.
inline bool comparison(StackEntry& left, const StackEntry& right, int relation) {
  int sign;
  if (!compareSign(left, right, sign)) return false;
  left.type = kTypeLogical;
  left.integer = relationHolds(relation, sign) ? 1 : 0;
  return true;
}

// The element of `array` (a memory variable) that the Integer subscripts
// on top of the local stack name, popped as item 1 pops them; null when
// they are not such, or out of range (the item raises the error).
inline VariableRecord* elementOf(Runtime& rt, const VariableRecord* array, StackEntry*& top,
                                 const StackEntry* values) {
  if (!array->data) return nullptr;
  const int dimensions = array->decimals > 0 ? 2 : 1;
  if (top - values < dimensions) return nullptr;
  for (int i = 1; i <= dimensions; ++i)
    if (top[-i].type != kTypeInteger) return nullptr;
  long index;
  if (dimensions == 2) {
    const long column = top[-1].integer, row = top[-2].integer;
    if (row < 1 || row > array->width || column < 1 || column > array->decimals) return nullptr;
    index = (row - 1) * array->decimals + (column - 1);
  } else {
    const long i = top[-1].integer;
    if (i < 1 || i > array->width) return nullptr;
    index = i - 1;
  }
  // The subscripts' pops leave the last one in the operand registers.
  rt.operands.poppedType = kTypeInteger;
  rt.operands.rightInt = top[-dimensions].integer;
  top -= dimensions;
  return &static_cast<VariableRecord*>(array->data)[index];
}

// Item 1 on an element of a bound memory array, in place of the
// subscripts: the new top of the local stack, or null. The top goes in and
// out by value, so that the caller keeps it in a register.
[[gnu::noinline]] inline StackEntry* elementValue(Runtime& rt, const VariableRecord* array,
                                                  StackEntry* top, const StackEntry* values) {
  const VariableRecord* e = elementOf(rt, array, top, values);
  if (!e) return nullptr;
  switch (e->type) {
    case kTypeInteger:
    case kTypeLogical:
      top->type = e->type;
      top->integer = e->value.integer;
      return top + 1;
    case kTypeNumeric:
      setNumeric(*top, e->value.numeric);
      noteNumericWidth(rt.widths, e->width, e->decimals);
      return top + 1;
    default: return nullptr;
  }
}

// The element of the memory array bound to `symbol` that the subscripts
// `first` (and `second`) name, as their pops leave it; null when the array
// has another number of dimensions, a subscript is no Integer or lies
// outside (the items then raise the error).
template <int Subscripts>
inline VariableRecord* subscripted(Runtime& rt, const SymbolRecord& symbol, const StackEntry& first,
                                   const StackEntry& second) {
  const VariableRecord* array = symbol.binding;
  if (!array || array->area != kMemoryVarArea || array->type != kTypeArray || !array->data)
    return nullptr;
  if ((array->decimals > 0 ? 2 : 1) != Subscripts || first.type != kTypeInteger) return nullptr;
  // A subscript below 1 wraps to above any bound: one comparison each.
  unsigned long index;
  if constexpr (Subscripts == 2) {
    if (second.type != kTypeInteger) return nullptr;
    const unsigned long row = static_cast<unsigned long>(long{first.integer} - 1);
    const unsigned long column = static_cast<unsigned long>(long{second.integer} - 1);
    if (row >= array->width || column >= array->decimals) return nullptr;
    index = row * array->decimals + column;
  } else {
    index = static_cast<unsigned long>(long{first.integer} - 1);
    if (index >= array->width) return nullptr;
  }
  // The last of the pops is the first subscript's.
  rt.operands.poppedType = kTypeInteger;
  rt.operands.rightInt = first.integer;
  return &static_cast<VariableRecord*>(array->data)[index];
}

// Item 1 on the local stack: its new top, or null when the item declines.
inline StackEntry* variableValue(Runtime& rt, const SymbolRecord& symbol, StackEntry* top,
                                 const StackEntry* values) {
  if (valueOfSymbol(rt, symbol, *top)) return top + 1;
  const VariableRecord* v = symbol.binding;
  if (!v || v->area != kMemoryVarArea || v->type != kTypeArray) return nullptr;
  return elementValue(rt, v, top, values);
}

// The statement's terms on a local stack; the number of entries left, or
// -1 when one of them declines.
inline int evaluate(Runtime& rt, const TranslatedStatement& t, StackEntry* values) {
  StackEntry* top = values;
  for (int i = 0; i < t.terms; ++i) {
    const Term& m = t.term[i];
    switch (m.kind) {
      case TermKind::Variable:
        top = variableValue(rt, *m.symbol, top, values);
        if (!top) return -1;
        break;
      case TermKind::Integer: setInteger(*top++, m.operand); break;
      case TermKind::Numeric: setNumeric(*top++, m.number); break;
      case TermKind::Target:
        top->type = kTypeSlotRef;
        top->integer = m.operand;
        ++top;
        break;
      case TermKind::Not:
        // Item 37: a Logical only; anything else is the handler's error.
        if (top == values || top[-1].type != kTypeLogical) return -1;
        top[-1].integer = top[-1].integer ? 0 : 1;
        break;
      default:
        if (top - values < 2) return -1;
        --top;
        switch (m.kind) {
          case TermKind::And:
          case TermKind::Or:
            // Items 38 and 39: both operands are evaluated already.
            if (top[-1].type != kTypeLogical || top[0].type != kTypeLogical) return -1;
            top[-1].integer = m.kind == TermKind::And ? (top[-1].integer && top[0].integer)
                                                      : (top[-1].integer || top[0].integer);
            break;
          case TermKind::Add:
            if (!combine<Arithmetic::Add>(rt, top[-1], top[0])) return -1;
            break;
          case TermKind::Subtract:
            if (!combine<Arithmetic::Subtract>(rt, top[-1], top[0])) return -1;
            break;
          case TermKind::Multiply:
            if (!combine<Arithmetic::Multiply>(rt, top[-1], top[0])) return -1;
            break;
          default:
            if (!comparison(top[-1], top[0], m.relation)) return -1;
            break;
        }
    }
  }
  return static_cast<int>(top - values);
}

// STORE of a number into an element of a bound memory array, the
// subscripts below the target: the typed store, as the handler makes it.
[[gnu::noinline]] inline bool storeToElement(Runtime& rt, const TranslatedStatement& t,
                                             StackEntry* values, int entries) {
  const StackEntry& value = values[entries - 1];
  if (value.type != kTypeInteger && value.type != kTypeNumeric) return false;
  if (t.option1 > 1) return false;
  const VariableRecord* array = t.target->binding;
  if (!array || array->area != kMemoryVarArea || array->type != kTypeArray) return false;
  StackEntry* top = values + entries - 2;
  const int dimensions = array->decimals > 0 ? 2 : 1;
  if (top - values != dimensions) return false;
  const double number = value.numeric;
  const int16_t integer = value.integer;
  const uint16_t type = value.type;
  // The decimals come from the value's items, before the subscripts' pops.
  const int decimals = rt.widths.width ? rt.widths.decimals : rt.values.decimals;
  VariableRecord* e = elementOf(rt, array, top, values);
  if (!e) return false;
  rt.regs.option1 = t.option1;
  if (type == kTypeInteger)
    storeInteger(rt, e, integer);
  else
    storeNumeric(rt, e, number, decimals);
  return true;
}

// STORE of a Logical into the bound memory variable that holds a value
// owning nothing (neither a Pointer nor an Array), as the handler makes
// it; false (nothing changed) for any other target.
[[gnu::noinline]] inline bool storeLogicalResult(Runtime& rt, const TranslatedStatement& t,
                                                 const StackEntry& value) {
  VariableRecord* v = t.target->binding;
  if (t.option1 > 1 || !v || v->area != kMemoryVarArea || !ownsNoData(v->type)) return false;
  rt.regs.option1 = t.option1;
  storeLogical(rt, v, value.integer != 0);
  return true;
}

// CL_MODULE's copy of the routine's name.
inline void copyModuleText(Runtime& rt, const char* text) {
  const size_t n = std::min(std::strlen(text), sizeof rt.regs.moduleName - 1);
  std::memcpy(rt.regs.moduleName, text, n);
  rt.regs.moduleName[n] = 0;
}

// A number stored into the target by STORE's inline rule.
inline bool storeResult(Runtime& rt, const TranslatedStatement& t, const StackEntry& value) {
  rt.regs.option1 = t.option1;
  return t.option1 <= 1 && storeNumberToSymbol(rt, *t.target, value);
}

// `v = v + k` on the Numeric memory variable `v`, in place: the push
// notes the width, and the store takes its decimals from there. Out of
// line, so that the Integer case keeps its registers.
[[gnu::noinline]] inline bool stepNumeric(Runtime& rt, const TranslatedStatement& t,
                                          VariableRecord* v) {
  noteNumericWidth(rt.widths, v->width, v->decimals);
  rt.operands.poppedType = kTypeNumeric;
  rt.regs.option1 = t.option1;
  const int decimals = rt.widths.width ? rt.widths.decimals : rt.values.decimals;
  v->width = kNumericWidth;
  v->decimals = static_cast<uint8_t>(std::clamp(decimals, 0, kDecimalsMax));
  v->value.numeric += static_cast<double>(t.step);
  return true;
}

// `v = v + k` on the Integer memory variable `v`, in place, when the sum
// stays within 16 bits; false (nothing changed) when it leaves them.
inline bool stepInteger(Runtime& rt, const TranslatedStatement& t, VariableRecord* v) {
  const int32_t n = v->value.integer + t.step;
  if (n < INT16_MIN || n > INT16_MAX) return false;
  rt.operands.poppedType = kTypeInteger;
  rt.regs.option1 = t.option1;
  v->width = kNumericWidth;
  v->decimals = 0;
  v->value = {};
  v->value.integer = static_cast<int16_t>(n);
  return true;
}

// `v = v + k` on a parameter passed by reference: the push reads, and the
// store writes, the memory variable its Pointer names, so that one is
// stepped in place as the variable itself would be. Out of line: loops
// step their own variables.
[[gnu::noinline]] inline bool stepPointed(Runtime& rt, const TranslatedStatement& t,
                                          const VariableRecord* pointer) {
  VariableRecord* v = const_cast<VariableRecord*>(pointedRecord(pointer));
  if (!v) return false;
  if (v->type == kTypeInteger) return stepInteger(rt, t, v);
  if (v->type == kTypeNumeric) return stepNumeric(rt, t, v);
  return false;
}

// `v = v + k`: the push of v, the constant, the operator and the store.
// An Integer memory variable that stays in range, or a Numeric one, or
// such a variable that a parameter names by reference, is stepped in
// place, with what the push, the sum and the store leave; anything else
// declines.
inline bool stepBy(Runtime& rt, const TranslatedStatement& t) {
  VariableRecord* v = t.target->binding;
  if (!v || v->area != kMemoryVarArea || t.option1 > 1) return false;
  if (v->type == kTypeInteger) return stepInteger(rt, t, v);
  if (v->type == kTypeNumeric) return stepNumeric(rt, t, v);
  // What is left (a Logical, other types, a sum that leaves 16 bits) the
  // items' store takes only through its handler.
  return v->type == kTypePointer && stepPointed(rt, t, v);
}

// A constant term as its item pushes it.
inline void constantValue(const Term& m, StackEntry& out) {
  if (m.kind == TermKind::Integer)
    setInteger(out, m.operand);
  else
    setNumeric(out, m.number);
}

// The value of an Integer or Numeric record as a double; a Numeric one's
// width and decimals are noted, as its push notes them.
inline double numberNoted(Runtime& rt, const VariableRecord* r) {
  if (r->type == kTypeInteger) return r->value.integer;
  noteNumericWidth(rt.widths, r->width, r->decimals);
  return r->value.numeric;
}

// `v = v + a * k`: the items' pushes, the product, the sum and the store,
// in the items' order. A Numeric memory variable with a Numeric constant k
// and a number a (no Pointer) is summed in place: every step is a double
// then, with the widths the pushes note and the store's decimals.
inline bool addProduct(Runtime& rt, const TranslatedStatement& t) {
  VariableRecord* v = t.target->binding;
  const VariableRecord* a = t.term[2].symbol->binding;
  if (v && a && v->area == kMemoryVarArea && a->area == kMemoryVarArea && v->type == kTypeNumeric &&
      t.term[3].kind == TermKind::Numeric && t.option1 <= 1 &&
      (a->type == kTypeInteger || a->type == kTypeNumeric)) {
    noteNumericWidth(rt.widths, v->width, v->decimals);
    const double product = numberNoted(rt, a) * t.term[3].number;
    const double sum =
        t.term[5].kind == TermKind::Add ? v->value.numeric + product : v->value.numeric - product;
    rt.operands.poppedType = kTypeNumeric;
    rt.regs.option1 = t.option1;
    const int decimals = rt.widths.width ? rt.widths.decimals : rt.values.decimals;
    v->width = kNumericWidth;
    v->decimals = static_cast<uint8_t>(std::clamp(decimals, 0, kDecimalsMax));
    v->value.numeric = sum;
    return true;
  }
  StackEntry value, product, factor;
  if (!valueOfSymbol(rt, *t.target, value) || !valueOfSymbol(rt, *t.term[2].symbol, product))
    return false;
  constantValue(t.term[3], factor);
  if (!combine<Arithmetic::Multiply>(rt, product, factor)) return false;
  const bool summed = t.term[5].kind == TermKind::Add
                          ? combine<Arithmetic::Add>(rt, value, product)
                          : combine<Arithmetic::Subtract>(rt, value, product);
  return summed && storeResult(rt, t, value);
}

// `v = v + a[i]` (or a[i, j]): the pushes of v and the subscripts, the
// element in their place as item 1 takes it, the sum and the store. A
// subscript count that is not the array's leaves other than two entries,
// and the items then do what they do with that.
template <int Subscripts>
inline bool addElement(Runtime& rt, const TranslatedStatement& t) {
  StackEntry value, first{}, second{};
  // The target is the first operand: its binding, found here, is the one
  // the store takes, as no read or sum in between binds or releases.
  VariableRecord* v = t.target->binding;
  if (!v || v->area != kMemoryVarArea || !numberValue(rt, v, value)) return false;
  if (!valueOfSymbol(rt, *t.term[2].symbol, first)) return false;
  if constexpr (Subscripts == 2)
    if (!valueOfSymbol(rt, *t.term[3].symbol, second)) return false;
  // An array of other dimensions than the subscripts takes other entries
  // of the stack: the items' case.
  const VariableRecord* e =
      subscripted<Subscripts>(rt, *t.term[2 + Subscripts].symbol, first, second);
  if (!e) return false;
  // A Numeric total and a number element: the items' sum is a double then,
  // and the typed store keeps the total Numeric.
  if (v->type == kTypeNumeric && (e->type == kTypeInteger || e->type == kTypeNumeric)) {
    const double number = numberNoted(rt, e);
    rt.operands.poppedType = kTypeNumeric;
    rt.regs.option1 = t.option1;
    if (t.option1 > 1) return false;
    StackEntry sum;
    setNumeric(sum, t.term[3 + Subscripts].kind == TermKind::Add ? value.numeric + number
                                                                 : value.numeric - number);
    storeNumberInto(rt, v, sum);
    return true;
  }
  StackEntry element;
  switch (e->type) {
    case kTypeInteger:
    case kTypeLogical:
      element.type = e->type;
      element.integer = e->value.integer;
      break;
    case kTypeNumeric:
      setNumeric(element, e->value.numeric);
      noteNumericWidth(rt.widths, e->width, e->decimals);
      break;
    default: return false;
  }
  const bool summed = t.term[3 + Subscripts].kind == TermKind::Add
                          ? combine<Arithmetic::Add>(rt, value, element)
                          : combine<Arithmetic::Subtract>(rt, value, element);
  if (!summed) return false;
  rt.regs.option1 = t.option1;
  return t.option1 <= 1 && storeNumberToMemoryVariable(rt, v, value);
}

// The instance for the statement's subscripts. Out of line, with what it
// calls inside it: the statement loop is too large for the inliner.
[[gnu::noinline, gnu::flatten]] inline bool addElementForm(Runtime& rt,
                                                           const TranslatedStatement& t) {
  return t.terms == 5 ? addElement<1>(rt, t) : addElement<2>(rt, t);
}

// Pushes the statement's entries and calls its opcode's handler, as the
// item loop does; the handler may end the run (kStatusStop). Nothing of
// `t` is read after the handler, which may install another image.
[[gnu::noinline]] inline TranslatedRun runHandlerStatement(Runtime& rt,
                                                           const TranslatedStatement& t) {
  const ProgramImage* program = rt.program.get();
  StackEntry* top = rt.stack.top;
  for (int i = 0; i < t.terms; ++i) {
    const Term& m = t.term[i];
    if (m.kind == TermKind::Variable) {
      if (!pushBoundValue(rt, top, program, m.operand)) return TranslatedRun::Declined;
    } else if (StackEntry* e =
                   pushed(rt, top, m.kind == TermKind::Target ? kTypeSlotRef : kTypeInteger)) {
      e->integer = m.operand;
    } else {
      return TranslatedRun::Declined;
    }
  }
  const int opcode = t.option1;
  rt.stack.top = top;
  const int status = statementHandler(opcode)(rt);
  // The opcodes up to STORE end their statement whatever they answer.
  return opcode > kStmtStore && status == kStatusStop ? TranslatedRun::Stopped : TranslatedRun::Ran;
}

// An operand of a StoreValue: a variable's value or a constant.
inline bool operandValue(Runtime& rt, const Term& m, StackEntry& out) {
  if (m.kind == TermKind::Variable) return valueOfSymbol(rt, *m.symbol, out);
  constantValue(m, out);
  return true;
}

inline bool arithmetic(Runtime& rt, TermKind op, StackEntry& left, const StackEntry& right) {
  switch (op) {
    case TermKind::Add: return combine<Arithmetic::Add>(rt, left, right);
    case TermKind::Subtract: return combine<Arithmetic::Subtract>(rt, left, right);
    default: return combine<Arithmetic::Multiply>(rt, left, right);
  }
}

// The typed store of a number into an element that holds another type
// (or none yet), as the handler makes it. Out of line: loops store an
// element's own type.
[[gnu::noinline]] inline void storeElementRetyped(Runtime& rt, VariableRecord* e,
                                                  const StackEntry& value, int decimals) {
  if (value.type == kTypeInteger)
    storeInteger(rt, e, value.integer);
  else
    storeNumeric(rt, e, value.numeric, decimals);
}

// `v = a`, `v = a op b`, `v = a op b op c`, `v = a op (b op c)` (Nested),
// or the same into an element `v[i]`, `v[i, j]`: the subscripts' pushes,
// the value's items in their order, and the store as STORE's handler makes
// it. One instance for each number of subscripts and of value terms, so
// that the terms are reached at fixed places.
template <int Subscripts, int Count, bool Nested = false>
inline bool storeValue(Runtime& rt, const TranslatedStatement& t) {
  StackEntry first{}, second{};
  if constexpr (Subscripts >= 1)
    if (!operandValue(rt, t.term[0], first)) return false;
  if constexpr (Subscripts == 2)
    if (!operandValue(rt, t.term[1], second)) return false;
  StackEntry value;
  const Term* m = t.term + Subscripts + 1;
  if constexpr (Subscripts >= 1) {
    if (t.valueReadsSubscript)
      value = first;
    else if (!operandValue(rt, m[0], value))
      return false;
  } else if (!operandValue(rt, m[0], value)) {
    return false;
  }
  StackEntry right;
  if constexpr (Nested) {
    // The three pushes, then b op c, then a op that.
    StackEntry third;
    if (!operandValue(rt, m[1], right) || !operandValue(rt, m[2], third) ||
        !arithmetic(rt, m[3].kind, right, third) || !arithmetic(rt, m[4].kind, value, right))
      return false;
  } else {
    if constexpr (Count >= 3)
      if (!operandValue(rt, m[1], right) || !arithmetic(rt, m[2].kind, value, right)) return false;
    if constexpr (Count == 5)
      if (!operandValue(rt, m[3], right) || !arithmetic(rt, m[4].kind, value, right)) return false;
  }
  if constexpr (Subscripts == 0) {
    return storeResult(rt, t, value);
  } else {
    if (value.type != kTypeInteger && value.type != kTypeNumeric) return false;
    if (t.option1 > 1) return false;
    VariableRecord* e = subscripted<Subscripts>(rt, *t.target, first, second);
    if (!e) return false;
    rt.regs.option1 = t.option1;
    if (e->type == kTypeInteger && value.type == kTypeInteger) {
      // What the typed store does to an Integer element.
      e->width = kNumericWidth;
      e->decimals = 0;
      e->value = {};
      e->value.integer = value.integer;
    } else {
      // The decimals come from the value's items: the subscripts' pops
      // above changed only the operand registers.
      storeElementRetyped(rt, e, value, rt.widths.width ? rt.widths.decimals : rt.values.decimals);
    }
    return true;
  }
}

// The instances of `a op (b op c)`, apart from the others: the loops of
// the others keep their code where it was.
[[gnu::noinline, gnu::flatten]] inline bool storeNestedForm(Runtime& rt,
                                                            const TranslatedStatement& t) {
  switch (t.valueForm - kNestedValueForms) {
    case 0: return storeValue<0, 5, true>(rt, t);
    case 1: return storeValue<1, 5, true>(rt, t);
    default: return storeValue<2, 5, true>(rt, t);
  }
}

// The instance for the statement's form.
// Out of line, with what it calls inside it: the statement loop is too
// large for the inliner.
[[gnu::noinline, gnu::flatten]] inline bool storeValueForm(Runtime& rt,
                                                           const TranslatedStatement& t) {
  switch (t.valueForm) {
    case 0: return storeValue<0, 1>(rt, t);
    case 1: return storeValue<0, 3>(rt, t);
    case 2: return storeValue<0, 5>(rt, t);
    case 3: return storeValue<1, 1>(rt, t);
    case 4: return storeValue<1, 3>(rt, t);
    case 5: return storeValue<1, 5>(rt, t);
    case 6: return storeValue<2, 1>(rt, t);
    case 7: return storeValue<2, 3>(rt, t);
    case 8: return storeValue<2, 5>(rt, t);
    default: return storeNestedForm(rt, t);
  }
}

// A variable compared with a constant, and the conditional jump: where
// the run goes on when the comparison is false; false when it declines.
inline bool testAndBranch(Runtime& rt, TranslatedStatement& t, const int16_t*& ip,
                          TranslatedStatement*& next) {
  StackEntry value, right;
  if (!valueOfSymbol(rt, *t.term[0].symbol, value)) return false;
  constantValue(t.term[1], right);
  int sign;
  if (!compareSign(value, right, sign)) return false;
  // Bit sign + 1 says whether the relation holds for that order: greater,
  // less, >=, <=, equal, not equal.
  static constexpr uint8_t kHolds[] = {4, 1, 6, 3, 2, 5};
  if (!((kHolds[t.term[2].relation] >> (sign + 1)) & 1)) {
    if (!t.to) return false;
    ip = t.to;
    next = t.branch;
  }
  return true;
}

// The stack room a run of decoded statements needs: the most entries the
// items of one statement push (its terms and a branch's target word).
constexpr long kRoomForDecoded = kTranslatedTermsMax + 1;

// How a run of decoded statements ended, and at which statement: the last
// one run, or the one that declined (the item loop's to run from its
// start).
struct RunEnd {
  TranslatedRun how;
  TranslatedStatement* at;
};

// Runs the decoded statement `t` and those that follow it, as long as each
// runs, leads to another decoded statement and the budget `left` allows
// (the last statement it allows gets the full start). `t` has had the full
// statement start; each one after it gets what its own start would give a
// decoded form: the width counters and the budget's count. The line
// register, the instruction pointer and the statement bounds are set when
// the run ends (to the last statement run, or the one that declined); no
// decoded form reads them, and none raises an error. The stack
// has room for kRoomForDecoded entries, more than any decoded statement's
// items push; no decoded statement but a Handler moves its top, and a
// Handler ends the run.
[[gnu::always_inline]] inline RunEnd runTranslated(Runtime& rt, TranslatedStatement* t,
                                                   uint64_t& budget) {
  TranslatedStatement* last = nullptr;
  // The budget is kept here and stored back at every way out: no decoded
  // form but a Handler, which is only ever the first, reads it.
  uint64_t left = budget;
  for (;;) {
    TranslatedStatement* next = t->next;
    const int16_t* ip = t->after;
    switch (t->shape) {
      case StatementShape::StepBy:
        if (!stepBy(rt, *t)) goto declined;
        break;
      case StatementShape::StepByAndJump:
        // NEXT's increment and the jump back to the loop's test, which
        // gets what the run would give it.
        if (!stepBy(rt, *t)) goto declined;
        if (left > 1) {
          --left;
          t = next;
          ip = t->to;
          next = t->branch;
          // The test, when it is a comparison with a constant, goes on here.
          if (next && next->shape == StatementShape::CompareAndBranch && left > 1) {
            --left;
            rt.widths = WidthCounters{};
            last = t;
            t = next;
            ip = t->after;
            next = t->next;
            if (!testAndBranch(rt, *t, ip, next)) goto declined;
          }
        }
        break;
      case StatementShape::CompareAndBranch:
        if (!testAndBranch(rt, *t, ip, next)) goto declined;
        break;
      case StatementShape::Jump:
        if (!t->to) goto declined;
        ip = t->to;
        next = t->branch;
        break;
      case StatementShape::StoreValue:
        if (!storeValueForm(rt, *t)) goto declined;
        break;
      case StatementShape::AddProduct:
        if (!addProduct(rt, *t)) goto declined;
        break;
      case StatementShape::AddElement:
        if (!addElementForm(rt, *t)) goto declined;
        break;
      case StatementShape::Module:
        // The push of the name and its pop by CL_MODULE.
        rt.operands.poppedType = kTypeCharacter;
        rt.operands.rightString = t->text;
        notePoppedString(rt, t->text);
        copyModuleText(rt, t->text);
        break;
      case StatementShape::Branch: {
        StackEntry values[kTranslatedTermsMax];
        if (evaluate(rt, *t, values) != 1 || !isBranchValue(values[0].type)) goto declined;
        if (values[0].integer == 0) {
          if (!t->to) goto declined;
          ip = t->to;
          next = t->branch;
        }
        break;
      }
      case StatementShape::Store: {
        // The target's entry lies below the value, the subscripts of an
        // element below it.
        StackEntry values[kTranslatedTermsMax];
        const int entries = evaluate(rt, *t, values);
        if (entries < 2 || values[entries - 2].type != kTypeSlotRef) goto declined;
        if (!(entries != 2                     ? storeToElement(rt, *t, values, entries)
              : values[1].type == kTypeLogical ? storeLogicalResult(rt, *t, values[1])
                                               : storeResult(rt, *t, values[1])))
          goto declined;
        break;
      }
      case StatementShape::Handler: {
        // Only as the first of a run: the links lead to none.
        budget = left;
        rt.regs.currentLine = t->line;
        const TranslatedRun ran = runHandlerStatement(rt, *t);
        if (ran == TranslatedRun::Declined) goto declined;
        return {ran, t};
      }
      case StatementShape::Retired:
        // Reached by a link: the run ends before it, as after the last one.
        rt.regs.currentLine = last->line;
        rt.dispatch.ip = t->self;
        rt.dispatch.statementStart = last->self;
        rt.dispatch.statementEnd = last->after;
        budget = left;
        return {TranslatedRun::Ran, last};
      default: __builtin_unreachable();
    }
    if (!next || left <= 1) {
      budget = left;
      rt.regs.currentLine = t->line;
      rt.dispatch.ip = ip;
      rt.dispatch.statementStart = t->self;
      rt.dispatch.statementEnd = t->after;
      return {TranslatedRun::Ran, t};
    }
    --left;
    rt.widths = WidthCounters{};
    last = t;
    t = next;
  }
declined:
  budget = left;
  rt.regs.currentLine = t->line;
  if (++t->declines >= kTranslatedDeclinesMax) {
    rt.translations.at[static_cast<size_t>(t->self - rt.translations.base)] = -1;
    t->shape = StatementShape::Retired;
  }
  return {TranslatedRun::Declined, t};
}

}  // namespace hot
}  // namespace quorix
