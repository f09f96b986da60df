/*
 * Repeats a refused file or record lock until the answer is no longer a refusal or the database's
 * retry or time limit is reached, and notes whether the last open or append met a lock.
 */
#include "db/lock_state.h"

#include <chrono>
#include <thread>

#include "core/error_numbers.h"
#include "db/database.h"
#include "db/record_locks.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// Long enough not to load the machine, short enough that a lock let go
// is taken soon after.
constexpr std::chrono::milliseconds kRetryPause{100};

int lockOnce(WorkArea& w, LockRequest request) {
  return request == LockRequest::kFile ? lockFile(w) : lockCurrentRecord(w);
}

}  // namespace

int lockWithRetries(WorkArea& w, LockRequest request) {
  const LockState settings = w.database ? w.database->locking : LockState{};
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(settings.timeoutSeconds);
  for (int attempt = 0;; ++attempt) {
    int err = lockOnce(w, request);
    // A retry count of 3 allows four attempts in all; the default of 0 allows one.
    if (err != kErrLockedByAnotherUser || attempt >= settings.retryCount) return err;
    // Gives up before a pause that would end past the deadline: with a limit of 1 second, a
    // refusal at 950 ms returns at once.
    if (settings.timeoutSeconds > 0 && std::chrono::steady_clock::now() + kRetryPause > deadline)
      return err;
    std::this_thread::sleep_for(kRetryPause);
  }
}

void noteOpenOrAppendOutcome(Database& db, int err) {
  db.locking.openOrAppendLocked = err == kErrLockedByAnotherUser;
}

}  // namespace quorix
