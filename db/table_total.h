// TOTAL: one record per group of consecutive records with the same key,
// holding the first record's fields and the sums of the totalled ones.
#pragma once
#include <vector>

#include "db/compiled_block.h"
#include "db/scope_walk.h"
#include "db/work_area.h"

namespace quorix {

// Walks `walk` over `source`; a key text that differs from the previous
// record's starts a new record of `target`. `totalled` are source field
// numbers; each Numeric one whose namesake in `target` is Numeric is
// summed in a double and written once, when its group ends, so a sum too
// wide for its field shows as asterisks but goes on counting. 0, the
// key's evaluation error, or the walk's or the copy's error.
int totalRecords(WorkArea& source, WorkArea& target, const CompiledBlock& key,
                 const std::vector<int>& totalled, ScopeWalk& walk);

}  // namespace quorix
