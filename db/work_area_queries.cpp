#include "db/work_area_queries.h"

#include "db/record_locks.h"
#include "db/work_area.h"

namespace quorix {

uint32_t areaRecno(int area) { return recordInfo(workArea(area)).recordNumber; }

uint32_t areaRecCount(int area) {
  const WorkArea* w = workArea(area);
  return w ? w->recordCount + (w->appendPending ? 1 : 0) : 0;
}

bool areaEof(int area) {
  const WorkArea* w = workArea(area);
  return w && w->eof;
}

bool areaBof(int area) {
  const WorkArea* w = workArea(area);
  return w && w->bof;
}

bool areaDeleted(int area) { return recordInfo(workArea(area)).deletedMark == '*'; }

int areaFieldCount(int area) {
  const WorkArea* w = workArea(area);
  return w ? w->fieldCount() : 0;
}

int areaRecordSize(int area) {
  const WorkArea* w = workArea(area);
  return w ? static_cast<int>(w->recordLength()) : 0;
}

bool areaFound(int area) {
  const WorkArea* w = workArea(area);
  return w && w->found != 0;
}

bool areaRecordLock(int area) {
  WorkArea* w = workArea(area);
  return !w || lockCurrentRecord(*w) == 0;
}

bool areaFileLock(int area) {
  WorkArea* w = workArea(area);
  return !w || lockFile(*w) == 0;
}

int selectedArea() { return gCurrentArea; }

}  // namespace quorix
