// The interpreter's view of variables: binding program slots, finding and
// creating memory variables, array elements and table fields, the typed
// stores and the release rules. Every Part that reads or writes a variable
// goes through these calls.
#pragma once
#include <cstdint>

#include "core/variable_record.h"

namespace quorix {

struct Runtime;
struct StackEntry;

// Sizes of the variable table (records) and its string pool (bytes), from
// the configuration; values are brought into range. Takes effect at once
// and drops every memory variable, so it belongs before the first run.
void configureVariableStorage(Runtime& rt, int records, int poolBytes);

// Upper-cases `in`, cuts it to 10 characters and drops trailing blanks.
void normaliseVariableName(const char* in, char out[kNameMax + 1]);

// The variable bound to program slot `slot` (symbol index), binding it on
// first use; null when none exists.
VariableRecord* bindSlot(Runtime& rt, int slot);
// Finds a visible variable by name (cut to 10 characters, upper-cased;
// "A->NAME" selects work area A's field, letters beyond the twelve areas
// raise error 53). Null when none.
VariableRecord* findVariableByName(Runtime& rt, const char* text);
// The newest memory variable of that name (no table fields), or null.
VariableRecord* findMemoryVariable(Runtime& rt, const char* name);
VariableRecord* createVariableForSlot(Runtime& rt, int slot);
VariableRecord* createVariableByName(Runtime& rt, const char* text);
// Pops the subscripts for `array` and returns the element (error 131 when out
// of range); for a non-array prints "\nError, not an array" and returns null.
VariableRecord* selectArrayElement(Runtime& rt, VariableRecord* array);
// A table field's value from the record buffer into the field entry.
void refreshFieldValue(Runtime& rt, VariableRecord* field);
// A table was opened in `area`, closed, changed its structure, or the area
// was left: slots bound to its fields or to memory variables lose their
// binding (a name bound to a variable may now find a field), and slots
// whose area was found at run time get area -1.
void areaFieldsChanged(Runtime& rt, int area);

// Number of variable records in use: the mark that frames record.
int variableMark(const Runtime& rt);
// Releases memory variables above `mark`, keeping PUBLIC ones (RETURN).
void releaseVariablesAbove(Runtime& rt, int mark);

enum class ReleaseSelection { kAll, kLike, kExcept };
// Releases the records above `mark` that the selection takes; PUBLIC ones
// only with `includePublic` (otherwise they stay and lose their slot's
// cached binding).
void releaseFromMark(Runtime& rt, int mark, ReleaseSelection selection, const char* skeleton,
                     bool includePublic);
// CLEAR MEMORY: every memory variable, PUBLIC ones included.
void releaseAllVariables(Runtime& rt);

// Skeleton matching of RELEASE/SAVE ... LIKE/EXCEPT and of file names:
// "?" any one character, "*" the rest (or up to a "." when both have one).
bool matchSkeleton(const char* skeleton, const char* name);

// Resolves a variable reference operand (slot reference or variable name),
// following Pointers and selecting array elements; `place` is the error
// place number for a missing variable. With `create`, a missing variable is
// created. Raises 2 when none results, or `wrongTypeError` when the entry is
// not a reference at all.
VariableRecord* resolveReference(Runtime& rt, const StackEntry& entry, int place, bool create,
                                 int wrongTypeError);
// The same without selecting an array element (DECLARE, RELEASE).
VariableRecord* resolveReferenceNoElement(Runtime& rt, const StackEntry& entry, int place,
                                          bool create, int wrongTypeError);
// The variable itself, Pointers followed but an array kept whole: what a
// lone name passed by reference stands for (the compiler passes an array
// element by value, so no subscripts lie under such a name).
VariableRecord* resolveWholeVariable(Runtime& rt, const StackEntry& entry, int place,
                                     int wrongTypeError);

// Stores a value (STORE semantics): a memory variable or array element is
// retyped as needed; a table field must take the value's type (error 110)
// and is stored through the table-field store. Character and Memo values
// are copied; Numeric values keep `decimals`.
void assignValue(Runtime& rt, VariableRecord* var, const StackEntry& value, int decimals);

// The typed stores into memory variables (retyping them).
void storeInteger(Runtime& rt, VariableRecord* var, int16_t value);
void storeLogical(Runtime& rt, VariableRecord* var, bool value);
void storeDate(Runtime& rt, VariableRecord* var, int32_t day);
void storeNumeric(Runtime& rt, VariableRecord* var, double value, int decimals);
void storeCharacter(Runtime& rt, VariableRecord* var, const char* text, size_t length);
void storeExpression(Runtime& rt, VariableRecord* var, const int16_t* block);
// Picture data: a block whose first word is its size in bytes.
void storePicture(Runtime& rt, VariableRecord* var, const uint8_t* data, uint32_t size);

// The text of a Character variable (its width in bytes, NUL-terminated).
const char* variableText(const VariableRecord* var);

}  // namespace quorix
