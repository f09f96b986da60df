// Compacting the variable table when it is full: released records are
// dropped, the others move down in creation order, and everything that
// points at a record or counts records follows them.
#pragma once

namespace quorix {

struct CompactionMap;
struct Runtime;

void compactVariableTable(Runtime& rt);

// The mark a frame recorded before the compaction `map` describes,
// renumbered to count only the records that survived it.
int renumberedVariableMark(const CompactionMap& map, int mark);

}  // namespace quorix
