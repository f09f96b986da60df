// The database statements of the interpreter (USE, SELECT, GO, SKIP, SET
// DELETED/FILTER/RELATION, COMMIT, CLOSE DATABASES, LIST/DISPLAY
// STRUCTURE, APPEND BLANK, REPLACE, DELETE, RECALL) and the engine's hooks
// into the interpreter. The host calls registerDatabaseStatements() once at
// start-up; it installs the hooks too.
#pragma once
#include <cstdint>

#include "db/compiled_block.h"

namespace quorix {

struct StackEntry;

void registerDatabaseStatements();
// The hooks alone (field lookup, stores, memo values, evaluation).
void installDatabaseSeam();

// A value of the evaluation stack as the engine takes it.
BlockValue blockValueFromEntry(const StackEntry& entry);
// A copy of the expression block at `block` ([10][n][items][-2]); empty
// for null.
CompiledBlock copyBlock(const int16_t* block);

// Full-screen APPEND (opcode 90 with option word 2 set) belongs to the
// record editor, which installs it.
using FullScreenAppend = int (*)();
void setFullScreenAppend(FullScreenAppend handler);

}  // namespace quorix
