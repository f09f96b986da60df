// What the lock and network functions keep between calls, per database:
// how often and how long a refused lock is asked again, and whether the
// last USE or APPEND BLANK was refused because another holder had a lock.
#pragma once

namespace quorix {

struct Database;
struct WorkArea;

struct LockState {
  int retryCount = 0;      // further attempts after a refused lock
  int timeoutSeconds = 0;  // most a lock function waits in all; 0: no limit
  bool openOrAppendLocked = false;
};

// The most RETRYCNT() and TIMEOUT() accept, so a lock function's wait
// stays bounded.
constexpr int kMostLockRetries = 32767;
constexpr int kMostLockTimeout = 32767;

enum class LockRequest { kCurrentRecord, kFile };

// Asks for the lock; a refusal (29) is asked again after a pause, as the
// area's database settings allow. Returns what the last attempt gave.
int lockWithRetries(WorkArea& w, LockRequest request);

// USE and APPEND BLANK report their outcome here (0 or an error number).
void noteOpenOrAppendOutcome(Database& db, int err);

}  // namespace quorix
