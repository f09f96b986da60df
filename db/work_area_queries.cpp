/*
 * Answers questions about a work area by slot number, reading the state that the engine operations
 * keep in WorkArea. A slot out of range and a slot with no table both come back from workArea as
 * null, so they get the same answer. The two lock queries differ from the others in that they
 * request a lock.
 */
#include "db/work_area_queries.h"

#include "db/lock_state.h"
#include "db/work_area.h"

namespace quorix {

uint32_t areaRecno(const Database& db, int area) {
  return recordInfo(workArea(db, area)).recordNumber;
}

uint32_t areaRecCount(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  // recordCount leaves out a pending append: 5 counted records and one pending give 6.
  return w ? w->recordCount + (w->appendPending ? 1 : 0) : 0;
}

bool areaEof(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  return w && w->eof;
}

bool areaBof(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  return w && w->bof;
}

bool areaDeleted(const Database& db, int area) {
  return recordInfo(workArea(db, area)).deletedMark == '*';
}

int areaFieldCount(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  return w ? w->fieldCount() : 0;
}

int areaRecordSize(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  // Field widths of 10 and 8 give 19, with the deletion byte.
  return w ? static_cast<int>(w->recordLength()) : 0;
}

bool areaFound(const Database& db, int area) {
  const WorkArea* w = workArea(db, area);
  return w && w->found != 0;
}

bool areaRecordLock(const Database& db, int area) {
  WorkArea* w = workArea(db, area);
  // A lock result of 0 means granted; with no table there is nothing to lock.
  return !w || lockWithRetries(*w, LockRequest::kCurrentRecord) == 0;
}

bool areaFileLock(const Database& db, int area) {
  WorkArea* w = workArea(db, area);
  return !w || lockWithRetries(*w, LockRequest::kFile) == 0;
}

}  // namespace quorix
