// The database statements of the interpreter (USE, SELECT, GO, SKIP, SET
// DELETED/FILTER/RELATION, COMMIT, CLOSE DATABASES, LIST/DISPLAY
// STRUCTURE, APPEND BLANK, REPLACE, DELETE, RECALL), the interpreter's
// answers to the machine's work-area seam and value loaders, and the
// engine's calls into the interpreter. The host installs all of them at
// start-up.
#pragma once
#include <cstdint>

#include "db/compiled_block.h"
#include "db/engine_notices.h"
#include "db/scope_walk.h"
#include "vm/block_value.h"
#include "vm/variable_values.h"
#include "vm/work_area_seam.h"

namespace quorix {

struct Runtime;
struct StackEntry;
struct WorkArea;

void registerDatabaseStatements();

// Every open index of `w` built anew from its own texts, in list order;
// the area is left on no record in particular.
void rebuildAreaIndexes(Runtime& rt, WorkArea& w);

// Field lookup, stores, aliases and the sub-program check, for the seam.
WorkAreaSeam databaseSeam();
// Memo and picture values of fields.
ValueLoaders databaseValueLoaders();
// Blocks of filters and relations run in `rt`; closing an area unbinds
// the slots bound to its fields.
EngineHooks engineHooksFor(Runtime& rt);
// The termination step: pending records are written back, every table is
// stamped and closed, and every file of the file layer is closed.
void closeTablesAndFiles(Runtime& rt);

// A copy of the expression block at `block` ([10][n][items][-2]); empty
// for null.
CompiledBlock copyBlock(const int16_t* block);

// The scope, FOR and WHILE operands of the statement.
ScopeWalk scopeFromRegisters(const Runtime& rt);

}  // namespace quorix
