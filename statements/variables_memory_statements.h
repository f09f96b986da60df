// The statements that work on all memory variables at once: SAVE,
// RESTORE and LIST / DISPLAY MEMORY.
#pragma once
#include "vm/variables.h"

namespace quorix {

struct Runtime;
struct VariableRecord;

// Pops a LIKE / EXCEPT skeleton: trailing blanks dropped, upper case.
void popSkeleton(Runtime& rt, char out[256]);
// The selection option word 1 gives (ALL, LIKE or EXCEPT), popping the
// skeleton into `out` for the two that have one (RELEASE ALL, SAVE).
ReleaseSelection popSelection(Runtime& rt, char out[256]);

// The display text of a variable's value as LIST MEMORY shows it (types
// Integer to Character; empty for the others). `out` holds 201 bytes.
void variableDisplayText(Runtime& rt, const VariableRecord& var, char* out);

// Opcodes 177 (LIST / DISPLAY MEMORY), 102 (SAVE TO) and 100 (RESTORE FROM).
int listMemoryStatement(Runtime& rt);
int saveStatement(Runtime& rt);
int restoreStatement(Runtime& rt);

}  // namespace quorix
