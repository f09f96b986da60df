// The statements that work on all memory variables at once: SAVE,
// RESTORE and LIST / DISPLAY MEMORY.
#pragma once

namespace quorix {

struct VariableRecord;

// Pops a LIKE / EXCEPT skeleton: trailing blanks dropped, upper case.
void popSkeleton(char out[256]);

// The display text of a variable's value as LIST MEMORY shows it (types
// Integer to Character; empty for the others). `out` holds 201 bytes.
void variableDisplayText(const VariableRecord& var, char* out);

// Opcodes 177 (LIST / DISPLAY MEMORY), 102 (SAVE TO) and 100 (RESTORE FROM).
int listMemoryStatement();
int saveStatement();
int restoreStatement();

}  // namespace quorix
