// The built-in functions that ask a work area: RECNO, LASTREC/RECCOUNT,
// RECLEN/RECSIZE, FCOUNT, EOF, BOF, DELETED, FOUND, LUPDATE, SELECTED,
// USED, FIELDNAME, DBF/FILENAME/SELFILE, and the locks FLOCK, LOCK/RLOCK,
// which really lock (see record_locks.h).
#include "library/work_area_functions.h"
#include "core/dates.h"
#include "core/errors.h"
#include "db/engine_notices.h"
#include "db/work_area.h"
#include "db/work_area_queries.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"
#include "vm/statement_registers.h"

namespace quorix {

int expressionArea(const Runtime& rt) {
  int area = rt.regs.clauseArea;
  return area >= 0 && area <= kTargetArea ? area : rt.database.currentArea;
}

namespace {

// An optional area argument counts from 1. `outOfRangeIsFirst`: an area
// beyond 1..10 means area 1 (EOF, BOF, LASTREC, RECLEN); otherwise it
// means the current area (RECNO).
int areaArgument(Runtime& rt, int count, bool outOfRangeIsFirst) {
  if (count < 1) return expressionArea(rt);
  int n = popCountArgument(rt);
  if (n >= 1 && n <= kUserAreas) return n - 1;
  return outOfRangeIsFirst ? 0 : expressionArea(rt);
}

int openArea(const Runtime& rt, int area) {
  if (!workArea(rt.database, area)) raiseError(kErrTableIndexOrMemoNotOpen);
  return area;
}

void fnRecno(Runtime& rt, int count) {
  pushWideInteger(rt, areaRecno(rt.database, openArea(rt, areaArgument(rt, count, false))));
}

void fnLastrec(Runtime& rt, int count) {
  pushWideInteger(rt, areaRecCount(rt.database, openArea(rt, areaArgument(rt, count, true))));
}

void fnReclen(Runtime& rt, int count) {
  pushWideInteger(rt, areaRecordSize(rt.database, openArea(rt, areaArgument(rt, count, true))));
}

void fnFcount(Runtime& rt, int) {
  pushWideInteger(rt, areaFieldCount(rt.database, expressionArea(rt)));
}

// True when no table is open.
void fnEof(Runtime& rt, int count) {
  int area = areaArgument(rt, count, true);
  pushLogical(rt.stack, !workArea(rt.database, area) || areaEof(rt.database, area));
}

void fnBof(Runtime& rt, int count) {
  int area = areaArgument(rt, count, true);
  pushLogical(rt.stack, !workArea(rt.database, area) || areaBof(rt.database, area));
}

void fnDeleted(Runtime& rt, int) {
  pushLogical(rt.stack, areaDeleted(rt.database, openArea(rt, expressionArea(rt))));
}

void fnFound(Runtime& rt, int) {
  pushLogical(rt.stack, areaFound(rt.database, openArea(rt, expressionArea(rt))));
}

void fnRecordLock(Runtime& rt, int) {
  pushLogical(rt.stack, areaRecordLock(rt.database, expressionArea(rt)));
}

void fnFileLock(Runtime& rt, int) {
  pushLogical(rt.stack, areaFileLock(rt.database, expressionArea(rt)));
}

// The date the table header of the current area names; the blank date
// when no table is open there or the header holds no valid date. The year
// byte counts from 1900, as the engine writes it and LIST STRUCTURE reads
// it, so a byte of 100 or more is a year from 2000 on.
void fnLastUpdate(Runtime& rt, int) {
  int32_t day = 0;
  if (const WorkArea* w = workArea(rt.database, expressionArea(rt)))
    if (!tryDateFromYMD(1900 + w->updateYear, w->updateMonth, w->updateDay, &day)) day = 0;
  pushDate(rt.stack, day);
}

// SELECTED([n]): the number (from 1) of the area selected at the call; n
// from 1 to 10 then selects area n as SELECT n does.
void fnSelected(Runtime& rt, int count) {
  const int before = rt.database.currentArea;
  if (count >= 1) {
    const int n = popCountArgument(rt);
    if (n >= 1 && n <= kUserAreas) {
      const int area = n - 1;
      if (area != before) notifyFieldsDropped(rt.database, before);
      rt.database.currentArea = area;
      rt.regs.defaultArea = static_cast<int16_t>(area);
      rt.regs.clauseArea = static_cast<int16_t>(area);
    }
  }
  pushInteger(rt.stack, static_cast<int16_t>(before + 1));
}

void fnUsed(Runtime& rt, int count) {
  pushLogical(rt.stack, workArea(rt.database, areaArgument(rt, count, true)) != nullptr);
}

// The name of field n (from 1); empty beyond the fields or with no table.
void fnFieldName(Runtime& rt, int) {
  const int n = popCountArgument(rt);
  const WorkArea* w = workArea(rt.database, expressionArea(rt));
  pushTextCopy(rt, w && n >= 1 && n <= w->fieldCount() ? w->fields[n - 1].name : "");
}

// DBF(), FILENAME(), SELFILE(): the table file of the area, as opened.
void fnTableFile(Runtime& rt, int) {
  const WorkArea* w = workArea(rt.database, expressionArea(rt));
  pushTextCopy(rt, w ? w->fileName.c_str() : "");
}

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
  setBuiltinByName("LUPDATE", fnLastUpdate);
  setBuiltinByName("SELECTED", fnSelected);
  setBuiltin(23, fnSelected);
  setBuiltinByName("USED", fnUsed);
  setBuiltinByName("FIELDNAME", fnFieldName);
  setBuiltinByName("DBF", fnTableFile);
  setBuiltinByName("SELFILE", fnTableFile);
}

}  // namespace quorix
