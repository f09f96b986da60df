// What the work-area functions (RECNO, RECCOUNT, EOF, BOF, DELETED, RLOCK,
// LOCK, FLOCK, FOUND, FCOUNT, RECSIZE, SELECTED) answer for an area 0..10.
// An empty area answers 0 or false (the locks: true).
#pragma once
#include <cstdint>

namespace quorix {

uint32_t areaRecno(int area);     // the appended record while pending
uint32_t areaRecCount(int area);  // counts a pending append
bool areaEof(int area);
bool areaBof(int area);
bool areaDeleted(int area);
int areaFieldCount(int area);
int areaRecordSize(int area);     // record length with the deletion byte
bool areaFound(int area);
// Real locks: true when granted (also for an empty area), false while
// another program or area holds them.
bool areaRecordLock(int area);
bool areaFileLock(int area);
// The selected area (0..10).
int selectedArea();

}  // namespace quorix
