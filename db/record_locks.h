// Record and file locks shared with other programs, as OFD advisory locks
// on the table file (they belong to the open file, so two work areas of one
// program exclude each other like two programs do).
//
// Lock offset convention: record n is locked as the single byte at offset
// kRecordLockBase + n. These offsets lie far beyond any table's data, so a
// lock never stands in the way of reading or writing. The header lock
// covers the header's own bytes (appends and the stamp at close hold it
// for a moment). A file lock covers every byte from offset 0 to the end of
// all offsets, so it conflicts with any record lock, the header lock and
// another file lock. Read-only tables take shared locks.
#pragma once
#include <cstdint>

namespace quorix {

struct WorkArea;

constexpr long long kRecordLockBase = 0x40000000LL;

// Each returns 0 when granted, 29 when another holder has it, or another
// error number. Asking lets go of the area's previous lock first (writing
// a changed record back before that); a granted lock re-reads the record
// count and the record, so the program sees the other writer's values.
int lockRecord(WorkArea& w, uint32_t record);
int lockCurrentRecord(WorkArea& w);
int lockFile(WorkArea& w);
// Writes a changed record back, then lets go of the area's lock.
int releaseLocks(WorkArea& w);

// The short lock on the header region (bytes 0 to the header's length)
// that every append holds while it reads the record count from the disk
// and writes the record and then the count, and that the stamp at close
// holds, so that two programs never take the same record number and a
// count never goes down. The file lock covers the header, so an area that
// holds it takes nothing (`taken` stays false). Another holder is waited
// for a few seconds when `wait`, then 29.
int lockHeader(WorkArea& w, bool& taken, bool wait = true);
void unlockHeader(WorkArea& w, bool taken);

}  // namespace quorix
