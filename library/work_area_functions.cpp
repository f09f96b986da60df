// The built-in functions that ask a work area: RECNO, LASTREC/RECCOUNT,
// RECLEN/RECSIZE, FCOUNT, EOF, BOF, DELETED, FOUND, and the locks FLOCK,
// LOCK/RLOCK, which really lock (see record_locks.h).
#include "library/work_area_functions.h"
#include "db/work_area.h"
#include "db/work_area_queries.h"
#include "vm/builtin_support.h"
#include "vm/function_table.h"
#include "core/errors.h"
#include "vm/evaluation_stack.h"
#include "vm/statement_registers.h"

namespace quorix {

namespace {

// The area the expression runs in: the statement's clause area, which is
// also the filter's or relation's own area while those are evaluated.
int currentArea() {
  int area = gRegs.clauseArea;
  return area >= 0 && area <= kTargetArea ? area : gCurrentArea;
}

// An optional area argument counts from 1. `outOfRangeIsFirst`: an area
// beyond 1..10 means area 1 (EOF, BOF, LASTREC, RECLEN); otherwise it
// means the current area (RECNO).
int areaArgument(int count, bool outOfRangeIsFirst) {
  if (count < 1) return currentArea();
  int n = popCountArgument();
  if (n >= 1 && n <= kUserAreas) return n - 1;
  return outOfRangeIsFirst ? 0 : currentArea();
}

int openArea(int area) {
  if (!workArea(area)) raiseError(kErrTableIndexOrMemoNotOpen);
  return area;
}

void fnRecno(int count) {
  pushWideInteger(areaRecno(openArea(areaArgument(count, false))));
}

void fnLastrec(int count) {
  pushWideInteger(areaRecCount(openArea(areaArgument(count, true))));
}

void fnReclen(int count) {
  pushWideInteger(areaRecordSize(openArea(areaArgument(count, true))));
}

void fnFcount(int) { pushWideInteger(areaFieldCount(currentArea())); }

// True when no table is open.
void fnEof(int count) {
  int area = areaArgument(count, true);
  pushLogical(!workArea(area) || areaEof(area));
}

void fnBof(int count) {
  int area = areaArgument(count, true);
  pushLogical(!workArea(area) || areaBof(area));
}

void fnDeleted(int) { pushLogical(areaDeleted(openArea(currentArea()))); }

void fnFound(int) { pushLogical(areaFound(openArea(currentArea()))); }

void fnRecordLock(int) { pushLogical(areaRecordLock(currentArea())); }

void fnFileLock(int) { pushLogical(areaFileLock(currentArea())); }

}  // namespace

void registerWorkAreaFunctions() {
  setBuiltinByName("RECNO", fnRecno);
  setBuiltin(84, fnRecno);
  setBuiltinByName("LASTREC", fnLastrec);
  setBuiltinByName("RECLEN", fnReclen);
  setBuiltinByName("FCOUNT", fnFcount);
  setBuiltinByName("EOF", fnEof);
  setBuiltinByName("BOF", fnBof);
  setBuiltinByName("DELETED", fnDeleted);
  setBuiltinByName("FOUND", fnFound);
  setBuiltinByName("FLOCK", fnFileLock);
  setBuiltinByName("LOCK", fnRecordLock);
}

}  // namespace quorix
