// The interpreter's view of variables: binding program slots, finding and
// creating memory variables, array elements and table fields. Every Part
// that reads or writes a variable goes through these calls.
#pragma once
#include "interp/variable_record.h"

namespace quorix {

struct StackEntry;

// The variable bound to program slot `slot` (symbol index), binding it on
// first use; null when none exists.
VariableRecord* bindSlot(int slot);
// Finds a visible variable by name (cut to 10 characters, upper-cased;
// "A->NAME" selects work area A's field). Null when none.
VariableRecord* findVariableByName(const char* name);
VariableRecord* createVariableForSlot(int slot);
VariableRecord* createVariableByName(const char* name);
// Pops the subscripts for `array` and returns the element (error 131 when out
// of range); for a non-array prints "\nError, not an array" and returns null.
VariableRecord* selectArrayElement(VariableRecord* array);
// A table field's value from the record buffer into the field entry.
void refreshFieldValue(VariableRecord* field);

// Number of variable records in use: the mark that frames record.
int variableMark();
// Releases memory variables above `mark`, keeping PUBLIC ones (RETURN).
void releaseVariablesAbove(int mark);

// Resolves a variable reference operand (slot reference or variable name),
// following Pointers and selecting array elements; `place` is the error
// place number for a missing variable. With `create`, a missing variable is
// created. Raises 2 when none results, or `wrongTypeError` when the entry is
// not a reference at all.
VariableRecord* resolveReference(const StackEntry& entry, int place,
                                 bool create, int wrongTypeError);

// Stores a value into a memory variable, retyping it (STORE semantics for
// memory variables). Character and Memo values are copied.
void assignValue(VariableRecord* var, const StackEntry& value, int decimals);

}  // namespace quorix
