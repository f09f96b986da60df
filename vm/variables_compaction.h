// Compacting the variable table when it is full: released records are
// dropped, the others move down in creation order, and everything that
// points at a record or counts records follows them.
#pragma once

namespace quorix {

void compactVariableTable();

// The mark a frame recorded before the last compaction, renumbered to
// count only the records that survived it.
int renumberedVariableMark(int mark);

}  // namespace quorix
