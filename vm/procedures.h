// Procedure lookup in the loaded program.
#pragma once

namespace quorix {

struct Runtime;

// The same look-up as the record's index in the image; -1 when none.
int findProcedureIndex(const Runtime& rt, const char* name, int kind);

}  // namespace quorix
