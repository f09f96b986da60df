/*
 * Builds, indexes and frees the element blocks of Array records. Declaring allocates the block,
 * keeps the dimensions in the array's own width and decimals, and points each element back at its
 * array. Counting, freeing and selecting read those two fields again, so they must not change
 * while the block lives. Selecting takes the subscripts from the top of the evaluation stack and
 * returns a pointer into the block, not a copy.
 */
#include "vm/variables_arrays.h"

#include <cstring>
#include <new>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "core/value_type.h"
#include "vm/evaluation_stack.h"
#include "vm/machine_hooks.h"
#include "vm/operands.h"
#include "vm/runtime.h"
#include "vm/variables.h"
#include "vm/variables_table.h"

namespace quorix {
namespace {

// An array named without its subscripts would take whatever lies below it
// on the stack as them: the subscripts must be numbers.
void requireSubscripts(Runtime& rt, const VariableRecord& array) {
  const int count = arraySubscripts(array);
  bool present = rt.stack.depth() >= count;
  for (int i = 1; present && i <= count; ++i) {
    // The top pointer stands one past the last entry, so top[-1] is the subscript pushed last;
    // nothing is popped here.
    const uint16_t type = rt.stack.top[-i].type;
    present = type == kTypeInteger || type == kTypeNumeric;
  }
  if (!present) raiseSubscriptsNeeded(array);
}

constexpr int kArrayColumnsMax = 255;

}  // namespace

int arraySubscripts(const VariableRecord& array) { return array.decimals > 0 ? 2 : 1; }

void raiseSubscriptsNeeded(const VariableRecord& array) {
  raiseErrorWithText("'" + std::string(array.name) + "' is an array: it needs " +
                         (arraySubscripts(array) == 2 ? "two subscripts" : "a subscript"),
                     kErrBadSubscriptRangeOrDimensions);
}

uint32_t arrayElementCount(const VariableRecord& array) {
  if (array.type != kTypeArray || !array.data) return 0;
  // Width holds the rows and decimals the columns: 3 and 4 give 12 elements, 5 and 0 give 5.
  return array.decimals ? static_cast<uint32_t>(array.width) * array.decimals : array.width;
}

void freeArrayElements(VariableTable& t, VariableRecord* array) {
  auto* elements = static_cast<VariableRecord*>(array->data);
  if (!elements) return;
  // Counted while data is still set: without it the count is 0 and the elements' own data would
  // not be freed.
  uint32_t n = arrayElementCount(*array);
  for (uint32_t i = 0; i < n; ++i) freeVariableData(t, &elements[i]);
  delete[] elements;
  array->data = nullptr;
}

void repointArrayElements(VariableRecord* array) {
  auto* elements = static_cast<VariableRecord*>(array->data);
  uint32_t n = arrayElementCount(*array);
  for (uint32_t i = 0; i < n; ++i) {
    elements[i].picture = array;
    elements[i].bindingSlot = array->bindingSlot;
  }
}

void declareArray(VariableTable& t, VariableRecord* var, int rows, int columns) {
  if (rows < 1 || columns < 0) raiseError(kErrBadSubscriptRangeOrDimensions);
  long count = columns > 0 ? static_cast<long>(rows) * columns : rows;
  // The record keeps the columns in one byte.
  if (count * kVariableRecordDiskSize > kArrayBytesMax || columns > kArrayColumnsMax)
    raiseError(kErrArrayTooLargeOrOffset);
  // Allocated before the old value is freed, so running out of memory leaves the variable as it
  // was.
  auto* elements = new (std::nothrow) VariableRecord[static_cast<size_t>(count)]();
  if (!elements) raiseError(kErrOutOfMemoryOrTableFull);
  // The element count of an old array comes from its type, width and decimals, so this precedes
  // their overwriting.
  freeVariableData(t, var);
  var->type = kTypeArray;
  var->width = static_cast<uint16_t>(rows);
  var->decimals = static_cast<uint8_t>(columns);
  var->value.dimensions = columns > 0 ? 2 : 1;
  var->data = elements;
  for (long i = 0; i < count; ++i) {
    VariableRecord& e = elements[i];
    std::memcpy(e.name, var->name, sizeof e.name);
    e.type = kTypeNotInit;
    e.area = kMemoryVarArea;
    e.balance = static_cast<int8_t>(kArrayElementMark);
  }
  repointArrayElements(var);
}

VariableRecord* selectArrayElement(Runtime& rt, VariableRecord* array) {
  if (array->type != kTypeArray || !array->data) {
    rt.hooks.writeConsole("\nError, not an array");
    return nullptr;
  }
  auto* elements = static_cast<VariableRecord*>(array->data);
  const long rows = array->width, columns = array->decimals;
  requireSubscripts(rt, *array);
  long index;
  if (columns > 0) {
    // The column was pushed last, so it comes off first.
    long column = popInteger32(rt);
    long row = popInteger32(rt);
    // Each subscript is checked by itself: in a 3 x 4 array (1,5) would otherwise give index 4,
    // which is element (2,1).
    if (row < 1 || row > rows || column < 1 || column > columns)
      raiseError(kErrBadSubscriptRangeOrDimensions);
    index = (row - 1) * columns + (column - 1);
  } else {
    long i = popInteger32(rt);
    if (i < 1 || i > rows) raiseError(kErrBadSubscriptRangeOrDimensions);
    index = i - 1;
  }
  return &elements[index];
}

}  // namespace quorix
