// Holding the table's file lock for a statement that rewrites the table.
#include "statements/table_file_lock.h"

#include "db/lock_state.h"
#include "db/record_locks.h"
#include "db/work_area.h"
#include "statements/statement_support.h"

namespace quorix {

TableFileLock::TableFileLock(WorkArea& w) : w_(w), heldBefore_(w.lock == LockKind::kFile) {
  if (!heldBefore_) raiseOnError(w, lockWithRetries(w, LockRequest::kFile));
}

TableFileLock::~TableFileLock() {
  // A rewritten table is a new file: a lock of the old one went with it.
  if (heldBefore_ && w_.lock != LockKind::kFile)
    lockFile(w_);
  else if (!heldBefore_ && w_.lock == LockKind::kFile)
    releaseLocks(w_);
}

}  // namespace quorix
