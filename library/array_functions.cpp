// The array functions AFILL, ACOPY and ASCAN, which work on a range of an
// array's elements. Every range is checked at both ends before an element
// is touched: a start below 1 or a negative count is error 131 as much as
// a range that passes the last element.
#include <cstring>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "library/builtin_functions.h"
#include "library/variable_argument.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_arrays.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// The optional start and count of a range (defaults 1 and the rest of the
// array), checked against an array of `size` elements.
struct Range {
  long start = 1;
  long count = 0;
};

Range checkedRange(long start, long count, bool countGiven, long size) {
  if (!countGiven) count = size - start + 1;
  if (start < 1 || count < 0 || start - 1 + count > size)
    raiseError(kErrBadSubscriptRangeOrDimensions);
  return {start, count};
}

// Filling and copying take the elements of one row; a two-dimensional
// array is refused.
void requireOneDimension(const VariableRecord* array) {
  if (array->decimals != 0) raiseError(kErrBadSubscriptRangeOrDimensions);
}

void copyElement(Runtime& rt, const VariableRecord& from, VariableRecord* to) {
  switch (from.type) {
    case kTypeInteger: storeInteger(rt, to, from.value.integer); return;
    case kTypeLogical: storeLogical(rt, to, from.value.integer != 0); return;
    case kTypeDate: storeDate(rt, to, from.value.date); return;
    case kTypeNumeric:
      storeNumeric(rt, to, from.value.numeric, from.decimals);
      to->width = from.width;
      return;
    case kTypeCharacter:
      // Every byte of the width: a text may hold binary data.
      storeCharacter(rt, to, from.data ? static_cast<const char*>(from.data) : "",
                     from.data ? from.width : 0);
      return;
    case kTypeExpression: storeExpression(rt, to, static_cast<const int16_t*>(from.data)); return;
    default: freeVariableData(rt.variables, to); return;  // unassigned stays unassigned
  }
}

bool fillable(uint16_t type) {
  switch (type) {
    case kTypeInteger:
    case kTypeLogical:
    case kTypeDate:
    case kTypeNumeric:
    case kTypeCharacter:
    case kTypeExpression: return true;
    default: return false;
  }
}

// AFILL(array, value [, start [, count]]): the number of elements filled.
void fnAfill(Runtime& rt, int count) {
  long length = 0, start = 1;
  if (count >= 4) length = popCountArgument(rt);
  if (count >= 3) start = popCountArgument(rt);
  const StackEntry value = popEntry(rt.stack);
  VariableRecord* array = popArrayArgument(rt);
  if (!fillable(value.type)) raiseError(kErrTypeNotAcceptedOrNoTarget);
  requireOneDimension(array);
  const Range r = checkedRange(start, length, count >= 4, arrayElementCount(*array));
  VariableRecord* elements = arrayElements(array);
  for (long i = 0; i < r.count; ++i)
    assignValue(rt, &elements[r.start - 1 + i], value, rt.values.decimals);
  pushWideInteger(rt, r.count);
}

// ACOPY(source, target [, start [, count [, target start]]]): the number
// of elements copied, each with its type, width and decimals.
void fnAcopy(Runtime& rt, int count) {
  long targetStart = 1, length = 0, start = 1;
  if (count >= 5) targetStart = popCountArgument(rt);
  if (count >= 4) length = popCountArgument(rt);
  if (count >= 3) start = popCountArgument(rt);
  VariableRecord* target = popArrayArgument(rt);
  VariableRecord* source = popArrayArgument(rt);
  if (source == target) raiseError(kErrSameWorkAreaOrArray);
  requireOneDimension(source);
  requireOneDimension(target);
  const Range from = checkedRange(start, length, count >= 4, arrayElementCount(*source));
  checkedRange(targetStart, from.count, true, arrayElementCount(*target));
  const VariableRecord* in = arrayElements(source);
  VariableRecord* out = arrayElements(target);
  for (long i = 0; i < from.count; ++i)
    copyElement(rt, in[from.start - 1 + i], &out[targetStart - 1 + i]);
  pushWideInteger(rt, from.count);
}

// Whether an element equals the value sought: numbers by value (Integer
// and Numeric alike), texts as "=" compares them under SET EXACT.
bool elementEquals(const Runtime& rt, const VariableRecord& e, const StackEntry& v) {
  switch (v.type) {
    case kTypeInteger:
    case kTypeNumeric: {
      const double wanted = v.type == kTypeInteger ? v.integer : v.numeric;
      if (e.type == kTypeInteger) return e.value.integer == wanted;
      return e.type == kTypeNumeric && e.value.numeric == wanted;
    }
    case kTypeLogical: return e.type == kTypeLogical && (e.value.integer != 0) == (v.integer != 0);
    case kTypeDate: return e.type == kTypeDate && e.value.date == v.date;
    case kTypeCharacter: {
      if (e.type != kTypeCharacter) return false;
      const char* text = e.data ? static_cast<const char*>(e.data) : "";
      const size_t textLength = strnlen(text, e.width);
      const size_t wantedLength = std::strlen(v.text);
      if (rt.values.exact && textLength != wantedLength) return false;
      return textLength >= wantedLength && std::memcmp(text, v.text, wantedLength) == 0;
    }
    default: return false;
  }
}

// ASCAN(array, value [, start [, count]]): the number of the first equal
// element of the range, 0 when there is none.
void fnAscan(Runtime& rt, int count) {
  long length = 0, start = 1;
  if (count >= 4) length = popCountArgument(rt);
  if (count >= 3) start = popCountArgument(rt);
  StackEntry value = popEntry(rt.stack);
  VariableRecord* array = popArrayArgument(rt);
  if (value.type == kTypeCharacter && !value.text) value.text = "";
  // Any value AFILL stores but an Expression, which has no equality.
  if (!fillable(value.type) || value.type == kTypeExpression)
    raiseError(kErrTypeNotAcceptedOrNoTarget);
  const Range r = checkedRange(start, length, count >= 4, arrayElementCount(*array));
  const VariableRecord* elements = arrayElements(array);
  for (long i = 0; i < r.count; ++i) {
    if (elementEquals(rt, elements[r.start - 1 + i], value)) {
      pushWideInteger(rt, r.start + i);
      return;
    }
  }
  pushInteger(rt.stack, 0);
}

}  // namespace

void registerArrayFunctions() {
  setBuiltinByName("AFILL", fnAfill);
  setBuiltinByName("ACOPY", fnAcopy);
  setBuiltinByName("ASCAN", fnAscan);
}

}  // namespace quorix
