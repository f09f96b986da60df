// What the work-area functions (RECNO, RECCOUNT, EOF, BOF, DELETED, RLOCK,
// LOCK, FLOCK, FOUND, FCOUNT, RECSIZE, SELECTED) answer for an area 0..10.
// An empty area answers 0 or false (the locks: true).
#pragma once
#include <cstdint>

namespace quorix {

struct Database;

uint32_t areaRecno(const Database& db, int area);     // the appended record while pending
uint32_t areaRecCount(const Database& db, int area);  // counts a pending append
bool areaEof(const Database& db, int area);
bool areaBof(const Database& db, int area);
bool areaDeleted(const Database& db, int area);
int areaFieldCount(const Database& db, int area);
int areaRecordSize(const Database& db, int area);  // record length with the deletion byte
bool areaFound(const Database& db, int area);
// Real locks: true when granted (also for an empty area), false while
// another program or area holds them.
bool areaRecordLock(const Database& db, int area);
bool areaFileLock(const Database& db, int area);

}  // namespace quorix
