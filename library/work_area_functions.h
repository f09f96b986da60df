// The work-area functions: RECNO, RECCOUNT, EOF, BOF, DELETED, FOUND,
// FCOUNT, RECSIZE and the real locks FLOCK, LOCK/RLOCK.
#pragma once

namespace quorix {

void registerWorkAreaFunctions();

}  // namespace quorix
