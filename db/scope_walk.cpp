/*
 * Finds the records that a statement's scope and conditions select, one per call. firstInScope()
 * positions the work area and tests the record it lands on; nextInScope() moves forward until a
 * record passes. The record found is left current in the area, and the ScopeWalk carries the NEXT
 * count between calls, so firstInScope() must come first.
 */
#include "db/scope_walk.h"

#include "core/value_type.h"
#include "db/os_error_map.h"
#include "db/work_area.h"

namespace quorix {

namespace {

// 0 with `holds` set, or 5 when the condition is not a Logical.
int test(const WorkArea& w, const CompiledBlock& condition, bool& holds) {
  holds = true;
  if (condition.empty()) return 0;
  BlockValue v;
  if (evaluateBlock(*w.database, condition, w.areaNumber, v) != 0 || v.type != kTypeLogical)
    return kErrNotEvaluatedOrNotLogical;
  holds = v.logical;
  return 0;
}

int forHolds(WorkArea& w, ScopeWalk& walk, bool& holds) {
  return test(w, walk.forCondition, holds);
}

}  // namespace

int firstInScope(WorkArea& w, ScopeWalk& walk) {
  int r = 0;
  walk.left = walk.count;
  switch (walk.scope) {
    case kScopeAll: r = goTop(w); break;
    case kScopeRecord: r = gotoRecord(w, walk.count); break;
    default:
      if (walk.scope == kScopeNext && walk.count == 0) return kErrEndOfFile;
      r = boundaryState(w);
      break;
  }
  if (r != 0) return r;
  if (w.eof) return kErrEndOfFile;
  // A deleted record hidden by the setting is passed over with neither condition tested, yet it
  // still uses up one of the NEXT records.
  if (!(w.database->settings.deleted && w.deletedMark == '*')) {
    bool holds = true;
    if (walk.scope == kScopeWhile) {
      if (int err = test(w, walk.whileCondition, holds)) return err;
      if (!holds) return kErrEndOfFile;
    }
    if (int err = forHolds(w, walk, holds)) return err;
    if (holds) return 0;
  }
  return nextInScope(w, walk);
}

int nextInScope(WorkArea& w, ScopeWalk& walk) {
  for (;;) {
    switch (walk.scope) {
      case kScopeAll:
      case kScopeRest:
        if (int r = skipForward(w)) return r;
        break;
      case kScopeNext:
        // The count includes the record the walk stands on: NEXT 3 moves at 3 and at 2, then ends
        // at 1.
        if (walk.left <= 1) return kErrEndOfFile;
        if (int r = skipForward(w)) return r;
        --walk.left;
        break;
      case kScopeWhile: {
        if (int r = skipForward(w)) return r;
        bool holds = true;
        if (int err = test(w, walk.whileCondition, holds)) return err;
        if (!holds) return kErrEndOfFile;
        break;
      }
      default: return kErrEndOfFile;
    }
    // A false FOR only moves on to another record, where a false WHILE ends the walk.
    bool holds = true;
    if (int err = forHolds(w, walk, holds)) return err;
    if (holds) return 0;
  }
}

}  // namespace quorix
