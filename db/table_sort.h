// SORT: the records of a scope, ordered on one or more fields, appended
// to another table through the engine's record sorter.
#pragma once
#include <cstddef>
#include <vector>

#include "db/scope_walk.h"
#include "db/work_area.h"

namespace quorix {

struct SortKey {
  int field = 0;  // field number in the source
  bool descending = false;
  bool ignoreCase = false;  // Character fields
};

// The memory of one sorted run; larger inputs are written out in runs and
// merged.
constexpr size_t kSortRunMemory = 32768;

// 0, or 93 when the key fields differ in type or one is a Memo or
// Picture field (or there is none).
int checkSortKeys(const WorkArea& source, const std::vector<SortKey>& keys);

// Walks `walk` over `source` and appends its records to `target` in key
// order: Numeric fields by value, Character fields byte by byte (or
// without regard to case), Dates by day; equal keys in record order, or
// in reverse record order when every key is descending. 0, 93 as
// checkSortKeys says, or the error that ended the walk or the copy.
int sortRecords(WorkArea& source, WorkArea& target, const std::vector<SortKey>& keys,
                ScopeWalk& walk, size_t runMemory = kSortRunMemory);

}  // namespace quorix
