// The lock functions beyond FLOCK() and RLOCK(): RELOCK, which locks the
// current records of several areas at once, SLOCK, which locks the table
// of a named area, and RETRYCNT and TIMEOUT, which say how a refused lock
// is asked again (see db/lock_state.h).
#include <cmath>
#include <string>

#include "core/error_numbers.h"
#include "core/errors.h"
#include "db/lock_state.h"
#include "db/record_locks.h"
#include "db/work_area.h"
#include "library/builtin_functions.h"
#include "library/work_area_functions.h"
#include "vm/builtin_support.h"
#include "vm/evaluation_stack.h"
#include "vm/function_table.h"
#include "vm/runtime.h"

namespace quorix {

namespace {

// An alias (the empty text: the area the expression runs in).
int areaOfAlias(Runtime& rt, const std::string& alias) {
  if (alias.empty()) return expressionArea(rt);
  int area = findAreaByAlias(rt.database, alias);
  if (area < 0) raiseErrorWithText(alias, kErrAliasOrAreaNotFound);
  return area;
}

// An alias, or an area number from 1 to 10.
int popAreaArgument(Runtime& rt) {
  const uint16_t type = peekEntry(rt.stack).type;
  if (type == kTypeCharacter || type == kTypeMemo) return areaOfAlias(rt, popTextArgument(rt));
  if (type != kTypeInteger && type != kTypeNumeric) raiseError(kErrInvalidArgument);
  const double n = popNumberArgument(rt);
  if (!(n >= 1 && n <= kUserAreas) || n != std::trunc(n)) raiseError(kErrAliasOrAreaNotFound);
  return static_cast<int>(n) - 1;
}

// RELOCK([area, ...]): the current record of every area named (the
// current area when none is), all or none: when one is refused, the locks
// this call took are let go again. An area without a table counts as
// granted, as it does for RLOCK().
void fnRelock(Runtime& rt, int count) {
  int areas[kUserAreas + 1];
  for (int k = count - 1; k >= 0; --k) areas[k] = popAreaArgument(rt);
  if (count == 0) areas[count++] = expressionArea(rt);
  for (int k = 0; k < count; ++k) {
    WorkArea* w = workArea(rt.database, areas[k]);
    if (!w || lockWithRetries(*w, LockRequest::kCurrentRecord) == 0) continue;
    for (int taken = 0; taken < k; ++taken)
      if (WorkArea* t = workArea(rt.database, areas[taken])) releaseLocks(*t);
    pushLogical(rt.stack, false);
    return;
  }
  pushLogical(rt.stack, true);
}

// SLOCK(alias): FLOCK() in the area the alias names, without selecting it.
void fnSlock(Runtime& rt, int) {
  WorkArea* w = workArea(rt.database, areaOfAlias(rt, popTextArgument(rt)));
  pushLogical(rt.stack, !w || lockWithRetries(*w, LockRequest::kFile) == 0);
}

// Both answer the setting in force before the call, so that a program can
// put it back; a new value must be a whole number from 0 to `most`.
void answerAndSet(Runtime& rt, int count, int& setting, int most) {
  const int before = setting;
  if (count >= 1) {
    const double n = popNumberArgument(rt);
    if (!(n >= 0 && n <= most) || n != std::trunc(n)) raiseError(kErrInvalidArgument);
    setting = static_cast<int>(n);
  }
  pushWideInteger(rt, before);
}

void fnRetrycnt(Runtime& rt, int count) {
  answerAndSet(rt, count, rt.database.locking.retryCount, kMostLockRetries);
}

void fnTimeout(Runtime& rt, int count) {
  answerAndSet(rt, count, rt.database.locking.timeoutSeconds, kMostLockTimeout);
}

// WAITCNT([n]): the original pops its argument and leaves an Integer of
// no defined value; 0 here.
void fnWaitcnt(Runtime& rt, int count) {
  if (count >= 1) popEntry(rt.stack);
  pushInteger(rt.stack, 0);
}

}  // namespace

void registerLockFunctions() {
  setBuiltinByName("RELOCK", fnRelock);
  setBuiltinByName("SLOCK", fnSlock);
  setBuiltinByName("RETRYCNT", fnRetrycnt);
  setBuiltinByName("TIMEOUT", fnTimeout);
  setBuiltinByName("WAITCNT", fnWaitcnt);
}

}  // namespace quorix
