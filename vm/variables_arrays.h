// Arrays: a memory variable of type Array owns a block of element records,
// rows x columns of them stored row by row (columns 0 for one dimension).
#pragma once
#include <cstdint>

#include "core/variable_record.h"

namespace quorix {

struct VariableTable;

constexpr int kArrayBytesMax = 61999;  // 1409 elements

// Number of subscripts an Array record takes: 1 or 2.
int arraySubscripts(const VariableRecord& array);
// Error 131 naming the array and the subscripts it takes.
[[noreturn]] void raiseSubscriptsNeeded(const VariableRecord& array);
// Number of elements of an Array record.
uint32_t arrayElementCount(const VariableRecord& array);
// Makes `var` an array of rows (x columns when columns > 0) unassigned
// elements: error 131 for a size below 1, 130 beyond 61999 bytes, 9 when
// memory is short.
void declareArray(VariableTable& t, VariableRecord* var, int rows, int columns);
// Frees the elements and what they own; the record keeps its type.
void freeArrayElements(VariableTable& t, VariableRecord* array);
// Points every element back at its array (after the array record moved).
void repointArrayElements(VariableRecord* array);

}  // namespace quorix
