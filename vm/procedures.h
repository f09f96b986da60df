// Procedure lookup in the loaded program.
#pragma once

namespace quorix {

// Entry point of the first procedure record named `name` (exact match) of
// `kind` with a non-zero entry; 0 when none.
int findProcedure(const char* name, int kind);
// The same look-up as the record's index in the image; -1 when none.
int findProcedureIndex(const char* name, int kind);

}  // namespace quorix
