#include "db/record_locks.h"

#include <fcntl.h>

#include <time.h>

#include <cerrno>

#include "db/file_layer.h"
#include "db/memo_text.h"
#include "db/os_error_map.h"
#include "db/table_io.h"
#include "db/work_area.h"

namespace quorix {

namespace {

int setLock(const WorkArea& w, short type, long long start, long long length) {
  const FileEntry* e = fileEntry(w.tableFile);
  if (!e) return kErrTableIndexOrMemoNotOpen;
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  fl.l_pid = 0;  // required for OFD locks
  for (;;) {
    if (fcntl(e->handle, F_OFD_SETLK, &fl) == 0) return 0;
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? kErrLockedByAnotherUser
                                              : kErrFileNotCreatedOrOpened;
  }
}

short lockType(const WorkArea& w) { return w.readOnly ? F_RDLCK : F_WRLCK; }

// After the grant the table may have been changed by the previous holder.
int rereadAfterGrant(WorkArea& w, uint32_t record) {
  if (int err = refreshRecordCount(w)) return err;
  if (w.appendPending || record < 1 || record > w.recordCount || record != w.recordNumber) return 0;
  releaseRecordMemos(w);
  return readCurrent(w, record);
}

// A header lock is held only for one append, so a few seconds of waiting
// mean another program holds the file lock; it is asked again each
// millisecond.
constexpr int kHeaderLockTries = 5000;

}  // namespace

int lockHeader(WorkArea& w, bool& taken, bool wait) {
  taken = false;
  if (w.lock == LockKind::kFile) return 0;
  for (int i = 0;; ++i) {
    int err = setLock(w, lockType(w), 0, w.headerLength);
    if (err == 0) break;
    if (err != kErrLockedByAnotherUser || !wait || i + 1 >= kHeaderLockTries) return err;
    struct timespec pause {
      0, 1000000
    };
    nanosleep(&pause, nullptr);
  }
  taken = true;
  return 0;
}

void unlockHeader(WorkArea& w, bool taken) {
  if (taken) setLock(w, F_UNLCK, 0, w.headerLength);
}

int releaseLocks(WorkArea& w) {
  if (w.lock == LockKind::kNone) return 0;
  // The change must be on disk while the lock still protects it.
  int result = (w.appendPending || (w.changeFlags & kRecordChanged)) ? flushRecord(w, false) : 0;
  // Under the file lock a write-behind area held back its record count.
  if (result == 0 && w.lock == LockKind::kFile) result = writePendingCount(w);
  if (result == 0) result = fileFlush(w.tableFile);
  if (w.lock == LockKind::kFile)
    setLock(w, F_UNLCK, 0, 0);
  else
    setLock(w, F_UNLCK, kRecordLockBase + w.lockedRecord, 1);
  w.lock = LockKind::kNone;
  w.lockedRecord = 0;
  return result;
}

int lockRecord(WorkArea& w, uint32_t record) {
  if (int err = releaseLocks(w)) return err;
  if (w.appendPending || (w.changeFlags & kRecordChanged)) {
    if (int err = flushRecord(w, false)) return err;
  }
  if (int err = setLock(w, lockType(w), kRecordLockBase + record, 1)) return err;
  w.lock = LockKind::kRecord;
  w.lockedRecord = record;
  return rereadAfterGrant(w, record);
}

int lockCurrentRecord(WorkArea& w) {
  if (w.appendPending) {
    if (int err = flushRecord(w, false)) return err;
  }
  return lockRecord(w, w.recordNumber);
}

int lockFile(WorkArea& w) {
  if (int err = releaseLocks(w)) return err;
  if (w.appendPending || (w.changeFlags & kRecordChanged)) {
    if (int err = flushRecord(w, false)) return err;
  }
  if (int err = setLock(w, lockType(w), 0, 0)) return err;
  w.lock = LockKind::kFile;
  return rereadAfterGrant(w, w.recordNumber);
}

}  // namespace quorix
