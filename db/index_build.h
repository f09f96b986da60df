// Building an index from its table at once (INDEX ON, REINDEX): the
// entries of the records are sorted (record_sorter.h) and written as full
// leaves from page 1 on, then each upper level from the one below, the
// header last. Every record counts whatever SET DELETED and the filter
// say: an index holds the deleted records too, so that they are there
// again after RECALL.
#pragma once
#include <cstddef>

#include "db/scope_walk.h"

namespace quorix {

class IndexFile;

struct IndexBuildOptions {
  // The records of a scope; null: every record of the table, read in
  // order straight from the file.
  ScopeWalk* scope = nullptr;
  size_t sortMemory = 0;  // 0: the sorter's default
};

// The index must be freshly created (empty). 0 or an error number; the
// area's record buffer is left on no record in particular.
int buildIndex(IndexFile& index, const IndexBuildOptions& options = {});

}  // namespace quorix
